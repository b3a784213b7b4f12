/*
 * Parameterised GoogleTest cases that drive the commercial action screen inside the main window
 * the way a user would, and then check both the widgets and the database tables behind them. The
 * fixture seeds the reference rows and opens the screen from its menu action. Its helpers then
 * focus a field, type into it and press Enter, and read tables back as pipe-joined strings. The
 * tests cover entering, checking, overlapping and walking through actions, splitting observations
 * into lines, row locks, forced write failures, the grid and the F2 lookups. Each case runs once
 * per engine, and the Postgresql parameter changes only how the failure triggers are written.
 */
#include "ScreenTestBase.h"
#include "commercial/frmMovXaAcc.h"
#include "parts/frmBuscaCFT.h"
#include "parts/frmGridAll.h"
#include "support/ModalDialog.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "widgets/FlexGrid.h"
#include "widgets/MaskedEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// The overlap refusal text. The period test compares against it once it has loaded an existing
// action and moved that action's end.
const QString PeriodTaken = QStringLiteral("Já existe registro cadastrado no período. Corrija e tente novamente.");

// Clients C 00012 (active) and C 00020 (inactive), promoters R 00012 (active) and R 00007 (inactive),
// unit 0001 of company 01, action types A1 and A2, sales family FAM1.
class CommercialActionTest : public MainWindowTestBase {
protected:
    // Seeds the reference data before the screen opens, so every code typed in a test resolves
    // against these rows. Unit and sales family codes are stored padded with blanks, to 8 and 10
    // characters, which is why later expectations read "0001    " and "FAM1      ".
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        // When the base fixture has marked the test skipped, nothing is written and no screen is
        // opened.
        if (IsSkipped())
            return;
        // The status rows carry the inactive flag, so the companies pointing at status IN (client
        // 00020 and promoter 00007) are the inactive ones the checks warn about.
        target->connect()->write(QStringList{
            QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('AT', 'N')"),
            QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('IN', 'S')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES "
                           "('C', '00012', 'Cliente Doze', 'AT')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES "
                           "('C', '00020', 'Cliente Vinte', 'IN')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES "
                           "('R', '00012', 'Promotor Doze', 'AT')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES "
                           "('R', '00007', 'Promotor Sete', 'IN')"),
            QStringLiteral("INSERT INTO Unidade (CodigoEmp, Codigo, Nome, NomeAbrev) VALUES "
                           "('01', '0001    ', 'Unidade Central', 'CENTRAL')"),
            QStringLiteral("INSERT INTO GRLAACCO (ACAO_COMERCIAL, DESC_ACAO_COMER) VALUES ('A1', 'Campanha de verão')"),
            QStringLiteral("INSERT INTO GRLAACCO (ACAO_COMERCIAL, DESC_ACAO_COMER) VALUES ('A2', 'Degustação')"),
            QStringLiteral("INSERT INTO GRLAFAVE (AFAVE_CODIGO, AFAVE_DESCRICAO) VALUES ('FAM1      ', 'Bebidas')")});
        openScreen();
    }

    // Triggers the menu entry and then takes the child the window opened under that name. The
    // qobject_cast yields null for any other type, and the ASSERT then ends only this helper, not
    // the calling test.
    void openScreen()
    {
        window->action(QStringLiteral("mnuMovXaAcc"))->trigger();
        screen = qobject_cast<frmMovXaAcc*>(window->openScreen(QStringLiteral("frmMovXaAcc")));
        ASSERT_TRUE(screen);
        // The main window is made active so that focus changes and key clicks reach the screen's
        // widgets.
        QApplication::setActiveWindow(window.get());
    }

    // The main window again, after an error ended the last one.
    void restart()
    {
        // Cleared first, because assigning a new mdiMain destroys the old window and the screen it
        // owned.
        screen = nullptr;
        window = std::make_unique<mdiMain>(services);
        window->resize(1000, 700);
        window->show();
        openScreen();
        // Messages gathered while the old window failed are dropped, so the next run starts from
        // an empty list.
        messages.shown.clear();
    }

    // An action of client 00012 and promoter 00012 at 01/0001, stored as another workstation would.
    void store(const QString& start, const QString& end, const QString& line = {},
               const QString& client = QStringLiteral("00012"))
    {
        // Writes straight to the tables, bypassing the screen. Company 01, padded unit, action A1,
        // promoter R 00012 and family FAM1 are fixed, so only the client and the period vary.
        QStringList rows{QStringLiteral("INSERT INTO VNDAACOM (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, ACAO_COMERCIAL, "
                                        "DT_ACAO_COMER_INI, TIPO_REP, REPRESENTANTE, DT_ACAO_COMER_FIN, FAMILIA_VENDA) "
                                        "VALUES ('01', '0001    ', 'C', '%1', 'A1', '%2', 'R', '00012', '%3', 'FAM1      ')")
                             .arg(client, start, end)};
        // When a text is given, it becomes observation line '01' of the same key, and the tests
        // later see it loaded into the observation box.
        if (!line.isEmpty())
            rows << QStringLiteral("INSERT INTO VNDAACOB (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, ACAO_COMERCIAL, "
                                   "DT_ACAO_COMER_INI, TIPO_REP, REPRESENTANTE, LN_OBS_ACAO_COMER, OBS_ACAO_COMERCIAL) "
                                   "VALUES ('01', '0001    ', 'C', '%1', 'A1', '%2', 'R', '00012', '01', '%3')")
                        .arg(client, start, line);
        target->connect()->write(rows);
    }

    // Returns each result row as its cells joined by '|', for example "A1|20270110|20270120".
    // Padding blanks are kept, so expected strings must carry them.
    QStringList rows(const QString& sql)
    {
        const ResultSet r = target->connect()->read(sql);
        QStringList out;
        for (qsizetype i = 0; i < r.rowCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < r.columnCount(); ++c)
                cells << r.value(i, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Ordered by action type and then start, so list comparisons do not depend on the engine's
    // natural order.
    QStringList actions()
    {
        return rows(QStringLiteral("SELECT ACAO_COMERCIAL, DT_ACAO_COMER_INI, DT_ACAO_COMER_FIN FROM VNDAACOM ORDER BY 1, 2"));
    }
    // Ordered by start and then line number, so a multi-line observation reads back in text order.
    QStringList lines()
    {
        return rows(QStringLiteral("SELECT DT_ACAO_COMER_INI, LN_OBS_ACAO_COMER, OBS_ACAO_COMERCIAL FROM VNDAACOB "
                                   "ORDER BY 1, 2"));
    }

    // Uses EXPECT rather than ASSERT, so a missing widget is reported with its name while the test
    // goes on, and the returned pointer may then be null.
    template <typename T = QLineEdit>
    T* field(const QString& name) const
    {
        T* found = screen->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QPushButton* button(const QString& name) const { return field<QPushButton>(name); }
    QString label(const QString& name) const { return field<QLabel>(name)->text(); }
    QTextEdit* observation() const { return field<QTextEdit>(QStringLiteral("txtObservações")); }
    // The masked edit's bare digits, without the mask. A date reads day, month, four-digit year,
    // for example "31122026".
    QString digits(const QString& name) const { return field<MaskedEdit>(name)->digits(); }
    // True only when the widget with that object name holds application focus, which is how the
    // tests see where a failed or passed check leaves the caret.
    bool focusOn(const QString& name) const { return QApplication::focusWidget() == screen->findChild<QWidget*>(name); }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Goes to the field as a user does, types the text and presses Enter there.
    void enter(const QString& name, const QString& text)
    {
        auto* edit = screen->findChild<QLineEdit*>(name);
        ASSERT_TRUE(edit) << name.toStdString();
        edit->setFocus(Qt::TabFocusReason);
        if (auto* masked = qobject_cast<MaskedEdit*>(edit)) {
            masked->setDigits(text);
        } else {
            edit->selectAll();
            edit->del();
            TypeText(edit, text);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Fills the key fields in screen order: client 12 becomes 00012, then company 01, unit 0001,
    // the action type, and promoter 12.
    void enterKey(const QString& action = QStringLiteral("A1"))
    {
        enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("12"));
        enter(QStringLiteral("txtCodigoEmp"), QStringLiteral("01"));
        enter(QStringLiteral("txtUnidade"), QStringLiteral("0001"));
        enter(QStringLiteral("txtTipoAção"), action);
        enter(QStringLiteral("txtCódigoEmpresa"), QStringLiteral("12"));
    }
    // The family comes last because, once it is accepted, the screen moves focus to the save
    // buttons (see the first test).
    void enterPeriod(const QString& start, const QString& end)
    {
        enter(QStringLiteral("txtDataIni"), start);
        enter(QStringLiteral("txtDataFim"), end);
        enter(QStringLiteral("txtFamiliaV"), QStringLiteral("FAM1"));
    }

    // Lists the enabled save buttons with their "cmd" prefix cut off by mid(3). For example,
    // "Alterar Excluir" means a stored action is loaded, "Incluir" means a new key, and an empty
    // string means none is enabled.
    QString enabledButtons() const
    {
        QStringList on;
        for (const char* name : {"cmdIncluir", "cmdAlterar", "cmdExcluir"})
            if (button(QString::fromLatin1(name))->isEnabled())
                on << QString::fromLatin1(name).mid(3);
        return on.join(QLatin1Char(' '));
    }
    // Only the texts, in the order shown, so one comparison checks both the count and the order of
    // messages.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& m : messages.shown)
            texts << m.text;
        return texts;
    }

    // The screen under test. It is null until openScreen succeeds and again while restart rebuilds
    // the window.
    frmMovXaAcc* screen = nullptr;
};

// Walks every key field once, checking the zero padding, the description label each lookup fills
// and where focus goes next, then saves and reads the rows and grid back.
TEST_P(CommercialActionTest, IncludesAnActionWithPaddedCodesThatTheRegisterBannerSees)
{
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("12"));
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QStringLiteral("00012"));
    EXPECT_EQ(label(QStringLiteral("lblEmpresa")), QStringLiteral("Cliente Doze"));
    EXPECT_TRUE(focusOn(QStringLiteral("txtCodigoEmp")));
    enter(QStringLiteral("txtCodigoEmp"), QStringLiteral("01"));
    EXPECT_EQ(label(QStringLiteral("lblNomeCodigoEmp")), QStringLiteral("Matriz Ltda"));
    enter(QStringLiteral("txtUnidade"), QStringLiteral("0001"));
    EXPECT_EQ(label(QStringLiteral("lblDescUnidade")), QStringLiteral("Unidade Central"));
    enter(QStringLiteral("txtTipoAção"), QStringLiteral("A1"));
    EXPECT_EQ(label(QStringLiteral("lblDescriçãoGrupo")), QStringLiteral("Campanha de verão"));
    enter(QStringLiteral("txtCódigoEmpresa"), QStringLiteral("12"));
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresa"))->text(), QStringLiteral("00012"));
    EXPECT_EQ(label(QStringLiteral("lblPromotor")), QStringLiteral("Promotor Doze"));
    enter(QStringLiteral("txtDataIni"), QStringLiteral("01122026"));
    // A two-digit year is expanded: "311226" is stored in the field as the digits "31122026".
    enter(QStringLiteral("txtDataFim"), QStringLiteral("311226"));
    EXPECT_EQ(digits(QStringLiteral("txtDataFim")), QStringLiteral("31122026"));
    enter(QStringLiteral("txtFamiliaV"), QStringLiteral("FAM1"));
    EXPECT_EQ(label(QStringLiteral("lblFamiliaV")), QStringLiteral("Bebidas"));
    // No stored action matches this key, so only Incluir is enabled and focus lands on it.
    EXPECT_TRUE(focusOn(QStringLiteral("cmdIncluir")));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));

    const QString sixty = QString(55, QLatin1Char('a')) + QStringLiteral("b'cde");
    observation()->setFocus();
    TypeText(observation(), sixty);
    click(QStringLiteral("cmdIncluir"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    // Codes are stored padded and dates as year, month, day digits.
    EXPECT_EQ(rows(QStringLiteral("SELECT EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, TIPO_REP, REPRESENTANTE, "
                                  "ACAO_COMERCIAL, DT_ACAO_COMER_INI, DT_ACAO_COMER_FIN, FAMILIA_VENDA FROM VNDAACOM")),
              QStringList{QStringLiteral("01|0001    |C|00012|R|00012|A1|20261201|20261231|FAM1      ")});
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("20261201|01|") + QString(55, QLatin1Char('a')),
                                    QStringLiteral("20261201|02|b cde")}));

    // Row 0 is the header, so 2 rows means exactly one action.
    FlexGrid& grid = screen->grid();
    ASSERT_EQ(grid.rows(), 2);
    // Columns 0 to 9 are the shown values. Columns 10 to 12 carry the client code and the raw
    // start and end digits, and the next loop checks that they are hidden with width 0.
    const QStringList expected{QStringLiteral("A1"), QStringLiteral("Campanha de verão"), QStringLiteral("00012"),
                               QStringLiteral("Promotor Doze"), QStringLiteral("01/12/2026"), QStringLiteral("31/12/2026"),
                               QStringLiteral("FAM1      "), QStringLiteral("Bebidas"), QStringLiteral("01"),
                               QStringLiteral("0001    "), QStringLiteral("00012"), QStringLiteral("20261201"),
                               QStringLiteral("20261231")};
    for (int col = 0; col < 13; ++col)
        EXPECT_EQ(grid.textMatrix(1, col), expected[col]) << col;
    for (int col = 10; col < 13; ++col)
        EXPECT_EQ(grid.colWidth(col), 0) << col;

    // The register of occurrences tells, for the server's day (10/12/2026), who has an action running.
    window->action(QStringLiteral("mnuMovXaOcor"))->trigger();
    // A second child screen opened from the same window, reading the rows this test just saved.
    ChildScreen* reg = window->openScreen(QStringLiteral("frmMovXaOcor"));
    ASSERT_TRUE(reg);
    auto* client = reg->findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaInicial"));
    auto* banner = reg->findChild<QLabel*>(QStringLiteral("lblAcaoComercial"));
    // Client 12 has the action that was just included, so its banner reports one running. Client
    // 20 has none, so the banner says the opposite.
    for (const auto& [code, text] : {std::pair{"12", "Cliente possui Ação Comercial Ativa no momento"},
                                     std::pair{"20", "Cliente não possui Ação Comercial Ativa no momento"}}) {
        client->setFocus();
        client->selectAll();
        client->del();
        TypeText(client, QString::fromLatin1(code));
        QTest::keyClick(client, Qt::Key_Return);
        EXPECT_EQ(banner->text(), QString::fromUtf8(text)) << code;
    }
}

// Runs a table of single-field entries on one screen, in order, so each later case sees the values
// accepted earlier (A1 is set before the promoter is checked). Inactive client and promoter show a
// warning yet still pass.
TEST_P(CommercialActionTest, FieldChecksRefuseWithTheirMessagesAndInactiveCompaniesPass)
{
    // passes means focus leaves the field. rewritten, when present, is the value the field holds
    // afterwards, for example "7" becoming "00007" or "010327" becoming "01032027".
    const struct {
        const char* field;
        const char* text;
        const char* message;  // nullptr: none
        bool passes;
        const char* rewritten;  // nullptr: not looked at
    } cases[] = {
        {"txtCódigoEmpresaInicial", "", "Cliente inválido ou tipo selecionado invalido.", false, nullptr},
        {"txtCódigoEmpresaInicial", "99", "Cliente não cadastrado. Verifique e corrija", false, "00099"},
        {"txtCódigoEmpresaInicial", "20", "Cliente inativo.", true, "00020"},
        {"txtCodigoEmp", "", "Código de Empresa inválido. Corrija e tente novamente.", false, nullptr},
        {"txtCodigoEmp", "77", "Empresa não cadastrada, verifique e corrija", false, nullptr},
        {"txtCodigoEmp", "01", nullptr, true, "01"},
        {"txtUnidade", "", "Unidade inválida. Unidade não pode ser brancos", false, nullptr},
        {"txtUnidade", "9", "Unidade não cadastrada. Verifique e corrija", false, nullptr},
        {"txtUnidade", "0001", nullptr, true, "0001    "},
        {"txtTipoAção", "", "Ação Comercial inválida, não pode estar em branco.", false, nullptr},
        {"txtTipoAção", "ZZ", "Ação Comercial não cadastrada. Verifique e corrija", false, nullptr},
        {"txtTipoAção", "A1", nullptr, true, "A1"},
        {"txtCódigoEmpresa", "", "Promotor inválido ou tipo selecionado invalido.", false, nullptr},
        {"txtCódigoEmpresa", "99", "Promotor não cadastrado. Verifique e corrija", false, nullptr},
        {"txtCódigoEmpresa", "7", "Promotor inativo.", true, "00007"},
        {"txtDataIni", "", "Data inválida. Corrija e tente novamente.", false, nullptr},
        {"txtDataIni", "31022027", "Data inválida. Corrija e tente novamente.", false, nullptr},
        {"txtDataIni", "010327", nullptr, true, "01032027"},
        {"txtDataFim", "", "Data final inválida. Deverá ser informada.", false, nullptr},
        {"txtDataFim", "32032027", "Data final inválida. Corrija e tente novamente.", false, nullptr},
        {"txtDataFim", "31032027", nullptr, true, "31032027"},
        {"txtFamiliaV", "", "Família de Vendas inválida, não pode estar em branco.", false, nullptr},
        {"txtFamiliaV", "NONE", "Família de Vendas não cadastrada. Verifique e corrija", false, nullptr},
    };
    for (const auto& c : cases) {
        // Names the field and the typed text in any failure reported inside this iteration.
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        messages.shown.clear();
        const QString name = QString::fromUtf8(c.field);
        enter(name, QString::fromUtf8(c.text));
        // A null message means the check must show nothing at all.
        EXPECT_EQ(shownTexts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        for (const auto& m : messages.shown)
            EXPECT_EQ(m.icon, MessageIcon::Warning);
        // A refused field keeps focus and an accepted one hands it on, so the check is the
        // negation of passes.
        EXPECT_EQ(focusOn(name), !c.passes);
        if (c.rewritten) {
            auto* edit = field(name);
            auto* masked = qobject_cast<MaskedEdit*>(edit);
            EXPECT_EQ(masked ? masked->digits() : edit->text(), QString::fromUtf8(c.rewritten));
        }
    }
    // The inactive client and promoter are the ones an action is written for.
    enter(QStringLiteral("txtFamiliaV"), QStringLiteral("FAM1"));
    messages.shown.clear();
    click(QStringLiteral("cmdIncluir"));
    // The save repeats both inactive warnings, client first, and still writes the row with 00020
    // and 00007.
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Cliente inativo."), QStringLiteral("Promotor inativo.")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COD_EMPRESA, REPRESENTANTE, DT_ACAO_COMER_INI FROM VNDAACOM")),
              QStringList{QStringLiteral("00020|00007|20270301")});
}

// Two A1 actions of the same key are stored, with periods from day 10 to 20 and from day 25 to day
// 5 of the next month. Each entry below shares at least one day with one of them, or has its start
// after its end.
TEST_P(CommercialActionTest, APeriodSharingADayWithAnotherOfTheSameKeyIsRefused)
{
    store(QStringLiteral("20270110"), QStringLiteral("20270120"), QStringLiteral("primeira"));
    store(QStringLiteral("20270125"), QStringLiteral("20270205"));
    enterKey();
    const struct {
        const char* name;
        const char* start;
        const char* end;  // nullptr: refused by the start
        const char* message;
    } refused[] = {
        {"start inside", "15012027", nullptr, "Já existe registro cadastrado no período. Corrija e tente novamente."},
        {"enclosing", "05012027", "25012027", "Já existe registro cadastrado no período. Corrija e tente novamente."},
        {"end inside", "05012027", "15012027", "Já existe registro cadastrado no período. Corrija e tente novamente."},
        {"start after end", "22012027", "21012027",
         "Data inicial deverá ser maior ou igual a final. Corrija e tente novamente."},
    };
    // The start case is refused as soon as the start is entered, so its end is never typed, and
    // focus stays on whichever field refused.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        enter(QStringLiteral("txtDataIni"), QString::fromLatin1(c.start));
        if (c.end)
            enter(QStringLiteral("txtDataFim"), QString::fromLatin1(c.end));
        EXPECT_EQ(shownTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(focusOn(c.end ? QStringLiteral("txtDataFim") : QStringLiteral("txtDataIni")));
        // The save checks the period again.
        if (button(QStringLiteral("cmdIncluir"))->isEnabled())
            click(QStringLiteral("cmdIncluir"));
    }
    // Whether or not Incluir was enabled and clicked, neither stored period changed and nothing
    // was added.
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("A1|20270110|20270120"), QStringLiteral("A1|20270125|20270205")}));

    // The same start loads the action; moving its end into the neighbour is refused.
    messages.shown.clear();
    // A start equal to a stored one loads that action, filling its end and its observation line.
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10012027"));
    EXPECT_EQ(digits(QStringLiteral("txtDataFim")), QStringLiteral("20012027"));
    EXPECT_EQ(observation()->toPlainText(), QStringLiteral("primeira"));
    // An end of day 30 runs into the neighbour starting on day 25.
    enter(QStringLiteral("txtDataFim"), QStringLiteral("30012027"));
    EXPECT_EQ(shownTexts(), QStringList{PeriodTaken});
    // The loaded action keeps Alterar and Excluir enabled after the refusal, yet the click below
    // still leaves both rows as they were.
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("A1|20270110|20270120"), QStringLiteral("A1|20270125|20270205")}));

    // Another action type overlaps freely.
    messages.shown.clear();
    // The action type is part of the key, so an A2 period covering days of the A1 action is
    // accepted.
    enter(QStringLiteral("txtTipoAção"), QStringLiteral("A2"));
    enterPeriod(QStringLiteral("05012027"), QStringLiteral("15012027"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));
    click(QStringLiteral("cmdIncluir"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("A1|20270110|20270120"), QStringLiteral("A1|20270125|20270205"),
                                      QStringLiteral("A2|20270105|20270115")}));
}

// Client 00012 has two actions and client 00020 has one, so the walk has two clients to move
// between.
TEST_P(CommercialActionTest, AnteriorAndProximoWalkTheClientsAndWrapRound)
{
    store(QStringLiteral("20270110"), QStringLiteral("20270120"));
    store(QStringLiteral("20270301"), QStringLiteral("20270310"), QStringLiteral("mais recente"));
    store(QStringLiteral("20270201"), QStringLiteral("20270210"), {}, QStringLiteral("00020"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("12"));

    // Moving back from the first client wraps to the last one and loads its only action, showing
    // the inactive warning. It leaves no save button enabled and focus on the client field.
    click(QStringLiteral("cmdAnterior"));  // before the first client: the last one
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QStringLiteral("00020"));
    EXPECT_EQ(label(QStringLiteral("lblEmpresa")), QStringLiteral("Cliente Vinte"));
    EXPECT_EQ(digits(QStringLiteral("txtDataIni")), QStringLiteral("01022027"));
    EXPECT_EQ(label(QStringLiteral("lblPromotor")), QStringLiteral("Promotor Doze"));
    EXPECT_EQ(screen->grid().rows(), 2);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Cliente inativo.")});
    EXPECT_EQ(enabledButtons(), QString());
    EXPECT_TRUE(focusOn(QStringLiteral("txtCódigoEmpresaInicial")));

    // Moving on from the last client wraps to the first and loads the action with the later start,
    // together with its observation. The grid lists both actions, latest first.
    click(QStringLiteral("cmdPróximo"));  // past the last client: the first, its latest action
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QStringLiteral("00012"));
    EXPECT_EQ(digits(QStringLiteral("txtDataIni")), QStringLiteral("01032027"));
    EXPECT_EQ(digits(QStringLiteral("txtDataFim")), QStringLiteral("10032027"));
    EXPECT_EQ(observation()->toPlainText(), QStringLiteral("mais recente"));
    EXPECT_EQ(screen->grid().rows(), 3);
    EXPECT_EQ(screen->grid().textMatrix(1, 4), QStringLiteral("01/03/2027"));
}

// Checks how the observation box pads lines to 55 characters and caps the text at 99 lines.
TEST_P(CommercialActionTest, TheObservationKeepsLinesOf55AndNoMoreThan99)
{
    enterKey();
    enterPeriod(QStringLiteral("01032027"), QStringLiteral("31032027"));
    QTextEdit* text = observation();
    text->setFocus();
    TypeText(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Return);
    // Enter pads the current line with blanks: "abc" plus 53 blanks makes 56 characters, with the
    // caret placed at 55, before the last blank.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("abc").leftJustified(56));
    EXPECT_EQ(text->textCursor().position(), 55);
    text->insertPlainText(QString(6000, QLatin1Char('x')));
    EXPECT_EQ(text->toPlainText().size(), 99 * 55);
    click(QStringLiteral("cmdIncluir"));
    const QStringList stored = lines();
    ASSERT_EQ(stored.size(), 99);
    EXPECT_EQ(stored.first(), QStringLiteral("20270301|01|") + QStringLiteral("abc").leftJustified(55));
    // What was pasted went in before the caret's blank, which ends the text.
    EXPECT_EQ(stored.last(), QStringLiteral("20270301|99|") + QString(54, QLatin1Char('x')) + QLatin1Char(' '));
}

// Another connection holds a changed row open while the screen tries to save and to delete. Both
// attempts must fail with messages, keep what the user typed, and succeed once the lock is gone.
TEST_P(CommercialActionTest, ALockOnSaveOrDeleteLosesNothing)
{
    store(QStringLiteral("20270110"), QStringLiteral("20270120"), QStringLiteral("antiga"));
    enterKey();
    // The start matches the stored action, so it is loaded, and the end is then moved from day 20
    // to day 15.
    enterPeriod(QStringLiteral("10012027"), QStringLiteral("15012027"));
    observation()->setPlainText(QStringLiteral("nova"));
    ASSERT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));

    auto other = target->connect();
    // The transaction stays open while this object lives, so the UPDATE below keeps its row locked
    // until the reset.
    auto holding = std::make_unique<Transaction>(*other);
    other->execute(QStringLiteral("UPDATE VNDAACOM SET FAMILIA_VENDA = 'OUTRA' WHERE DT_ACAO_COMER_INI = '20270110'"));
    click(QStringLiteral("cmdAlterar"));
    click(QStringLiteral("cmdExcluir"));
    // One message comes from Alterar and one from Excluir. Their texts differ only in the final
    // period.
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"),
                                         QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário.")}));
    EXPECT_EQ(digits(QStringLiteral("txtDataFim")), QStringLiteral("15012027"));
    EXPECT_EQ(observation()->toPlainText(), QStringLiteral("nova"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
    // Navigation and clearing remain available while the lock persists.
    for (const char* name : {"cmdLimpar", "cmdFim", "cmdAnterior", "cmdPróximo"})
        EXPECT_TRUE(button(QString::fromUtf8(name))->isEnabled()) << name;
    holding.reset();  // the other workstation gives up its change
    // Neither the family change of the other connection nor the screen's attempts reached the
    // tables.
    EXPECT_EQ(actions(), QStringList{QStringLiteral("A1|20270110|20270120")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("20270110|01|antiga")});
    EXPECT_TRUE(window->isVisible());

    messages.shown.clear();
    click(QStringLiteral("cmdAlterar"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    // The retry writes the new end and replaces the old observation line.
    EXPECT_EQ(actions(), QStringList{QStringLiteral("A1|20270110|20270115")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("20270110|01|nova")});
}

// A rule of the server refuses one of the statements of a write: the action and its lines stay as they were.
TEST_P(CommercialActionTest, AForcedFailureLeavesTheActionAndItsLinesTogether)
{
    // The lambda installs a trigger named falha that raises an error for rows matching the
    // condition, after dropping any earlier one. On Postgresql triggers belong to a table, so they
    // are dropped from both tables and need a plpgsql function; on the other engine they are
    // dropped by name and use RAISE(ABORT).
    const bool pg = GetParam() == TestEngine::Postgresql;
    const auto refuse = [&](const char* event, const char* table, const char* condition) {
        auto db = target->connect();
        db->write(pg ? QStringLiteral("DROP TRIGGER IF EXISTS falha ON VNDAACOB") : QStringLiteral("DROP TRIGGER IF EXISTS falha"));
        if (pg)
            db->write(QStringLiteral("DROP TRIGGER IF EXISTS falha ON VNDAACOM"));
        if (pg)
            db->write(QStringList{
                QStringLiteral("CREATE OR REPLACE FUNCTION falha() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                               "'falha forcada'; END $$ LANGUAGE plpgsql"),
                QStringLiteral("CREATE TRIGGER falha BEFORE %1 ON %2 FOR EACH ROW WHEN (%3) EXECUTE FUNCTION falha()")
                    .arg(QString::fromLatin1(event), QString::fromLatin1(table), QString::fromLatin1(condition))});
        else
            db->write(QStringLiteral("CREATE TRIGGER falha BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, "
                                     "'falha forcada'); END")
                          .arg(QString::fromLatin1(event), QString::fromLatin1(table), QString::fromLatin1(condition)));
    };
    store(QStringLiteral("20270110"), QStringLiteral("20270120"), QStringLiteral("antiga"));
    const QStringList before = actions();
    const QStringList linesBefore = lines();
    // 58 characters, so the save writes two lines, and line '02' is the one the first trigger
    // refuses.
    const QString twoLines = QString(55, QLatin1Char('n')) + QStringLiteral("ova");

    // Incluir and Alterar: the second line is refused; the error ends the program.
    refuse("INSERT", "VNDAACOB", "NEW.LN_OBS_ACAO_COMER = '02'");
    // The first period is new and goes through Incluir. The second has the stored start, so the
    // action loads and goes through Alterar.
    for (const auto& [start, end] : {std::pair{"01032027", "15032027"}, std::pair{"10012027", "12012027"}}) {
        SCOPED_TRACE(start);
        enterKey();
        enterPeriod(QString::fromLatin1(start), QString::fromLatin1(end));
        observation()->setPlainText(twoLines);
        click(enabledButtons() == QStringLiteral("Incluir") ? QStringLiteral("cmdIncluir") : QStringLiteral("cmdAlterar"));
        ASSERT_FALSE(messages.shown.isEmpty());
        // The error ends the program: the last message starts with "Error #", and the window is
        // then waited on until it hides.
        EXPECT_TRUE(messages.shown.last().text.startsWith(QStringLiteral("Error #"))) << messages.shown.last().text.toStdString();
        EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
        // Neither the action row nor its first line was kept, and the stored action is as before,
        // so the statements of each write succeed or fail together.
        EXPECT_EQ(actions(), before);
        EXPECT_EQ(lines(), linesBefore);
        // A fresh window is built because the failing one has closed.
        restart();
    }

    // Excluir: the action is refused; its lines are kept with it.
    refuse("DELETE", "VNDAACOM", "OLD.DT_ACAO_COMER_INI = '20270110'");
    enterKey();
    enterPeriod(QStringLiteral("10012027"), QStringLiteral("20012027"));
    click(QStringLiteral("cmdExcluir"));
    // This error is reported as a message, and the window stays open.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Registro não pode ser excluido, há registros associados a ele.")});
    // The observation line is still there alongside the action, so the deletion of lines did not
    // survive the refusal of the action.
    EXPECT_EQ(actions(), before);
    EXPECT_EQ(lines(), linesBefore);
    EXPECT_TRUE(window->isVisible());
}

// Two actions of client 00012, so the grid has the header and two rows.
TEST_P(CommercialActionTest, TheGridSortsAndADoubleClickLoadsTheAction)
{
    store(QStringLiteral("20270110"), QStringLiteral("20270120"), QStringLiteral("janeiro"));
    store(QStringLiteral("20270301"), QStringLiteral("20270302"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("12"));
    FlexGrid& grid = screen->grid();
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.textMatrix(1, 4), QStringLiteral("01/03/2027"));  // latest first
    // Clicking a header sorts by that column's hidden key, descending on the first click, so the
    // latest action stays on top. The second click turns the order ascending.
    emit grid.headerClicked(4);  // descending first, by the hidden key
    EXPECT_EQ(grid.textMatrix(1, 4), QStringLiteral("01/03/2027"));
    emit grid.headerClicked(4);
    EXPECT_EQ(grid.textMatrix(1, 4), QStringLiteral("10/01/2027"));

    // A double-click on a data row loads that row's action into the fields and puts focus on the
    // start.
    emit grid.cellDoubleClicked(1, 2);
    EXPECT_EQ(field(QStringLiteral("txtCodigoEmp"))->text(), QStringLiteral("01"));
    EXPECT_EQ(label(QStringLiteral("lblDescUnidade")), QStringLiteral("Unidade Central"));
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresa"))->text(), QStringLiteral("00012"));
    EXPECT_EQ(digits(QStringLiteral("txtDataIni")), QStringLiteral("10012027"));
    EXPECT_EQ(digits(QStringLiteral("txtDataFim")), QStringLiteral("20012027"));
    EXPECT_EQ(observation()->toPlainText(), QStringLiteral("janeiro"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
    EXPECT_TRUE(focusOn(QStringLiteral("txtDataIni")));

    // Deleting the loaded action removes its observation line too, and the grid drops that row.
    click(QStringLiteral("cmdExcluir"));
    EXPECT_EQ(actions(), QStringList{QStringLiteral("A1|20270301|20270302")});
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(grid.rows(), 2);

    // A grid that cannot take more rows keeps those it has, and says so.
    store(QStringLiteral("20270401"), QStringLiteral("20270402"));
    store(QStringLiteral("20270501"), QStringLiteral("20270502"));
    // 13 columns × 3 rows = 39 cells. With three actions left, the grid needs 4 rows, so it keeps
    // the header and the two latest actions and shows the capacity warning.
    screen->setGridCellCapacity(13 * 3);
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("12"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Informação selecionada excede a capacidade da consulta, não "
                                                       "será mostrada toda a informação")});
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 4), QStringLiteral("01/05/2027"));
    messages.shown.clear();

    // Clearing empties the client, promoter and observation fields and leaves the grid with one
    // blank data row, without any message.
    click(QStringLiteral("cmdLimpar"));
    EXPECT_TRUE(field(QStringLiteral("txtCódigoEmpresaInicial"))->text().isEmpty());
    EXPECT_TRUE(field(QStringLiteral("txtCódigoEmpresa"))->text().isEmpty());
    EXPECT_TRUE(observation()->toPlainText().isEmpty());
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_TRUE(grid.textMatrix(1, 0).isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
}

// F2 in the promoter field opens the company search, whose choice lands in the promoter; F2 in a code
// field lists its codes, and the chosen one is checked as if typed.
TEST_P(CommercialActionTest, F2FillsThePromoterFromTheCompanySearchAndACodeFromItsList)
{
    enterKey();
    QLineEdit* promoter = field(QStringLiteral("txtCódigoEmpresa"));
    promoter->setFocus();
    // The first lambda opens the company search with F2 and the second works inside it. It ticks
    // CheckTipo(4), runs the search and picks the row that holds 00012.
    const bool searched = DriveModal<frmBuscaCFT>([&] { QTest::keyClick(promoter, Qt::Key_F2); },
                                                  [](frmBuscaCFT& search) {
                                                      search.findChild<QCheckBox*>(QStringLiteral("CheckTipo(4)"))->setChecked(true);
                                                      search.Processar();
                                                      ASSERT_EQ(search.grid().textMatrix(2, 1), QStringLiteral("00012"));
                                                      search.ChooseRow(2);
                                                  });
    EXPECT_TRUE(searched);
    // The promoter description fills after the search dialog returns, so the test waits for it.
    // The type becomes R, and the client field keeps 00012.
    EXPECT_TRUE(WaitUntil([&] { return label(QStringLiteral("lblPromotor")) == QStringLiteral("Promotor Doze"); }));
    EXPECT_EQ(field(QStringLiteral("txtTipoEmpresa"))->text(), QStringLiteral("R"));
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QStringLiteral("00012"));

    QLineEdit* action = field(QStringLiteral("txtTipoAção"));
    action->setFocus();
    QStringList listed;
    // The F2 list on the action type shows a title row and every code with its description. The
    // click and double-click on the second data row choose A2, and the third lambda reports the
    // lookup ready once its grid is visible.
    const bool chosen = DriveModal<frmGridAll>(
        [&] { QTest::keyClick(action, Qt::Key_F2); },
        [&](frmGridAll& lookup) {
            FlexGrid& grid = lookup.grid();
            listed << lookup.windowTitle();
            for (int row = 1; row < grid.rows(); ++row)
                listed << grid.textMatrix(row, 0) + QLatin1Char(' ') + grid.textMatrix(row, 1);
            // fixedRows is subtracted because the model index counts only data rows, while grid
            // row 2 counts the header.
            const QPoint at = grid.visualRect(grid.model()->index(2 - grid.fixedRows(), 1)).center();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        },
        [](frmGridAll& lookup) { return lookup.grid().isVisible(); });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Selecione uma Ação Comercial"), QStringLiteral("A1 Campanha de verão"),
                                   QStringLiteral("A2 Degustação")}));
    // The chosen code goes through the same check as a typed one, filling its description without
    // showing any message.
    EXPECT_TRUE(WaitUntil([&] { return label(QStringLiteral("lblDescriçãoGrupo")) == QStringLiteral("Degustação"); }));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
}

// Runs every TEST_P once per engine, and the parameter is what the forced failure test reads to
// pick its trigger syntax.
INSTANTIATE_ON_BOTH_ENGINES(CommercialActionTest);

}  // namespace
