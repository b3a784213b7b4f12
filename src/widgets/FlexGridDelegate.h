#pragma once

#include "FlexGridTextMeter.h"

#include <QString>
#include <QStyledItemDelegate>

#include <map>
#include <optional>

// Paints the grid's cells. Top-aligned cells wrap their text, between words and inside a word longer
// than the column (stored texts are cut into fixed-length pieces that often split their words). A
// one-line text of plain Latin-1 characters, most cells, is laid out once and only as far as the view
// can show it, where the style would lay it out three times whole: a fitted column may be thousands
// of pixels wide with a few hundred in sight, and laying out a text costs as much as its characters.
// It lands where the style puts it; any other text is painted by the style.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::optional<QStringView> plainLine(const QStyleOptionViewItem& item, const QRect& area) const;
    const FlexGridTextMeter& meter(const QFont& font, const QPaintDevice* device) const;

    mutable std::map<QString, FlexGridTextMeter> meters_;  // by font key
};
