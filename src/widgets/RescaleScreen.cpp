#include "RescaleScreen.h"

#include "FlexGrid.h"
#include "ScreenControls.h"
#include "core/Values.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QMenu>
#include <QWidget>

#include <cmath>

namespace {

// Both factors go through the amount conversion of the program, as text with a decimal comma.
double rounded(double value, int decimals)
{
    const QString text = FormatPattern(Currency::FromScaled(std::llround(value * Currency::Scale)),
                                       decimals == 4 ? QStringLiteral("0.0000") : QStringLiteral("0.00"));
    return ParseAmount(text, QStringLiteral(",")).toDouble();
}

// A control in a layout: a width fixed to its texts grows with the font (unless it sized itself from
// its new font already), and the room kept for a grid, chart or text box scales with the screen.
void RescaleLaidOut(QWidget* control, const RescaleFactors& f)
{
    if (control->minimumWidth() == control->maximumWidth() && control->maximumWidth() < QWIDGETSIZE_MAX) {
        control->setFixedWidth(int(std::lround(control->maximumWidth() * f.font)));
        return;
    }
    if (!qobject_cast<QAbstractScrollArea*>(control))
        return;
    const QSize room = control->minimumSize();
    control->setMinimumSize(int(std::lround(room.width() * f.x)), int(std::lround(room.height() * f.y)));
}

// What the window's layout needs in the fonts just set, at the given width: a font grows by other
// steps than the window's height, and a word-wrapped text may need another line.
QSize LayoutNeeds(QWidget* window, int width)
{
    QLayout* layout = window->layout();
    if (!layout)
        return {};
    layout->invalidate();
    QSize needed = layout->totalMinimumSize();
    if (layout->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), layout->totalHeightForWidth(qMax(width, needed.width()))));
    return needed;
}

}  // namespace

RescaleFactors ComputeRescaleFactors(QSize screen)
{
    RescaleFactors f;
    f.x = rounded(screen.width() / 1024.0, 4);
    f.y = rounded(screen.height() / 796.0, 2);
    f.font = (f.x + f.y) / 2;
    return f;
}

bool RescaleScreen(QWidget* window, QSize screen, const QString& adjustedResolution)
{
    if (adjustedResolution == QLatin1String("N"))
        return true;
    if (screen == QSize(1024, 796))
        return false;
    const RescaleFactors f = ComputeRescaleFactors(screen);

    // Remember every control's geometry and font first, then set them scaled.
    struct Saved {
        QWidget* widget;
        QRect geometry;
        qreal pointSize;
        bool positioned;
    };
    QList<Saved> saved;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(child))
            continue;
        const QWidget* parent = child->parentWidget();
        const bool positioned = parent && !parent->layout();
        saved.append({child, child->geometry(), child->font().pointSizeF(), positioned});
    }
    const QSize size(int(std::lround(window->width() * f.x)), int(std::lround(window->height() * f.y)));
    for (const Saved& s : saved) {
        if (s.positioned)
            s.widget->setGeometry(int(std::lround(s.geometry.x() * f.x)), int(std::lround(s.geometry.y() * f.y)),
                                  int(std::lround(s.geometry.width() * f.x)),
                                  int(std::lround(s.geometry.height() * f.y)));
        if (s.pointSize > 0) {
            QFont font = s.widget->font();
            font.setPointSizeF(s.pointSize * f.font);
            s.widget->setFont(font);
        }
        if (!s.positioned && !s.widget->property(SizedByOwnFont).toBool())
            RescaleLaidOut(s.widget, f);
        // A grid already filled was fitted to its texts in the old font: its columns grow with the font.
        if (auto* grid = qobject_cast<FlexGrid*>(s.widget))
            for (int col = 0; col < grid->cols(); ++col)
                grid->setColWidth(col, int(std::lround(grid->colWidth(col) * f.font)));
    }
    const QSize laid = size.expandedTo(LayoutNeeds(window, size.width()));
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(laid);
    else
        window->resize(size);
    return true;
}
