#include "GridRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int DefaultGap = 6;

// A row of parts inside one cell keeps the grid's gap between its parts: a nested layout inherits no
// gap at all once the grid's horizontal and vertical spacings differ, and its captions touch its fields.
void placeLayout(QGridLayout& grid, const GridCell& cell, int row, int column)
{
    grid.addLayout(cell.layout, row, column, 1, cell.span, cell.align);
    if (cell.layout->spacing() < 0)
        cell.layout->setSpacing(qMax(grid.horizontalSpacing(), DefaultGap));
}

}  // namespace

void PlaceRows(QGridLayout& grid, std::initializer_list<GridRow> rows, int firstRow)
{
    int row = firstRow;
    for (const GridRow& cells : rows) {
        int column = 0;
        for (const GridCell& cell : cells) {
            if (cell.widget)
                grid.addWidget(cell.widget, row, column, 1, cell.span, cell.align);
            else if (cell.layout)
                placeLayout(grid, cell, row, column);
            else if (!cell.caption.isNull())
                grid.addWidget(new QLabel(cell.caption, grid.parentWidget()), row, column, 1, cell.span, cell.align);
            column += cell.span;
        }
        ++row;
    }
}

int PlaceCaptionedFields(QGridLayout& grid, std::initializer_list<QLineEdit*> fields)
{
    int row = 0;
    for (QLineEdit* field : fields) {
        grid.addWidget(new QLabel(field->accessibleName(), grid.parentWidget()), row, 0);
        grid.addWidget(field, row++, 1);
    }
    return row;
}
