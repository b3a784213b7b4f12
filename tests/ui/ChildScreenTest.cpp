/*
 * Tests three parts of the screen layer: the rescale factors derived from a screen size, how
 * RescaleScreen scales a widget tree, and the key, focus, help and caption handling of
 * ChildScreen. SampleScreen is a small ChildScreen subclass that records every Enter and F2 its
 * hooks receive, so the tests can count how often a key reaches the screen. The ChildScreenTest
 * cases inherit the test services, desktop and message sink from ScreenTestBase. They also check
 * that the globally installed services stay separate from the ones handed to a screen.
 */
#include "ScreenTestBase.h"
#include "db/DbError.h"
#include "widgets/ChildScreen.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/MaskedEdit.h"
#include "widgets/RescaleScreen.h"

#include <gtest/gtest-spi.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(RescaleScreen, FactorsOfCommonScreens)
{
    // Each expected font factor is the mean of its x and y factors, for example (1.25 + 1.29) / 2
    // = 1.27. The x factors follow width / 1024: 1280 / 1024 = 1.25, and 800 / 1024 = 0.78125 is
    // expected as 0.7813, so the exact comparison needs the factor rounded to four places.
    const struct {
        QSize screen;
        double x, y, font;
    } cases[] = {{{1024, 768}, 1.0, 0.96, 0.98}, {{1280, 1024}, 1.25, 1.29, 1.27}, {{800, 600}, 0.7813, 0.75, 0.76565}};
    for (const auto& c : cases) {
        const RescaleFactors f = ComputeRescaleFactors(c.screen);
        EXPECT_DOUBLE_EQ(f.x, c.x);
        EXPECT_DOUBLE_EQ(f.y, c.y);
        // The font factor is compared with a tolerance because the mean of two doubles, such as
        // 0.76565, may differ from its literal in the last bits.
        EXPECT_NEAR(f.font, c.font, 1e-9);
    }
}

TEST(RescaleScreen, ScalesGeometryAndFontsOnceUnlessDesignSizesAreKept)
{
    QWidget window;
    window.setFixedSize(400, 200);
    auto* label = new QLabel(QStringLiteral("Campo"), &window);
    label->setGeometry(100, 50, 80, 20);
    QFont font = label->font();
    font.setPointSizeF(10);
    label->setFont(font);

    // The two calls with a non-empty third argument must leave the window at its design size,
    // whatever they return.
    EXPECT_TRUE(RescaleScreen(&window, QSize(1280, 1024), QStringLiteral("N")));
    EXPECT_EQ(window.size(), QSize(400, 200));
    EXPECT_FALSE(RescaleScreen(&window, QSize(1024, 796), QStringLiteral("S")));
    EXPECT_EQ(window.size(), QSize(400, 200));

    // Only this call, with an empty third argument, rescales. It uses the 1280 x 1024 factors x =
    // 1.25 and y = 1.29.
    EXPECT_TRUE(RescaleScreen(&window, QSize(1280, 1024), QString()));
    // 400 × 1.25 = 500 and 200 × 1.29 = 258. A fixed-size window is resized too, not only the free
    // ones.
    EXPECT_EQ(window.size(), QSize(500, 258));
    // The label geometry is scaled and rounded per value: x 100 → 125, y 50 → 64.5 → 65, width 80
    // → 100, height 20 → 25.8 → 26.
    EXPECT_EQ(label->geometry(), QRect(125, 65, 100, 26));
    // The point size uses the font factor, not x or y: 10 × 1.27 = 12.7.
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.7);
}

TEST(RescaleScreen, AFilledGridAndFieldsOfFixedWidthWidenWithTheFont)
{
    QWidget window;
    window.setFixedSize(400, 200);
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new FlexGrid(&window);
    layout->addWidget(grid);
    grid->setCols(2);
    grid->setColWidth(0, 1000);
    grid->setColWidth(1, 0);  // a hidden key column stays hidden

    auto* code = new QLineEdit(&window);
    code->setFixedWidth(100);  // fitted to fifteen characters of the old font
    layout->addWidget(code);

    // Widths that depend on text follow the font factor 1.27 rather than the x factor 1.25. The
    // grid column goes 1000 → 1270 and the fixed field 100 → 127, while a zero width stays zero.
    EXPECT_TRUE(RescaleScreen(&window, QSize(1280, 1024), QString()));
    EXPECT_EQ(grid->colWidth(0), 1270);
    EXPECT_EQ(grid->colWidth(1), 0);
    EXPECT_EQ(code->width(), 127);
}

// A small screen of the tests: two fields in a group, with Enter moving on and F2 recorded.
class SampleScreen : public ChildScreen {
public:
    // The ChildScreen base receives the form name, the caption and the help number 1012. The F1
    // test below expects help number 1012 to map to the file HELP/D12.DOC.
    explicit SampleScreen(Services& services) : ChildScreen("frmAmostra", "Amostra", 1012, services)
    {
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        // NameControl gives each control an object name and an accessible name. The key hooks
        // record the object name, and the caption test reads the accessible name.
        NameControl(first, "txtPrimeiro", "Primeiro");
        second = new MaskedEdit(MaskedEdit::Kind::Date, this);
        NameControl(second, "txtData", "Data");
        layout->addWidget(first);
        layout->addWidget(second);
        // The status label must be part of the layout, because RegisterField's hints are shown in
        // it when a field gains focus.
        layout->addWidget(createStatusLabel());
        RegisterField(first, "Informe o primeiro");
        RegisterField(second, "Informe a data");
    }
    // Enter on the first field moves focus on and returns true. For any other field the hook
    // returns false but still records the key, so the test can tell whether Enter reached the hook
    // once or more than once.
    bool enterPressed(QWidget* field) override
    {
        entered.append(field->objectName());
        if (field == first) {
            second->setFocus();
            return true;
        }
        return false;
    }
    // F2 is recorded for every field and always reports true.
    bool f2Pressed(QWidget* field) override
    {
        lookups.append(field->objectName());
        return true;
    }
    QLineEdit* first;
    MaskedEdit* second;
    QStringList entered, lookups;
};

class ChildScreenTest : public ScreenTestBase {};

TEST_P(ChildScreenTest, KeysReachTheScreenOnceAndFocusShowsTheHint)
{
    SampleScreen screen(services);
    screen.show();
    screen.activateWindow();
    // The window must really be active, or setFocus and the simulated keys would not produce the
    // focus events the hint and colour depend on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.first->setFocus();
    EXPECT_EQ(screen.statusLabel()->text(), QStringLiteral("Informe o primeiro"));
    // A focused registered field gets dark blue text. The colour goes back to black once focus
    // leaves, as checked after Enter below.
    EXPECT_EQ(screen.first->palette().color(QPalette::Text), QColor(0, 0, 192));

    QTest::keyClick(screen.first, Qt::Key_F2);
    QTest::keyClick(screen.first, Qt::Key_Return);
    // F2 and Enter on the first field each reach their hook exactly once. Enter has also moved
    // focus, so the second field's hint is now shown.
    EXPECT_EQ(screen.lookups, QStringList{QStringLiteral("txtPrimeiro")});
    EXPECT_EQ(screen.entered, QStringList{QStringLiteral("txtPrimeiro")});
    EXPECT_TRUE(screen.second->hasFocus());
    EXPECT_EQ(screen.statusLabel()->text(), QStringLiteral("Informe a data"));
    EXPECT_EQ(screen.first->palette().color(QPalette::Text), QColor(Qt::black));

    // A key the field leaves alone is seen once, not again at its containers.
    QTest::keyClicks(screen.second, QStringLiteral("05012024"));
    QTest::keyClick(screen.second, Qt::Key_Return);
    // Typing into the date field passes through the mask, which stores only the digits and shows
    // them with slashes. The second Enter adds only one entry even though its hook returned false.
    EXPECT_EQ(screen.entered.size(), 2);
    EXPECT_EQ(screen.second->digits(), QStringLiteral("05012024"));
    EXPECT_EQ(screen.second->text(), QStringLiteral("05/01/2024"));

    // F1 opens the topic "D12" of help number 1012 when its file exists.
    QTest::keyClick(screen.second, Qt::Key_F1);
    // Without the help file F1 opens nothing. Creating an empty HELP/D12.DOC under the program
    // folder is enough for the next F1 to open exactly that path.
    EXPECT_TRUE(desktop.opened.isEmpty());
    ASSERT_TRUE(QDir(desktop.programFolder()).mkpath(QStringLiteral("HELP")));
    QFile(QDir(desktop.programFolder()).filePath(QStringLiteral("HELP/D12.DOC"))).open(QIODevice::WriteOnly);
    QTest::keyClick(screen.second, Qt::Key_F1);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].endsWith(QStringLiteral("HELP/D12.DOC")));
}

// The screens are given the test's services; the program's installed ones fail a test that reaches
// them, so a screen that goes past what it was given cannot pass unnoticed.
TEST_P(ChildScreenTest, TheInstalledServicesAreNotTheScreensOnes)
{
    openSessionDatabase();
    // Any call through AppServices must raise a non-fatal test failure. Reads through it throw
    // DbError, while the same read through the test's own services succeeds.
    EXPECT_NONFATAL_FAILURE(ShowMessage(AppServices(), QStringLiteral("perdida")), "went past the screen's services");
    EXPECT_THROW(DatabaseOf(AppServices()).read(QStringLiteral("SELECT 1")), DbError);
    EXPECT_NO_THROW(DatabaseOf(services).read(QStringLiteral("SELECT 1")));
    // The failed ShowMessage did not reach the test's message sink either.
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(ChildScreenTest, ActivationSetsTheActiveScreenAndTheStandardCaption)
{
    openSessionDatabase();
    // The local subclass applies the standard caption in load(). activated() is then expected to
    // publish the screen's name and caption into the session.
    class CaptionScreen : public SampleScreen {
    public:
        using SampleScreen::SampleScreen;
        bool load() override
        {
            ApplyStandardCaption();
            return true;
        }
    } screen(services);
    screen.load();
    screen.activated();
    // The standard caption joins the screen caption and the session's user and clock values,
    // separated by " - ".
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Amostra - DEMO () - 10/12/2026 09:30:00"));
    EXPECT_EQ(Session().ActiveScreenName, QStringLiteral("frmAmostra"));
    EXPECT_EQ(Session().ActiveScreenCaption, screen.windowTitle());
    // The form name is exposed as the screen's accessible description. Each field keeps the
    // accessible name given to NameControl.
    EXPECT_EQ(screen.accessibleDescription(), QStringLiteral("frmAmostra"));
    EXPECT_EQ(screen.first->accessibleName(), QStringLiteral("Primeiro"));
}

// Every ChildScreenTest case runs once on each database engine the base provides.
INSTANTIATE_ON_BOTH_ENGINES(ChildScreenTest);

}  // namespace
