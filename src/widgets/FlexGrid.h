#pragma once

#include "FlexGridTypes.h"

#include <QColor>
#include <QTableView>

#include <memory>
#include <span>
#include <vector>

class FlexGridFrozenView;
class FlexGridModel;
class FlexGridTextMeter;

// The result grid of the query and register screens: a table of text cells addressed by row and
// column, where the first fixedRows() rows are header rows and the first fixedCols() columns are
// frozen at the left. Rows and columns count from 0 and include the fixed ones: row 0 is the first
// header row. Widths are in twips (1440 per inch); a column of width 0 is hidden.
//
// The fixed rows are drawn as the horizontal header (two fixed rows give two-line sections); the
// fixed columns are drawn again by a second view laid over the left edge, which scrolls only
// vertically. The cells live in a compact model of the grid's own, so that 100,000 rows of 25
// columns fill quickly and take little memory.
//
// The current cell is (row(), col()); the selection spans from it to (rowSel(), colSel()). Setting
// the current row or column collapses the selection to the current cell. Writes and moves of the
// current cell reach the screen when control returns to the event loop. A new grid has two rows and
// two columns, one of each fixed. Cells outside the grid are not written and read as empty, with a
// warning in the log.
class FlexGrid : public QTableView {
    Q_OBJECT

public:
    using Align = FlexGridAlign;
    using SortKind = FlexGridSort;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int rows() const;
    void setRows(int count);
    int cols() const;
    void setCols(int count);
    int fixedRows() const;
    void setFixedRows(int count);
    int fixedCols() const;
    void setFixedCols(int count);
    int addRow();  // the new row's number
    void removeRow(int row);
    void clear();  // every text and cell style; rows, columns and widths stay

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, QStringView text);
    // Every cell of a row in one go (an export's fast path: one pass over the row instead of a search
    // for each cell): texts[i] is cell i, a view that holds until the grid is next changed.
    void rowTexts(int row, std::vector<QStringView>& texts) const;
    // Every cell of a row in one go (a fill's fast path): cell i gets texts[i], the cells after the
    // last text are emptied.
    void setRowTexts(int row, std::span<const QStringView> texts);

    // Header texts and column alignments in one go: "<Código|^Ativo|>Valor" ('<' left, '^' centre,
    // '>' right). Writes row 0, adds columns when needed and fits each column to its header.
    void setFormatString(const QString& format);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    Align colAlignment(int col) const;
    void setColAlignment(int col, Align alignment);
    void setRowHeightTwips(int twips);  // every row without a height of its own
    // A height of the row's own; 0 gives it back the height of every row. Fixed rows keep the header's
    // height. Emptying the grid (clear(), or dropping the rows) forgets these heights.
    void setRowHeightTwips(int row, int twips);
    int rowHeightTwips(int row) const;  // the row's own height, 0 when it has none

    // While held, the rows and cells written reach the views once, when the hold ends: a fill that lets
    // the event loop run would otherwise hand them every batch, at a cost that grows with the rows
    // already shown.
    void setUpdatesHeld(bool held);

    // The width a column needs to show `sample` with a blank before and after, or `atLeastTwips`
    // when that is enough already (the text is then not measured).
    int fitWidthTwips(QStringView sample, int atLeastTwips) const;
    // Widens the column to `sample` with a blank before and after; a column never narrows here. One
    // call for what a fill asks of every cell.
    void widenColumn(int col, QStringView sample);
    // widenColumn, then (row, col) made the current cell with the alignment: what a fill asks of a cell
    // before writing it, in one call.
    void fitCell(int row, int col, Align alignment, QStringView sample);
    int widthTwips() const;
    int twipsToPixels(int twips) const;

    Align cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Align alignment);
    QColor cellBackColor(int row, int col) const;  // the colour shown, own or default
    void setCellBackColor(int row, int col, const QColor& color);  // an invalid colour restores the default
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    bool cellFontUnderline(int row, int col) const;
    void setCellFontUnderline(int row, int col, bool underline);
    // A wrapping cell shows its text from the top down, broken into lines at the column's width
    // (a row of several lines, see setRowHeightTwips); other cells show one centred line, clipped.
    bool cellWordWrap(int row, int col) const;
    void setCellWordWrap(int row, int col, bool wrap);

    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    int rowSel() const { return rowSel_; }
    void setRowSel(int row);
    int colSel() const { return colSel_; }
    void setColSel(int col);

    // Reorders the rows below the fixed rows by column `col`, which may be hidden; rows with equal
    // keys keep their order. Texts compare as a Brazilian reader expects (accented letters beside
    // their plain ones, case counting); numbers are read the Brazilian way, "1.234,56", and blanks and
    // other texts count as 0.
    void sortRows(int col, SortKind kind, Qt::SortOrder order);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void headerClicked(int col);                // a click on the fixed rows
    void cellDoubleClicked(int row, int col);   // in grid rows: the fixed rows count

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    bool isCell(int row, int col, const char* caller) const;
    bool isCol(int col, const char* caller) const;
    // Asked for every cell a fill measures: made once, when first wanted.
    const FlexGridTextMeter& meter() const
    {
        if (meter_)
            return *meter_;
        return makeMeter();
    }
    const FlexGridTextMeter& makeMeter() const;
    void schedule();
    void applyPending();
    void widenKnownColumn(int col, QStringView sample);  // col is a column of the grid
    void applyColWidth(int col);
    void applyColWidths();
    void applyRowHeight();
    void applyRowHeights();
    void applyFixedColors();
    void showSelection();
    void readSelection();
    void placeFrozenView();
    int frozenWidth() const;
    void clampCurrentCell();

    FlexGridModel* model_;
    FlexGridFrozenView* frozen_ = nullptr;  // made once the grid has its model
    mutable std::unique_ptr<FlexGridTextMeter> meter_;
    std::vector<int> widths_;  // twips per column
    int rowHeightTwips_ = 0;   // 0: from the font
    // Rows of their own height: the grid rows given one since the view last took them, and whether
    // some row may have one (only then does a change of shape look at every row).
    std::vector<int> sizedRows_;
    bool rowHeightsUsed_ = false;
    bool rowHeightsStale_ = false;  // every row must be looked at again
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    bool pending_ = false;
    bool updatesHeld_ = false;
    bool selectionPending_ = false;
    bool showingSelection_ = false;
};
