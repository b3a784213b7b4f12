#include "FlexGridHeader.h"

void FlexGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Beyond the view's right edge by more than the section's border and the style's shading.
    constexpr int Beyond = 16;
    const int reach = viewport()->width() + Beyond;
    QRect shown = rect;
    if (rect.right() > reach && model()) {
        // Only a left-aligned title stays where it was; a sort arrow sits at the section's right end.
        const auto alignment = Qt::Alignment(model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt());
        const bool sortArrow = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
        if ((alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && !sortArrow)
            shown.setRight(reach);
    }
    QHeaderView::paintSection(painter, shown, logicalIndex);
}
