/*
 * Tests the calendar dialog frmCalendar, both on its own and opened by F2 from a DateScreen date
 * field through PickDate or through GetDate. No database is used: the services get a recording
 * message service, a fixed clock at 10 December 2026 09:30 and a fake desktop, and the session is
 * reset to SQLite with regional settings applied, so month names come out in Portuguese. When a
 * test opens the calendar modally, it first schedules a zero-delay timer; the timer waits for the
 * active modal widget, drives it, and makes sure it closes, because the key press that opened it
 * does not return until then.
 */
#include "support/FakeDesktop.h"
#include "support/RecordingMessageService.h"
#include "support/WaitUntil.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "parts/GetDate.h"
#include "parts/frmCalendar.h"
#include "widgets/ChildScreen.h"
#include "widgets/ControlNames.h"
#include "widgets/MaskedEdit.h"
#include "platform/RegionalSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// A screen with a date field that opens the calendar on F2 and records each Enter it receives.
class DateScreen : public ChildScreen {
public:
    explicit DateScreen(Services& services) : ChildScreen("frmTesteData", "Teste", 0, services)
    {
        auto* layout = new QVBoxLayout(this);
        txtData = new MaskedEdit(MaskedEdit::Kind::Date, this);
        NameControl(txtData, "txtData", "Data");
        layout->addWidget(txtData);
        layout->addWidget(createStatusLabel());
    }
    // Returns true for every field, even when no calendar is opened.
    bool f2Pressed(QWidget* field) override
    {
        if (field == txtData)
            PickDate(services(), txtData);
        return true;
    }
    // Records the field's text when Enter arrives, so a test can see which date the calendar left
    // before its Enter; Enter on other fields is not handled.
    bool enterPressed(QWidget* field) override
    {
        if (field != txtData)
            return false;
        entered.append(txtData->text());
        return true;
    }
    MaskedEdit* txtData;
    QStringList entered;
};

// The calendar needs no database: the server's date of SQLite is the services' clock.
class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.messages = &messages;
        services.clock = &clock;
        services.desktop = &desktop;
        // Resets the session so that values from earlier tests do not carry over.
        Session() = SessionValues{};
        Session().DbKind = QStringLiteral("SQLITE");
        Session().AdjustedResolution = QStringLiteral("N");
        RegionalSettings::Apply();  // as the program does at start: month names in Portuguese
    }

    // A calendar shown without waiting for it, on `date`.
    std::unique_ptr<frmCalendar> open(const QDate& date)
    {
        // Shown without a modal loop, so keys and clicks can be sent straight to the calendar.
        auto calendar = std::make_unique<frmCalendar>(services, date);
        calendar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
        return calendar;
    }
    // "picMonth" is the day area that receives the navigation keys and the clicks.
    static QWidget* month(frmCalendar& calendar) { return calendar.findChild<QWidget*>(QStringLiteral("picMonth")); }

    // Presses F2 in the screen's date field and runs `drive` on the calendar while it is open.
    void pressF2(DateScreen& screen, const std::function<void(frmCalendar&)>& drive)
    {
        bool driven = false;
        // The timer fires inside the calendar's modal loop. It waits for the dialog, drives it,
        // and rejects it if it is still open, so the F2 below can return. If the dialog never
        // appears, `driven` stays false.
        QTimer::singleShot(0, [&] {
            frmCalendar* calendar = nullptr;
            if (!WaitUntil([&] { return (calendar = qobject_cast<frmCalendar*>(QApplication::activeModalWidget())); }))
                return;
            drive(*calendar);
            driven = true;
            if (calendar->isVisible()) {
                ADD_FAILURE() << "the calendar is still open";
                calendar->reject();
            }
        });
        // The check below relies on this call returning only after the calendar has closed.
        QTest::keyClick(screen.txtData, Qt::Key_F2);
        EXPECT_TRUE(driven) << "the calendar did not open";
    }

    RecordingMessageService messages;
    // The clock acts as the server's date: an empty field starts on 10/12/2026, and day 10 is bold
    // only in December 2026.
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(9, 30))};
    FakeDesktop desktop;
    Services services;
};

// The suite places the calendar from the child window's top within the main window, the field's top and
// height within the child, and 1,000 twips.
TEST_F(CalendarTest, TheCalendarOpensBelowTheFieldAsTheSuitePlacesIt)
{
    QMdiArea area;
    area.resize(900, 700);
    auto* screen = new DateScreen(services);
    QMdiSubWindow* child = area.addSubWindow(screen);
    area.show();
    child->move(40, 30);
    QDate date(2026, 12, 10);
    frmCalendar dialog(services, date, &area);
    dialog.placeBelow(screen->txtData);
    const QPoint inForm = screen->txtData->mapTo(screen, QPoint(0, 0));
    // Expected top: the child's 30 pixels, plus the field's top within the screen, plus its
    // height, plus 1000 twips. At 1440 twips per inch and 96 dpi that is 96 * 1000 / 1440 = 66
    // pixels after integer division.
    EXPECT_EQ(dialog.pos().y(), 30 + inForm.y() + screen->txtData->height() + screen->logicalDpiY() * 1000 / 1440);
}

TEST_F(CalendarTest, KeysMoveByDaysWeeksAndMonthsKeepingOrClampingTheDay)
{
    struct Case {
        QDate from;
        Qt::Key key;
        QDate to;
    };
    // Left and Right move one day and Up and Down move seven, crossing month and year boundaries.
    // PageUp and PageDown change the month and clamp the day to the month's length: 31 January
    // becomes 29 February in 2024 but 28 February in 2023, and 29 February becomes 29 March, not
    // 31.
    const Case cases[] = {
        {QDate(2024, 3, 15), Qt::Key_Right, QDate(2024, 3, 16)},
        {QDate(2024, 3, 1), Qt::Key_Left, QDate(2024, 2, 29)},
        {QDate(2024, 12, 31), Qt::Key_Right, QDate(2025, 1, 1)},
        {QDate(2024, 3, 15), Qt::Key_Up, QDate(2024, 3, 8)},
        {QDate(2024, 3, 4), Qt::Key_Up, QDate(2024, 2, 26)},
        {QDate(2024, 3, 29), Qt::Key_Down, QDate(2024, 4, 5)},
        {QDate(2024, 1, 31), Qt::Key_PageDown, QDate(2024, 2, 29)},
        {QDate(2023, 1, 31), Qt::Key_PageDown, QDate(2023, 2, 28)},
        {QDate(2024, 3, 31), Qt::Key_PageUp, QDate(2024, 2, 29)},
        {QDate(2024, 1, 15), Qt::Key_PageUp, QDate(2023, 12, 15)},
        {QDate(2024, 2, 29), Qt::Key_PageDown, QDate(2024, 3, 29)},
    };
    for (const Case& c : cases) {
        // A fresh calendar per case, so each key starts from its own date.
        auto calendar = open(c.from);
        QTest::keyClick(month(*calendar), c.key);
        EXPECT_EQ(calendar->selectedDate(), c.to) << c.from.toString(Qt::ISODate).toStdString() << " key " << c.key;
        // Navigation keys alone neither confirm nor close the calendar.
        EXPECT_FALSE(calendar->confirmed());
        EXPECT_TRUE(calendar->isVisible());
    }
}

TEST_F(CalendarTest, DaysFallInTheirWeekdayColumnsAndOnlyDaysOfTheMonthCanBeClicked)
{
    auto sunday = open(QDate(2024, 9, 10));  // 1 September 2024 was a Sunday
    const QRect first = sunday->dayCell(1);
    // Day 1 of a month starting on Sunday sits at the origin, so weeks start on Sunday, and the
    // 8th starts the second row.
    EXPECT_EQ(first.topLeft(), QPoint(0, 0));
    EXPECT_EQ(sunday->dayCell(8).topLeft(), QPoint(0, first.height()));

    auto saturday = open(QDate(2024, 6, 10));  // 1 June 2024 was a Saturday
    // A month starting on Saturday puts day 1 in the seventh column, at six cell widths.
    EXPECT_EQ(saturday->dayCell(1).topLeft(), QPoint(6 * first.width(), 0));
    EXPECT_EQ(saturday->findChild<QLabel*>(QStringLiteral("lblMonth"))->text(), QStringLiteral("junho 2024"));

    auto leap = open(QDate(2024, 2, 10));
    ASSERT_FALSE(leap->dayCell(29).isEmpty());
    // February 2024 has 29 days, so cell 30 is an empty rectangle.
    EXPECT_TRUE(leap->dayCell(30).isEmpty());
    QWidget* area = month(*leap);
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, leap->dayCell(29).center() + QPoint(first.width(), 0));
    // A click one cell to the right of the 29th falls on no day of the month and leaves the
    // selection as it was.
    EXPECT_EQ(leap->selectedDate(), QDate(2024, 2, 10)) << "the cell after the 29th is no day";
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, leap->dayCell(29).center());
    EXPECT_EQ(leap->selectedDate(), QDate(2024, 2, 29));

    // "<<" and ">>" move by a month, clamping the day.
    QTest::mouseClick(leap->findChild<QLabel*>(QStringLiteral("lblNext")), Qt::LeftButton);
    EXPECT_EQ(leap->selectedDate(), QDate(2024, 3, 29));
    QTest::mouseClick(leap->findChild<QLabel*>(QStringLiteral("lblPrev")), Qt::LeftButton);
    QTest::mouseClick(leap->findChild<QLabel*>(QStringLiteral("lblPrev")), Qt::LeftButton);
    // 29 March goes back to 29 February and then to 29 January, since both months have a 29th.
    EXPECT_EQ(leap->selectedDate(), QDate(2024, 1, 29));
}

TEST_F(CalendarTest, TodayIsBoldOnlyInTheServersMonthAndYear)
{
    const struct {
        QDate shown;
        int bold;
    } cases[] = {{QDate(2026, 12, 1), 10}, {QDate(2025, 12, 1), 0}, {QDate(2026, 11, 30), 0}};
    // boldDay gives the day drawn in bold, or 0 when the month shown is not the clock's month and
    // year.
    for (const auto& c : cases)
        EXPECT_EQ(open(c.shown)->boldDay(), c.bold) << c.shown.toString(Qt::ISODate).toStdString();

    auto calendar = open(QDate(2026, 11, 30));
    QTest::keyClick(month(*calendar), Qt::Key_PageDown);
    // PageDown from 30 November 2026 lands in December 2026, so the bold day is worked out again
    // after moving.
    EXPECT_EQ(calendar->boldDay(), 10);
}

TEST_F(CalendarTest, EnterConfirmsAndEscapeKeepsTheDateButBothPressEnterInTheField)
{
    DateScreen screen(services);
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.txtData->setFocus();

    // An empty field starts from the server's date.
    pressF2(screen, [](frmCalendar& calendar) {
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("Calendário"));
        EXPECT_EQ(calendar.selectedDate(), QDate(2026, 12, 10));
        // Right moves from the clock's 10 December to the 11th, and Return confirms it, so the
        // field shows 11/12/2026.
        QTest::keyClick(month(calendar), Qt::Key_Right);
        QTest::keyClick(month(calendar), Qt::Key_Return);
    });
    EXPECT_EQ(screen.txtData->text(), QStringLiteral("11/12/2026"));
    // The calendar's Enter reaches the field only after the dialog closes, so the test waits for
    // it.
    ASSERT_TRUE(WaitUntil([&] { return screen.entered.size() == 1; }));
    EXPECT_EQ(screen.entered[0], QStringLiteral("11/12/2026")) << "the field sees the new date with its Enter";
    EXPECT_EQ(screen.focusWidget(), screen.txtData);

    screen.txtData->setDigits(QStringLiteral("31012024"));
    pressF2(screen, [](frmCalendar& calendar) {
        EXPECT_EQ(calendar.selectedDate(), QDate(2024, 1, 31));
        QTest::keyClick(month(calendar), Qt::Key_PageDown);
        // PageDown moves to 29 February, but Escape drops it: the field keeps 31/01/2024, yet it
        // still receives an Enter.
        QTest::keyClick(month(calendar), Qt::Key_Escape);
    });
    EXPECT_EQ(screen.txtData->text(), QStringLiteral("31/01/2024"));
    ASSERT_TRUE(WaitUntil([&] { return screen.entered.size() == 2; }));
    EXPECT_EQ(screen.entered[1], QStringLiteral("31/01/2024"));

    // A double-click on a day confirms it.
    pressF2(screen, [](frmCalendar& calendar) {
        const QPoint at = calendar.dayCell(5).center();
        QTest::mouseClick(month(calendar), Qt::LeftButton, Qt::NoModifier, at);
        // The single click selects the 5th of January 2024, and the double-click confirms it.
        QTest::mouseDClick(month(calendar), Qt::LeftButton, Qt::NoModifier, at);
    });
    EXPECT_EQ(screen.txtData->text(), QStringLiteral("05/01/2024"));
    ASSERT_TRUE(WaitUntil([&] { return screen.entered.size() == 3; }));
}

TEST_F(CalendarTest, ATitleReplacesTheCaptionAndClosingTheWindowChoosesNothing)
{
    QDate date(2024, 5, 20);
    QString caption;
    // Reads the caption, moves one day, then closes the window instead of pressing Enter or
    // Escape.
    QTimer::singleShot(0, [&] {
        if (!WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }))
            return;
        caption = QApplication::activeModalWidget()->windowTitle();
        QTest::keyClick(month(*qobject_cast<frmCalendar*>(QApplication::activeModalWidget())), Qt::Key_Right);
        QApplication::activeModalWidget()->close();
    });
    // Closing the window makes GetDate return false and leaves the date as it was, even though a
    // day was selected; the title passed in replaces the caption "Calendário".
    EXPECT_FALSE(GetDate(services, date, nullptr, QStringLiteral("Data de Entrega")));
    EXPECT_EQ(date, QDate(2024, 5, 20));
    EXPECT_EQ(caption, QStringLiteral("Data de Entrega"));
}

}  // namespace
