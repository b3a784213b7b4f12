#include "ScreenTestBase.h"
#include "mainwindow/MenuTree.h"
#include "parts/ScreenRegistry.h"
#include "mainwindow/mdiMain.h"
#include "support/WaitUntil.h"
#include "widgets/ChildScreen.h"
#include "widgets/FlexGrid.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

// The desktops the program is used on, the main window maximised on them (less the desktop's panel):
// every screen of the menu opens at its place within the main window, at least as large as its layout
// asks, and none of its controls reaches beyond its edges. Set MIRT_SCREENSHOTS to a folder to look at
// the screens as they were checked. ctest runs it again at the scale factors 1.5 and 2
// (QT_SCALE_FACTOR), and a form on the menu without a screen fails it.
class ScreenFitTest : public MainWindowTestBase {
protected:
    // A caption beside a field on the same line keeps a gap from it: text that touches a box reads as
    // part of it.
    static void expectCaptionsClearOfFields(const ChildScreen& screen, const std::string& form)
    {
        const auto placed = [&screen](const QWidget* w) { return QRect(w->mapTo(&screen, QPoint(0, 0)), w->size()); };
        for (const QLabel* caption : screen.findChildren<QLabel*>()) {
            if (!caption->isVisibleTo(&screen) || caption->text().isEmpty() || caption->frameShape() != QFrame::NoFrame)
                continue;
            const QRect c = placed(caption);
            for (const QLineEdit* field : screen.findChildren<QLineEdit*>()) {
                if (!field->isVisibleTo(&screen))
                    continue;
                const QRect f = placed(field);
                const bool sameLine = c.top() < f.bottom() && f.top() < c.bottom();
                const int gap = c.left() >= f.left() ? c.left() - f.right() - 1 : f.left() - c.right() - 1;
                if (sameLine && gap < 3)
                    ADD_FAILURE() << form << ": \"" << caption->text().toStdString() << "\" is " << gap
                                  << " pixels from " << field->objectName().toStdString();
            }
        }
    }

    // No stretch of the screen's height is left empty across its whole width: a fixed window holds its
    // controls, and a grid kept in place while hidden counts as held.
    static void expectNoEmptyBand(const ChildScreen& screen, const std::string& form)
    {
        constexpr int LargestGap = 24;
        QList<std::pair<int, int>> held;
        for (const QWidget* w : screen.findChildren<QWidget*>()) {
            const bool kept = !w->isVisibleTo(&screen) && w->sizePolicy().retainSizeWhenHidden() &&
                              w->parentWidget()->isVisibleTo(&screen);
            if (w->isVisibleTo(&screen) || kept) {
                const int top = w->mapTo(&screen, QPoint(0, 0)).y();
                held.append({top, top + w->height()});
            }
        }
        std::sort(held.begin(), held.end());
        int reached = 0;
        for (const auto& [top, bottom] : held) {
            if (top - reached > LargestGap)
                ADD_FAILURE() << form << ": nothing from " << reached << " to " << top << " pixels down";
            reached = std::max(reached, bottom);
        }
        if (screen.height() - reached > LargestGap)
            ADD_FAILURE() << form << ": nothing from " << reached << " to the foot, " << screen.height();
    }

    // Where the screen's grids and charts are, together (a grid kept in place while hidden counts).
    static QRect gridsRect(const ChildScreen& screen)
    {
        QRect taken;
        for (const QAbstractScrollArea* view : screen.findChildren<QAbstractScrollArea*>()) {
            const bool inner = view->parentWidget()->inherits("QAbstractScrollArea") ||
                               qobject_cast<const QAbstractScrollArea*>(view->parentWidget()->parentWidget());
            if (!inner && (qobject_cast<const FlexGrid*>(view) || view->inherits("QGraphicsView")))
                taken |= QRect(view->mapTo(&screen, QPoint(0, 0)), view->size());
        }
        return taken;
    }

    void keepPicture(const QString& desk, const QString& formName) const
    {
        const QString folder = qEnvironmentVariable("MIRT_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, desk, formName));
    }
};

TEST_P(ScreenFitTest, EveryScreenOfTheMenuFitsTheMainWindow)
{
    window->Activate();
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    // Design sizes kept ("N") and screens rescaled to the desktop ("S").
    for (const auto& [adjusted, desk] : {std::pair{u"N", QSize(1024, 768)}, std::pair{u"N", QSize(1366, 768)},
                                         std::pair{u"N", QSize(1920, 1080)}, std::pair{u"S", QSize(1024, 768)},
                                         std::pair{u"S", QSize(1366, 768)}, std::pair{u"S", QSize(1920, 1080)}}) {
        Session().AdjustedResolution = QString::fromUtf16(adjusted);
        const QString deskName = QString::number(desk.width()) + u'x' + QString::number(desk.height()) + u'-' +
                                 Session().AdjustedResolution;
        // The desktop in the program's own pixels (QT_SCALE_FACTOR=1.5 makes them larger).
        const QSize logical = (QSizeF(desk) / window->devicePixelRatio()).toSize();
        desktop.screen = logical;
        window->resize(logical - QSize(0, 30));
        int opened = 0;
        for (const Menu& menu : MainMenuTree()) {
            for (const MenuItem& item : menu.items) {
                // The about box is a modal dialog of the main window, not a screen.
                if (item.formName.isEmpty() || item.formName == QLatin1String("frmSobre"))
                    continue;
                const std::string form = deskName.toStdString() + " " + item.formName.toStdString();
                ASSERT_TRUE(ScreenRegistry::Has(item.formName)) << form << " is on the menu without a screen";
                ChildScreen* screen = window->OpenScreen(item.formName);
                ASSERT_TRUE(screen) << form;
                ++opened;
                ASSERT_TRUE(WaitForPostedEvents()) << form;  // the layouts the opening asked for
                QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
                ASSERT_TRUE(frame) << form;
                // Where even the screen's least size is larger than the area, the area scrolls to it; a
                // screen rescaled to a desktop at least as large as the one it was drawn for fits whole.
                const QRect placed = frame->geometry();
                const QSize least = screen->minimumSizeHint() + (frame->size() - screen->size());
                if (least.width() <= area->contentsRect().width() && least.height() <= area->contentsRect().height())
                    EXPECT_TRUE(area->viewport()->rect().contains(placed))
                        << form << " at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                        << placed.height() << " in " << area->viewport()->width() << "x" << area->viewport()->height();
                else if (Session().AdjustedResolution == QLatin1String("S") && logical.width() >= 1024 &&
                         logical.height() >= 720)
                    ADD_FAILURE() << form << " rescaled to the desktop needs " << least.width() << "x"
                                  << least.height() << " in " << area->contentsRect().width() << "x"
                                  << area->contentsRect().height();
                else
                    EXPECT_TRUE(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
                        << form;
                const QSize wanted = screen->minimumSizeHint();
                EXPECT_GE(screen->width(), wanted.width()) << form;
                EXPECT_GE(screen->height(), wanted.height()) << form;
                for (QWidget* control : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (control->isVisibleTo(screen) && !screen->rect().contains(control->geometry()))
                        ADD_FAILURE() << form << ": " << control->objectName().toStdString()
                                      << " reaches beyond the screen";
                }
                expectCaptionsClearOfFields(*screen, form);
                expectNoEmptyBand(*screen, form);
                keepPicture(deskName, item.formName);
                frame->close();
                ASSERT_TRUE(WaitUntil([&] { return frame.isNull(); })) << form;  // deleted on close, later
            }
        }
        EXPECT_GE(opened, 23) << deskName.toStdString();
    }
}

// A window cannot be made larger than its layout only to show an empty band: a screen is fixed at its
// layout's size, or else its grid takes the whole of the room the user gives the window.
TEST_P(ScreenFitTest, AWindowGrowsOnlyWhereItsGridTakesTheRoom)
{
    window->Activate();
    desktop.screen = QSize(1920, 1080);
    window->resize(desktop.screen - QSize(0, 30));
    const QSize more(120, 90);
    for (const Menu& menu : MainMenuTree()) {
        for (const MenuItem& item : menu.items) {
            if (item.formName.isEmpty() || item.formName == QLatin1String("frmSobre"))
                continue;
            const std::string form = item.formName.toStdString();
            QPointer<ChildScreen> screen = window->OpenScreen(item.formName);
            ASSERT_TRUE(screen) << form;
            ASSERT_TRUE(WaitForPostedEvents()) << form;
            auto* frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
            ASSERT_TRUE(frame) << form;
            const QSize before = frame->size();
            const QRect gridsBefore = gridsRect(*screen);
            frame->resize(before + more);
            ASSERT_TRUE(WaitForPostedEvents()) << form;
            if (frame->size() != before) {
                EXPECT_EQ(frame->size(), before + more) << form;
                EXPECT_EQ(gridsRect(*screen).size(), gridsBefore.size() + more)
                    << form << " grows with no grid taking the room";
            }
            frame->close();
            ASSERT_TRUE(WaitUntil([&] { return screen.isNull(); })) << form;
        }
    }
}

// Windows cascaded one after another on the smallest desktop: each one that fits the area stays
// whole within it, however far down the cascade it comes.
TEST_P(ScreenFitTest, CascadedWindowsStayWithinTheArea)
{
    window->Activate();
    Session().CascadeWindows = QStringLiteral("S");
    desktop.screen = QSize(1024, 768);
    window->resize(desktop.screen - QSize(0, 30));
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    for (const Menu& menu : MainMenuTree()) {
        for (const MenuItem& item : menu.items) {
            if (item.formName.isEmpty() || item.formName == QLatin1String("frmSobre"))
                continue;
            ASSERT_TRUE(window->OpenScreen(item.formName)) << item.formName.toStdString();
        }
    }
    ASSERT_TRUE(WaitForPostedEvents());
    const QSize room = area->viewport()->size();
    for (const QMdiSubWindow* frame : area->subWindowList()) {
        const QRect placed = frame->geometry();
        if (placed.width() <= room.width() && placed.height() <= room.height()) {
            EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(placed))
                << frame->widget()->objectName().toStdString() << " at " << placed.x() << "," << placed.y() << " "
                << placed.width() << "x" << placed.height();
        }
    }
}

// A full line of the commercial action's observation (55 characters) stays one line on every desktop,
// also where the screen is rescaled and its font with it.
TEST_P(ScreenFitTest, AFullObservationLineNeverWrapsEarly)
{
    window->Activate();
    Session().AdjustedResolution = QStringLiteral("S");
    for (const QSize desk : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        desktop.screen = desk;
        window->resize(desk - QSize(0, 30));
        QPointer<ChildScreen> screen = window->OpenScreen(QStringLiteral("frmMovXaAcc"));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(WaitForPostedEvents());
        auto* box = screen->findChild<QTextEdit*>(QStringLiteral("txtObservações"));
        ASSERT_TRUE(box);
        box->setFocus();
        QTest::keyClicks(box, QString(55, QLatin1Char('M')));
        ASSERT_TRUE(WaitForPostedEvents());
        EXPECT_EQ(box->document()->firstBlock().layout()->lineCount(), 1) << desk.width() << "x" << desk.height();
        screen->parentWidget()->close();
        ASSERT_TRUE(WaitUntil([&] { return screen.isNull(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ScreenFitTest, ::testing::Values(TestEngine::Sqlite),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
