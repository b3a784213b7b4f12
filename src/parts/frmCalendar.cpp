/*
 * A month-picker dialog: a header of "<<", month name and ">>" labels sits above a 7 by 6 grid
 * widget that the dialog paints itself and drives from its event filter. selected_ is the only
 * state the grid reads. moveTo changes it, relabels the month and schedules a repaint. dayCell and
 * dayAt both use firstCellOffset, so painting and hit testing agree. finish records whether the
 * day was confirmed and that Enter was requested, then closes the dialog, so the caller reads
 * confirmed(), enterRequested() and selectedDate() afterwards. placeBelow positions the dialog
 * next to the calling field.
 */
#include "frmCalendar.h"

#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "widgets/ControlNames.h"
#include "widgets/RescaleScreen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the centred bold labels used for the navigation arrows and the month title; the parent
// owns them.
QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// today_ is read once from the server clock, so the bold day stays the same while the dialog is
// open.
frmCalendar::frmCalendar(Services& services, const QDate& date, QWidget* parent)
    : SuiteDialog(services, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      selected_(date),
      today_(serverNow().date())
{
    NameControl(this, QStringLiteral("frmCalendar"));
    setWindowTitle(QStringLiteral("Calendário"));
    setModal(true);

    lblPrev = boldLabel(QStringLiteral("<<"), this);
    NameControl(lblPrev, QStringLiteral("lblPrev"));
    lblMonth = boldLabel(QString(), this);
    NameControl(lblMonth, QStringLiteral("lblMonth"));
    lblNext = boldLabel(QStringLiteral(">>"), this);
    NameControl(lblNext, QStringLiteral("lblNext"));
    picMonth = new QWidget(this);
    NameControl(picMonth, QStringLiteral("picMonth"));
    picMonth->setFocusPolicy(Qt::StrongFocus);
    // Each cell is 32 by 22 pixels, plus one pixel so the frame lines on a cell's right and bottom
    // edges stay inside the widget. cellWidth and cellHeight subtract that pixel again: (225 - 1)
    // / 7 = 32 and (133 - 1) / 6 = 22.
    picMonth->setFixedSize(7 * 32 + 1, 6 * 22 + 1);
    picMonth->setAutoFillBackground(true);

    auto* header = new QHBoxLayout;
    header->addWidget(lblPrev);
    header->addWidget(lblMonth, 1);
    header->addWidget(lblNext);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(picMonth);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The filter takes over painting, keys and mouse for the grid, and makes the two arrow labels
    // act as buttons.
    for (QWidget* w : {static_cast<QWidget*>(lblPrev), static_cast<QWidget*>(lblNext), picMonth})
        w->installEventFilter(this);
    // An invalid date is ignored by moveTo, which leaves the month label empty.
    moveTo(selected_);
    picMonth->setFocus();
}

void frmCalendar::showEvent(QShowEvent* event)
{
    RescaleOnce();
    QDialog::showEvent(event);
    // Focus is set again once shown, so key presses reach the grid's filter.
    picMonth->setFocus();
}

namespace {

// Walks up the parent chain to the nearest MDI child window; returns null when the field is not
// inside one.
const QMdiSubWindow* childWindowOf(const QWidget* field)
{
    for (const QWidget* w = field; w; w = w->parentWidget())
        if (auto* child = qobject_cast<const QMdiSubWindow*>(w))
            return child;
    return nullptr;
}

}  // namespace

void frmCalendar::placeBelow(const QWidget* field)
{
    if (!field)
        return;
    // The dialog is sized first, so the frame size used for clamping below is the laid-out one.
    adjustSize();
    QPoint at;
    if (const QMdiSubWindow* child = childWindowOf(field)) {
        // The suite's placement: the field's left minus its width; the child window's top within the
        // main window, plus the field's top within the child, its height and 1,000 twips (which, on the
        // main window as it is shown, lands just below the field).
        const QPoint inForm = field->mapTo(child->widget(), QPoint(0, 0));
        // With a logical DPI of 96, the 1,000 twips come to 96 * 1000 / 1440 = 66 pixels, using
        // integer division.
        at = QPoint(inForm.x() - field->width(),
                    child->y() + inForm.y() + field->height() + field->logicalDpiY() * 1000 / 1440);
    } else {
        // Outside an MDI child: shifted left by the field's width and placed one pixel below the
        // field's bottom edge, in global coordinates.
        const QPoint corner = field->mapToGlobal(QPoint(0, field->height()));
        at = QPoint(corner.x() - field->width(), corner.y() + 1);
    }
    // Near an edge of the screen the dialog stays whole on it.
    if (const QScreen* screen = field->screen()) {
        const QRect area = screen->availableGeometry();
        // std::max keeps the upper bound from falling below area.left() when the dialog is wider
        // than the screen, because std::clamp needs lo <= hi.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - frameGeometry().width())));
        // When the dialog would run past the bottom, it goes above the field instead: the field's
        // global top minus the dialog height, but never above the screen's top.
        if (at.y() + frameGeometry().height() > area.bottom())
            at.setY(std::max(area.top(), field->mapToGlobal(QPoint()).y() - frameGeometry().height()));
    }
    move(at);
}

int frmCalendar::firstCellOffset() const
{
    // Sunday gives 7 % 7 = 0, so Sunday is column 0. A month starting on a Wednesday gives 3.
    return QDate(selected_.year(), selected_.month(), 1).dayOfWeek() % 7;  // Qt counts Monday 1 … Sunday 7
}

int frmCalendar::cellWidth() const
{
    return (picMonth->width() - 1) / 7;
}

int frmCalendar::cellHeight() const
{
    return (picMonth->height() - 1) / 6;
}

QRect frmCalendar::dayCell(int day) const
{
    if (day < 1 || day > selected_.daysInMonth())
        return {};
    // e is the cell index counted from the top-left cell. With offset 3, day 10 gives e = 12,
    // which is column 5, row 1.
    const int e = firstCellOffset() + day - 1;
    return QRect((e % 7) * cellWidth(), (e / 7) * cellHeight(), cellWidth(), cellHeight());
}

int frmCalendar::boldDay() const
{
    // Both month and year are compared, so the same month in another year shows no bold day.
    const bool todaysMonth = today_.month() == selected_.month() && today_.year() == selected_.year();
    return todaysMonth ? today_.day() : 0;
}

int frmCalendar::dayAt(const QPoint& point) const
{
    // Negatives are rejected before dividing, because integer division truncates toward zero: -10
    // / 32 would land in column 0.
    if (point.x() < 0 || point.y() < 0)
        return 0;
    const int col = point.x() / cellWidth();
    const int row = point.y() / cellHeight();
    if (col > 6 || row > 5)
        return 0;
    // The inverse of dayCell. With 32-pixel cells and offset 3, the point (100, 30) gives column
    // 3, row 1, so day 3 + 7 - 3 + 1 = 8. Leading and trailing blank cells give 0.
    const int day = col + row * 7 - firstCellOffset() + 1;
    return day >= 1 && day <= selected_.daysInMonth() ? day : 0;
}

void frmCalendar::moveTo(const QDate& date)
{
    if (!date.isValid())
        return;
    selected_ = date;
    // The month name comes from the default QLocale.
    lblMonth->setText(QLocale().toString(selected_, QStringLiteral("MMMM yyyy")));
    // Only schedules a repaint; the drawing itself happens in paintMonth through the filter.
    picMonth->update();
}

void frmCalendar::paintMonth()
{
    QPainter painter(picMonth);
    const QPalette& pal = picMonth->palette();
    painter.fillRect(picMonth->rect(), pal.color(QPalette::Button));
    const int bold = boldDay();
    QFont normalFont = picMonth->font();
    QFont boldFont = normalFont;
    boldFont.setBold(true);
    painter.setPen(pal.color(QPalette::ButtonText));
    // Only the days of the month are drawn; cells before day 1 and after the last day stay blank.
    for (int day = 1; day <= selected_.daysInMonth(); ++day) {
        painter.setFont(day == bold ? boldFont : normalFont);
        painter.drawText(dayCell(day), Qt::AlignCenter, QString::number(day));
    }
    // The sunken frame around the selected day: shadow on the left and top, highlight on the right
    // and bottom.
    const QRect cell = dayCell(selected_.day());
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawLine(cell.topLeft(), cell.topRight());
    painter.drawLine(cell.topLeft(), cell.bottomLeft());
    painter.setPen(pal.color(QPalette::Light));
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
}

void frmCalendar::finish(bool confirm)
{
    // enterRequested_ is set on both confirm and cancel; only confirmed_ tells them apart.
    confirmed_ = confirm;
    enterRequested_ = true;
    if (confirm)
        accept();
    else
        reject();
}

bool frmCalendar::picMonth_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(true);
        return true;
    case Qt::Key_Escape:
        finish(false);
        return true;
    case Qt::Key_PageUp:
        moveTo(selected_.addMonths(-1));  // the last day of a shorter month
        return true;
    case Qt::Key_PageDown:
        moveTo(selected_.addMonths(1));
        return true;
    case Qt::Key_Left:
        // addDays crosses month and year boundaries, and moveTo then relabels the header to the
        // new month.
        moveTo(selected_.addDays(-1));
        return true;
    case Qt::Key_Right:
        moveTo(selected_.addDays(1));
        return true;
    case Qt::Key_Up:
        moveTo(selected_.addDays(-7));
        return true;
    case Qt::Key_Down:
        moveTo(selected_.addDays(7));
        return true;
    default:
        // Other keys return false so the event goes on to the base filter.
        return false;
    }
}

bool frmCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picMonth) {
        switch (event->type()) {
        case QEvent::Paint:
            paintMonth();
            // Returning true means the grid widget's own paintEvent never runs.
            return true;
        case QEvent::KeyPress:
            if (picMonth_KeyDown(static_cast<QKeyEvent*>(event)->key()))
                return true;
            break;
        case QEvent::MouseButtonPress:
            // A click on a blank cell changes nothing, but the event is still consumed.
            if (const int day = dayAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                moveTo(QDate(selected_.year(), selected_.month(), day));
            return true;
        case QEvent::MouseButtonDblClick:
            // A double-click confirms the day that its first press already selected.
            finish(true);
            return true;
        default:
            break;
        }
    } else if (watched == lblPrev || watched == lblNext) {
        // Qt sends a press for the first click and a double-click event for the second, so a
        // double-click on an arrow moves two months.
        const bool press = event->type() == QEvent::MouseButtonPress &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (press || event->type() == QEvent::MouseButtonDblClick) {
            moveTo(selected_.addMonths(watched == lblPrev ? -1 : 1));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
