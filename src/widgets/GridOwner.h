#pragma once

#include <QtGlobal>

class FlexGrid;

// The most cells a grid takes before its fill stops and says so.
inline constexpr qint64 DefaultGridCellCapacity = 4'000'000;

// A window with a grid ("grdconsulta") as its callers and tests reach it: the grid, and the most cells
// it takes before the fill stops and says so (tests make it small to see that happen).
class GridOwner {
public:
    FlexGrid& grid() const { return *grdconsulta; }
    void setGridCellCapacity(qint64 cells) { cellCapacity_ = cells; }

protected:
    FlexGrid* grdconsulta = nullptr;
    qint64 cellCapacity_ = DefaultGridCellCapacity;
};
