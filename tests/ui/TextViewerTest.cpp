/*
 * Checks two plain text viewers and a history grid viewer against small tables that SetUp creates.
 * frmConsTextoVar shows the first row of its query with CR LF reduced to LF, and frmConsTextoVarEm
 * shows it with each CR, LF and tab turned into a blank. frmConsHist fills a single-column grid
 * with one line per row and copies a selected range to the clipboard on F2. Empty results are
 * covered as well, and so is a failing query in the text viewer, which shows the standard error
 * message.
 */
#include "ScreenTestBase.h"
#include "parts/frmConsHist.h"
#include "parts/frmConsTextoVar.h"
#include "widgets/FlexGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

class TextViewerTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        // The session database is opened before the tables are written. The LINHAS rows are
        // inserted out of order, so the grid order in the history test comes only from ORDER BY
        // ORDEM.
        openSessionDatabase();
        target->connect()->write(QStringList{
            QStringLiteral("CREATE TABLE TEXTOS (CHAVE VARCHAR(2), TEXTO VARCHAR(200))"),
            QStringLiteral("INSERT INTO TEXTOS (CHAVE, TEXTO) VALUES ('01', 'primeira linha\r\nsegunda\tlinha')"),
            QStringLiteral("INSERT INTO TEXTOS (CHAVE, TEXTO) VALUES ('02', 'outro texto')"),
            QStringLiteral("CREATE TABLE LINHAS (ORDEM VARCHAR(2), OBSERVACAO VARCHAR(55))"),
            QStringLiteral("INSERT INTO LINHAS (ORDEM, OBSERVACAO) VALUES ('02', 'Cliente retornou a ligação')"),
            QStringLiteral("INSERT INTO LINHAS (ORDEM, OBSERVACAO) VALUES ('01', 'Contato inicial por telefone')")});
    }
};

TEST_P(TextViewerTest, TheTextViewersShowTheFirstRowAsStoredOrWithBlanks)
{
    const QString sql = QStringLiteral("SELECT TEXTO FROM TEXTOS ORDER BY CHAVE");
    frmConsTextoVar plain(services, QStringLiteral("Observação"), sql);
    plain.load();
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Observação"));
    // The stored CR LF comes back as a single LF, and the tab is kept.
    EXPECT_EQ(plain.shownText(), QStringLiteral("primeira linha\nsegunda\tlinha"));

    frmConsTextoVarEm blanked(services, QStringLiteral("Observação"), sql);
    blanked.load();
    // Each control character becomes one blank, so "\r\n" gives two spaces and "\t" gives one.
    EXPECT_EQ(blanked.shownText(), QStringLiteral("primeira linha  segunda linha"));
    EXPECT_EQ(blanked.objectName(), QStringLiteral("frmConsTextoVarEm"));

    frmConsTextoVar none(services, QStringLiteral("Nada"), QStringLiteral("SELECT TEXTO FROM TEXTOS WHERE CHAVE = '99'"));
    none.load();
    // A query with no row gives an empty text and shows no message.
    EXPECT_EQ(none.shownText(), QString());
    EXPECT_TRUE(messages.shown.isEmpty());

    // Querying a table that does not exist shows exactly one message, and that message uses the
    // standard error form.
    frmConsTextoVar broken(services, QStringLiteral("Erro"), QStringLiteral("SELECT TEXTO FROM NAOEXISTE"));
    broken.load();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  ")));
}

TEST_P(TextViewerTest, TheHistoryViewerShowsOneLinePerRowAndCopiesThem)
{
    frmConsHist history(services, QStringLiteral("Histórico"), QStringLiteral("SELECT OBSERVACAO FROM LINHAS ORDER BY ORDEM"));
    history.show();
    history.load();
    FlexGrid& grid = history.grid();
    // Row 0 already holds data because the grid has no fixed rows, and rows follow ORDEM, so '01'
    // comes before '02'.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("Contato inicial por telefone"));
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("Cliente retornou a ligação"));
    // The only column takes the grid's width in twips, allowing up to 400 twips less.
    EXPECT_GE(grid.colWidth(0), grid.widthTwips() - 400);
    // Rows 0 to 1 are selected before F2. Each copied row ends with a tab and a CR, as the
    // expected clipboard text shows.
    grid.setRow(0);
    grid.setRowSel(1);
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Contato inicial por telefone\t\rCliente retornou a ligação\t\r"));

    frmConsHist empty(services, QStringLiteral("Histórico"), QStringLiteral("SELECT OBSERVACAO FROM LINHAS WHERE ORDEM = '99'"));
    empty.load();
    // An empty result still leaves one blank row rather than zero rows.
    EXPECT_EQ(empty.grid().rows(), 1);
    EXPECT_EQ(empty.grid().textMatrix(0, 0), QString());
    EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_ON_BOTH_ENGINES(TextViewerTest);

}  // namespace
