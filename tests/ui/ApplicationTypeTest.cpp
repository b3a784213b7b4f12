/*
 * Drives the screen that ties contracts to occurrence types with response hours and an
 * observation, on each database engine, by typing, pressing Enter and clicking as a user does.
 * SetUp seeds four types, one company, six contracts and three stored rows. The helpers open the
 * screen, fill fields, read stored rows back in the same "type|hours|observation|date|user" form
 * that stored builds, and read grid columns and shown messages. The tests cover field checks,
 * insert, update and delete, contract navigation, grid sorting, copying to other contracts, lock,
 * constraint and unexpected errors, and the F2 search lists.
 */
#include "ScreenTestBase.h"
#include "support/WaitUntil.h"
#include "core/ReportError.h"
#include "parts/frmGridAll.h"
#include "parts/frmGridAplicacao.h"
#include "widgets/ChildScreen.h"
#include "widgets/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Fifteen spaces, since an empty argument is padded to a field width of 15. This is what the
// contract field holds after Próximo on an empty table.
const QString Padded15 = QStringLiteral("%1").arg(QString(), 15);

// Pads codes to the stored widths, 15 for contracts and 10 for types, so "A" becomes "A" and nine
// spaces; values read back from the screen and tables are compared in this padded form.
QString contract(const char* code) { return QString::fromLatin1(code).leftJustified(15); }
QString type(const char* code) { return QString::fromLatin1(code).leftJustified(10); }

// Contracts CT001..CT003 with contract information; NOINFO without it; CLOSED1 closed on 15/01/2023 and
// CLOSED0 closed without a date. Types A, B, C active, X inactive. CT001 holds A and X, CT002 holds A.
class ApplicationTypeTest : public MainWindowTestBase {
protected:
    // Everything is written in one call after the list is built. Returns early, writing nothing,
    // when the base setup skipped the test.
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        auto db = target->connect();
        QStringList setup{
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('A         ', 'Atendimento', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('B         ', 'Bug', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('C         ', 'Consultoria', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('X         ', 'Extinto', 'N')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', '00001', "
                           "'Cliente Um')"),
            storedRow("CT001", "A", 10, "obs A", "2025-03-04 00:00:00", "ANA"),
            storedRow("CT001", "X", 5, "antigo", "2024-01-02 00:00:00", "ANA"),
            storedRow("CT002", "A", 99, "proprio", "2025-06-07 00:00:00", "JOSE"),
        };
        // Each contract gets a GRLAAPLC row and a GRLAAPDT row for company 01 and unit U1. All
        // except NOINFO also get an INFOCONTR row, which is what the contract check needs to
        // accept the code.
        for (const char* code : {"CT001", "CT002", "CT003", "NOINFO", "CLOSED1", "CLOSED0"}) {
            // Picks the closed flag and closing date: CLOSED1 is closed with a date, CLOSED0 is
            // closed with the all-zero date, and the rest are open.
            const QString closed = QString::fromLatin1(code) == QLatin1String("CLOSED1")   ? QStringLiteral("'S', '20230115'")
                                   : QString::fromLatin1(code) == QLatin1String("CLOSED0") ? QStringLiteral("'S', '00000000'")
                                                                                           : QStringLiteral("'N', '00000000'");
            setup << QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ENCERRADA, AAPLC_DATA_ENC, "
                                    "AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES ('%1', 'Contrato %2', %3, 'C', '00001')")
                         .arg(contract(code), QString::fromLatin1(code), closed)
                  << QStringLiteral("INSERT INTO GRLAAPDT (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE) VALUES ('%1', "
                                    "'01', 'U1      ')")
                         .arg(contract(code));
            if (QString::fromLatin1(code) != QLatin1String("NOINFO"))
                setup << QStringLiteral("INSERT INTO INFOCONTR (Aplicacao, CodigoEmp) VALUES ('%1', '01')").arg(contract(code));
        }
        db->write(setup);
    }

    // Builds an APLTIPOOCOR insert. The chained arg calls fill %1 and %2 first, then %3 with the
    // hours, then %4 to %6. The observation is padded to 30 and the user to 15, as the screen
    // stores them.
    QString storedRow(const char* apl, const char* tipo, int hours, const char* obs, const char* date, const char* user)
    {
        // PostgreSQL gets a typed TIMESTAMP literal; the other engine takes the plain quoted
        // string.
        const QString dateLiteral = target->engine() == TestEngine::Postgresql
                                        ? QStringLiteral("TIMESTAMP '%1'").arg(QString::fromLatin1(date))
                                        : QStringLiteral("'%1'").arg(QString::fromLatin1(date));
        return QStringLiteral("INSERT INTO APLTIPOOCOR (Aplicacao, TipoOcor, HorasResp, Observacao, DataAtual, "
                              "CODIGOMATRICULA) VALUES ('%1', '%2', %3, '%4', %5, '%6')")
            .arg(contract(apl), type(tipo))
            .arg(hours)
            .arg(QString::fromLatin1(obs).leftJustified(30), dateLiteral, QString::fromLatin1(user).leftJustified(15));
    }

    // Triggers the menu entry and then looks the screen up by name. The main window is made active
    // only when the screen was found, so later key clicks reach it; on null the tests stop at
    // ASSERT_TRUE.
    ChildScreen* open()
    {
        window->action(QStringLiteral("mnuTabXaApT"))->trigger();
        ChildScreen* s = window->openScreen(QStringLiteral("frmTabXaApT"));
        if (s)
            QApplication::setActiveWindow(window.get());
        return s;
    }

    // Defaults to QLineEdit because most lookups are fields. A missing child fails the test with
    // its name, but null is still returned.
    template <typename T = QLineEdit>
    T* child(QWidget* screen, const char* name)
    {
        T* found = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QPushButton* button(QWidget* screen, const char* name) { return child<QPushButton>(screen, name); }

    // Types the text over the field's contents and presses Enter, as a user does.
    void enter(QWidget* screen, const char* field, const QString& text)
    {
        QLineEdit* edit = child(screen, field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void click(QWidget* screen, const char* name) { QTest::mouseClick(button(screen, name), Qt::LeftButton); }

    // The stored rows of a contract: "type|hours|observation|date|user" by type.
    QStringList rowsOf(const char* apl)
    {
        auto db = target->connect();
        const ResultSet rows = db->read(QStringLiteral("SELECT TipoOcor, HorasResp, Observacao, DataAtual, CODIGOMATRICULA "
                                                       "FROM APLTIPOOCOR WHERE Aplicacao = '%1' ORDER BY TipoOcor")
                                            .arg(contract(apl)));
        QStringList list;
        for (qsizetype r = 0; r < rows.rowCount(); ++r)
            list << QStringList{rows.value(r, 0), rows.value(r, 1), rows.value(r, 2), rows.value(r, 3).left(10),
                                rows.value(r, 4)}
                        .join(QLatin1Char('|'));
        return list;
    }
    // Builds the expected row in the rowsOf form with the same padding. The date is passed already
    // cut, for example from today().
    QString stored(const char* tipo, int hours, const char* obs, const QString& date, const char* user)
    {
        return QStringList{type(tipo), QString::number(hours), QString::fromLatin1(obs).leftJustified(30), date,
                           QString::fromLatin1(user).leftJustified(15)}
            .join(QLatin1Char('|'));
    }
    // Uses the server's clock, since that is the date the screen stamps on saved rows.
    QString today() { return ServerNow(services).date().toString(QStringLiteral("yyyy-MM-dd")); }

    // Starts at row 1 because row 0 holds the headers. Cells are trimmed, so padded codes compare
    // as "A".
    static QStringList column(const FlexGrid& grid, int col)
    {
        QStringList list;
        for (int r = 1; r < grid.rows(); ++r)
            list << grid.textMatrix(r, col).trimmed();
        return list;
    }
    QStringList texts()
    {
        QStringList list;
        for (const auto& m : messages.shown)
            list << m.text;
        return list;
    }
    // Dereferences without a check; every screen used here has the grid.
    FlexGrid& gridOf(ChildScreen* screen) { return *screen->findChild<FlexGrid*>(QStringLiteral("grdconsulta")); }
    bool enabled(ChildScreen* screen, const char* name) { return button(screen, name)->isEnabled(); }
};

// Each refused code clears the messages first, so exactly one warning must come from it. Focus
// must stay in the field, and copying must stay off.
TEST_P(ApplicationTypeTest, ContractCheckRefusesBlankUnlistedAndClosedContractsAndAcceptsAnOpenOne)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Aplicação x Tipo da Ocorrência - DEMO () - ")));
    const std::pair<const char*, const char*> refused[] = {
        {"   ", "Aplicação inválida, Aplicação não pode ser brancos"},
        {"NOINFO", "Aplicação não cadastrada ou sem permissão. Verifique e corrija"},
        {"NADA", "Aplicação não cadastrada ou sem permissão. Verifique e corrija"},
        {"CLOSED1", "Aplicação já encerrada, data de encerramento 15/01/2023. Verifique e corrija"},
        {"CLOSED0", "Aplicação já encerrada, mas sem data de encerramento. Verifique e corrija"},
    };
    for (const auto& [code, message] : refused) {
        messages.shown.clear();
        enter(screen, "txtAplicação", QString::fromLatin1(code));
        ASSERT_EQ(messages.shown.size(), 1) << code;
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(message)) << code;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning) << code;
        EXPECT_TRUE(child(screen, "txtAplicação")->hasFocus()) << code;
        EXPECT_FALSE(enabled(screen, "cmdCopia")) << code;
    }

    messages.shown.clear();
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    EXPECT_TRUE(messages.shown.isEmpty());
    // An accepted code is shown padded to 15, as stored.
    EXPECT_EQ(child(screen, "txtAplicação")->text(), contract("CT001"));
    EXPECT_EQ(child<QLabel>(screen, "lblAplicação")->text(), QStringLiteral("Contrato CT001"));
    EXPECT_TRUE(enabled(screen, "cmdCopia"));
    EXPECT_TRUE(child(screen, "txtTipoOcor")->hasFocus());
    const FlexGrid& grid = gridOf(screen);
    EXPECT_EQ(column(grid, 0), (QStringList{"A", "X"}));
    EXPECT_EQ(column(grid, 1), (QStringList{"Atendimento", "Extinto"}));
    EXPECT_EQ(column(grid, 4), (QStringList{"04/03/2025", "02/01/2024"}));
    // Column 6 holds the raw date as yyyyMMdd; the zero width below keeps it out of view.
    EXPECT_EQ(column(grid, 6), (QStringList{"20250304", "20240102"}));
    EXPECT_EQ(grid.colWidth(6), 0);
    EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral("Horas p/ Resp."));
}

TEST_P(ApplicationTypeTest, TypeCheckRefusesBlankUnknownAndInactiveTypesAndFollowsTheRowCheck)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    const std::pair<const char*, const char*> refused[] = {
        {"", "Tipo de ocorrência inválido, não pode estar em branco."},
        {"Q", "Tipo de Ocorrência não cadastrado, verifique e corrija."},
        {"X", "Tipo de Ocorrência inativa. Verifique e corrija."},
    };
    for (const auto& [code, message] : refused) {
        messages.shown.clear();
        enter(screen, "txtTipoOcor", QString::fromLatin1(code));
        ASSERT_EQ(messages.shown.size(), 1) << code;
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(message)) << code;
        EXPECT_TRUE(child(screen, "txtTipoOcor")->hasFocus()) << code;
        // No stored row may be offered for change or insert while the type is refused.
        EXPECT_FALSE(enabled(screen, "cmdIncluir") || enabled(screen, "cmdAlterar")) << code;
    }
    // The inactive type's own row is still listed.
    EXPECT_EQ(column(gridOf(screen), 0), (QStringList{"A", "X"}));

    messages.shown.clear();
    // CT001 has no B row, so only inserting is offered, and focus moves on to the hours.
    enter(screen, "txtTipoOcor", QStringLiteral("B"));
    EXPECT_TRUE(enabled(screen, "cmdIncluir"));
    EXPECT_FALSE(enabled(screen, "cmdAlterar") || enabled(screen, "cmdExcluir"));
    EXPECT_EQ(child<QLabel>(screen, "lblDescTipoOcor")->text(), QStringLiteral("Bug"));
    EXPECT_TRUE(child(screen, "txtHorasResp")->hasFocus());

    // CT001 already holds A, so the stored hours and observation are loaded and only change and
    // delete are offered.
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    EXPECT_FALSE(enabled(screen, "cmdIncluir"));
    EXPECT_TRUE(enabled(screen, "cmdAlterar") && enabled(screen, "cmdExcluir"));
    EXPECT_EQ(child(screen, "txtHorasResp")->text(), QStringLiteral("10"));
    EXPECT_EQ(child(screen, "txtObservacao")->text(), QStringLiteral("obs A"));
    // A type loaded from its stored row shows its description padded to 20, while a type typed as
    // new, like B above, shows it unpadded.
    EXPECT_EQ(child<QLabel>(screen, "lblDescTipoOcor")->text(), QStringLiteral("Atendimento").leftJustified(20));
    EXPECT_TRUE(messages.shown.isEmpty());

    // A type typed over the checked one has to be confirmed again.
    QLineEdit* typeField = child(screen, "txtTipoOcor");
    // The text is typed without Enter, so the new type is never checked and every action stays
    // off.
    typeField->setFocus();
    typeField->selectAll();
    QTest::keyClicks(typeField, QStringLiteral("C"));
    EXPECT_FALSE(enabled(screen, "cmdAlterar") || enabled(screen, "cmdExcluir") || enabled(screen, "cmdIncluir"));
}

TEST_P(ApplicationTypeTest, HoursAreWholeFromZeroToOneHundredThousandShownWithGrouping)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("B"));
    // A null expectation marks a refused value. Otherwise it is the shown text: blank becomes 0,
    // and thousands are grouped with a dot.
    const std::pair<const char*, const char*> cases[] = {
        {"-1", nullptr}, {"100001", nullptr}, {"abc", nullptr}, {"100000", "100.000"}, {"", "0"}, {"1500", "1.500"},
    };
    for (const auto& [typed, shown] : cases) {
        messages.shown.clear();
        enter(screen, "txtHorasResp", QString::fromLatin1(typed));
        if (!shown) {
            EXPECT_EQ(texts(), QStringList{QStringLiteral("Número de horas inválido. Verifique e corrija")}) << typed;
            EXPECT_TRUE(child(screen, "txtHorasResp")->hasFocus()) << typed;
        } else {
            EXPECT_TRUE(messages.shown.isEmpty()) << typed;
            EXPECT_EQ(child(screen, "txtHorasResp")->text(), QString::fromLatin1(shown)) << typed;
            EXPECT_TRUE(child(screen, "txtObservacao")->hasFocus()) << typed;
        }
    }
    // The grouped text reads back as the same hours when it is saved.
    enter(screen, "txtObservacao", QStringLiteral("d'agua"));
    // Focus is on the insert button, so Return presses it.
    EXPECT_TRUE(button(screen, "cmdIncluir")->hasFocus());
    QTest::keyClick(button(screen, "cmdIncluir"), Qt::Key_Return);
    // Index 1 is B, between A and X in type order, stored as 1500.
    EXPECT_EQ(rowsOf("CT001").value(1), stored("B", 1500, "d agua", today(), "DEMO"));
}

TEST_P(ApplicationTypeTest, InsertUpdateAndDeleteStoreThePaddedRowWithTodayAndTheUser)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("C"));
    enter(screen, "txtHorasResp", QStringLiteral("8"));
    // Both quote marks in the observation are stored as spaces, giving the padded text in the
    // expected row.
    enter(screen, "txtObservacao", QStringLiteral("it's 'ok'"));
    click(screen, "cmdIncluir");
    EXPECT_EQ(rowsOf("CT001"), (QStringList{stored("A", 10, "obs A", "2025-03-04", "ANA"),
                                            stored("C", 8, "it s  ok ", today(), "DEMO"),
                                            stored("X", 5, "antigo", "2024-01-02", "ANA")}));
    const FlexGrid& grid = gridOf(screen);
    EXPECT_EQ(column(grid, 0), (QStringList{"A", "C", "X"}));
    // C lands in grid row 2 because the grid lists types in order; the cell shows the observation
    // without its padding.
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("it s  ok"));
    EXPECT_EQ(grid.textMatrix(2, 4), ServerNow(services).date().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(grid.textMatrix(2, 5), QStringLiteral("DEMO"));
    // After a save the form resets: focus goes back to the contract, and only the buttons that
    // need no loaded row stay on.
    EXPECT_TRUE(child(screen, "txtAplicação")->hasFocus());
    EXPECT_FALSE(enabled(screen, "cmdIncluir") || enabled(screen, "cmdAlterar") || enabled(screen, "cmdExcluir"));
    EXPECT_TRUE(enabled(screen, "cmdLimpar") && enabled(screen, "cmdFim") && enabled(screen, "cmdAnterior"));

    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    // The grouped text "2.500" is read as 2500 hours.
    enter(screen, "txtHorasResp", QStringLiteral("2.500"));
    enter(screen, "txtObservacao", QStringLiteral("novo"));
    EXPECT_TRUE(button(screen, "cmdAlterar")->hasFocus());
    click(screen, "cmdAlterar");
    EXPECT_EQ(rowsOf("CT001").value(0), stored("A", 2500, "novo", today(), "DEMO"));
    EXPECT_EQ(gridOf(screen).textMatrix(1, 2), QStringLiteral("2.500"));

    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    click(screen, "cmdExcluir");
    EXPECT_EQ(rowsOf("CT001"), (QStringList{stored("C", 8, "it s  ok ", today(), "DEMO"),
                                            stored("X", 5, "antigo", "2024-01-02", "ANA")}));
    EXPECT_EQ(column(gridOf(screen), 0), (QStringList{"C", "X"}));
    // CT002's own row is never touched by changes made under CT001.
    EXPECT_EQ(rowsOf("CT002").size(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Navigation moves between contracts that have stored rows and shows each one's first type. CT003
// has none, so only CT001 and CT002 come up.
TEST_P(ApplicationTypeTest, AnteriorAndProximoWalkByContractAndWrapRound)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    QLineEdit* field = child(screen, "txtAplicação");
    struct Step {
        const char* button;
        const char* expectContract;
        const char* expectType;
    };
    // From an empty field: Anterior wraps to the last contract; Próximo from there wraps to the first.
    const Step steps[] = {{"cmdAnterior", "CT002", "A"}, {"cmdPróximo", "CT001", "A"}, {"cmdPróximo", "CT002", "A"},
                          {"cmdPróximo", "CT001", "A"},  {"cmdAnterior", "CT002", "A"}, {"cmdAnterior", "CT001", "A"}};
    for (const Step& s : steps) {
        click(screen, s.button);
        EXPECT_EQ(field->text(), contract(s.expectContract)) << s.button;
        EXPECT_EQ(child(screen, "txtTipoOcor")->text(), type(s.expectType)) << s.button;
        EXPECT_TRUE(field->hasFocus());
        EXPECT_FALSE(enabled(screen, "cmdAlterar") || enabled(screen, "cmdIncluir"));
    }
    // The walk ends on CT001, so the fields show A's hours and the grid lists its rows.
    EXPECT_EQ(child(screen, "txtHorasResp")->text(), QStringLiteral("10"));
    EXPECT_EQ(child<QLabel>(screen, "lblAplicação")->text(), QStringLiteral("Contrato CT001"));
    EXPECT_EQ(column(gridOf(screen), 0), (QStringList{"A", "X"}));

    // On an empty table the field keeps the sentinel or the blanks.
    target->connect()->write(QStringLiteral("DELETE FROM APLTIPOOCOR"));
    click(screen, "cmdAnterior");
    EXPECT_EQ(field->text(), QStringLiteral("ZZZZZZZZZZZZZZZ"));
    click(screen, "cmdPróximo");
    EXPECT_EQ(field->text(), Padded15);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(ApplicationTypeTest, GridSortsByHeaderAndADoubleClickLoadsTheRow)
{
    // Adds a B row with the newest date and grouped hours, so each sort key gives a different
    // order.
    target->connect()->write(storedRow("CT001", "B", 1500, "zz", "2026-01-01 00:00:00", "BETO"));
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    FlexGrid& grid = gridOf(screen);
    // At first rows are in type order, A, B, X, with hours grouped.
    EXPECT_EQ(column(grid, 2), (QStringList{"10", "1.500", "5"}));
    // Oldest date first.
    emit grid.headerClicked(4);  // Ult. Atual.: by date, ascending first
    EXPECT_EQ(column(grid, 0), (QStringList{"X", "A", "B"}));
    emit grid.headerClicked(4);
    EXPECT_EQ(column(grid, 0), (QStringList{"B", "A", "X"}));
    emit grid.headerClicked(2);  // the one toggle flipped twice: hours as numbers, descending
    EXPECT_EQ(column(grid, 2), (QStringList{"1.500", "10", "5"}));
    // Another click on a header flips the shared toggle back to ascending.
    emit grid.headerClicked(0);
    EXPECT_EQ(column(grid, 0), (QStringList{"A", "B", "X"}));

    // The hidden column 6 takes no width, so the six visible columns fill the grid's width less
    // 400 twips.
    const int visible = grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2) + grid.colWidth(3) + grid.colWidth(4) +
                        grid.colWidth(5);
    EXPECT_EQ(visible, grid.widthTwips() - 400);

    // After the sort by type, row 2 is B; the double-click loads it as if it were typed.
    emit grid.cellDoubleClicked(2, 1);  // B
    EXPECT_EQ(child(screen, "txtTipoOcor")->text(), type("B"));
    EXPECT_EQ(child(screen, "txtHorasResp")->text(), QStringLiteral("1.500"));
    EXPECT_EQ(child(screen, "txtObservacao")->text(), QStringLiteral("zz"));
    EXPECT_TRUE(enabled(screen, "cmdAlterar"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(ApplicationTypeTest, CopyAddsMissingTypesOrReplacesAndNeverTouchesTheSource)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    click(screen, "cmdCopia");
    // The copy window opens as its own screen and disables the source screen while it is open.
    ChildScreen* copy = window->openScreen(QStringLiteral("frmTabXaApTCop"));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_EQ(copy->windowTitle(), QStringLiteral("Copiar Informação para outras Aplicações"));
    EXPECT_EQ(child(copy, "txtCódigo")->text(), contract("CT001"));
    EXPECT_EQ(child(copy, "txtNome")->text(), QStringLiteral("Contrato CT001"));
    // The final contract starts at the all-Z sentinel, so the default range reaches to the last
    // code.
    EXPECT_EQ(child(copy, "txtAplicaçãoFinal")->text(), QStringLiteral("ZZZZZZZZZZZZZZZ"));
    // The copy window has the keyboard at once: its first range field, and its access keys.
    EXPECT_TRUE(WaitUntil([&] { return child(copy, "txtAplicaçãoInicial")->hasFocus(); }));
    // The copy window is placed to the right of and below the source screen.
    const QPoint ownAt = screen->parentWidget()->pos();
    const QPoint copyAt = copy->parentWidget()->pos();
    EXPECT_GT(copyAt.x(), ownAt.x());
    EXPECT_GT(copyAt.y(), ownAt.y());

    // A range the wrong way round is refused before anything is written.
    const QStringList before = rowsOf("CT002");
    // Enter on the initial contract moves focus to the final one; the final one is then set
    // directly.
    enter(copy, "txtAplicaçãoInicial", QStringLiteral("B"));
    EXPECT_TRUE(child(copy, "txtAplicaçãoFinal")->hasFocus());
    child(copy, "txtAplicaçãoFinal")->setText(QStringLiteral("A"));
    click(copy, "cmdIncluir");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Aplicação inicial deverá ser menor ou igual a final. Verifique e corrija.")});
    EXPECT_EQ(rowsOf("CT002"), before);
    EXPECT_TRUE(rowsOf("CT003").isEmpty());
    EXPECT_TRUE(enabled(copy, "cmdLimpar") && enabled(copy, "cmdFim") && enabled(copy, "cmdIncluir"));

    // Without "Substitui": CT002 keeps its own A and gains X; CT003 gets both; CT001 itself is no target.
    messages.shown.clear();
    // Limpar brings back the default range, which reaches CT002 and CT003 below.
    click(copy, "cmdLimpar");
    click(copy, "cmdIncluir");
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(rowsOf("CT001"), (QStringList{stored("A", 10, "obs A", "2025-03-04", "ANA"),
                                            stored("X", 5, "antigo", "2024-01-02", "ANA")}));
    // Copied rows keep the source's hours and observation but take today's date and the current
    // user. Without Substitui, CT002's own A is kept and only the missing X is added.
    EXPECT_EQ(rowsOf("CT002"), (QStringList{stored("A", 99, "proprio", "2025-06-07", "JOSE"),
                                            stored("X", 5, "antigo", today(), "DEMO")}));
    EXPECT_EQ(rowsOf("CT003"), (QStringList{stored("A", 10, "obs A", today(), "DEMO"),
                                            stored("X", 5, "antigo", today(), "DEMO")}));
    EXPECT_TRUE(button(copy, "cmdFim")->hasFocus());

    // With "Substitui", only CT002 to CT002: it ends with exactly the source's types.
    target->connect()->write(storedRow("CT002", "C", 7, "so destino", "2025-01-01 00:00:00", "JOSE"));
    enter(copy, "txtAplicaçãoInicial", QStringLiteral("CT002"));
    child(copy, "txtAplicaçãoFinal")->setText(QStringLiteral("CT002"));
    child<QCheckBox>(copy, "chkSubstituir")->setChecked(true);
    click(copy, "cmdIncluir");
    EXPECT_EQ(rowsOf("CT002"), (QStringList{stored("A", 10, "obs A", today(), "DEMO"),
                                            stored("X", 5, "antigo", today(), "DEMO")}));
    // CT003 lies outside the range and keeps the two rows from the first copy.
    EXPECT_EQ(rowsOf("CT003").size(), 2);
    EXPECT_TRUE(messages.shown.isEmpty());

    // The source alone in the range: no target.
    enter(copy, "txtAplicaçãoInicial", QStringLiteral("CT001"));
    child(copy, "txtAplicaçãoFinal")->setText(QStringLiteral("CT001"));
    click(copy, "cmdIncluir");
    EXPECT_EQ(texts(),
              QStringList{QStringLiteral("Não existem Aplicações cadastradas ou com permissão no intervalo informado.")});

    // Fim closes the copy window and gives control back to the source screen.
    click(copy, "cmdFim");
    EXPECT_TRUE(WaitUntil([&] { return screen->isEnabled(); }));
    EXPECT_EQ(window->openScreen(QStringLiteral("frmTabXaApTCop")), nullptr);
}

// CT003 has no stored rows, so the copy is refused before anything is written.
TEST_P(ApplicationTypeTest, ACopyFromAContractWithoutRowsWritesNothing)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT003"));
    click(screen, "cmdCopia");
    ChildScreen* copy = window->openScreen(QStringLiteral("frmTabXaApTCop"));
    ASSERT_TRUE(copy);
    click(copy, "cmdIncluir");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Não existem registros para a Aplicação origem informada.")});
    EXPECT_EQ(rowsOf("CT002").size(), 1);
}

TEST_P(ApplicationTypeTest, ALockedRowWarnsKeepsEverythingAndGivesTheButtonsBack)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    const QStringList before = rowsOf("CT001");
    // A no-op update inside an open transaction locks the A rows of CT001 and CT002 until holding
    // is reset.
    auto other = target->connect();
    auto holding = std::make_unique<Transaction>(*other);
    for (const char* held : {"CT001", "CT002"})
        other->execute(QStringLiteral("UPDATE APLTIPOOCOR SET Observacao = Observacao WHERE Aplicacao = '%1' AND "
                                      "TipoOcor = '%2'")
                           .arg(contract(held), type("A")));

    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    enter(screen, "txtHorasResp", QStringLiteral("77"));
    enter(screen, "txtObservacao", QStringLiteral("bloqueado"));
    click(screen, "cmdAlterar");
    // The update warning is the shared lock text; the delete warning adds a period at the end.
    EXPECT_EQ(texts(), QStringList{LockWarningText});
    EXPECT_EQ(messages.shown.value(0).icon, MessageIcon::Warning);
    // After the warning, the buttons that need no loaded row are on again and focus returns to the
    // contract.
    EXPECT_TRUE(enabled(screen, "cmdLimpar") && enabled(screen, "cmdFim") && enabled(screen, "cmdPróximo"));
    EXPECT_TRUE(child(screen, "txtAplicação")->hasFocus());

    messages.shown.clear();
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    click(screen, "cmdExcluir");
    EXPECT_EQ(texts(), QStringList{LockWarningText + QLatin1Char('.')});
    EXPECT_TRUE(enabled(screen, "cmdLimpar") && enabled(screen, "cmdFim") && enabled(screen, "cmdAnterior"));

    messages.shown.clear();
    click(screen, "cmdCopia");
    ChildScreen* copy = window->openScreen(QStringLiteral("frmTabXaApTCop"));
    ASSERT_TRUE(copy);
    // With Substitui the copy has to rewrite CT002's locked A row, which raises the same warning.
    child<QCheckBox>(copy, "chkSubstituir")->setChecked(true);
    click(copy, "cmdIncluir");
    EXPECT_EQ(texts(), QStringList{LockWarningText});
    EXPECT_TRUE(enabled(copy, "cmdIncluir") && enabled(copy, "cmdFim"));

    // The rollback undoes the no-op updates, so both contracts show their seeded rows unchanged.
    holding.reset();  // rolled back
    EXPECT_EQ(rowsOf("CT001"), before);
    EXPECT_EQ(rowsOf("CT002"), QStringList{stored("A", 99, "proprio", "2025-06-07", "JOSE")});
    EXPECT_TRUE(window->isVisible());
}

TEST_P(ApplicationTypeTest, ADeleteTheDatabaseRefusesKeepsTheRowAndSaysWhy)
{
    // Another module's table that refers to the response hours of a contract and type.
    target->connect()->write(QStringList{
        // The foreign key makes the database refuse to delete the referenced A row. The screen
        // turns that refusal into its own message and stays open.
        QStringLiteral("CREATE TABLE PRAZOOCOR (Aplicacao VARCHAR(15) NOT NULL, TipoOcor VARCHAR(10) NOT NULL, "
                       "FOREIGN KEY (Aplicacao, TipoOcor) REFERENCES APLTIPOOCOR (Aplicacao, TipoOcor))"),
        QStringLiteral("INSERT INTO PRAZOOCOR (Aplicacao, TipoOcor) VALUES ('%1', '%2')").arg(contract("CT001"), type("A"))});
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    click(screen, "cmdExcluir");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Informações não podem ser excluídas, há registros associados a elas.")});
    EXPECT_EQ(rowsOf("CT001").size(), 2);
    EXPECT_TRUE(enabled(screen, "cmdLimpar") && enabled(screen, "cmdFim"));
    EXPECT_TRUE(window->isVisible());
}

TEST_P(ApplicationTypeTest, AnUnexpectedDatabaseErrorIsReportedAndEndsTheProgram)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    // Renaming the type table makes the next type lookup fail with an error the screen does not
    // expect. It shows the error once, then the main window closes.
    target->connect()->write(QStringLiteral("ALTER TABLE TIPOOCOR RENAME TO TIPOOCOR_ANTIGA"));
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  ")));
    EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
}

TEST_P(ApplicationTypeTest, LimparEmptiesTheFieldsAndDisablesTheActions)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    enter(screen, "txtAplicação", QStringLiteral("CT001"));
    enter(screen, "txtTipoOcor", QStringLiteral("A"));
    click(screen, "cmdLimpar");
    for (const char* f : {"txtAplicação", "txtTipoOcor", "txtObservacao"})
        EXPECT_EQ(child(screen, f)->text(), QString()) << f;
    // Limpar resets the hours to 0 rather than blank, and leaves the grid with a single empty row.
    EXPECT_EQ(child(screen, "txtHorasResp")->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLabel>(screen, "lblAplicação")->text(), QString());
    for (const char* b : {"cmdCopia", "cmdIncluir", "cmdAlterar", "cmdExcluir"})
        EXPECT_FALSE(enabled(screen, b)) << b;
    EXPECT_EQ(column(gridOf(screen), 0), QStringList{QString()});
    EXPECT_TRUE(child(screen, "txtAplicação")->hasFocus());
}

TEST_P(ApplicationTypeTest, F2OffersContractsWithContractInformationAndActiveTypesAndTheChoiceIsChecked)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    QStringList listed;
    bool contractsOnly = false;
    // The search list is modal and keyClick does not return while it is open. A zero-delay timer
    // queued first runs inside the list's event loop, waits for it, reads it and picks a row.
    QTimer::singleShot(0, [&] {
        frmGridAplicacao* search = nullptr;
        if (!WaitUntil([&] { return (search = qobject_cast<frmGridAplicacao*>(QApplication::activeModalWidget())); }))
            return;
        // checkTipo(6) being checked is what the test records as the list holding contracts only.
        contractsOnly = search->checkTipo(6)->isChecked();
        search->Processar();
        listed = column(search->grid(), 0);
        // The index is shifted by one because grid row 0 is the header. If the choice does not
        // close the list, reject closes it so keyClick can return.
        search->ChooseRow(listed.indexOf(QStringLiteral("CT002")) + 1);
        if (search->isVisible())
            search->reject();
    });
    child(screen, "txtAplicação")->setFocus();
    QTest::keyClick(child(screen, "txtAplicação"), Qt::Key_F2);
    EXPECT_TRUE(contractsOnly);
    EXPECT_FALSE(listed.contains(QStringLiteral("NOINFO")));
    // The modal list took the activation with it: the screen's own focus field shows where Enter went.
    EXPECT_TRUE(WaitUntil([&] { return screen->focusWidget() == child(screen, "txtTipoOcor"); }));
    EXPECT_EQ(child<QLabel>(screen, "lblAplicação")->text(), QStringLiteral("Contrato CT002"));
    EXPECT_EQ(child(screen, "txtAplicação")->text(), contract("CT002"));

    // Drives the type list the same way. Only active types are listed, so X is left out.
    QTimer::singleShot(0, [&] {
        frmGridAll* list = nullptr;
        if (!WaitUntil([&] {
                list = qobject_cast<frmGridAll*>(QApplication::activeModalWidget());
                return list && list->grid().isVisible();
            }))
            return;
        listed = column(list->grid(), 0);
        // The list is sorted by description, so row 2 is Bug, type B. Choosing it checks the type
        // and moves focus on to the hours.
        emit list->grid().cellDoubleClicked(2, 0);  // by description: Atendimento, Bug, Consultoria
        if (list->isVisible())
            list->reject();
    });
    QTest::keyClick(child(screen, "txtTipoOcor"), Qt::Key_F2);
    EXPECT_EQ(listed, (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(WaitUntil([&] { return screen->focusWidget() == child(screen, "txtHorasResp"); }));
    EXPECT_EQ(child(screen, "txtTipoOcor")->text(), type("B"));
    EXPECT_TRUE(enabled(screen, "cmdIncluir"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_ON_BOTH_ENGINES(ApplicationTypeTest);

}  // namespace
