#pragma once

#include "FlexGrid.h"

#include <QString>
#include <QStringView>

#include <functional>

// The helpers the screens use on their result grids. Widths are never set from constants: a query
// hides every column first and lets each header and each row's sample widen its column.

// Columns 0 to count - 1 get width 0.
void ClearGridWidths(FlexGrid& grid, int count);

// Widens the column to the sample with one blank before and after; a column never narrows here.
// Fills that write whole rows use it alone: the column's alignment serves every row.
inline void WidenGridColumn(FlexGrid& grid, int col, QStringView sample)
{
    grid.widenColumn(col, sample);
}

// WidenGridColumn, then makes (row, col) the current cell and gives it the alignment. The caller
// writes the text.
void FitGridCell(FlexGrid& grid, int row, int col, FlexGrid::Align alignment, QStringView sample);

// FitGridCell with the sample, which is then written into the cell.
void PutGridCell(FlexGrid& grid, int row, int col, FlexGrid::Align alignment, QStringView text);

// The selected block as the clipboard gets it: the rows from the smaller to the larger of row() and
// rowSel(); the columns from col() to colSel(), or from column 0 when the grid has fixed columns, so
// that the frozen key columns always come along; hidden columns left out. Every cell is followed by
// a TAB, the last one too, and every row by a carriage return alone.
QString GridSelectionText(const FlexGrid& grid);

// Empties the clipboard and puts GridSelectionText on it.
void CopyGridSelection(const FlexGrid& grid);

void SortGridByColumn(FlexGrid& grid, int keyCol, FlexGrid::SortKind kind, bool ascending);

// A header click on a screen whose grid sorts in both directions by turns: one toggle, shared by all
// the screen's columns, picks the direction and flips after each sort. `ascendingWhenOff` is the
// direction the screen gives this kind of column while its toggle is off.
void SortGridByToggle(FlexGrid& grid, int keyCol, FlexGrid::SortKind kind, bool ascendingWhenOff, bool& toggle);

class Database;
class RowView;

// Empties the grid down to its header row: every column hidden first, then fitted to its header
// ("<Código|^Ativo" as FlexGrid::setFormatString takes it).
void ResetGridToHeader(FlexGrid& grid, int columns, const QString& formatString);

struct GridFillResult {
    bool any = false;   // at least one row was read
    bool full = false;  // the grid reached its capacity and the rest was left unread
};

// Streams the rows of a statement into the grid, one `addRow` call per result row, until the grid
// would hold more than `cellCapacity` cells; lets the window system repaint now and then. A database
// error is thrown to the caller (DbError).
GridFillResult FillGridRows(FlexGrid& grid, Database& db, const QString& sql, qint64 cellCapacity,
                            const std::function<void(const RowView&)>& addRow);

// F2 on the grid copies its selection (CopyGridSelection) and goes no further: for the dialogs,
// which have no screen key preview.
void CopySelectionOnF2(FlexGrid& grid);

// The screen's grid, named "grdconsulta": hidden while it fills, with the window keeping its room meanwhile.
FlexGrid* ScreenGrid(QWidget* parent);
