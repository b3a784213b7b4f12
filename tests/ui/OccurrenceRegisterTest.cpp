/*
 * Drives the occurrence-register screen like a user would, through typed keys, button clicks and
 * grid signals, and then checks several things: the labels it fills, the buttons it enables, the
 * messages in messages.shown, and the rows written to CADOCOR, OBSOCOR and the tables under them.
 * SetUp seeds clients, a supplier, a unit, status and type codes and contract CTR1, then opens the
 * screen through its menu action. The helpers find child widgets by object name, type into them,
 * and query the database through target->connect(). Another connection held in an open Transaction
 * gives the screen locked or vanished rows to meet. Each test is a TEST_P, so the suite repeats
 * for every parameter of the instantiation at the end.
 */
#include "ScreenTestBase.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "db/DbError.h"
#include "parts/frmGridAll.h"
#include "occurrences/frmMovXaOcor.h"
#include "widgets/FlexGrid.h"
#include "widgets/MaskedEdit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <thread>

namespace {

// Fifteen spaces, the width of the matricula columns such as MatrConc. An occurrence nobody has
// concluded stores this blank value, where a concluded one stores 'DEMO' padded with eleven
// spaces.
const QString Blank15 = QString(15, u' ');

// Client C 00001 with contract CTR1 (48 response hours for type SUP, none for INC); client C 00002 and
// supplier F 00003 for the walk between companies.
class OccurrenceRegisterTest : public MainWindowTestBase {
protected:
    // Seeds one consistent set of reference data that every test shares. Codes are padded to their
    // column widths: 'CTR1' to 15 characters, 'SUP' and 'INC' to 10, unit '0001' to 8. Client
    // 00001 points at representative R 00009, whose short name NOVE the screen shows. Contract
    // CTR1 has an INFOCONTR row and grants 48 response hours for SUP only. Client 00002 and
    // supplier F 00003 have no occurrences of their own until a test stores some.
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        // When the base fixture has marked the test skipped, nothing is seeded and screen stays
        // null.
        if (IsSkipped())
            return;
        auto db = target->connect();
        db->write(QStringList{
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, "
                           "AEMPR_STATUS, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, "
                           "AEMPR_BAIRRO_DIST, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_CEP, AEMPR_PAIS, AEMPR_DT_CADASTRO, "
                           "AEMPR_DT_ULT_ATUAL, AEMPR_REPR) VALUES ('C', '00001', 'Cliente Um Ltda', 'UM', 'A', 'J', "
                           "'012345678000195', 'Rua das Flores', 12, 'Sala 3', 'Centro', 'Campinas', 'SP', '1310100', "
                           "'Brasil', '20200115', '20261201', '00009')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES "
                           "('R', '00009', 'Representante Nove', 'NOVE')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES "
                           "('C', '00002', 'Cliente Dois')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES "
                           "('F', '00003', 'Fornecedor Tres')"),
            QStringLiteral("INSERT INTO Unidade (CodigoEmp, Codigo, Nome, NomeAbrev) VALUES "
                           "('01', '0001    ', 'Unidade Central', 'CENTRAL')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('INC       ', 'Incidente', 'S')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_ENCERRADA, "
                           "AAPLC_DATA_ENC, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES "
                           "('CTR1           ', 'Contrato de suporte', 'SUPORTE', 'N', '00000000', 'C', '00001')"),
            QStringLiteral("INSERT INTO GRLAAPDT (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_PERMITE_CRB) "
                           "VALUES ('CTR1           ', '01', '0001    ', 'S')"),
            QStringLiteral("INSERT INTO INFOCONTR (Aplicacao, CodigoEmp) VALUES ('CTR1           ', '01')"),
            QStringLiteral("INSERT INTO APLTIPOOCOR (Aplicacao, TipoOcor, HorasResp, Observacao, DataAtual, "
                           "CODIGOMATRICULA) VALUES ('CTR1           ', 'SUP       ', 48, ' ', NULL, 'DEMO')")});
        // The screen is reached through its menu action, the way a user opens it. openScreen then
        // returns it by form name. ASSERT_TRUE in SetUp stops the test before any body runs
        // against a null screen.
        window->action(QStringLiteral("mnuMovXaOcor"))->trigger();
        screen = qobject_cast<frmMovXaOcor*>(window->openScreen(QStringLiteral("frmMovXaOcor")));
        ASSERT_TRUE(screen);
        // Makes the main window the active one. The checks on QApplication::focusWidget and the
        // simulated key clicks both rely on focus inside that window.
        QApplication::setActiveWindow(window.get());
    }

    // An occurrence stored directly, as another workstation would.
    void store(const QString& client, const QString& number, const QString& conclusion = QStringLiteral("NULL"))
    {
        // The company argument is split into type and code, so "C00001" becomes 'C' and '00001'.
        // conclusion is pasted into the SQL unquoted: the default text NULL leaves Conclusao
        // empty, and a date must bring its own quotes, as in '2026-12-05 00:00:00'. Every stored
        // row reads 'Gravada antes', was registered 01/12/2026 08:00 and is due 03/12/2026 08:00.
        auto db = target->connect();
        db->write(QStringLiteral(
                      "INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, Status, "
                      "Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                      "DataAtual, CodigoMatricula) VALUES ('%1', '%2', '%3', 'Gravada antes', 'Joao', 'SUP       ', 'AB', "
                      "'2026-12-01 08:00:00', '2026-12-03 08:00:00', %4, 'DEMO           ', 'CTR1           ', '01', "
                      "'0001    ', 'DEMO           ', '               ', '2026-12-01 00:00:00', 'DEMO           ')")
                      .arg(client.left(1), client.mid(1), number, conclusion));
    }

    // GoogleTest's ASSERT macros only work in functions returning void. A missing widget is
    // therefore recorded with EXPECT_TRUE, and the null pointer goes back to the caller.
    template <typename T = QLineEdit>
    T* field(const QString& name) const
    {
        T* found = screen->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QPushButton* button(const QString& name) const { return field<QPushButton>(name); }
    // Reads a QLabel's text. The name must match a label on the screen.
    QString label(const QString& name) const { return field<QLabel>(name)->text(); }

    // Replaces what the field holds by typing the text, as a user does.
    void type(const QString& name, const QString& text)
    {
        // Clears the field the way a user would: select all, then Backspace. The text is then
        // typed key by key through TypeText, so the screen's key and validation handlers run.
        // Because type returns void, ASSERT_TRUE here ends only this helper when the widget is
        // missing.
        QWidget* w = screen->findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name.toStdString();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Backspace);
        // home(false) moves the cursor to the start without selecting anything.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->home(false);  // a masked field keeps its separators: typing starts at its first position
        TypeText(w, text);
    }

    // Types the text into the field and presses Enter there.
    void enter(const QString& name, const QString& text)
    {
        type(name, text);
        // Enter is sent to the same widget that was typed into. The screen's checks on leaving a
        // field are triggered by this key, and most tests move from field to field with it.
        QTest::keyClick(screen->findChild<QWidget*>(name), Qt::Key_Return);
    }

    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Lists the enabled action buttons in a fixed order. Each button name has its "cmd" prefix cut
    // by mid(3) and the names are joined by spaces, so cmdIncluir alone gives "Incluir". When none
    // is enabled the result is an empty string.
    QString enabledButtons() const
    {
        QStringList on;
        for (const char* name : {"cmdIncluir", "cmdAlterar", "cmdExcluir", "cmdAcompanhamento", "cmdEmail", "cmdResposta"})
            if (button(QString::fromLatin1(name))->isEnabled())
                on << QString::fromLatin1(name).mid(3);
        return on.join(QLatin1Char(' '));
    }

    QString stored(const QString& column, const QString& number, const QString& client = QStringLiteral("C00001"))
    {
        auto db = target->connect();
        const ResultSet rows = db->read(QStringLiteral("SELECT %1 FROM CADOCOR WHERE TipoEmpresa = '%2' AND "
                                                       "CodigoEmpresa = '%3' AND Ocorrencia = '%4'")
                                            .arg(column, client.left(1), client.mid(1), number));
        if (rows.isEmpty())
            return QStringLiteral("<none>");
        return rows.isNull(0, 0) ? QStringLiteral("<null>") : rows.value(0, 0);
    }

    // Returns the observation rows of client code 00001 for the given number, ordered by Linha.
    // Each row is formatted as "line:text", for example "01:nova".
    QStringList observationLines(const QString& number)
    {
        auto db = target->connect();
        const ResultSet rows = db->read(QStringLiteral("SELECT Linha, Observacao FROM OBSOCOR WHERE CodigoEmpresa = "
                                                       "'00001' AND Ocorrencia = '%1' ORDER BY Linha")
                                            .arg(number));
        QStringList lines;
        for (qsizetype i = 0; i < rows.rowCount(); ++i)
            lines << rows.value(i, 0) + QLatin1Char(':') + rows.value(i, 1);
        return lines;
    }

    // The company and a new occurrence filled up to the observations, by the keys.
    void fillNewOccurrence(const QString& occurrenceType = QStringLiteral("SUP"))
    {
        // Typing "1" into the company code is expected to expand it to 00001. An empty occurrence
        // number starts a new occurrence. The fields then follow in the screen's own order, with
        // txtResponsavel last, which leaves the focus in the observations.
        enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
        enter(QStringLiteral("txtOcorrencia"), QString());
        // The quote in "n'ao" is there to show that the screen stores it as a space.
        enter(QStringLiteral("txtDescricao"), QStringLiteral("Impressora n'ao imprime"));
        enter(QStringLiteral("txtCadastro"), QStringLiteral("10122026"));
        enter(QStringLiteral("txtInicio"), QStringLiteral("930"));
        enter(QStringLiteral("txtEmpresa"), QStringLiteral("01"));
        enter(QStringLiteral("txtUnidade"), QStringLiteral("0001"));
        enter(QStringLiteral("txtAplicação"), QStringLiteral("CTR1"));
        enter(QStringLiteral("txtTipo"), occurrenceType);
        enter(QStringLiteral("txtStatus"), QStringLiteral("AB"));
        // Typed without Enter. The Enter on the next field is what moves the focus on.
        type(QStringLiteral("txtRespOcor"), QStringLiteral("Maria"));
        enter(QStringLiteral("txtResponsavel"), QStringLiteral("DEMO"));
    }

    // Set in SetUp from the opened form. It is null only when SetUp skipped or failed.
    frmMovXaOcor* screen = nullptr;
};

TEST_P(OccurrenceRegisterTest, RegistersANewOccurrenceWithItsObservationLines)
{
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    // The typed "1" is padded with zeros to five digits. The company's details come from its
    // SUPAEMPR row: number 12 becomes 00012, CEP 1310100 becomes 01310-100, and the 15-digit CGC
    // 012345678000195 loses its leading zero to become 12.345.678/0001-95.
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QStringLiteral("00001"));
    EXPECT_EQ(label(QStringLiteral("lblEmpresa")), QStringLiteral("Cliente Um Ltda"));
    EXPECT_EQ(label(QStringLiteral("lblEndereco")),
              QStringLiteral("Rua das Flores 00012 Sala 3 Centro Campinas 01310-100 SP Brasil"));
    EXPECT_EQ(label(QStringLiteral("lblCNPJ")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(label(QStringLiteral("lblDescRepresentante")), QStringLiteral("NOVE"));
    EXPECT_EQ(label(QStringLiteral("lblDataCadastro")), QStringLiteral("15/01/2020"));
    EXPECT_EQ(label(QStringLiteral("lblStatus")), QStringLiteral("A"));
    EXPECT_EQ(label(QStringLiteral("lblAcaoComercial")), QStringLiteral("Cliente não possui Ação Comercial Ativa no momento"));
    EXPECT_EQ(label(QStringLiteral("lblTotalOcorrencias")), QStringLiteral("0"));
    // A valid company code moves the focus straight to the occurrence number.
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtOcorrencia")));

    fillNewOccurrence();
    // digits() gives the masked field's digits without separators. The typed "930" is read as
    // 09:30.
    EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtInicio"))->digits(), QStringLiteral("0930"));
    // 48 response hours under the contract, from 10/12 09:30.
    EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtPrevista"))->digits(), QStringLiteral("12122026"));
    // The forecast time is the start time plus 48 hours, so it keeps 09:30.
    EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtFim"))->digits(), QStringLiteral("0930"));
    EXPECT_EQ(QApplication::focusWidget(), field<QTextEdit>(QStringLiteral("txtObservações")));

    const QString observation = QString(50, u'a') + QStringLiteral("\nbb'") + QString(66, u'c');  // 120 characters
    // Pasted: a line break typed would be Enter, which pads the line.
    field<QTextEdit>(QStringLiteral("txtObservações"))->setPlainText(observation);
    // Before saving, a new occurrence offers Incluir and no other action.
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));
    click(QStringLiteral("cmdIncluir"));

    // Ten digits. With no occurrence yet for client 00001, numbering starts at 1.
    const QString number = QStringLiteral("0000000001");
    EXPECT_EQ(field(QStringLiteral("txtOcorrencia"))->text(), number);
    // The quote typed in the description is stored as a space, and the column is padded to 80
    // characters.
    EXPECT_EQ(stored(QStringLiteral("Descricao"), number), QStringLiteral("Impressora n ao imprime").leftJustified(80));
    EXPECT_EQ(stored(QStringLiteral("RespOcor"), number), QStringLiteral("Maria").leftJustified(20));
    EXPECT_EQ(stored(QStringLiteral("Cadastro"), number), QStringLiteral("2026-12-10 09:30:00"));
    EXPECT_EQ(stored(QStringLiteral("Prevista"), number), QStringLiteral("2026-12-12 09:30:00"));
    EXPECT_EQ(stored(QStringLiteral("Conclusao"), number), QStringLiteral("<null>"));
    EXPECT_EQ(stored(QStringLiteral("MatrConc"), number), Blank15);
    EXPECT_EQ(stored(QStringLiteral("MatrCad"), number), QStringLiteral("DEMO           "));
    // DataAtual holds the registration day at midnight, not the time the row was written.
    EXPECT_EQ(stored(QStringLiteral("DataAtual"), number), QStringLiteral("2026-12-10 00:00:00"));
    const QString cleaned = QString(50, u'a') + QStringLiteral(" bb ") + QString(66, u'c');
    EXPECT_EQ(observationLines(number),
              (QStringList{QStringLiteral("01:") + cleaned.mid(0, 55), QStringLiteral("02:") + cleaned.mid(55, 55),
                           QStringLiteral("03:") + cleaned.mid(110)}));
    // Once saved, the new occurrence no longer offers Incluir, and Alterar and Excluir stay off.
    EXPECT_EQ(enabledButtons(), QStringLiteral("Acompanhamento Email Resposta"));
    // One header row plus the single occurrence.
    EXPECT_EQ(screen->grid().rows(), 2);
    EXPECT_EQ(screen->grid().textMatrix(1, 10), QStringLiteral("Suporte").leftJustified(20));
    EXPECT_EQ(screen->grid().textMatrix(1, 13), QStringLiteral("10/12/2026 09:30"));
    // Column 21 holds the date as yyyyMMddhhmm. The display in column 13 cannot sort in date
    // order, but this key can.
    EXPECT_EQ(screen->grid().textMatrix(1, 21), QStringLiteral("202612100930"));
    EXPECT_EQ(label(QStringLiteral("lblTotalPendentes")), QStringLiteral("1"));
    EXPECT_TRUE(button(QStringLiteral("cmdLimpar"))->isEnabled());

    // A typed number is only a search key: the next occurrence takes the highest plus one.
    store(QStringLiteral("C00001"), QStringLiteral("0000000007"));
    // Number 55 does not exist, so the screen returns to a new occurrence. The save below is
    // numbered 0000000008, the highest stored number (7) plus one. Nothing is written under "55"
    // padded to ten characters.
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("55"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));
    fillNewOccurrence(QStringLiteral("INC"));
    click(QStringLiteral("cmdIncluir"));
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000008")).trimmed(),
              QStringLiteral("Impressora n ao imprime"));
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("55        ")), QStringLiteral("<none>"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
}

TEST_P(OccurrenceRegisterTest, ForecastComesFromTheContractHoursOrTwoDays)
{
    // One row per occurrence type, giving the forecast date and time expected after the type is
    // entered.
    struct Case {
        const char* type;
        const char* forecastDate;
        const char* forecastTime;
    };
    // 48 hours under the contract from 10/03 17:30; no row for INC: two days, the time typed kept.
    for (const Case& c : {Case{"SUP", "12032026", "1730"}, Case{"INC", "12032026", "0815"}}) {
        // Each pass starts by reloading the company, and cmdLimpar at the end clears the screen
        // for the next pass.
        enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
        enter(QStringLiteral("txtOcorrencia"), QString());
        // A two-digit year is widened to four: 100326 reads as 10/03/2026.
        enter(QStringLiteral("txtCadastro"), QStringLiteral("100326"));
        EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtCadastro"))->digits(), QStringLiteral("10032026"));
        enter(QStringLiteral("txtInicio"), QStringLiteral("1730"));
        // The forecast typed here is replaced once the type is entered. For SUP it becomes 10/03
        // 17:30 plus 48 hours, which is 12/03 17:30. For INC, with no row in APLTIPOOCOR, it
        // becomes two days after the registration, with 08:15 kept.
        enter(QStringLiteral("txtPrevista"), QStringLiteral("01012027"));
        enter(QStringLiteral("txtFim"), QStringLiteral("0815"));
        enter(QStringLiteral("txtEmpresa"), QStringLiteral("01"));
        enter(QStringLiteral("txtUnidade"), QStringLiteral("0001"));
        enter(QStringLiteral("txtAplicação"), QStringLiteral("CTR1"));
        enter(QStringLiteral("txtTipo"), QString::fromLatin1(c.type));
        EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtPrevista"))->digits(), QString::fromLatin1(c.forecastDate)) << c.type;
        EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtFim"))->digits(), QString::fromLatin1(c.forecastTime)) << c.type;
        click(QStringLiteral("cmdLimpar"));
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(OccurrenceRegisterTest, FieldChecksRefuseWithTheirMessages)
{
    // A case with a null message expects no message, and the field then holds rewritten. A masked
    // field is read by its digits.
    struct Case {
        const char* field;
        const char* text;
        const char* message;  // nullptr: accepted
        const char* rewritten;
    };
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QString());
    // The cases run in order on one screen. A rejected entry leaves its field in focus, and each
    // accepted one stays in place for the fields after it. 2400 is refused as an hour, while 1275
    // passes here, with its minutes carried only when saved. 31022026 is refused because February
    // has no 31st.
    const Case cases[] = {
        {"txtInicio", "930", nullptr, "0930"},
        {"txtInicio", "2400", "Hora inválida. Corrija e tente novamente.", nullptr},
        {"txtInicio", "1275", nullptr, "1275"},
        {"txtCadastro", "31022026", "Data Inválida. Verifique e corrija.", nullptr},
        {"txtEmpresa", "", "Código de Empresa inválido. Corrija e tente novamente.", nullptr},
        {"txtEmpresa", "77", "Empresa não cadastrada, verifique e corrija", nullptr},
        {"txtEmpresa", "01", nullptr, "01"},
        {"txtUnidade", "", "Unidade inválida. Não pode estar em branco", nullptr},
        {"txtUnidade", "9", "Unidade não cadastrada. Verifique e corrija", nullptr},
        {"txtAplicação", "", "Aplicação inválida, não pode ser brancos", nullptr},
        {"txtAplicação", "NONE", "Aplicação não cadastrada ou sem permissão. Verifique e corrija", nullptr},
        {"txtTipo", "X'", "Tipo de Ocorrência não cadastrada. Verifique e corrija", nullptr},
        {"txtStatus", "", "Código de status inválido. Não pode estar em branco.", nullptr},
        {"txtStatus", "ZZ", "Código do Status não cadastrado. Verifique e corrija", nullptr},
        {"txtResponsavel", "NOBODY", "Matrícula não cadastrada ou inativa. Verifique e corrija", nullptr},
        {"txtConclusao", "", nullptr, ""},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        const QString name = QString::fromUtf8(c.field);
        enter(name, QString::fromUtf8(c.text));
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1) << c.field << " " << c.text;
            EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
            // After each refusal the warning leaves the focus on the refused field.
            EXPECT_EQ(QApplication::focusWidget(), screen->findChild<QWidget*>(name)) << c.field;
        } else {
            EXPECT_TRUE(messages.shown.isEmpty()) << c.field << " " << c.text;
            auto* edit = field(name);
            // MaskedEdit is cast with static_cast only after qobject_cast has confirmed the type.
            const QString value = qobject_cast<MaskedEdit*>(edit) ? static_cast<MaskedEdit*>(edit)->digits() : edit->text();
            EXPECT_EQ(value, QString::fromUtf8(c.rewritten)) << c.field;
        }
    }

    // A forecast before the registration.
    messages.shown.clear();
    enter(QStringLiteral("txtCadastro"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1000"));
    enter(QStringLiteral("txtPrevista"), QStringLiteral("10122026"));
    // 10/12 09:59 comes one minute before the registration at 10:00. The screen refuses it and
    // sends the focus back to the forecast date rather than the time.
    enter(QStringLiteral("txtFim"), QStringLiteral("0959"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Previsão de retorno menor que o cadastramento. Verifique e corrija."));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtPrevista")));
}

TEST_P(OccurrenceRegisterTest, MinutesPastFiftyNineCarryIntoTheHourWhenSaved)
{
    fillNewOccurrence(QStringLiteral("INC"));
    // 12:75 is accepted when typed. Seventy-five minutes carry into the hour on saving, so the
    // stored time is 13:15.
    enter(QStringLiteral("txtInicio"), QStringLiteral("1275"));
    click(QStringLiteral("cmdIncluir"));
    EXPECT_EQ(stored(QStringLiteral("Cadastro"), QStringLiteral("0000000001")), QStringLiteral("2026-12-10 13:15:00"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(OccurrenceRegisterTest, ChangesAndConcludesAnOccurrenceWhichThenLoadsReadOnly)
{
    // Stores occurrence 1 with one old observation line. Loading it fills the screen from both
    // tables, and txtFim shows 08:00 from the stored forecast.
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    {
        auto db = target->connect();
        db->write(QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                                 "('C', '00001', '0000000001', '01', 'linha antiga')"));
    }
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("00001"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    EXPECT_EQ(field(QStringLiteral("txtDescricao"))->text(), QStringLiteral("Gravada antes"));
    EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtObservações"))->toPlainText(), QStringLiteral("linha antiga"));
    EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtFim"))->digits(), QStringLiteral("0800"));
    EXPECT_EQ(label(QStringLiteral("lblTxtAplicação")), QStringLiteral("Contrato de suporte"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Acompanhamento Email Resposta"));

    type(QStringLiteral("txtDescricao"), QStringLiteral("Mudou"));
    // A conclusion date makes the save record DEMO, padded to 15, as the one who concluded it. The
    // new observations replace the old line: only "01:nova" remains.
    type(QStringLiteral("txtConclusao"), QStringLiteral("09122026"));
    type(QStringLiteral("txtObservações"), QStringLiteral("nova"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000001")).trimmed(), QStringLiteral("Mudou"));
    EXPECT_EQ(stored(QStringLiteral("Conclusao"), QStringLiteral("0000000001")), QStringLiteral("2026-12-09 00:00:00"));
    EXPECT_EQ(stored(QStringLiteral("MatrConc"), QStringLiteral("0000000001")), QStringLiteral("DEMO           "));
    // The forecast of an existing occurrence is saved as typed.
    EXPECT_EQ(stored(QStringLiteral("Prevista"), QStringLiteral("0000000001")), QStringLiteral("2026-12-03 08:00:00"));
    EXPECT_EQ(observationLines(QStringLiteral("0000000001")), QStringList{QStringLiteral("01:nova")});
    // Once concluded, no action button stays on, and the concluded counter rises to 1.
    EXPECT_EQ(enabledButtons(), QString());
    EXPECT_EQ(label(QStringLiteral("lblTotalConcluidas")), QStringLiteral("1"));

    // Reloading a concluded occurrence warns once and leaves only Acompanhamento enabled.
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Ocorrência já foi concluida, não pode sofrer alterações."));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Acompanhamento"));
}

TEST_P(OccurrenceRegisterTest, DeleteRefusalsAndADeleteWithItsChildren)
{
    // Four occurrences, one per delete rule. Number 1 has only history and observation rows and
    // can go. Number 2 is concluded, 3 has hour entries in HORASRECOCOR, and 4 has a reply in
    // RESPOCOR.
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    store(QStringLiteral("C00001"), QStringLiteral("0000000002"), QStringLiteral("'2026-12-05 00:00:00'"));
    store(QStringLiteral("C00001"), QStringLiteral("0000000003"));
    store(QStringLiteral("C00001"), QStringLiteral("0000000004"));
    {
        auto db = target->connect();
        db->write(QStringList{
            QStringLiteral("INSERT INTO HORASRECOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, RECURSO, DATAINI, INICIO, "
                           "FIM, QUANTIDADE, UNIDMEDIDA, ATIVIDADE, DESCRICAO, DATAATUAL, MATRICULA) VALUES ('C', '00001', "
                           "'0000000003', 'REC1', '2026-12-02 00:00:00', '0800', '0900', 1, 'HORA', 'A01', 'x', NULL, 'DEMO')"),
            QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                           "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, DATAATUAL, CODIGOMATRICULA) VALUES ('C', '00001', "
                           "'0000000004', '2026-12-02 00:00:00', '0800', 'DEMO', NULL, 'r', ' ', 'N', NULL, 'DEMO')"),
            QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES ('C', "
                           "'00001', '0000000001', '2026-12-02 00:00:00', '0800', 'AB', 'DEMO', 'c', 'a', 0, 'h', ' ', "
                           "'N', NULL)"),
            QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                           "('C', '00001', '0000000001', '01', 'obs')")});
    }
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));

    struct Case {
        const char* number;
        const char* message;
    };
    const Case refusals[] = {
        {"0000000003", "Atenção!!! Existem apontantamentos cadastrados. Não permite exclusão. "},
        {"0000000004", "Ocorrência não pode ser excluida, há respostas associadas."},
    };
    // messages.shown is cleared after loading each number, so only messages raised by the delete
    // remain. The last message is the refusal checked here. The row still exists afterwards and
    // Limpar stays usable.
    for (const Case& c : refusals) {
        enter(QStringLiteral("txtOcorrencia"), QString::fromLatin1(c.number));
        messages.shown.clear();
        click(QStringLiteral("cmdExcluir"));
        ASSERT_FALSE(messages.shown.isEmpty()) << c.number;
        EXPECT_EQ(messages.shown.last().text, QString::fromUtf8(c.message));
        EXPECT_NE(stored(QStringLiteral("Ocorrencia"), QString::fromLatin1(c.number)), QStringLiteral("<none>"));
        EXPECT_TRUE(button(QStringLiteral("cmdLimpar"))->isEnabled());
    }

    // A concluded occurrence offers no Excluir at all; its refusal is the screen's own guard.
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000002"));
    EXPECT_FALSE(button(QStringLiteral("cmdExcluir"))->isEnabled());

    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    messages.shown.clear();
    // The delete asks nothing and raises no message. It removes the occurrence together with its
    // HISTOCOR and OBSOCOR rows, leaving 2, 3 and 4 as the company's three occurrences.
    click(QStringLiteral("cmdExcluir"));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("Ocorrencia"), QStringLiteral("0000000001")), QStringLiteral("<none>"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR WHERE OCORRENCIA = '0000000001'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR WHERE OCORRENCIA = '0000000001'")), 0);
    EXPECT_EQ(label(QStringLiteral("lblTotalOcorrencias")), QStringLiteral("3"));
    EXPECT_EQ(enabledButtons(), QString());
}

TEST_P(OccurrenceRegisterTest, TheHighestNumberCannotBeExceeded)
{
    // The next number would be 10000000000, which has eleven digits. The screen refuses to start a
    // new occurrence and keeps the focus on the number.
    store(QStringLiteral("C00001"), QStringLiteral("9999999999"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QString());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral(" Numeração automática atingiu o maximo permitido."));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtOcorrencia")));
}

TEST_P(OccurrenceRegisterTest, AnteriorAndProximoWalkTheCompaniesAndWrapRound)
{
    // C00002 gets no occurrence, so the walk from C00001 goes straight to F00003, skipping the
    // client with nothing to show. F00003's numbers 1 and 5 are not consecutive, so it can be
    // checked which one each direction lands on.
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    store(QStringLiteral("C00001"), QStringLiteral("0000000002"));
    store(QStringLiteral("F00003"), QStringLiteral("0000000001"));
    store(QStringLiteral("F00003"), QStringLiteral("0000000005"));

    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    // Moving forward lands on the next company's lowest number, here 0000000001 of F00003, and
    // loads it for editing.
    click(QStringLiteral("cmdPróximo"));
    EXPECT_EQ(field(QStringLiteral("txtTipoEmpresaInicial"))->text() + field(QStringLiteral("txtCódigoEmpresaInicial"))->text(),
              QStringLiteral("F00003"));
    EXPECT_EQ(field(QStringLiteral("txtOcorrencia"))->text(), QStringLiteral("0000000001"));
    EXPECT_EQ(label(QStringLiteral("lblEmpresa")), QStringLiteral("Fornecedor Tres"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Acompanhamento Email Resposta"));

    click(QStringLiteral("cmdPróximo"));  // past the last company: back to the first
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QStringLiteral("00001"));
    EXPECT_EQ(field(QStringLiteral("txtOcorrencia"))->text(), QStringLiteral("0000000001"));

    click(QStringLiteral("cmdAnterior"));  // before the first company: the last one, its highest number
    EXPECT_EQ(field(QStringLiteral("txtTipoEmpresaInicial"))->text(), QStringLiteral("F"));
    EXPECT_EQ(field(QStringLiteral("txtOcorrencia"))->text(), QStringLiteral("0000000005"));
    // The header row plus F00003's two occurrences.
    EXPECT_EQ(screen->grid().rows(), 3);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(OccurrenceRegisterTest, ANumberTakenByAnotherWorkstationWhileSavingTakesTheNextOne)
{
    fillNewOccurrence();
    // Another workstation inserts occurrence 1 of the same company and commits while this one saves.
    auto other = target->connect();
    // The other connection's insert of number 1 stays uncommitted. The screen's save therefore has
    // to wait on it before it can see that the number is taken.
    auto holding = std::make_unique<Transaction>(*other);
    other->execute(QStringLiteral(
        "INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, Status, Cadastro, "
        "Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, DataAtual, "
        "CodigoMatricula) VALUES ('C', '00001', '0000000001', 'Da outra estacao', ' ', 'SUP       ', 'AB', NULL, NULL, "
        "NULL, 'X', 'CTR1', '01', '0001', 'OUTRO', ' ', NULL, 'OUTRO')"));
    // committer and holding are captured by reference. join() comes before any check, so the
    // commit has finished before the rows are read.
    std::thread committer([&] {
        // The case itself, so a fixed time: the commit comes halfway through this workstation's wait
        // for the lock, which nothing outside the save can see begin.
        std::this_thread::sleep_for(TestLockWait / 2);
        holding->commit();
    });
    // This call blocks while the save waits for the lock. When the commit arrives mid-wait, the
    // save moves on to number 2, with no message and the window still open.
    click(QStringLiteral("cmdIncluir"));
    committer.join();

    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000001")).trimmed(), QStringLiteral("Da outra estacao"));
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000002")).trimmed(),
              QStringLiteral("Impressora n ao imprime"));
    EXPECT_EQ(field(QStringLiteral("txtOcorrencia"))->text(), QStringLiteral("0000000002"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_P(OccurrenceRegisterTest, ALockedOccurrenceIsReportedAndNothingIsLost)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    type(QStringLiteral("txtDescricao"), QStringLiteral("Minha mudanca"));

    auto other = target->connect();
    Transaction holding(*other);
    // The open transaction now holds a lock on occurrence 1 until commit.
    other->execute(QStringLiteral("UPDATE CADOCOR SET RespOcor = 'Outro' WHERE Ocorrencia = '0000000001'"));
    click(QStringLiteral("cmdAlterar"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
    // The refused save keeps what the user typed in the fields, and Limpar and Fim stay usable.
    EXPECT_EQ(field(QStringLiteral("txtDescricao"))->text(), QStringLiteral("Minha mudanca"));
    EXPECT_TRUE(button(QStringLiteral("cmdLimpar"))->isEnabled());
    EXPECT_TRUE(button(QStringLiteral("cmdFim"))->isEnabled());
    // The warning box closing re-activates the main window, whose connection row is locked too: the
    // program goes on with what the user typed.
    other->execute(QStringLiteral("UPDATE InfoConex SET Conexao = Conexao"));
    window->Activate();
    EXPECT_EQ(messages.shown.size(), 1);
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    holding.commit();
    // The refused save wrote nothing, so after the other commit the stored description is still
    // the old one.
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000001")).trimmed(), QStringLiteral("Gravada antes"));
    EXPECT_TRUE(window->isVisible());

    // Once the other workstation is done, the same changes are saved by a second click.
    ASSERT_TRUE(button(QStringLiteral("cmdAlterar"))->isEnabled());
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000001")).trimmed(), QStringLiteral("Minha mudanca"));
    // The retry succeeds without adding a message, leaving only the first lock warning.
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_P(OccurrenceRegisterTest, ApplicationCheckFollowsTheContractClosingAndPermissions)
{
    {
        auto db = target->connect();
        QStringList rows;
        // One contract per rule. The codes are padded to 15, so "OLD" becomes "OLD" followed by 12
        // spaces. closedOn is yyyyMMdd, with 00000000 for no date. receivables is written to
        // AAPDT_PERMITE_CRB. None of these contracts has an INFOCONTR row.
        const struct {
            const char* code;
            const char* closed;
            const char* closedOn;
            const char* client;
            const char* receivables;
        } contracts[] = {{"OLD", "S", "20230115", "00001", "S"}, {"LATERNO", "S", "20270101", "00001", "N"},
                         {"LATERYES", "S", "20270101", "00001", "S"}, {"NODATE", "S", "00000000", "00001", "S"},
                         {"OTHER", "N", "00000000", "00002", "S"}};
        for (const auto& c : contracts) {
            const QString code = QString::fromLatin1(c.code).leftJustified(15);
            rows << QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ENCERRADA, AAPLC_DATA_ENC, "
                                   "AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES ('%1', 'Contrato %1', '%2', '%3', 'C', '%4')")
                        .arg(code, QString::fromLatin1(c.closed), QString::fromLatin1(c.closedOn), QString::fromLatin1(c.client))
                 << QStringLiteral("INSERT INTO GRLAAPDT (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_PERMITE_CRB) "
                                   "VALUES ('%1', '01', '0001    ', '%2')")
                        .arg(code, QString::fromLatin1(c.receivables));
        }
        db->write(rows);
    }
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QString());
    enter(QStringLiteral("txtEmpresa"), QStringLiteral("01"));
    enter(QStringLiteral("txtUnidade"), QStringLiteral("0001"));

    const struct {
        const char* code;
        QStringList messages;
        // passes tells whether the focus moves on to txtTipo. A contract can raise messages and
        // still pass.
        bool passes;
    } cases[] = {
        {"OLD",
         {QStringLiteral("Aplicação não possui informações de Contrato/Projeto."),
          QStringLiteral("Aplicação já encerrada para a data da ocorrencia, data de encerramento 15/01/2023. Verifique e "
                         "corrija")},
         false},
        {"LATERNO",
         {QStringLiteral("Aplicação não possui informações de Contrato/Projeto."),
          QStringLiteral("Empresa/Unidade/Aplicação não cadastrada ou sem permissão. Verifique e corrija.")},
         false},
        {"LATERYES", {QStringLiteral("Aplicação não possui informações de Contrato/Projeto.")}, true},
        {"NODATE",
         {QStringLiteral("Aplicação não possui informações de Contrato/Projeto."),
          QStringLiteral("Aplicação já encerrada, mas sem data de encerramento. Verifique e corrija")},
         false},
        {"OTHER",
         {QStringLiteral("Aplicação não possui informações de Contrato/Projeto."),
          QStringLiteral("Aplicação informada não é da Empresa.")},
         true},
    };
    // Every code raises the missing-INFOCONTR message first, since only CTR1 has that row. OLD
    // closed on 15/01/2023 and is refused for that date. LATERNO closes in 2027, but with
    // AAPDT_PERMITE_CRB set to 'N' it is refused as not permitted. NODATE is closed with no date.
    // OTHER belongs to client 00002 and only draws a warning.
    for (const auto& c : cases) {
        messages.shown.clear();
        enter(QStringLiteral("txtAplicação"), QString::fromLatin1(c.code));
        QStringList shown;
        for (const auto& m : messages.shown)
            shown << m.text;
        EXPECT_EQ(shown, c.messages) << c.code;
        QWidget* next = c.passes ? static_cast<QWidget*>(field(QStringLiteral("txtTipo"))) : field(QStringLiteral("txtAplicação"));
        EXPECT_EQ(QApplication::focusWidget(), next) << c.code;
    }
}

TEST_P(OccurrenceRegisterTest, TheGridSortsByItsColumnsAndADoubleClickLoadsTheRow)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    store(QStringLiteral("C00001"), QStringLiteral("0000000002"));
    {
        auto db = target->connect();
        // Occurrence 2 gets the earlier registration, 30/11 17:00 against 01/12 08:00. Number
        // order and date order therefore disagree, and that shows which key a sort used.
        db->write(QStringLiteral("UPDATE CADOCOR SET Cadastro = '2026-11-30 17:00:00', Descricao = 'Segunda' WHERE "
                                 "Ocorrencia = '0000000002'"));
    }
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    FlexGrid& grid = screen->grid();
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_TRUE(grid.isVisible());

    // The header signals are emitted directly, standing in for a click on the header.
    emit grid.headerClicked(0);  // text, first descending
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("0000000002"));
    emit grid.headerClicked(13);  // by the hidden date key; the shared toggle flipped: descending
    EXPECT_EQ(grid.textMatrix(1, 13), QStringLiteral("01/12/2026 08:00"));
    emit grid.headerClicked(13);
    EXPECT_EQ(grid.textMatrix(1, 13), QStringLiteral("30/11/2026 17:00"));

    // After the ascending date sort, row 1 is occurrence 2. Double-clicking any cell of it loads
    // that occurrence and puts the focus on the description.
    emit grid.cellDoubleClicked(1, 3);
    EXPECT_EQ(field(QStringLiteral("txtOcorrencia"))->text(), QStringLiteral("0000000002"));
    EXPECT_EQ(field(QStringLiteral("txtDescricao"))->text(), QStringLiteral("Segunda"));
    EXPECT_EQ(field<MaskedEdit>(QStringLiteral("txtInicio"))->digits(), QStringLiteral("1700"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Acompanhamento Email Resposta"));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtDescricao")));
}

TEST_P(OccurrenceRegisterTest, EnterInTheObservationsStartsTheNext55CharacterLine)
{
    fillNewOccurrence();
    auto* observations = field<QTextEdit>(QStringLiteral("txtObservações"));
    ASSERT_EQ(QApplication::focusWidget(), observations);
    QTest::keyClicks(observations, QStringLiteral("primeira"));
    QTest::keyClick(observations, Qt::Key_Return);
    QTest::keyClicks(observations, QStringLiteral("x"));
    const QString text = observations->toPlainText();
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_EQ(text.size(), 57);
    EXPECT_EQ(text.mid(55, 1), QStringLiteral("x"));
    click(QStringLiteral("cmdIncluir"));
    const QStringList lines = observationLines(QStringLiteral("0000000001"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("01:") + QStringLiteral("primeira").leftJustified(55));
    EXPECT_EQ(lines[1], QStringLiteral("02:x "));
}

// Such characters once reached the SQLite driver as "='", which ended the statement's quoted text early.
TEST_P(OccurrenceRegisterTest, CharactersBeyondTheBasicPlaneChangeOnlyTheirOwnOccurrence)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    store(QStringLiteral("C00001"), QStringLiteral("0000000002"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    type(QStringLiteral("txtDescricao"), QStringLiteral("🐧 --"));
    // A pair at the end of the first 55-character line.
    type(QStringLiteral("txtObservações"), QString(54, QLatin1Char('a')) + QStringLiteral("🐧b😀"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    // The text with "--" lands only in occurrence 1, and occurrence 2 keeps its description.
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000001")).trimmed(), QStringLiteral("🐧 --"));
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000002")).trimmed(), QStringLiteral("Gravada antes"));
    EXPECT_EQ(observationLines(QStringLiteral("0000000001")),
              (QStringList{QStringLiteral("01:") + QString(54, QLatin1Char('a')) + QStringLiteral("🐧"),
                           QStringLiteral("02:b😀")}));
    EXPECT_TRUE(window->isVisible());
}

// 99 lines of 55 characters are stored: the field takes no more, so nothing is dropped without a word.
TEST_P(OccurrenceRegisterTest, TheObservationsTakeNoMoreThanIsStored)
{
    fillNewOccurrence();
    auto* observations = field<QTextEdit>(QStringLiteral("txtObservações"));
    // 6000 pasted characters are cut to 99 times 55, which is 5445. A key typed after that is
    // refused, and the save writes exactly 99 lines, numbered 01 to 99.
    observations->insertPlainText(QString(6000, QLatin1Char('x')));
    EXPECT_EQ(observations->toPlainText().size(), 99 * 55);
    QTest::keyClicks(observations, QStringLiteral("y"));
    EXPECT_FALSE(observations->toPlainText().contains(QLatin1Char('y')));
    click(QStringLiteral("cmdIncluir"));
    const QStringList lines = observationLines(QStringLiteral("0000000001"));
    ASSERT_EQ(lines.size(), 99);
    EXPECT_EQ(lines.last(), QStringLiteral("99:") + QString(55, QLatin1Char('x')));
}

TEST_P(OccurrenceRegisterTest, ADeleteRefusedByALockGivesTheCompanyCodeTheFocusAndTheNavigationBack)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    field(QStringLiteral("txtDescricao"))->setFocus();
    auto other = target->connect();
    Transaction holding(*other);
    other->execute(QStringLiteral("UPDATE CADOCOR SET RespOcor = 'Outro' WHERE Ocorrencia = '0000000001'"));
    // The delete meets the other transaction's lock and reports it with the same message as a
    // locked save.
    click(QStringLiteral("cmdExcluir"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
    // The focus is checked by polling with WaitUntil rather than once, straight after the message.
    EXPECT_TRUE(WaitUntil([&] { return field(QStringLiteral("txtCódigoEmpresaInicial"))->hasFocus(); }));
    for (const char* name : {"cmdLimpar", "cmdFim", "cmdAnterior", "cmdPróximo"})
        EXPECT_TRUE(button(QString::fromUtf8(name))->isEnabled()) << name;
    holding.commit();
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000001")), QStringLiteral("Gravada antes"));
}

TEST_P(OccurrenceRegisterTest, AWalkThatFindsNoCompanyAtAllResetsTheCounters)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    ASSERT_EQ(label(QStringLiteral("lblTotalPendentes")), QStringLiteral("1"));
    // With CADOCOR emptied, the walk finds no company at all. Every counter goes back to 0, none
    // keeps a red background, and no message is raised.
    target->connect()->execute(QStringLiteral("DELETE FROM CADOCOR"));
    click(QStringLiteral("cmdPróximo"));
    for (const char* counter : {"lblTotalOcorrencias", "lblTotalPendentes", "lblTotalEmAtraso", "lblTotalConcluidas"}) {
        EXPECT_EQ(label(QString::fromUtf8(counter)), QStringLiteral("0")) << counter;
        EXPECT_NE(field<QLabel>(QString::fromUtf8(counter))->palette().color(QPalette::Window), QColor(Qt::red)) << counter;
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

// 31/12 23:99 is stored as 01/01 00:39: the date checks look at the stored day.
TEST_P(OccurrenceRegisterTest, DateChecksLookAtTheMomentAsStored)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    // One hour entry on 31/12/2026. A registration moment after that day is refused once it is
    // saved.
    target->connect()->write(QStringLiteral(
        "INSERT INTO HORASRECOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, RECURSO, DATAINI, INICIO, FIM, QUANTIDADE, "
        "UNIDMEDIDA, ATIVIDADE, DESCRICAO, MATRICULA) VALUES ('C', '00001', '0000000001', 'REC01', "
        "'2026-12-31 00:00:00', '0800', '0900', 1, 'HORA', 'DES', 'Analise', 'DEMO')"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    messages.shown.clear();  // the loaded occurrence's time entries keep its application: said on loading
    type(QStringLiteral("txtCadastro"), QStringLiteral("31122026"));
    // 23:99 carries to 24:39, which is 01/01/2027 00:39. That day is after the entry on 31/12, so
    // the save is refused and the stored registration stays at 01/12 08:00.
    type(QStringLiteral("txtInicio"), QStringLiteral("2399"));
    type(QStringLiteral("txtPrevista"), QStringLiteral("02012027"));
    click(QStringLiteral("cmdAlterar"));
    ASSERT_EQ(messages.shown.size(), 1) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Existem apontamentos na ocorrência para data inferior a informada. Verifique e corrija."));
    EXPECT_EQ(stored(QStringLiteral("Cadastro"), QStringLiteral("0000000001")), QStringLiteral("2026-12-01 08:00:00"));

    // The same day at 23:59 is the day of the entry itself: accepted.
    messages.shown.clear();
    type(QStringLiteral("txtInicio"), QStringLiteral("2359"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("Cadastro"), QStringLiteral("0000000001")), QStringLiteral("2026-12-31 23:59:00"));
}

TEST_P(OccurrenceRegisterTest, ChangesToAnOccurrenceDeletedMeanwhileAreKeptAndCanBeRegisteredAgain)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    type(QStringLiteral("txtDescricao"), QStringLiteral("Minha mudanca"));
    type(QStringLiteral("txtObservações"), QStringLiteral("anotado"));
    // The row vanishes after loading, so the change meets no occurrence to update.
    target->connect()->execute(QStringLiteral("DELETE FROM CADOCOR"));

    click(QStringLiteral("cmdAlterar"));
    ASSERT_EQ(messages.shown.size(), 1);
    // The screen keeps the typed fields and goes back to offering Incluir. No observation row is
    // written.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Ocorrência não encontrada"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(field(QStringLiteral("txtDescricao"))->text(), QStringLiteral("Minha mudanca"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 0);

    // The table is empty, so registering again numbers the occurrence 0000000001 and saves the
    // kept description and observations.
    click(QStringLiteral("cmdIncluir"));
    EXPECT_EQ(stored(QStringLiteral("Descricao"), QStringLiteral("0000000001")).trimmed(), QStringLiteral("Minha mudanca"));
    EXPECT_EQ(observationLines(QStringLiteral("0000000001")), QStringList{QStringLiteral("01:anotado")});
}

TEST_P(OccurrenceRegisterTest, F2ListsTheCompanyOccurrencesAndTheChoiceIsLoaded)
{
    store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
    store(QStringLiteral("C00002"), QStringLiteral("0000000009"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    QLineEdit* number = field(QStringLiteral("txtOcorrencia"));
    number->setFocus();

    QStringList listed;
    // Queued before the F2 key click, so it runs inside the modal list's own event loop. It waits
    // for the frmGridAll dialog and records its title and column-0 rows: only client 00001's
    // number appears, since C00002's 0000000009 is left out. It then clicks and double-clicks the
    // first data row. If the dialog never shows, it closes whatever modal is open so the test can
    // go on.
    QTimer::singleShot(0, [&] {
        frmGridAll* dialog = nullptr;
        if (!WaitUntil([&] {
                dialog = qobject_cast<frmGridAll*>(QApplication::activeModalWidget());
                return dialog && dialog->grid().isVisible();
            })) {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        FlexGrid& grid = dialog->grid();
        listed << dialog->windowTitle();
        for (int row = 1; row < grid.rows(); ++row)
            listed << grid.textMatrix(row, 0);
        // Grid row 1 counts the fixed header row. Subtracting fixedRows() turns it into the
        // model's row index for visualRect.
        const QPoint at = grid.visualRect(grid.model()->index(1 - grid.fixedRows(), 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    // This blocks until the dialog closes. The loaded fields and buttons are then polled, since
    // they are checked with WaitUntil.
    QTest::keyClick(number, Qt::Key_F2);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Selecione uma Ocorrência"), QStringLiteral("0000000001")}));
    EXPECT_TRUE(WaitUntil([&] { return field(QStringLiteral("txtDescricao"))->text() == QStringLiteral("Gravada antes"); }));
    EXPECT_TRUE(WaitUntil([&] { return button(QStringLiteral("cmdAlterar"))->isEnabled(); }));
}

// Every TEST_P above runs once for each parameter this instantiation supplies.
INSTANTIATE_ON_BOTH_ENGINES(OccurrenceRegisterTest);

}  // namespace
