/*
 * Tests the time entry screen frmMovXaApo, opened from the main window over a client, two
 * contracts, four occurrences, two resources and one activity that SetUp seeds. The helpers act
 * like a user: enter focuses a field, retypes it and presses Return, so the screen runs that
 * field's check and moves focus. typeKey and typeRange fill the fields in screen order, entries()
 * pairs each row of the module's own table with its twin in the suite table, and storeForeign
 * writes rows of other origins straight into the suite table. The tests cover ranges and
 * quantities, field checks, a closed contract, overlaps, change and delete, two workstations,
 * browsing and the lookup keys.
 */
#include "ScreenTestBase.h"
#include "core/SqlDialect.h"
#include "occurrences/frmMovXaApo.h"
#include "parts/frmGridAll.h"
#include "support/ModalDialog.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "widgets/FlexGrid.h"
#include "widgets/MaskedEdit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Client C 00001 with contract CTR1 (01/11/2026 to 31/12/2026): its open occurrence 0000000001,
// registered on 01/12/2026, and its concluded 0000000002; contract CTR2, closed on 30/11/2026, with
// the open occurrence 0000000003; CTR1 also has the open occurrence 0000000004. Suite company 01 serves them with the resources ANA (group DEV,
// unit "HORA") and MAQ (group EQP, unit "UN"); activity DEV.
class TimeEntryTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        // Set before the screen opens. entries() formats stored quantities with a dot on its own,
        // while the fields and labels in the tests show a comma.
        Session().DecimalSeparator = QStringLiteral(".");
        auto db = target->connect();
        // Builds one occurrence insert. The conclusion is spliced in unquoted, so a caller passes
        // the text NULL for an open occurrence or a quoted timestamp for a concluded one. The
        // arguments fill %1 with the number, %2 with the conclusion and %3 with the application.
        const auto occurrence = [](const char* number, const char* application, const char* conclusion) {
            return QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                  "TipoOcor, Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, "
                                  "Unidade, MatrCad, MatrConc, CodigoMatricula) VALUES ('C', '00001', '%1', "
                                  "'Servidor parado', 'Joao', 'SUP       ', 'AB', '2026-12-01 08:00:00', "
                                  "'2026-12-03 08:00:00', %2, 'DEMO           ', '%3', '01', '0001    ', 'DEMO', "
                                  "'               ', 'DEMO')")
                .arg(QString::fromLatin1(number), QString::fromLatin1(conclusion), QString::fromLatin1(application));
        };
        db->write(QStringList{
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES "
                           "('C', '00001', 'Cliente Um Ltda', 'UM')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_DATA_INI, AAPLC_DATA_ENC, "
                           "AAPLC_ENCERRADA, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES ('CTR1           ', "
                           "'Contrato de suporte', '20261101', '20261231', 'N', 'C', '00001')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_DATA_INI, AAPLC_DATA_ENC, "
                           "AAPLC_ENCERRADA, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES ('CTR2           ', "
                           "'Contrato antigo', '00000000', '20261130', 'S', 'C', '00001')"),
            occurrence("0000000001", "CTR1           ", "NULL"),
            occurrence("0000000002", "CTR1           ", "'2026-12-05 00:00:00'"),
            occurrence("0000000003", "CTR2           ", "NULL"),
            occurrence("0000000004", "CTR1           ", "NULL"),
            QStringLiteral("INSERT INTO GRUPORECURSO (CODIGOEMP, CODIGO, UNIDMEDIDA) VALUES ('01', 'DEV', 'HORA')"),
            QStringLiteral("INSERT INTO GRUPORECURSO (CODIGOEMP, CODIGO, UNIDMEDIDA) VALUES ('01', 'EQP', 'UN')"),
            QStringLiteral("INSERT INTO CADRECURSOS (CODIGOEMP, RECURSO, DESCRICAO, GRUPO, APONTAMENTO, INATIVO) VALUES "
                           "('01', 'ANA       ', 'Ana Souza', 'DEV', 'S', 'N')"),
            QStringLiteral("INSERT INTO CADRECURSOS (CODIGOEMP, RECURSO, DESCRICAO, GRUPO, APONTAMENTO, INATIVO) VALUES "
                           "('01', 'MAQ       ', 'Maquina', 'EQP', 'S', 'N')"),
            QStringLiteral("INSERT INTO CADATIVIDADE (ATIVIDADE, DESCRICAO, PERCENTUALHE) VALUES ('DEV', "
                           "'Desenvolvimento', 50)")});
        // The menu action is triggered before openScreen. If the cast to frmMovXaApo fails, the
        // assertion ends the test before its body runs.
        window->action(QStringLiteral("mnuMovXaApo"))->trigger();
        screen = qobject_cast<frmMovXaApo*>(window->openScreen(QStringLiteral("frmMovXaApo")));
        ASSERT_TRUE(screen);
        // Activates the main window so that setFocus and QApplication::focusWidget() work on the
        // screen's widgets.
        QApplication::setActiveWindow(window.get());
    }

    template <typename T = QLineEdit>
    static T* field(QWidget* on, const QString& name)
    {
        T* found = on->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    // Defaults to the main screen, and the on argument lets the two-workstation test reach the
    // second screen.
    QPushButton* button(const QString& name, QWidget* on = nullptr) const
    {
        return field<QPushButton>(on ? on : screen, name);
    }
    QString label(const QString& name) const { return field<QLabel>(screen, name)->text(); }

    // Goes into the field as a user does, types the text over what it held and presses Enter.
    void enter(const QString& name, const QString& text, QWidget* on = nullptr)
    {
        QLineEdit* w = field(on ? on : screen, name);
        // An ASSERT inside a void helper only returns from the helper, so the calling test goes on
        // after a missing field.
        ASSERT_TRUE(w);
        w->setFocus(Qt::MouseFocusReason);
        w->clear();
        TypeText(w, text);
        // Return is what makes the screen check the field and move focus, and the tests then read
        // that focus through focusWidget().
        QTest::keyClick(w, Qt::Key_Return);
    }

    // Contract, occurrence, resource, day and start, by the keys.
    void typeKey(const QString& start, const QString& resource = QStringLiteral("ANA"),
                 const QString& date = QStringLiteral("10122026"), QWidget* on = nullptr)
    {
        // The order matters because later checks use earlier values. The day, for example, is
        // compared with the contract's dates and with the occurrence's registration.
        enter(QStringLiteral("txtAplicação"), QStringLiteral("CTR1"), on);
        enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"), on);
        enter(QStringLiteral("txtRecurso"), resource, on);
        enter(QStringLiteral("txtDataIni"), date, on);
        enter(QStringLiteral("txtInicio"), start, on);
    }

    // A whole time range typed, up to the description.
    void typeRange(const QString& start, const QString& end, const QString& description = QStringLiteral("Ajuste"),
                   QWidget* on = nullptr)
    {
        // Uses resource ANA and the same day as typeKey, then the end, the activity and the
        // description.
        typeKey(start, QStringLiteral("ANA"), QStringLiteral("10122026"), on);
        enter(QStringLiteral("txtFim"), end, on);
        enter(QStringLiteral("txtAtividade"), QStringLiteral("DEV"), on);
        enter(QStringLiteral("txtDescrição"), description, on);
    }

    // Returns an empty string when nothing was shown, so a comparison against an expected message
    // fails instead of reading past the list.
    QString lastMessage() const { return messages.shown.isEmpty() ? QString() : messages.shown.last().text; }

    // An entry of another module of the suite for ANA on 10/12/2026.
    void storeForeign(const QString& origin, const QString& start, const QString& end)
    {
        // The date goes through SqlDate, so each engine gets its own literal. entries() reads only
        // origin 'XAT', so rows written here never appear in it.
        auto db = target->connect();
        db->write(QStringLiteral("INSERT INTO APONTAMENTO (CODIGOEMP, APLICACAO, RECURSO, DATAINI, INICIO, FIM, "
                                 "QUANTIDADE, UNIDMEDIDA, ATIVIDADE, DESCRICAO, ORIGEM, MATRICULA) VALUES ('01', "
                                 "'CTR1           ', 'ANA       ', %1, '%2', '%3', 1, 'HORA', 'DEV', 'Outro modulo', "
                                 "'%4', 'OUTRO')")
                      .arg(SqlDate(QStringLiteral("10122026"), target->dbKind()), start, end, origin));
    }

    // Each entry of this module as "start-end quantity unit description", the twin in the suite's
    // table beside it; "=" when the two are equal.
    QStringList entries()
    {
        auto db = target->connect();
        const QString columns = QStringLiteral("RECURSO, DATAINI, INICIO, FIM, QUANTIDADE, UNIDMEDIDA, ATIVIDADE, DESCRICAO");
        // The indexes used below follow this list: 0 RECURSO, 1 DATAINI, 2 INICIO, 3 FIM, 4
        // QUANTIDADE, 5 UNIDMEDIDA, 6 ATIVIDADE, 7 DESCRICAO.
        const ResultSet own = db->read(QStringLiteral("SELECT %1 FROM HORASRECOCOR ORDER BY INICIO").arg(columns));
        // Only this module's twins are read: origin XAT, company 01 and contract CTR1.
        const ResultSet twin = db->read(
            QStringLiteral("SELECT %1 FROM APONTAMENTO WHERE ORIGEM = 'XAT' AND CODIGOEMP = '01' AND APLICACAO = "
                           "'CTR1           ' ORDER BY INICIO")
                .arg(columns));
        QStringList out;
        for (qsizetype i = 0; i < std::max(own.rowCount(), twin.rowCount()); ++i) {
            const auto row = [&](const ResultSet& rows) {
                if (i >= rows.rowCount())
                    return QStringLiteral("<none>");
                // The quantity gets two decimals with a dot, the date keeps only its first 10
                // characters, and the description and resource are trimmed. The end and the unit
                // keep their padding. For example, 09:30 to 11:45 gives "0930-1145 2.25 HORA ...".
                return rows.value(i, 2) + QLatin1Char('-') + rows.value(i, 3) + QLatin1Char(' ') +
                       QString::number(rows.value(i, 4).toDouble(), 'f', 2) + QLatin1Char(' ') + rows.value(i, 5) +
                       QLatin1Char(' ') + rows.value(i, 7).trimmed() + QLatin1Char(' ') + rows.value(i, 0).trimmed() +
                       QLatin1Char(' ') + rows.value(i, 1).left(10) + QLatin1Char(' ') + rows.value(i, 6);
            };
            const QString a = row(own);
            const QString b = row(twin);
            // Equal rows get " =". Otherwise both forms are joined with " | ".
            out << (a == b ? a + QStringLiteral(" =") : a + QStringLiteral(" | ") + b);
        }
        return out;
    }

    frmMovXaApo* screen = nullptr;
};

TEST_P(TimeEntryTest, ATimeRangeIsStoredInHoursTwiceAndListedWithItsDuration)
{
    typeKey(QStringLiteral("0930"));
    // The include button is enabled once the key fields up to the start are complete.
    EXPECT_TRUE(button(QStringLiteral("cmdIncluir"))->isEnabled());
    EXPECT_EQ(label(QStringLiteral("lblDescEmpresa")), QStringLiteral("C-00001 UM"));
    EXPECT_EQ(label(QStringLiteral("lblDescCodigoEmp")), QStringLiteral("01 Matriz Ltda"));
    // 09:30 to 11:45 is 2 h 15, which is 2.25 hours in ANA's group unit, shown here with a comma.
    enter(QStringLiteral("txtFim"), QStringLiteral("1145"));
    EXPECT_EQ(field(screen, QStringLiteral("txtQuantidade"))->text(), QStringLiteral("2,25"));
    EXPECT_EQ(label(QStringLiteral("lblUnidMedida")), QStringLiteral("HORA"));
    enter(QStringLiteral("txtAtividade"), QStringLiteral("DEV"));
    EXPECT_EQ(label(QStringLiteral("lblDescriçãoAtiv")).left(30), QStringLiteral("Desenvolvimento Hora Extra: 50"));
    enter(QStringLiteral("txtDescrição"), QStringLiteral("Ajuste do servidor"));
    // After the description is entered, focus lands on the include button.
    ASSERT_EQ(QApplication::focusWidget(), button(QStringLiteral("cmdIncluir")));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);

    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("0930-1145 2.25 HORA Ajuste do servidor ANA 2026-12-10 DEV =")});
    const FlexGrid& grid = screen->grid();
    // Row 0 is the header, so one stored entry gives 2 rows. Column 4 shows the duration as hh:mm.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("10/12/2026"));
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("09:30"));
    EXPECT_EQ(grid.textMatrix(1, 4), QStringLiteral("02:15"));
    EXPECT_EQ(label(QStringLiteral("lblTotalHoras")), QStringLiteral("2:15"));
    // After a successful include, the include button is disabled again.
    EXPECT_FALSE(button(QStringLiteral("cmdIncluir"))->isEnabled());
}

TEST_P(TimeEntryTest, AQuantityEntryTakesTheUnitOfTheResourceGroupAndTotalsAddUp)
{
    // A blank end makes a quantity entry in the group's unit.
    typeKey(QStringLiteral("1500"), QStringLiteral("MAQ"));
    // An empty end leaves the unit of MAQ's group and sends focus to the quantity.
    enter(QStringLiteral("txtFim"), QString());
    EXPECT_EQ(label(QStringLiteral("lblUnidMedida")), QStringLiteral("UN"));
    ASSERT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtQuantidade")));
    // Zero is refused with a message, and the quantity is typed again.
    enter(QStringLiteral("txtQuantidade"), QStringLiteral("0"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Quantidade inválida. Verifique e corrija"));
    enter(QStringLiteral("txtQuantidade"), QStringLiteral("3"));
    enter(QStringLiteral("txtAtividade"), QStringLiteral("DEV"));
    enter(QStringLiteral("txtDescrição"), QStringLiteral("Horas de maquina"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    // The blank end is stored as blanks, which show after the dash, and the unit UN keeps its
    // padding.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1500-     3.00 UN   Horas de maquina MAQ 2026-12-10 DEV =")});

    // Two ranges of 1 h 40 and 30 min.
    typeRange(QStringLiteral("0800"), QStringLiteral("0940"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    typeRange(QStringLiteral("1400"), QStringLiteral("1430"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    // The only message is the earlier zero-quantity warning, so both ranges were stored.
    EXPECT_EQ(messages.shown.size(), 1) << lastMessage().toStdString();
    EXPECT_EQ(entries().size(), 3);
    // The hours total adds only the ranges, 1:40 + 0:30 = 2:10. The 3 UN entry goes into the
    // separate quantity total instead.
    EXPECT_EQ(label(QStringLiteral("lblTotalHoras")), QStringLiteral("2:10"));
    EXPECT_EQ(label(QStringLiteral("lblTotalQtd")), QStringLiteral("3,00"));
    // Row 1 is the 15:00 quantity entry and row 2 the 14:00 range. A quantity entry shows its
    // amount where a range shows its duration.
    EXPECT_EQ(screen->grid().textMatrix(1, 4), QStringLiteral("3,00"));  // newest first
    EXPECT_EQ(screen->grid().textMatrix(2, 4), QStringLiteral("00:30"));
}

TEST_P(TimeEntryTest, TheChecksRefuseWithTheirMessages)
{
    enter(QStringLiteral("txtAplicação"), QStringLiteral("CTR1"));
    // A concluded occurrence is refused, and focus stays on the occurrence field.
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000002"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Ocorrência encerrada, verifique e corrija."));
    EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtOcorrencia")));

    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    enter(QStringLiteral("txtRecurso"), QStringLiteral("ANA"));
    // Each date fails a different check: before the contract start, after the contract end, before
    // the occurrence's registration, and a day that does not exist. After each one, focus stays on
    // the day field.
    const struct {
        const char* date;
        const char* message;
    } dates[] = {
        {"31102026", "Data de início da aplicação: 01/11/2026. Corrija e tente novamente."},
        {"01012027", "Data de encerramento da aplicação: 31/12/2026. Corrija e tente novamente."},
        {"20112026", "Data de cadastramento da ocorrência: 01/12/2026. Corrija e tente novamente."},
        {"31022026", "Data inválida. Corrija e tente novamente."},
    };
    for (const auto& d : dates) {
        enter(QStringLiteral("txtDataIni"), QString::fromLatin1(d.date));
        EXPECT_EQ(lastMessage(), QString::fromUtf8(d.message));
        EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtDataIni")));
    }
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1000"));
    const struct {
        const char* end;
        const char* message;
    } ends[] = {
        {"1000", "Hora de encerramento deverá ser maior que a inicial. Verifique e corrija."},
        {"2500", "Hora inválida. Corrija e tente novamente."},
    };
    for (const auto& e : ends) {
        enter(QStringLiteral("txtFim"), QString::fromLatin1(e.end));
        EXPECT_EQ(lastMessage(), QString::fromUtf8(e.message));
        EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtFim")));
    }
    // The count is 1 occurrence message + 4 date messages + 2 end messages = 7, and nothing was
    // stored.
    EXPECT_EQ(messages.shown.size(), 7);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_P(TimeEntryTest, AClosedContractNeedsYes)
{
    // answers gives the reply to the next question. With No, the closed contract is not accepted
    // and focus stays on it.
    messages.answers = {MessageAnswer::No};
    enter(QStringLiteral("txtAplicação"), QStringLiteral("CTR2"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Atenção!!! A Aplicação foi encerrada em 30/11/2026. \n\rDeseja prosseguir?"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ATENÇÃO!!!"));
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtAplicação")));

    messages.answers = {MessageAnswer::Yes};
    // With Yes, the contract is accepted and focus moves to the occurrence. This second question
    // brings the count to 2.
    enter(QStringLiteral("txtAplicação"), QStringLiteral("CTR2"));
    EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtOcorrencia")));
    // The open occurrence of the closed contract then passes without another message.
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000003"));
    EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtRecurso")));
    EXPECT_EQ(messages.shown.size(), 2);
}

// This module's entry 10:00-11:00, the other module's ("LOM") 13:00-14:00, one of origin "OUT" 16:00-17:00.
TEST_P(TimeEntryTest, OverlapsRefuseTheStartOrTheEnd)
{
    // Only this module's own entry is stored through the screen. The other two go straight into
    // the suite table.
    typeRange(QStringLiteral("1000"), QStringLiteral("1100"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    storeForeign(QStringLiteral("LOM"), QStringLiteral("1300"), QStringLiteral("1400"));
    storeForeign(QStringLiteral("OUT"), QStringLiteral("1600"), QStringLiteral("1700"));
    ASSERT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();

    // 13:30 falls inside the LOM entry, so the start is refused with the message that names
    // occurrences, and include stays disabled.
    typeKey(QStringLiteral("1330"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Já existe apontamento em Ocorrências para as 13:30. Corrija e tente novamente."));
    EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtInicio")));
    EXPECT_FALSE(button(QStringLiteral("cmdIncluir"))->isEnabled());

    // Another origin lets the start pass; the end inside any entry is still refused.
    messages.shown.clear();
    typeKey(QStringLiteral("1630"));
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_TRUE(button(QStringLiteral("cmdIncluir"))->isEnabled());
    // 16:45 falls inside the OUT entry, and the end is refused with a message that does not name
    // occurrences.
    enter(QStringLiteral("txtFim"), QStringLiteral("1645"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Já existe apontamento para as 16:45. Corrija e tente novamente."));

    // A range enclosing this module's entry is refused at its end.
    typeKey(QStringLiteral("0900"));
    EXPECT_TRUE(button(QStringLiteral("cmdIncluir"))->isEnabled());
    // 09:00 to 12:00 encloses 10:00-11:00 without either end falling inside it, and the end is
    // still refused. Nothing new is stored.
    enter(QStringLiteral("txtFim"), QStringLiteral("1200"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Já existe apontamento para as 12:00. Corrija e tente novamente."));
    EXPECT_EQ(QApplication::focusWidget(), field(screen, QStringLiteral("txtFim")));
    EXPECT_EQ(entries().size(), 1);
}

TEST_P(TimeEntryTest, ChangeAndDeleteKeepTheTwinsEqualAndAFailedChangeWritesNothing)
{
    typeRange(QStringLiteral("1000"), QStringLiteral("1100"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    storeForeign(QStringLiteral("LOM"), QStringLiteral("1300"), QStringLiteral("1400"));

    // The start of a stored entry loads it for a change.
    enter(QStringLiteral("txtAplicação"), QStringLiteral("CTR1"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    FlexGrid& g = screen->grid();
    // Grid row 1 is turned into a model row by subtracting the fixed rows. Column 3 is clicked and
    // then double-clicked.
    const QPoint at = g.visualRect(g.model()->index(1 - g.fixedRows(), 3)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(button(QStringLiteral("cmdAlterar"))->isEnabled());
    // The resource comes back padded with blanks.
    EXPECT_EQ(field(screen, QStringLiteral("txtRecurso"))->text(), QStringLiteral("ANA       "));
    // Moving the end to 11:30 makes the stored quantity 1.50 hours.
    enter(QStringLiteral("txtFim"), QStringLiteral("1130"));
    enter(QStringLiteral("txtAtividade"), QStringLiteral("DEV"));
    enter(QStringLiteral("txtDescrição"), QStringLiteral("Revisado"));
    ASSERT_EQ(QApplication::focusWidget(), button(QStringLiteral("cmdAlterar")));
    QTest::mouseClick(button(QStringLiteral("cmdAlterar")), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1000-1130 1.50 HORA Revisado ANA 2026-12-10 DEV =")});

    // The suite's table refuses the second statement of the next change.
    {
        auto db = target->connect();
        // Each engine needs its own trigger syntax, and PostgreSQL needs the function created
        // first. Both versions raise an error on any update of APONTAMENTO.
        if (GetParam() == TestEngine::Sqlite) {
            db->execute(QStringLiteral("CREATE TRIGGER REFUSE_UPDATE BEFORE UPDATE ON APONTAMENTO BEGIN SELECT "
                                       "RAISE(ABORT, 'refused by the suite'); END"));
        } else {
            db->execute(QStringLiteral("CREATE FUNCTION refuse_apontamento() RETURNS trigger AS $$ BEGIN RAISE "
                                       "EXCEPTION 'refused by the suite'; END $$ LANGUAGE plpgsql"));
            db->execute(QStringLiteral("CREATE TRIGGER REFUSE_UPDATE BEFORE UPDATE ON APONTAMENTO FOR EACH ROW EXECUTE "
                                       "FUNCTION refuse_apontamento()"));
        }
    }
    // Counts the close requests for the main window. The failed change must raise exactly one.
    QSignalSpy ended(screen, &ChildScreen::mainWindowCloseRequested);
    // Typing the stored start loads that entry again for a change.
    enter(QStringLiteral("txtInicio"), QStringLiteral("1000"));
    ASSERT_TRUE(button(QStringLiteral("cmdAlterar"))->isEnabled());
    enter(QStringLiteral("txtDescrição"), QStringLiteral("Nunca gravado"));
    QTest::mouseClick(button(QStringLiteral("cmdAlterar")), Qt::LeftButton);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Error #"))) << lastMessage().toStdString();
    EXPECT_EQ(ended.count(), 1);
    // Neither table changed: the row written before the change attempt is still in both tables,
    // with the twins equal.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1000-1130 1.50 HORA Revisado ANA 2026-12-10 DEV =")});
}

TEST_P(TimeEntryTest, DeleteRemovesOnlyThisModulesTwin)
{
    typeRange(QStringLiteral("1000"), QStringLiteral("1100"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    storeForeign(QStringLiteral("LOM"), QStringLiteral("1300"), QStringLiteral("1400"));
    // Typing the stored start loads the entry and enables delete.
    enter(QStringLiteral("txtInicio"), QStringLiteral("1000"));
    ASSERT_TRUE(button(QStringLiteral("cmdExcluir"))->isEnabled());
    QTest::mouseClick(button(QStringLiteral("cmdExcluir")), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_TRUE(entries().isEmpty());
    // The XAT twin is gone and the LOM row is the only row left in APONTAMENTO.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM APONTAMENTO WHERE ORIGEM = 'LOM'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM APONTAMENTO")), 1);
    // Only the header row remains.
    EXPECT_EQ(screen->grid().rows(), 1);
}

TEST_P(TimeEntryTest, TwoWorkstationsAtTheSameStartTheSecondIsToldAndKeepsWhatItTyped)
{
    auto otherDb = target->connect();
    // The second screen copies the services and swaps in its own connection.
    Services other = services;
    other.database = otherDb.get();
    frmMovXaApo second(other);
    second.load();
    second.show();

    typeRange(QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("Primeira"));
    // Both screens pass every field check, because neither has stored its entry yet.
    typeRange(QStringLiteral("1000"), QStringLiteral("1130"), QStringLiteral("Segunda"), &second);
    ASSERT_TRUE(button(QStringLiteral("cmdIncluir"))->isEnabled());
    ASSERT_TRUE(button(QStringLiteral("cmdIncluir"), &second)->isEnabled());
    ASSERT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();

    QSignalSpy ended(&second, &ChildScreen::mainWindowCloseRequested);
    // The first include is stored. The second include meets that row and gets the overlap message
    // rather than an error: there is no close request and its typed fields stay as they were.
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    QTest::mouseClick(button(QStringLiteral("cmdIncluir"), &second), Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("Já existe apontamento em Ocorrências para as 10:00. Corrija e tente novamente."));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(field(&second, QStringLiteral("txtDescrição"))->text(), QStringLiteral("Segunda"));
    // digits() gives the end without the mask characters.
    EXPECT_EQ(field<MaskedEdit>(&second, QStringLiteral("txtFim"))->digits(), QStringLiteral("1130"));
    EXPECT_TRUE(button(QStringLiteral("cmdLimpar"), &second)->isEnabled());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1000-1100 1.00 HORA Primeira ANA 2026-12-10 DEV =")});

    // The second one moves its entry on and stores it.
    enter(QStringLiteral("txtInicio"), QStringLiteral("1130"), &second);
    // With start 11:30 and end 12:00 there is no clash any more, so the second entry is stored.
    enter(QStringLiteral("txtFim"), QStringLiteral("1200"), &second);
    QTest::mouseClick(button(QStringLiteral("cmdIncluir"), &second), Qt::LeftButton);
    EXPECT_EQ(entries().size(), 2);
}

TEST_P(TimeEntryTest, AStartTakenByAnotherOccurrenceOfTheClientIsAnOverlapNotAnError)
{
    typeRange(QStringLiteral("1000"), QStringLiteral("1100"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    // The same resource and start for the client's other occurrence passes the checks of the fields...
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000004"));
    enter(QStringLiteral("txtRecurso"), QStringLiteral("ANA"));
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1000"));
    enter(QStringLiteral("txtFim"), QStringLiteral("1130"));
    enter(QStringLiteral("txtAtividade"), QStringLiteral("DEV"));
    enter(QStringLiteral("txtDescrição"), QStringLiteral("Outra ocorrencia"));
    ASSERT_TRUE(button(QStringLiteral("cmdIncluir"))->isEnabled());
    ASSERT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // ...and the tables refuse the second entry at that start.
    QSignalSpy ended(screen, &ChildScreen::mainWindowCloseRequested);
    // The second include at the same resource and start gets the overlap message, does not request
    // a close, keeps what was typed, and stores nothing.
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("Já existe apontamento em Ocorrências para as 10:00. Corrija e tente novamente."));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(field(screen, QStringLiteral("txtDescrição"))->text(), QStringLiteral("Outra ocorrencia"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1000-1100 1.00 HORA Ajuste ANA 2026-12-10 DEV =")});
}

TEST_P(TimeEntryTest, NextAndPreviousWalkByContractAndResourceAndWrapRound)
{
    typeRange(QStringLiteral("1000"), QStringLiteral("1100"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    // A MAQ quantity entry is stored after the ANA range, and then the screen is cleared before
    // browsing.
    typeKey(QStringLiteral("1500"), QStringLiteral("MAQ"));
    enter(QStringLiteral("txtFim"), QString());
    enter(QStringLiteral("txtQuantidade"), QStringLiteral("2"));
    enter(QStringLiteral("txtAtividade"), QStringLiteral("DEV"));
    enter(QStringLiteral("txtDescrição"), QStringLiteral("Maquina"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    ASSERT_EQ(entries().size(), 2);
    QTest::mouseClick(button(QStringLiteral("cmdLimpar")), Qt::LeftButton);

    QStringList walk;
    // With two entries, the third Next wraps back to the first one, and Previous from the first
    // wraps to the last.
    for (const char* name : {"cmdPróximo", "cmdPróximo", "cmdPróximo", "cmdAnterior"}) {
        QTest::mouseClick(button(QString::fromUtf8(name)), Qt::LeftButton);
        walk << field(screen, QStringLiteral("txtRecurso"))->text().trimmed() + QLatin1Char(' ') +
                    field(screen, QStringLiteral("txtQuantidade"))->text();
    }
    EXPECT_EQ(walk, (QStringList{QStringLiteral("ANA 1,00"), QStringLiteral("MAQ 2,00"), QStringLiteral("ANA 1,00"),
                                 QStringLiteral("MAQ 2,00")}));
    EXPECT_EQ(field(screen, QStringLiteral("txtAplicação"))->text(), QStringLiteral("CTR1           "));
    // The walk ends on MAQ, so the unit label shows UN. Browsing does not enable the change
    // button.
    EXPECT_EQ(label(QStringLiteral("lblUnidMedida")), QStringLiteral("UN"));
    EXPECT_FALSE(button(QStringLiteral("cmdAlterar"))->isEnabled());
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
}

TEST_P(TimeEntryTest, F3AndF4ListContractsAndF2TheOpenOccurrences)
{
    typeRange(QStringLiteral("1000"), QStringLiteral("1100"));
    QTest::mouseClick(button(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    QTest::mouseClick(button(QStringLiteral("cmdLimpar")), Qt::LeftButton);
    // Focuses the field and presses the key, and DriveModal runs the lookup. The codes are read
    // from row 1 on. A choose above 0 clicks and double-clicks that row to pick it, while 0 only
    // reads. The last callback reports whether the lookup's grid is visible.
    const auto list = [&](const QString& name, Qt::Key key, int choose) {
        QLineEdit* w = field(screen, name);
        w->setFocus(Qt::MouseFocusReason);
        QStringList codes;
        const bool driven = DriveModal<frmGridAll>(
            [&] { QTest::keyClick(w, key); },
            [&](frmGridAll& lookup) {
                for (int row = 1; row < lookup.grid().rows(); ++row)
                    codes << lookup.grid().textMatrix(row, 0).trimmed();
                if (choose > 0) {
                    FlexGrid& g = lookup.grid();
                    const QPoint at = g.visualRect(g.model()->index(choose - g.fixedRows(), 1)).center();
                    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
                }
            },
            [](frmGridAll& lookup) { return lookup.grid().isVisible(); });
        EXPECT_TRUE(driven);
        return codes;
    };
    // F3: open contracts with occurrences; F4: contracts with time entries.
    EXPECT_EQ(list(QStringLiteral("txtAplicação"), Qt::Key_F3, 0), QStringList{QStringLiteral("CTR1")});
    EXPECT_EQ(list(QStringLiteral("txtAplicação"), Qt::Key_F4, 1), QStringList{QStringLiteral("CTR1")});
    // The chosen code is checked as if typed.
    EXPECT_TRUE(WaitUntil([&] { return label(QStringLiteral("lblDescriçãoAplicação")) == QStringLiteral("Contrato de suporte"); }));
    EXPECT_EQ(field(screen, QStringLiteral("txtAplicação"))->text(), QStringLiteral("CTR1           "));
    // The main window is activated again before the next lookup.
    QApplication::setActiveWindow(window.get());
    // F2 lists the open occurrences of CTR1. The concluded one and the one under CTR2 are left
    // out.
    EXPECT_EQ(list(QStringLiteral("txtOcorrencia"), Qt::Key_F2, 0),
              (QStringList{QStringLiteral("0000000001"), QStringLiteral("0000000004")}));
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
}

INSTANTIATE_ON_BOTH_ENGINES(TimeEntryTest);

}  // namespace
