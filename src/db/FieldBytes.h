#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <algorithm>
#include <vector>

// Rows of fields as the driver handed them over, each field's bytes in the connection's text
// encoding, for another thread to decode: the thread that reads spends its time on the driver alone.
class FieldBytes {
public:
    explicit FieldBytes(QStringList columnNames) : names_(std::move(columnNames)) {}

    const QStringList& columnNames() const { return names_; }
    int columnCount() const { return int(names_.size()); }
    qsizetype rowCount() const { return columnCount() == 0 ? 0 : qsizetype(lengths_.size()) / columnCount(); }

    bool isNull(qsizetype row, int column) const { return lengths_[cell(row, column)] < 0; }
    QByteArrayView field(qsizetype row, int column) const
    {
        const qsizetype c = cell(row, column);
        return lengths_[c] <= 0 ? QByteArrayView() : QByteArrayView(bytes_.data() + starts_[c], lengths_[c]);
    }

    // The bytes of every field of the row together: they lie one after the other.
    qsizetype rowByteCount(qsizetype row) const
    {
        const qsizetype first = cell(row, 0), last = cell(row, columnCount() - 1);
        return starts_[last] + std::max<qsizetype>(lengths_[last], 0) - starts_[first];
    }

    // An empty batch of the same columns with room for as many fields and bytes as this one holds: the
    // next batch of a read grows without copying itself.
    FieldBytes emptyWithRoomOfThis() const
    {
        FieldBytes next(names_);
        next.bytes_.reserve(bytes_.size());
        next.starts_.reserve(starts_.size());
        next.lengths_.reserve(lengths_.size());
        return next;
    }

    // Appends one field to the row being built: `write` appends its bytes to the vector it is given
    // and answers false for NULL. A row is complete after columnCount() fields.
    template <typename Write>
    void appendField(Write write)
    {
        const auto start = qsizetype(bytes_.size());
        const bool present = write(bytes_);
        starts_.push_back(start);
        lengths_.push_back(present ? qsizetype(bytes_.size()) - start : -1);
    }

private:
    qsizetype cell(qsizetype row, int column) const { return row * columnCount() + column; }

    QStringList names_;
    // Every field of every row, one after the other. A field is a few bytes as a rule: appended
    // inline, where a QByteArray calls into the library for each.
    std::vector<char> bytes_;
    std::vector<qsizetype> starts_;   // where each field begins in bytes_
    std::vector<qsizetype> lengths_;  // its length in bytes; -1 for NULL
};
