/*
 * Tests the functions query screen of the main window by driving it as a user would, and runs
 * every test on both engines. SetUp loads the window's own menu entries into the register under
 * MirtXat and adds three entries under MirtVen, so each test sees rows of two modules. The helpers
 * open the screen through its menu action, find child widgets by object name, type a filter and
 * click Consultar, then read the grid back from row 1 down as text, underline and colour. The
 * tests cover listing with and without submenus, the current-module filter, double-clicks on rows,
 * the printed report and the F2 lookup.
 */
#include "ScreenTestBase.h"
#include "mainwindow/FunctionsRules.h"
#include "mainwindow/FunctionsSql.h"
#include "mainwindow/frmGridConFun.h"
#include "parts/Lookup.h"
#include "parts/frmGridAll.h"
#include "support/CapturingReport.h"
#include "support/ModalDialog.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "widgets/FlexGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The main window with this module's entries loaded into the register beside another module's.
class FunctionsQueryTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        // Returns before touching the window or the database when the base has marked the test
        // skipped.
        if (IsSkipped())
            return;
        window->Activate();
        // Clears messages left over from activation, so each test counts shown messages from zero.
        messages.shown.clear();
        // Sends reports to the capturing printer, so the report test can read the printed lines.
        services.reportPrinter = &printer;
        auto db = target->connect();
        // The entries loaded here belong to this module, and the rows expected in red come from
        // them.
        FunctionsRules::LoadFunctions(*db, FunctionsRules::ModuleFunctions(window->MenuControls()),
                                      QStringLiteral("MirtXat"));
        QStringList inserts;
        // Builds one insert statement per entry and collects them all, so the three MirtVen rows
        // are written in the single call below.
        const auto row = [&](const char* code, const char* caption, const char* name) {
            inserts << FunctionsSql::Insert(QString::fromUtf8(code), QString::fromUtf8(caption),
                                            QString::fromUtf8(name), QStringLiteral("MirtVen"));
        };
        // E1 is the submenu entry that shows underlined, with E11 and E12 under it; only E11
        // matches the "Status" filter.
        row("E1", "1- &Cadastros", "mnuCadVe");
        row("E11", "1.1- Status do Cliente", "mnuCadVeSta");
        row("E12", "1.2- Produtos", "mnuCadVePro");
        db->write(inserts);
    }

    frmGridConFun* open()
    {
        window->action(QStringLiteral("mnuGridConFun"))->trigger();
        // The cast yields null if the screen that opened is not a frmGridConFun, and the tests
        // guard against that with ASSERT_TRUE.
        return qobject_cast<frmGridConFun*>(window->openScreen(QStringLiteral("frmGridConFun")));
    }

    template <typename T>
    T* child(QWidget* screen, const char* name)
    {
        // Returns null when no child of type T has that object name.
        return screen->findChild<T*>(QString::fromUtf8(name));
    }

    void query(frmGridConFun* screen, const QString& filter)
    {
        auto* field = child<QLineEdit>(screen, "txtFuncaoInicial");
        // Clearing first makes the new filter replace the earlier one instead of being appended to
        // it.
        field->clear();
        TypeText(field, filter);
        QTest::mouseClick(child<QPushButton>(screen, "cmdConsultar"), Qt::LeftButton);
    }

    struct Shown {
        QString text;
        bool underlined;
        // True only when both the description and the module cell carry ModuleColor.
        bool red;
    };
    static QList<Shown> rows(const FlexGrid& grid)
    {
        QList<Shown> out;
        // Starts at 1 because row 0 is the header, so a result of five rows gives grid.rows() of
        // 6.
        for (int r = 1; r < grid.rows(); ++r)
            out.append({grid.textMatrix(r, 0), grid.cellFontUnderline(r, 0),
                        grid.cellForeColor(r, 0) == frmGridConFun::ModuleColor &&
                            grid.cellForeColor(r, 1) == frmGridConFun::ModuleColor});
        return out;
    }
    static QStringList texts(const FlexGrid& grid)
    {
        QStringList out;
        for (const Shown& s : rows(grid))
            out << s.text;
        return out;
    }
    int rowOf(const FlexGrid& grid, const QString& text)
    {
        // Returns the first data row with that description, or -1 when none matches.
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 0) == text)
                return r;
        return -1;
    }

    // SetUp hands this to services.reportPrinter; it keeps the printed lines and the last
    // orientation.
    CapturingReportPrinter printer;
};

// "Status" matches two entries of this module and one of MirtVen. With chkTodos checked, each
// match brings its underlined submenu row above it, which gives five rows with this module's rows
// first.
TEST_P(FunctionsQueryTest, StatusListsTheSubmenuRowAndItsTwoEntriesInRed)
{
    frmGridConFun* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(window->action(QStringLiteral("mnuGridConFun"))->isChecked());
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Consulta Funções - DEMO () - 10/12/2026 09:30")));
    EXPECT_TRUE(child<QCheckBox>(screen, "chkTodos")->isChecked());
    EXPECT_FALSE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(screen, "txtArqMenu")->text(), QStringLiteral("MIRTMENUSEL"));

    query(screen, QStringLiteral("Status"));
    FlexGrid& grid = screen->grid();
    ASSERT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("Descrição"));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Módulo"));
    EXPECT_EQ(grid.colWidth(0), 5750);
    EXPECT_EQ(grid.colWidth(1), 2750);
    // Columns 2 and 3 have zero width but still hold the code and the menu name, as the checks
    // below show.
    EXPECT_EQ(grid.colWidth(2), 0);
    EXPECT_EQ(grid.colWidth(3), 0);
    const QList<Shown> shown = rows(grid);
    ASSERT_EQ(shown.size(), 5);
    const struct {
        const char* text;
        bool underlined;
        bool red;
    } expected[] = {
        {"--10.1- Tabelas", true, true},
        {"---10.1.2- Status da Ocorrência", false, true},
        {"---10.1.3- Status do Histórico", false, true},
        {"--1- Cadastros", true, false},
        {"---1.1- Status do Cliente", false, false},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i].text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(shown[i].underlined, expected[i].underlined) << expected[i].text;
        EXPECT_EQ(shown[i].red, expected[i].red) << expected[i].text;
        if (!expected[i].red) {  // the grid's own text colour, as enabled
            // Row i + 1 because index 0 of shown is grid row 1.
            EXPECT_EQ(grid.cellForeColor(i + 1, 0), grid.palette().color(QPalette::Active, QPalette::Text));
        }
    }
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("MirtXat"));
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("D1"));
    EXPECT_EQ(grid.textMatrix(1, 3), QStringLiteral("mnuTabXa"));
    EXPECT_TRUE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());

    // "%Status%" is the same search; "Status%" only descriptions that begin with it: none.
    const QStringList statusRows = texts(grid);
    query(screen, QStringLiteral("%Status%"));
    EXPECT_EQ(texts(grid), statusRows);
    EXPECT_TRUE(messages.shown.isEmpty());
    query(screen, QStringLiteral("Status%"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Não existe informação para os parâmetros informados."));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(grid.isVisible());
    EXPECT_FALSE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdConsultar")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdFim")->isEnabled());

    // Unchecking "Mostar os menus ..." with a result shown runs the query again, without the submenus.
    query(screen, QStringLiteral("Status"));
    QTest::mouseClick(child<QCheckBox>(screen, "chkTodos"), Qt::LeftButton);
    // Only the three matching entries remain, and the underlined submenu rows are gone.
    EXPECT_EQ(texts(grid), (QStringList{QStringLiteral("---10.1.2- Status da Ocorrência"),
                                        QStringLiteral("---10.1.3- Status do Histórico"),
                                        QStringLiteral("---1.1- Status do Cliente")}));
    // Limpar checks it again without running anything.
    QTest::mouseClick(child<QPushButton>(screen, "cmdLimpar"), Qt::LeftButton);
    EXPECT_TRUE(child<QCheckBox>(screen, "chkTodos")->isChecked());
    EXPECT_FALSE(grid.isVisible());
    EXPECT_TRUE(child<QLineEdit>(screen, "txtFuncaoInicial")->text().isEmpty());
}

// Clicking chkModuloAtual limits the result to MirtXat rows, and those are not painted in
// ModuleColor.
TEST_P(FunctionsQueryTest, OnlyThisModuleKeepsTheRedRowsInTheDefaultColour)
{
    frmGridConFun* screen = open();
    ASSERT_TRUE(screen);
    QTest::mouseClick(child<QCheckBox>(screen, "chkModuloAtual"), Qt::LeftButton);
    query(screen, QStringLiteral("Status"));
    FlexGrid& grid = screen->grid();
    EXPECT_EQ(texts(grid), (QStringList{QStringLiteral("--10.1- Tabelas"), QStringLiteral("---10.1.2- Status da Ocorrência"),
                                        QStringLiteral("---10.1.3- Status do Histórico")}));
    for (const Shown& s : rows(grid))
        EXPECT_FALSE(s.red) << s.text.toStdString();

    // No row of this module: one empty row under an empty header.
    query(screen, QStringLiteral("Cadastros"));
    // Header row plus one empty row, both blank in all four columns.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_TRUE(grid.isVisible());
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(grid.textMatrix(0, c).isEmpty());
        EXPECT_TRUE(grid.textMatrix(1, c).isEmpty());
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(FunctionsQueryTest, DoubleClickPopsUpTheMenuOrSaysWhyNot)
{
    frmGridConFun* screen = open();
    ASSERT_TRUE(screen);
    query(screen, QStringLiteral("Status"));
    FlexGrid& grid = screen->grid();

    // Row 0 is the header and is ignored without any message.
    screen->grdconsulta_DblClick(0);  // the header row
    EXPECT_TRUE(messages.shown.isEmpty());
    // A row that is not underlined gives the first message. An underlined row of another module
    // gives the second, which names that module.
    screen->grdconsulta_DblClick(rowOf(grid, QStringLiteral("---10.1.2- Status da Ocorrência")));
    screen->grdconsulta_DblClick(rowOf(grid, QStringLiteral("--1- Cadastros")));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Selecione uma opção de menu (opção sublinhada)"));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Opção selecionada pertence ao módulo: MirtVen"));
    messages.shown.clear();

    // The module's own submenu row pops up that menu of the main window.
    QMenu* tables = window->action(QStringLiteral("mnuTabXa"))->menu();
    const int tablesRow = rowOf(grid, QStringLiteral("--10.1- Tabelas"));
    screen->grdconsulta_DblClick(tablesRow);
    // Polls, because the menu may not be visible yet when the double-click returns.
    EXPECT_TRUE(WaitUntil([&] { return tables->isVisible(); }));
    // Closing the menu here means the later check that it stays hidden tests only the second
    // double-click.
    tables->close();
    EXPECT_TRUE(messages.shown.isEmpty());

    // A menu the user may not use.
    window->action(QStringLiteral("mnuTabXa"))->setEnabled(false);
    screen->grdconsulta_DblClick(tablesRow);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Não tem permissão para a opção selecionada"));
    EXPECT_FALSE(tables->isVisible());
}

TEST_P(FunctionsQueryTest, TheReportListsTheGridRows)
{
    frmGridConFun* screen = open();
    ASSERT_TRUE(screen);
    query(screen, QStringLiteral("Status"));
    QTest::mouseClick(child<QPushButton>(screen, "cmdImprimir"), Qt::LeftButton);
    EXPECT_EQ(printer.lastOrientation, 2);
    const QStringList& lines = printer.lines;
    // Fourteen lines: the rule, the header lines, the column heading, a rule, five data rows from
    // 8 to 12, then "<fim>".
    ASSERT_EQ(lines.size(), 14) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("<regra>"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("XAT - ")));
    EXPECT_EQ(lines[2].left(60).trimmed(), QStringLiteral("RELAÇÃO DE FUNÇÕES MOSTRANDO MENUS INDEPENDENTE DA PESQUISA"));
    EXPECT_EQ(lines[4], QStringLiteral("DESCRIÇÃO DA FUNÇÃO: Status"));
    EXPECT_EQ(lines[6], QStringLiteral("DESCRIÇÃO").leftJustified(101) + QStringLiteral("MÓDULO"));
    EXPECT_EQ(lines[7], QStringLiteral("<regra>"));
    // Underlined rows start with "* " and the others with two spaces, so the descriptions line up
    // before padding to 101.
    EXPECT_EQ(lines[8], QStringLiteral("* --10.1- Tabelas").leftJustified(101) + QStringLiteral("MirtXat"));
    EXPECT_EQ(lines[9], QStringLiteral("  ---10.1.2- Status da Ocorrência").leftJustified(101) + QStringLiteral("MirtXat"));
    EXPECT_EQ(lines[11], QStringLiteral("* --1- Cadastros").leftJustified(101) + QStringLiteral("MirtVen"));
    EXPECT_EQ(lines[13], QStringLiteral("<fim>"));
    EXPECT_TRUE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdLimpar")->isEnabled());
}

// F2 in the description field lists every description of the register; elsewhere it opens nothing.
TEST_P(FunctionsQueryTest, F2InTheDescriptionListsTheRegister)
{
    frmGridConFun* screen = open();
    ASSERT_TRUE(screen);
    auto* field = child<QLineEdit>(screen, "txtFuncaoInicial");
    field->setFocus();
    int listed = 0;
    // The first lambda presses F2, the second reads the lookup's row count, and the third tells
    // when its grid is visible; driven records whether DriveModal got through all three.
    const bool driven = DriveModal<frmGridAll>([&] { QTest::keyClick(field, Qt::Key_F2); },
                                               [&](frmGridAll& lookup) {
                                                   // Counts only data rows, leaving out the lookup
                                                   // grid's fixed rows.
                                                   listed = lookup.grid().rows() - lookup.grid().fixedRows();
                                               },
                                               [](frmGridAll& lookup) { return lookup.grid().isVisible(); });
    EXPECT_TRUE(driven);
    EXPECT_EQ(Lookup::Title(), QStringLiteral("Selecione uma Função"));
    EXPECT_EQ(listed, 24);  // 21 of this module, 3 of the other

    // With the title cleared, an empty title afterwards shows that F2 on the check box opened no
    // lookup.
    Lookup::Title().clear();
    auto* box = child<QCheckBox>(screen, "chkTodos");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F2);
    EXPECT_TRUE(Lookup::Title().isEmpty());
    // F2 must not toggle the check box either.
    EXPECT_TRUE(box->isChecked());
}

// Instantiates every test of the fixture once per engine.
INSTANTIATE_ON_BOTH_ENGINES(FunctionsQueryTest);

}  // namespace
