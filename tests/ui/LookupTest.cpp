/*
 * Checks the lookup dialog frmGridAll that Lookup::Show opens over a field. The tests cover how it
 * fills its grid from a SELECT, how a chosen row goes back into the field and is checked as if
 * typed, how header clicks sort, what F2 and Escape do on the grid, and how an empty list or a
 * failing statement is handled. StatusScreen is a small ChildScreen: its f2Pressed opens the
 * lookup for the status field and its enterPressed records each checked code. LookupTest seeds
 * STATUSOCOR, shows the screen, and drives each modal dialog through DriveModal, which runs a
 * test's steps inside the dialog's own event loop.
 */
#include "ScreenTestBase.h"
#include "support/ModalDialog.h"
#include "support/WaitUntil.h"
#include "core/SqlQuote.h"
#include "parts/Lookup.h"
#include "parts/frmGridAll.h"
#include "widgets/ChildScreen.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// A field that records the keys it receives itself.
class KeyRecordingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Recorded before the base handling, so a test sees each key that reached this field.
        keys.append(event->key());
        QLineEdit::keyPressEvent(event);
    }
};

// A screen with a status code field that offers its list on F2 and checks the code on Enter, and a
// field without a list.
class StatusScreen : public ChildScreen {
public:
    explicit StatusScreen(Services& services) : ChildScreen("frmTesteStatus", "Teste", 0, services)
    {
        auto* layout = new QVBoxLayout(this);
        txtStatus = new QLineEdit(this);
        NameControl(txtStatus, "txtStatus", "Status");
        txtOutro = new KeyRecordingEdit(this);
        NameControl(txtOutro, "txtOutro", "Outro");
        layout->addWidget(txtStatus);
        layout->addWidget(txtOutro);
        layout->addWidget(createStatusLabel());
    }
    bool f2Pressed(QWidget* field) override
    {
        // Lookup::Show does not return while the dialog is open; the failing-statement test relies
        // on that.
        if (field == txtStatus)
            Lookup::Show(services(), txtStatus, QStringLiteral("Selecione um Status"), statusList());
        return false;  // discarded all the same
    }
    bool enterPressed(QWidget* field) override
    {
        // Only the status field is checked; other fields leave Enter to the base handling.
        if (field != txtStatus)
            return false;
        // Each check appends the field's text, so a choice made in the lookup shows here as if the
        // code had been typed.
        checked.append(txtStatus->text());
        return true;
    }
    QString statusList() const
    {
        // Status 03 has no name in the list, to show a null Nome.
        return QStringLiteral("SELECT CODIGO AS Codigo, CASE WHEN CODIGO = '03' THEN NULL ELSE DESCRICAO END AS Nome, "
                              "ATIVO FROM STATUSOCOR WHERE ATIVO = 'S' OR DESCRICAO = %1 ORDER BY CODIGO")
            .arg(Sql::Text(filter));
    }

    QLineEdit* txtStatus;
    KeyRecordingEdit* txtOutro;
    QString filter;
    QStringList checked;
};

class LookupTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        auto db = target->connect();
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Aberto', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('02', 'Em Andamento', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('03', 'Concluido', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('04', 'Cancelado', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('09', 'D Agua', 'N')")});
        // Lookup runs its SELECT on the session's database, so the session connection is opened
        // first.
        openSessionDatabase();
        screen = std::make_unique<StatusScreen>(services);
        screen->show();
        screen->activateWindow();
        // Key clicks go to the active window, so the test waits until the screen is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->txtStatus->setFocus();
    }
    void TearDown() override
    {
        screen.reset();
        ScreenTestBase::TearDown();
    }

    // Presses F2 in the field and, while the lookup is open, runs `drive` on it once its list shows.
    void pressF2(QWidget* field, const std::function<void(frmGridAll&)>& drive)
    {
        // The first step presses F2 and the second runs the test's steps. The last step holds
        // those steps back until the grid is visible. Every drive must close the dialog, because
        // the check after it expects the dialog gone.
        const bool driven = DriveModal<frmGridAll>(
            [field] { QTest::keyClick(field, Qt::Key_F2); },
            [&drive](frmGridAll& lookup) {
                drive(lookup);
                EXPECT_FALSE(lookup.isVisible()) << "the lookup is still open";
            },
            [](frmGridAll& lookup) { return lookup.grid().isVisible(); });
        EXPECT_TRUE(driven) << "the lookup did not show its list";
    }

    static QStringList column(const FlexGrid& grid, int col)
    {
        QStringList texts;
        // Row 0 is the header row, so each column starts with its caption.
        for (int row = 0; row < grid.rows(); ++row)
            texts << grid.textMatrix(row, col);
        return texts;
    }

    // A user's double-click on a data row of the grid (row 1 is the first below the header).
    static void doubleClickRow(FlexGrid& grid, int row)
    {
        // The header row is not in the model, so the grid row is shifted by fixedRows to find its
        // model index.
        const QPoint at = grid.visualRect(grid.model()->index(row - grid.fixedRows(), 1)).center();
        // The single click selects the row before the double click chooses it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    static void clickHeader(FlexGrid& grid, int col)
    {
        QHeaderView* header = grid.horizontalHeader();
        // Clicks the middle of the section, inside the header's viewport.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                                 header->height() / 2));
    }

    std::unique_ptr<StatusScreen> screen;
};

TEST_P(LookupTest, ADoubleClickedRowIsCheckedByTheFieldAsIfTyped)
{
    // A code already in the field, replaced by the chosen row.
    screen->txtStatus->setText(QStringLiteral("77"));
    pressF2(screen->txtStatus, [&](frmGridAll& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Selecione um Status"));
        const FlexGrid& grid = dialog.grid();
        EXPECT_EQ(grid.fixedRows(), 1);
        EXPECT_EQ(column(grid, 0), (QStringList{"Código", "01", "02", "03", "04"}));
        // Status 03's null name is shown as a single space.
        EXPECT_EQ(column(grid, 1), (QStringList{"Descricão", "Aberto", "Em Andamento", " ", "Cancelado"}));
        EXPECT_EQ(grid.colAlignment(1), FlexGrid::Align::Left);
        EXPECT_EQ(grid.cellAlignment(2, 1), FlexGrid::Align::Left);
        // The first data row is selected when the list opens.
        EXPECT_EQ(grid.row(), 1);
        // The short list still fills the grid's width with its second column.
        EXPECT_GE(grid.colWidth(0) + grid.colWidth(1), grid.widthTwips() - 400);
        EXPECT_TRUE(grid.hasFocus());
        // Data row 2 is status 02.
        doubleClickRow(dialog.grid(), 2);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(screen->txtStatus->text(), QStringLiteral("02"));
    // The check of the chosen code is expected after the dialog closes, so the test polls for it.
    ASSERT_TRUE(WaitUntil([&] { return !screen->checked.isEmpty(); }));
    EXPECT_EQ(screen->checked, QStringList{QStringLiteral("02")});

    // F2 in a field without a list opens nothing and never reaches the field.
    screen->txtOutro->setFocus();
    // F2 on txtOutro opens no lookup, and the key never reaches the field's own handler; only the
    // X typed next is recorded.
    QTest::keyClick(screen->txtOutro, Qt::Key_F2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClick(screen->txtOutro, Qt::Key_X);
    EXPECT_EQ(screen->txtOutro->keys, QList<int>{Qt::Key_X});
}

// Names stored blank-padded to 80 characters would make every list wider than its window.
TEST_P(LookupTest, NamesAreShownWithoutTheirPaddingAndTheListNeedsNoHorizontalScrolling)
{
    // Padded to 80 characters, the padding the list must trim away.
    target->connect()->execute(QStringLiteral("UPDATE STATUSOCOR SET DESCRICAO = %1 WHERE CODIGO = '01'")
                                   .arg(Sql::Padded(QStringLiteral("Aberto"), 80)));
    pressF2(screen->txtStatus, [&](frmGridAll& lookup) {
        EXPECT_EQ(lookup.grid().textMatrix(1, 1), QStringLiteral("Aberto"));
        EXPECT_FALSE(lookup.grid().horizontalScrollBar()->isVisible());
        lookup.reject();
    });
}

TEST_P(LookupTest, HeaderClicksSortUpThenDownAndEscapeChoosesNothing)
{
    screen->txtStatus->setText(QStringLiteral("01"));
    pressF2(screen->txtStatus, [&](frmGridAll& dialog) {
        FlexGrid& grid = dialog.grid();
        clickHeader(grid, 1);
        // Sorted by Nome ascending: status 03's blank name comes first, then Aberto, Cancelado and
        // Em Andamento, giving 03, 01, 04, 02.
        EXPECT_EQ(column(grid, 0), (QStringList{"Código", "03", "01", "04", "02"}));
        // A second click on the same header reverses the order.
        clickHeader(grid, 1);
        EXPECT_EQ(column(grid, 0), (QStringList{"Código", "02", "04", "01", "03"}));
        clickHeader(grid, 0);
        EXPECT_EQ(column(grid, 0), (QStringList{"Código", "01", "02", "03", "04"}));

        // F2 on the grid copies the selected row, each cell followed by TAB and the row by CR.
        grid.setRow(2);
        grid.setCol(0);
        grid.setColSel(1);
        QTest::keyClick(&grid, Qt::Key_F2);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("02\tEm Andamento\t\r"));
        EXPECT_TRUE(dialog.isVisible());

        QTest::keyClick(&grid, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Lets any event the dialog posted arrive before the field is checked.
    ASSERT_TRUE(WaitForPostedEvents());
    EXPECT_EQ(screen->txtStatus->text(), QStringLiteral("01"));
    EXPECT_TRUE(screen->checked.isEmpty()) << "no Enter after Esc";
}

TEST_P(LookupTest, AnEmptyListShowsOneRowThatCannotBeChosen)
{
    auto db = target->connect();
    // Every status becomes inactive, and the empty filter matches no DESCRICAO.
    db->write(QStringLiteral("UPDATE STATUSOCOR SET ATIVO = 'N'"));
    pressF2(screen->txtStatus, [&](frmGridAll& dialog) {
        FlexGrid& grid = dialog.grid();
        // The header row plus one blank data row.
        EXPECT_EQ(grid.rows(), 2);
        EXPECT_EQ(grid.textMatrix(1, 0), QString());
        // A double-click on the blank row chooses nothing and leaves the dialog open.
        doubleClickRow(grid, 1);
        EXPECT_TRUE(dialog.isVisible());
        dialog.findChild<QPushButton*>(QStringLiteral("cmdFim"))->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(WaitForPostedEvents());
    EXPECT_TRUE(screen->txtStatus->text().isEmpty());
    EXPECT_TRUE(screen->checked.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(LookupTest, AnApostropheInAFilterValueCannotBreakTheStatement)
{
    screen->filter = QStringLiteral("D'Agua");
    pressF2(screen->txtStatus, [&](frmGridAll& dialog) {
        // Status 09 is inactive, so it can only come through the DESCRICAO branch of the filter.
        EXPECT_EQ(column(dialog.grid(), 0), (QStringList{"Código", "01", "02", "03", "04", "09"}));
        doubleClickRow(dialog.grid(), 5);
    });
    ASSERT_TRUE(WaitUntil([&] { return !screen->checked.isEmpty(); }));
    EXPECT_EQ(screen->checked, QStringList{QStringLiteral("09")});
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(LookupTest, AFailingStatementGivesTheStandardMessageAndTheDialogStaysOpen)
{
    bool stayedOpen = false;
    // Show blocks below, so this lambda runs inside the dialog's event loop. It waits for both the
    // dialog and the error message, then closes whatever modal is open.
    QTimer::singleShot(0, [&] {
        frmGridAll* dialog = nullptr;
        const bool failed = WaitUntil([&] {
            dialog = qobject_cast<frmGridAll*>(QApplication::activeModalWidget());
            return dialog && !messages.shown.isEmpty();
        });
        // Records whether the dialog was still visible once the error was shown.
        stayedOpen = failed && dialog->isVisible();
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    Lookup::Show(services, screen->txtStatus, QStringLiteral("Selecione"),
                 QStringLiteral("SELECT Codigo, Nome FROM TABELA_QUE_NAO_EXISTE"));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.shown.size(), 1);
    // The standard database error text starts with this prefix and names the missing table.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  ")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"), Qt::CaseInsensitive))
        << messages.shown[0].text.toStdString();
    // Nothing was chosen, so the field stays empty.
    EXPECT_TRUE(screen->txtStatus->text().isEmpty());
}

INSTANTIATE_ON_BOTH_ENGINES(LookupTest);

}  // namespace
