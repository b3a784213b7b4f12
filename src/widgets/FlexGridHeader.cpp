#include "FlexGridHeader.h"

#include <QFontMetrics>

#include <algorithm>

void FlexGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Beyond the view's right edge by more than the section's border and the style's shading.
    constexpr int Beyond = 16;
    int reach = viewport()->width() + Beyond;
    if (rect.right() <= reach || !model()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // Only a left-aligned title stays where it was; a sort arrow sits at the section's right end.
    const auto alignment = Qt::Alignment(model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt());
    const bool sortArrow = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    if ((alignment & Qt::AlignHorizontal_Mask) != Qt::AlignLeft || sortArrow) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // A section narrower than its title would have the title cut short with an ellipsis.
    const QVariant sectionFont = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    const QFontMetrics metrics(sectionFont.canConvert<QFont>() ? sectionFont.value<QFont>() : font());
    const QString title = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    reach = std::max(reach, rect.left() + metrics.boundingRect(QRect(), Qt::AlignLeft, title).width() + 2 * margin + Beyond);
    QHeaderView::paintSection(painter, rect.right() > reach ? QRect(rect.topLeft(), QPoint(reach, rect.bottom())) : rect,
                              logicalIndex);
}
