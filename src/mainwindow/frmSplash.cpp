/*
 * Paints a frameless splash window: a diagonal blue gradient with two right-aligned lines of text.
 * The window is sized and centred from the primary screen, and the text is placed in twips, so the
 * layout follows the screen's logical DPI.
 */
#include "frmSplash.h"

#include "core/SessionValues.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {

// Converts twips (1440 per inch) to pixels with the horizontal logical DPI and integer division:
// at 96 DPI, 180 twips give 17280 / 1440 = 12 pixels, and 1360 twips give 90.
int twips(const QWidget* w, int value)
{
    return value * w->logicalDpiX() / 1440;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAccessibleDescription(objectName());
    // Without a primary screen a 1024×768 area is assumed, so the window still gets half its
    // width, a third of its height and a centred place.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1024, 768);
    resize(screen.width() / 2, screen.height() / 3);
    move(screen.center() - rect().center());
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, QColor(20, 60, 120));
    background.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(rect(), background);
    p.setPen(Qt::white);
    const int right = width() - twips(this, 180);

    QFont maker = font();
    maker.setPointSize(14);
    p.setFont(maker);
    p.drawText(QRect(0, twips(this, 90), right, p.fontMetrics().height()), Qt::AlignRight,
               QStringLiteral("Dravo Group"));

    QFont title = font();
    title.setPointSize(12);
    p.setFont(title);
    p.drawText(QRect(0, twips(this, 1360), right, p.fontMetrics().height()), Qt::AlignRight,
               QStringLiteral("%1 %2").arg(ProgramInfo::ProductTitle, ProgramInfo::VersionText()));
}
