#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// One row as a result is read: each field a view into the reader's buffers, valid during the callback.
class RowView {
public:
    RowView(const QStringList& names, const std::vector<QStringView>& cells, const std::vector<bool>& nulls)
        : names_(names), cells_(cells), nulls_(nulls) {}
    int columnCount() const { return int(cells_.size()); }
    const QStringList& columnNames() const { return names_; }
    QStringView view(int column) const { return cells_[column]; }
    bool isNull(int column) const { return nulls_[column]; }

private:
    const QStringList& names_;
    const std::vector<QStringView>& cells_;
    const std::vector<bool>& nulls_;
};

// A static, read-only copy of a result (a snapshot). Fields are read by column number or by their
// select-list name without regard to case; NULL is kept apart from the empty text.
class ResultSet {
public:
    explicit ResultSet(QStringList columnNames = {});

    const QStringList& columnNames() const { return names_; }
    int columnCount() const { return int(names_.size()); }
    qsizetype rowCount() const { return columnCount() == 0 ? 0 : qsizetype(lengths_.size()) / columnCount(); }
    bool isEmpty() const { return rowCount() == 0; }

    int columnIndex(QStringView name) const;  // -1 when the result has no such column

    bool isNull(qsizetype row, int column) const { return lengths_[cell(row, column)] < 0; }
    QStringView view(qsizetype row, int column) const;
    QString value(qsizetype row, int column) const { return view(row, column).toString(); }  // "" for NULL
    std::optional<QString> field(qsizetype row, int column) const;

    // By name; a name the result does not have is a programming error and throws std::out_of_range.
    bool isNull(qsizetype row, QStringView name) const { return isNull(row, requireColumn(name)); }
    QString value(qsizetype row, QStringView name) const { return value(row, requireColumn(name)); }
    std::optional<QString> field(qsizetype row, QStringView name) const { return field(row, requireColumn(name)); }
    // The column's text in the first row ("" for NULL); none when the result has no row: the answer of
    // a look-up that reads one row.
    std::optional<QString> firstValue(int column) const;
    std::optional<QString> firstValue(QStringView name) const { return firstValue(requireColumn(name)); }

    void appendRow(const RowView& row);

    // Appends one field to the row being built: `write` appends its text to the string it is given
    // (the result's own storage, so the field is never copied) and answers false for NULL. A row is
    // complete after columnCount() fields.
    template <typename Write>
    void appendField(Write write)
    {
        const qsizetype start = text_.size();
        const bool present = write(text_);
        starts_.push_back(start);
        lengths_.push_back(present ? int(text_.size() - start) : -1);
    }

private:
    qsizetype cell(qsizetype row, int column) const { return row * columnCount() + column; }
    int requireColumn(QStringView name) const;

    QStringList names_;
    QString text_;                    // every field of every row, one after the other
    std::vector<qsizetype> starts_;   // where each field begins in text_
    std::vector<int> lengths_;        // its length; -1 for NULL
};
