#include "GridRows.h"

#include <QGridLayout>
#include <QLabel>

void PlaceRows(QGridLayout& grid, std::initializer_list<GridRow> rows, int firstRow)
{
    int row = firstRow;
    for (const GridRow& cells : rows) {
        int column = 0;
        for (const GridCell& cell : cells) {
            if (cell.widget)
                grid.addWidget(cell.widget, row, column, 1, cell.span, cell.align);
            else if (cell.layout)
                grid.addLayout(cell.layout, row, column, 1, cell.span, cell.align);
            else if (!cell.caption.isNull())
                grid.addWidget(new QLabel(cell.caption, grid.parentWidget()), row, column, 1, cell.span, cell.align);
            column += cell.span;
        }
        ++row;
    }
}
