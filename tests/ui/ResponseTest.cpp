/*
 * Drives the screen for responses to an occurrence through its fields and buttons, checking what
 * it shows, what it stores in RESPOCOR and what it refuses. Each test stores its rows through the
 * fixture's helpers and opens the screen either from the register (cmdResposta, frmMovXaRes) or
 * from the menu (mnuMovXaMRes, frmMovXaMRes). It then enters values field by field, since each
 * entry is checked as it is left and decides where the focus goes. Messages the screen shows
 * collect in messages.shown, so a test clears it before any step whose silence it checks.
 */
#include "EntryScreenTestBase.h"
#include "support/WaitUntil.h"

namespace {

// Adds two helpers over the fixture's database access: reading one column of the response stored
// at a given time, and storing a response directly, without the screen.
class ResponseTest : public EntryScreenTestBase {
protected:
    // `time` goes into the SQL as text and is compared with HORA as the four-digit string, e.g.
    // '0930', the time the screen opens on in these tests.
    QString responseColumn(const QString& column, const QString& time = QStringLiteral("0930"))
    {
        return stored(QStringLiteral("SELECT %1 FROM RESPOCOR WHERE HORA = '%2'").arg(column, time));
    }

    // `key` holds the first three values of the row, already quoted and comma separated, e.g.
    // "'C', '00001', '0000000001'"; the response is registered 2026-12-05, dated 2026-12-06, not
    // concluded, by DEMO, with the text 'Resposta gravada'.
    void storeResponse(const QString& key, const QString& time)
    {
        execute(QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                               "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, DATAATUAL, CODIGOMATRICULA) VALUES (%1, "
                               "'2026-12-05 00:00:00', '%2', 'DEMO', '2026-12-06 00:00:00', 'Resposta gravada', ' ', 'N', "
                               "'2026-12-05 00:00:00', 'DEMO')")
                    .arg(key, time));
    }
};

TEST_P(ResponseTest, TheRegistersButtonAddsAResponseAndDeletingTheLastOneLetsTheOccurrenceBeDeleted)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdResposta"), QStringLiteral("frmMovXaRes")));
    // While the response screen is open the register is disabled; it comes back only once cmdFim
    // has closed the screen.
    EXPECT_FALSE(register_->isEnabled());
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Respostas de Ocorrência no Cliente - DEMO () - ")));
    // Opened on the server's date and time.
    EXPECT_EQ(digits(QStringLiteral("txtDataIni")), QStringLiteral("10122026"));
    EXPECT_EQ(digits(QStringLiteral("txtInicio")), QStringLiteral("0930"));
    // No moment has been entered yet, so no button is offered.
    EXPECT_EQ(enabledButtons(), QString());

    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("0930"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));  // Email only for a stored response
    enter(QStringLiteral("txtResponsavel"), QString());
    EXPECT_EQ(lastMessage(), QStringLiteral("Matrícula inválida "));
    enter(QStringLiteral("txtResponsavel"), QStringLiteral("NINGUEM"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Matrícula não cadastrada ou inativada. Verifique e corrija"));
    enter(QStringLiteral("txtResponsavel"), QStringLiteral("DEMO"));
    EXPECT_EQ(QApplication::focusWidget(), field<MaskedEdit>(QStringLiteral("txtDataResp")));
    enter(QStringLiteral("txtDataResp"), QString());
    EXPECT_EQ(lastMessage(), QStringLiteral("Data em branco, deverá ser informada."));
    enter(QStringLiteral("txtDataResp"), QStringLiteral("30112026"));  // before the response's date
    EXPECT_EQ(lastMessage(), QStringLiteral("Data fora do período. Corrija e tente novamente."));
    // Cleared so the check below sees only what the accepted date shows.
    messages.shown.clear();
    enter(QStringLiteral("txtDataResp"), QStringLiteral("15012027"));  // next month is accepted
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), field<QTextEdit>(QStringLiteral("txtHistorico")));
    type(QStringLiteral("txtHistorico"), QStringLiteral("Trocado o cartucho"));
    click(QStringLiteral("cmdIncluir"));
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // Stored values are padded with blanks to their column's width: 5000 for the text, 15 for the
    // registration.
    EXPECT_EQ(responseColumn(QStringLiteral("RESPOSTA")), QStringLiteral("Trocado o cartucho").leftJustified(5000));
    EXPECT_EQ(responseColumn(QStringLiteral("DATARESP")), QStringLiteral("2027-01-15 00:00:00"));
    EXPECT_EQ(responseColumn(QStringLiteral("MATRICULA")), QStringLiteral("DEMO").leftJustified(15));
    EXPECT_EQ(responseColumn(QStringLiteral("CODIGOMATRICULA")), QStringLiteral("DEMO").leftJustified(15));
    // Grid columns 0 to 4: date, time, text, registration padded as stored, response date.
    EXPECT_EQ(gridRows({0, 1, 2, 3, 4}),
              QStringList{QStringLiteral("10/12/2026|09:30|Trocado o cartucho|DEMO           |15/01/2027")});
    // After including, no button is offered until a moment is entered again.
    EXPECT_EQ(enabledButtons(), QString());

    // The same moment opens the response: Email is offered for it.
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("0930"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Email"));
    EXPECT_EQ(digits(QStringLiteral("txtDataResp")), QStringLiteral("15012027"));
    // Deleting removes the only response, leaving RESPOCOR empty.
    click(QStringLiteral("cmdExcluir"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")), 0);
    click(QStringLiteral("cmdFim"));
    // The screen closes later, so the register is polled until it is enabled again.
    ASSERT_TRUE(WaitUntil([&] { return register_->isEnabled(); }));

    // Without responses the register deletes the occurrence.
    enterIn(register_, QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    // The register's delete goes through only because no response is left for the occurrence.
    QTest::mouseClick(register_->findChild<QPushButton*>(QStringLiteral("cmdExcluir")), Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE CodigoEmpresa = '00001' AND Ocorrencia = "
                                    "'0000000001'")), 0);
}

TEST_P(ResponseTest, TheResponseDateLiesBetweenTheRegistrationAndToday)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdResposta"), QStringLiteral("frmMovXaRes")));
    // One day after the server's date and one day before the period both are refused and keep the
    // focus in the field.
    for (const QString& date : {QStringLiteral("11122026"), QStringLiteral("30112026")}) {
        messages.shown.clear();
        enter(QStringLiteral("txtDataIni"), date);
        EXPECT_EQ(lastMessage(), QStringLiteral("Data fora do período. Corrija e tente novamente.")) << date.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), field<MaskedEdit>(QStringLiteral("txtDataIni")));
    }
    // A day that does not exist gets its own message, not the out-of-period one.
    enter(QStringLiteral("txtDataIni"), QStringLiteral("31022026"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Data inválida. Corrija e tente novamente."));
    messages.shown.clear();
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    // The server's date itself is accepted and moves the focus on to the time.
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), field<MaskedEdit>(QStringLiteral("txtInicio")));
}

TEST_P(ResponseTest, ALockOnSaveWarnsAndLosesNothing)
{
    storeResponse(QStringLiteral("'C', '00001', '0000000001'"), QStringLiteral("0930"));
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdResposta"), QStringLiteral("frmMovXaRes")));
    // A double click on the stored response's row loads it: its date 05/12/2026 and the buttons
    // for a stored response.
    emit screen->grid().cellDoubleClicked(1, 2);
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Email"));
    EXPECT_EQ(digits(QStringLiteral("txtDataIni")), QStringLiteral("05122026"));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtResponsavel")));
    type(QStringLiteral("txtHistorico"), QStringLiteral("Minha resposta"));
    {
        // A second connection updates the row inside an open transaction, holding the row against
        // the screen's save until the block ends.
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE RESPOCOR SET CONCLUIDO = 'S'"));
        click(QStringLiteral("cmdAlterar"));
        EXPECT_EQ(lastMessage(), QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
        // The refused save keeps what the user typed and the same buttons, so the click can simply
        // be repeated.
        EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtHistorico"))->toPlainText(), QStringLiteral("Minha resposta"));
        EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Email"));
    }
    // Once the other connection is gone the stored text is still the old one, and the repeated
    // click saves the new one.
    EXPECT_EQ(responseColumn(QStringLiteral("RESPOSTA")).trimmed(), QStringLiteral("Resposta gravada"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(responseColumn(QStringLiteral("RESPOSTA")).trimmed(), QStringLiteral("Minha resposta"));
    // Only the lock's warning was shown over the whole test.
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_P(ResponseTest, TheMenuVariantRefusesAConcludedOccurrenceAndWalksRoundBothWays)
{
    // Occurrence 9 of company 2 is stored with a date as its third value; the screen refuses it as
    // concluded.
    store(QStringLiteral("C00002"), QStringLiteral("0000000009"), QStringLiteral("'2026-12-08 00:00:00'"));
    // Responses exist for occurrence 2 of company 1 and occurrence 1 of company 2; the walk below
    // moves between these two.
    storeResponse(QStringLiteral("'C', '00001', '0000000002'"), QStringLiteral("0930"));
    storeResponse(QStringLiteral("'C', '00002', '0000000001'"), QStringLiteral("1000"));
    ASSERT_TRUE(openFromMenu(QStringLiteral("mnuMovXaMRes"), QStringLiteral("frmMovXaMRes")));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("2"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000009"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Ocorrência encerrada, verifique e corrija."));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtOcorrencia")));

    // Company/occurrence/time on the screen, e.g. 00001/0000000002/0930.
    const auto at = [&] {
        return text(QStringLiteral("txtCódigoEmpresaInicial")) + QLatin1Char('/') + text(QStringLiteral("txtOcorrencia")) +
               QLatin1Char('/') + digits(QStringLiteral("txtInicio"));
    };
    click(QStringLiteral("cmdPróximo"));  // nothing after C 00002: round to the first occurrence with responses
    EXPECT_EQ(at(), QStringLiteral("00001/0000000002/0930"));
    EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtHistorico"))->toPlainText(), QStringLiteral("Resposta gravada"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Email"));
    // Forward from company 1 reaches company 2, and Anterior returns the same way.
    click(QStringLiteral("cmdPróximo"));
    EXPECT_EQ(at(), QStringLiteral("00002/0000000001/1000"));
    click(QStringLiteral("cmdAnterior"));
    EXPECT_EQ(at(), QStringLiteral("00001/0000000002/0930"));
    click(QStringLiteral("cmdAnterior"));  // before the first: round to the last
    EXPECT_EQ(at(), QStringLiteral("00002/0000000001/1000"));
    // The label names the occurrence the walk arrived at, not the concluded one typed before.
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblOcorrencia"))->text(), QStringLiteral("Ocorrencia 00002/0000000001"));

    // A response added to the occurrence the walk arrived at.
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("0800"));
    enter(QStringLiteral("txtResponsavel"), QStringLiteral("DEMO"));
    enter(QStringLiteral("txtDataResp"), QStringLiteral("10122026"));
    type(QStringLiteral("txtHistorico"), QStringLiteral("Pelo menu"));
    click(QStringLiteral("cmdIncluir"));
    // The new response is stored under company 00002, the occurrence left shown by the walk.
    EXPECT_EQ(stored(QStringLiteral("SELECT CODIGOEMPRESA FROM RESPOCOR WHERE HORA = '0800'")), QStringLiteral("00002"));
    EXPECT_EQ(screen->grid().rows(), 3);
}

// A step onto an occurrence that cannot take responses leaves nothing of an occurrence to work on.
TEST_P(ResponseTest, AStepOntoAConcludedOccurrenceLeavesNothingShown)
{
    // Here concluded occurrence 9 belongs to company 1 and has a response, so the walk steps onto
    // it between occurrence 2 and company 2's occurrence 1.
    store(QStringLiteral("C00001"), QStringLiteral("0000000009"), QStringLiteral("'2026-12-08 00:00:00'"));
    storeResponse(QStringLiteral("'C', '00001', '0000000002'"), QStringLiteral("0930"));
    storeResponse(QStringLiteral("'C', '00001', '0000000009'"), QStringLiteral("1000"));
    storeResponse(QStringLiteral("'C', '00002', '0000000001'"), QStringLiteral("1100"));
    ASSERT_TRUE(openFromMenu(QStringLiteral("mnuMovXaMRes"), QStringLiteral("frmMovXaMRes")));
    // After a step onto occurrence 9 its number stays in the field, while label, text, grid and
    // buttons are all emptied; `step` names the button in a failure.
    const auto nothingShown = [&](const char* step) {
        EXPECT_EQ(lastMessage(), QStringLiteral("Ocorrência encerrada, verifique e corrija.")) << step;
        EXPECT_EQ(text(QStringLiteral("txtOcorrencia")), QStringLiteral("0000000009")) << step;
        EXPECT_EQ(field<QLabel>(QStringLiteral("lblOcorrencia"))->text(), QString()) << step;
        EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtHistorico"))->toPlainText(), QString()) << step;
        EXPECT_EQ(gridRows({0}), QStringList{QString()}) << step;
        EXPECT_EQ(enabledButtons(), QString()) << step;
    };
    click(QStringLiteral("cmdPróximo"));
    ASSERT_EQ(text(QStringLiteral("txtOcorrencia")), QStringLiteral("0000000002"));
    ASSERT_EQ(field<QLabel>(QStringLiteral("lblOcorrencia"))->text(), QStringLiteral("Ocorrencia 00001/0000000002"));
    click(QStringLiteral("cmdPróximo"));
    nothingShown("Próximo");
    // Nor can a response be started for it.
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("0800"));
    // A moment that would otherwise offer Incluir leaves it disabled for a concluded occurrence.
    EXPECT_FALSE(button(QStringLiteral("cmdIncluir"))->isEnabled());

    click(QStringLiteral("cmdPróximo"));
    ASSERT_EQ(field<QLabel>(QStringLiteral("lblOcorrencia"))->text(), QStringLiteral("Ocorrencia 00002/0000000001"));
    // Cleared so the check after Anterior needs the message shown again by that step.
    messages.shown.clear();
    click(QStringLiteral("cmdAnterior"));
    nothingShown("Anterior");
}

// Runs every test of the suite once for each database engine.
INSTANTIATE_ON_BOTH_ENGINES(ResponseTest);

}  // namespace
