#pragma once

#include <QHeaderView>

// The grid's column header. A section wider than the view is painted only as far as the view shows
// it, and a little beyond so that its right edge stays out of sight: the style renders, and keeps, a
// picture of the whole section it is given, and a fitted column can be thousands of pixels wide.
class FlexGridHeader : public QHeaderView {
public:
    explicit FlexGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
