#pragma once

#include <QTableView>

// The fixed columns of a FlexGrid, drawn again over the grid's left edge so that they stay in sight
// while the grid scrolls across. It shares the grid's model and selection and scrolls down and up
// with the grid; it shows only the columns the grid tells it to.
class FlexGridFrozenView : public QTableView {
public:
    // `grid` must have its model already.
    explicit FlexGridFrozenView(QTableView* grid);

    void mirrorColumn(int col, bool frozen, int pixels);

    // Covers the grid's left edge, header included, over `width` pixels; nothing when width is 0.
    void cover(int width);

private:
    QTableView* grid_;
};
