/*
 * Mirrors the grid's frozen columns in a second table view laid over the grid's left edge. The
 * constructor ties its model, selection and vertical scrolling to the grid's, mirrorColumn chooses
 * which columns it shows and how wide, and cover sizes and places it, or hides it when nothing is
 * frozen.
 */
#include "FlexGridFrozenView.h"

#include <QHeaderView>
#include <QScrollBar>

FlexGridFrozenView::FlexGridFrozenView(QTableView* grid) : QTableView(grid), grid_(grid)
{
    setModel(grid->model());
    setSelectionModel(grid->selectionModel());
    setFocusPolicy(Qt::NoFocus);  // a click here gives the focus to the grid
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both are children of the grid; the grid's viewport goes beneath, so this view paints over
    // it.
    grid->viewport()->stackUnder(this);
    // Scrolling either view scrolls the other; setValue emits nothing for an unchanged value, so
    // the echo stops after one round.
    connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(), &QAbstractSlider::setValue);
}

void FlexGridFrozenView::mirrorColumn(int col, bool frozen, int pixels)
{
    setColumnHidden(col, !frozen);
    if (frozen)
        setColumnWidth(col, pixels);
}

void FlexGridFrozenView::cover(int width)
{
    if (width == 0) {
        hide();
        return;
    }
    QHeaderView* gridHeader = grid_->horizontalHeader();
    const int header = gridHeader->isHidden() ? 0 : gridHeader->height();
    horizontalHeader()->setVisible(header > 0);
    horizontalHeader()->setFixedHeight(header);
    // Setting the default resizes every section, rows of their own height too: only on a change.
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    if (verticalHeader()->defaultSectionSize() != rowHeight)
        verticalHeader()->setDefaultSectionSize(rowHeight);
    setGeometry(grid_->frameWidth(), grid_->frameWidth(), width, grid_->viewport()->height() + header);
    show();
}
