#include "FlexGridDelegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <limits>

void FlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->displayAlignment & Qt::AlignTop)
        option->features |= QStyleOptionViewItem::WrapText;
    else
        option->features &= ~QStyleOptionViewItem::WrapText;
}

// The style paints what is around the text (background, selection, focus); the text goes inside the
// style's text margins, in the cell's font and in the colour the style would give it.
void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const bool wrapped = item.features & QStyleOptionViewItem::WrapText;
    const QString text = item.text;
    item.text.clear();  // the cell has no icon: its text takes the whole cell whatever the text
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(margin, 0, -margin, 0);
    item.text = text;
    // The style draws the focus of the current cell over its text: that one cell is left to it.
    const bool focused = item.state & QStyle::State_HasFocus;
    const std::optional<QStringView> line = wrapped || focused ? std::nullopt : plainLine(item, area);
    if (!wrapped && !line) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    if (text.isEmpty())
        return;

    QTextOption layoutOption(QStyle::visualAlignment(item.direction, item.displayAlignment));
    layoutOption.setTextDirection(item.direction);
    layoutOption.setWrapMode(wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active)  ? QPalette::Normal
                                                                              : QPalette::Inactive;
    painter->save();
    painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(item.rect);
    if (wrapped) {
        painter->setFont(item.font);
        painter->drawText(QRectF(area), text, layoutOption);
    } else {
        // Placed as the style places one line: across by the line's alignment within the text area,
        // down by the line's height rounded to whole pixels and centred in whole pixels.
        QTextLayout layout(line->toString(), item.font);
        layout.setTextOption(layoutOption);
        layout.setCacheEnabled(true);  // the glyphs shaped for the layout are drawn, not shaped again
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        textLine.setLineWidth(area.width());
        textLine.setPosition(QPointF(0, 0));
        layout.endLayout();
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                                 layout.boundingRect().size().toSize(), area);
        layout.draw(painter, QPointF(area.x(), placed.top()));
    }
    painter->restore();
}

// The part of a one-line text worth laying out, or nothing when the text is not plain Latin-1 (line
// breaks, marks, other scripts). A left-aligned line that reaches past the right edge of the view goes
// on with characters nobody sees: they are left out, well beyond the edge so that nothing drawn changes.
std::optional<QStringView> FlexGridDelegate::plainLine(const QStyleOptionViewItem& item, const QRect& area) const
{
    const auto* view = qobject_cast<const QAbstractScrollArea*>(item.widget);
    const QPaintDevice* device = view ? static_cast<const QPaintDevice*>(view->viewport()) : nullptr;
    if (!device)
        return std::nullopt;
    qreal reach = std::numeric_limits<qreal>::infinity();
    if (item.direction == Qt::LeftToRight && (item.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft)
        reach = std::min(area.right(), view->viewport()->width()) - area.left();
    const std::optional<qsizetype> shown = meter(item.font, device).charactersCovering(item.text, reach);
    if (!shown)
        return std::nullopt;
    return QStringView(item.text).first(*shown);
}

const FlexGridTextMeter& FlexGridDelegate::meter(const QFont& font, const QPaintDevice* device) const
{
    return meters_.try_emplace(font.key(), font, device).first->second;
}
