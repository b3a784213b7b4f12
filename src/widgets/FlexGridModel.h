#pragma once

#include "FlexGridRow.h"
#include "FlexGridTypes.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <vector>

// The cells of a FlexGrid, addressed like the grid: row 0 is the first fixed (header) row. The item
// model side shows the fixed rows as header sections (two fixed rows make two-line sections) and
// the other rows as model rows.
//
// Filling a grid writes millions of cells, so writes and appended rows are not announced one by one:
// they are announced together by flush(), which the grid calls once control returns to the event
// loop. Every other change of shape flushes first and is announced at once. The texts of all rows
// live in one text store; when rewrites have left much of it unused, the live texts move to a new one.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FlexGridModel(QObject* parent = nullptr);

    int rows() const { return int(rows_.size()); }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setRows(int count);
    void setCols(int count);
    void setFixedRows(int count);
    void setFixedCols(int count);
    int appendRow();
    void removeRow(int row);
    void clearCells();  // texts and cell styles; the shape stays

    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    QStringView text(int row, int col) const { return rows_[row].cell(col); }
    void rowTexts(int row, std::vector<QStringView>& texts) const { rows_[row].cells(cols(), texts); }
    void setText(int row, int col, QStringView text);
    void setRowTexts(int row, std::span<const QStringView> texts);

    FlexGridAlign colAlignment(int col) const { return colAlignments_[col]; }
    void setColAlignment(int col, FlexGridAlign alignment);
    FlexGridAlign cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, FlexGridAlign alignment);

    // Colours a cell was given; invalid when it shows its default.
    QColor cellBackColor(int row, int col) const;
    QColor cellForeColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    void setCellForeColor(int row, int col, const QColor& color);
    bool cellFlag(int row, int col, FlexGridCellStyle::Flag flag) const;  // TopWrap: top-aligned, wrapped
    void setCellFlag(int row, int col, FlexGridCellStyle::Flag flag, bool on);

    int rowHeightTwips(int row) const { return rows_[size_t(row)].heightTwips(); }  // 0: the grid's height
    void setRowHeightTwips(int row, int twips) { rows_[size_t(row)].setHeightTwips(twips); }

    // The look of the fixed cells that have no colours of their own.
    void setFixedCellColors(const QColor& back, const QColor& fore);

    // Reorders the rows below the fixed rows by one column; rows with equal keys keep their order.
    void sortRows(int col, FlexGridSort kind, Qt::SortOrder order);

    // Announces the appended rows and changed cells to the views.
    void flush();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant cellData(int row, int col, int role) const;
    void setCellColor(int row, int col, FlexGridCellStyle::Flag flag, const QColor& color);
    void touch(int row);
    void compactTexts();
    void resetWith(const std::function<void()>& change);

    FlexGridTextStore texts_;  // before the rows, which point into it
    std::vector<FlexGridRow> rows_;
    std::vector<FlexGridAlign> colAlignments_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    QColor fixedBack_;
    QColor fixedFore_;

    int shownRows_ = 0;    // rows the views know of
    bool cellsDirty_ = false;
    bool headerDirty_ = false;
};
