#pragma once

#include "widgets/FlexGrid.h"

#include <QStringList>

#include <vector>

// Puts a table of texts into a grid, row 0 first; the grid takes the table's shape.
inline void FillGrid(FlexGrid& grid, const std::vector<QStringList>& table)
{
    grid.setRows(int(table.size()));
    grid.setCols(table.empty() ? 0 : int(table.front().size()));
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            grid.setTextMatrix(row, col, table[size_t(row)][col]);
}

// The texts of one column, from the given row down.
inline QStringList ColumnTexts(const FlexGrid& grid, int col, int fromRow)
{
    QStringList texts;
    for (int row = fromRow; row < grid.rows(); ++row)
        texts.append(grid.textMatrix(row, col));
    return texts;
}
