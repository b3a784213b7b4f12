/*
 * Exercises the follow-up entry screen frmMovXaAco, opened from the register's cmdAcompanhamento
 * button, and the menu variant frmMovXaMAco through real key presses and clicks. Tests fill fields
 * with the base's enter and type helpers, press buttons, and then check the HISTOCOR and
 * PARAMIMPINT rows read back with stored and count. They also check the grid, the enabled buttons,
 * the focus and the shown messages. The base's dialogs and desktop members answer file dialogs and
 * record the files handed to the desktop. A second connection holding a transaction provides the
 * lock case. Each test runs on both engines.
 */
#include "EntryScreenTestBase.h"
#include "parts/frmGridAll.h"
#include "support/WaitUntil.h"

#include <QTimer>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class FollowUpTest : public EntryScreenTestBase {
protected:
    // Rows are picked by HORA alone, so each test keeps at most one entry at the time it reads.
    // '1430' is the time most tests use.
    QString historyColumn(const QString& column, const QString& time = QStringLiteral("1430"))
    {
        return stored(QStringLiteral("SELECT %1 FROM HISTOCOR WHERE HORA = '%2'").arg(column, time));
    }

    // A follow-up entry filled by the keys, up to the history text.
    void fillEntry(const QString& date, const QString& time)
    {
        enter(QStringLiteral("txtDataIni"), date);
        enter(QStringLiteral("txtInicio"), time);
        enter(QStringLiteral("txtStatus"), QStringLiteral("CT"));
        enter(QStringLiteral("txtContato"), QStringLiteral("Maria d'Ajuda"));
        enter(QStringLiteral("txtAssunto"), QStringLiteral("Impressora"));
        type(QStringLiteral("txtHistorico"), QStringLiteral("Ligou e disse que n'ao imprime"));
    }

    // A file whose full path has exactly the given number of characters.
    QString fileWithPathLength(const QTemporaryDir& dir, int length)
    {
        // The 4 covers ".txt". With a folder of 7 characters and length 80, the name gets 69 'a's,
        // giving 7 + 69 + 4 = 80. The folder path must be shorter than length - 4.
        const QString folder = dir.path() + QLatin1Char('/');
        const QString path = folder + QString(length - folder.size() - 4, u'a') + QStringLiteral(".txt");
        // The file is created empty and closed when this scope ends; the attachment check only
        // needs it to exist.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
};

TEST_P(FollowUpTest, TheRegistersButtonAddsChangesAndDeletesAnEntryOfItsOccurrence)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    // The register stays disabled while the follow-up screen is open; it is enabled again only
    // after cmdFim.
    EXPECT_FALSE(register_->isEnabled());
    // The window is placed at a fourteenth of the free screen height on both axes. A 1080-pixel
    // screen and a 660-pixel window give (30, 30).
    const int offset = (desktop.screen.height() - screen->parentWidget()->height()) / 14;
    EXPECT_EQ(screen->parentWidget()->pos(), QPoint(offset, offset));
    EXPECT_EQ(text(QStringLiteral("txtCódigoEmpresaInicial")), QStringLiteral("00001"));
    EXPECT_FALSE(field(QStringLiteral("txtOcorrencia"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("txtOcorrencia")), QStringLiteral("0000000001"));
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblEmpresa"))->text(), QStringLiteral("Cliente Um Ltda"));
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblOcorrencia"))->text(), QStringLiteral("Ocorrencia 00001/0000000001"));
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Acompanhamento de Ocorrências no Cliente - DEMO () - ")));
    // No button is enabled until an entry's key and fields are filled.
    EXPECT_EQ(enabledButtons(), QString());

    // A six-digit date with a two-digit year is accepted: "101226" becomes 10/12/2026.
    fillEntry(QStringLiteral("101226"), QStringLiteral("1430"));
    EXPECT_EQ(digits(QStringLiteral("txtDataIni")), QStringLiteral("10122026"));
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblNomeStatus"))->text(), QStringLiteral("Contato feito"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));
    click(QStringLiteral("cmdIncluir"));
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // The apostrophe is stored as a space, and the text is padded to the column's 55 characters.
    // The history text is padded to 5000.
    EXPECT_EQ(historyColumn(QStringLiteral("CONTATO")), QStringLiteral("Maria d Ajuda").leftJustified(55));
    EXPECT_EQ(historyColumn(QStringLiteral("HISTORICO")),
              QStringLiteral("Ligou e disse que n ao imprime").leftJustified(5000));
    EXPECT_EQ(historyColumn(QStringLiteral("CONCLUIDO")), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(historyColumn(QStringLiteral("VALOR")).toDouble(), 0.0);
    // DATAATUAL keeps the entered day at midnight, not the entry's time.
    EXPECT_EQ(historyColumn(QStringLiteral("DATAATUAL")), QStringLiteral("2026-12-10 00:00:00"));
    EXPECT_EQ(gridRows({0, 1, 2, 3, 5, 6}),
              QStringList{QStringLiteral("10/12/2026|14:30|CT|Contato feito|Maria d Ajuda|Impressora")});
    EXPECT_EQ(enabledButtons(), QString());
    // After a save the screen is ready for the next entry, with focus back on the date.
    EXPECT_EQ(QApplication::focusWidget(), field<MaskedEdit>(QStringLiteral("txtDataIni")));

    // The same date and time open that entry again: one entry per moment.
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    // The history is cleared before the time is entered, so finding the saved text again proves
    // the existing entry was loaded.
    type(QStringLiteral("txtHistorico"), QString());
    enter(QStringLiteral("txtInicio"), QStringLiteral("1430"));
    EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtHistorico"))->toPlainText(),
              QStringLiteral("Ligou e disse que n ao imprime"));
    EXPECT_EQ(text(QStringLiteral("txtContato")), QStringLiteral("Maria d Ajuda"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
    // With an existing entry loaded, focus skips the key fields and lands on the status.
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtStatus")));

    enter(QStringLiteral("txtStatus"), QStringLiteral("RE"));
    field<QCheckBox>(QStringLiteral("chkConcluido"))->click();
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(historyColumn(QStringLiteral("STATUS")), QStringLiteral("RE"));
    EXPECT_EQ(historyColumn(QStringLiteral("CONCLUIDO")), QStringLiteral("S"));
    // A concluded follow-up step leaves the occurrence open.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE CONCLUSAO IS NULL")), 3);

    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1430"));
    click(QStringLiteral("cmdExcluir"));
    // The delete removes the only entry, leaving HISTOCOR empty.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();

    click(QStringLiteral("cmdFim"));
    // The register is enabled again only some time after the screen closes, so the test waits for
    // it.
    EXPECT_TRUE(WaitUntil([&] { return register_->isEnabled(); }));
    // Once closed, the screen is no longer open in the main window.
    EXPECT_FALSE(window->openScreen(QStringLiteral("frmMovXaAco")));
}

TEST_P(FollowUpTest, DateTimeAndStatusChecksRefuseWithTheirMessages)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    struct Case {
        QString date;
        QString message;
    };
    // 32/12 is not a date. 11/12/2026 is refused as future, while 10/12/2026 is accepted in the
    // other tests. 30/11/2026 falls before the occurrence's registration day.
    for (const Case& c : {Case{QStringLiteral("32122026"), QStringLiteral("Data inválida. Corrija e tente novamente.")},
                          Case{QStringLiteral("11122026"), QStringLiteral("Data futura. Corrija e tente novamente.")},
                          Case{QStringLiteral("30112026"), QStringLiteral("Data inferior a data de cadastro da ocorrência. "
                                                                          "Corrija e tente novamente.")}}) {
        messages.shown.clear();
        enter(QStringLiteral("txtDataIni"), c.date);
        ASSERT_EQ(messages.shown.size(), 1) << c.date.toStdString();
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        // After each date refusal, focus stays on the date so it can be corrected at once.
        EXPECT_EQ(QApplication::focusWidget(), field<MaskedEdit>(QStringLiteral("txtDataIni")));
    }
    messages.shown.clear();
    enter(QStringLiteral("txtDataIni"), QStringLiteral("01122026"));  // the registration day itself
    EXPECT_TRUE(messages.shown.isEmpty());
    // "2400" is refused, so valid hours run from 00:00 to 23:59.
    enter(QStringLiteral("txtInicio"), QStringLiteral("2400"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Hora inválida. Corrija e tente novamente."));
    enter(QStringLiteral("txtInicio"), QStringLiteral("930"));
    // A three-digit time is padded with a leading zero.
    EXPECT_EQ(digits(QStringLiteral("txtInicio")), QStringLiteral("0930"));
    enter(QStringLiteral("txtStatus"), QString());
    EXPECT_EQ(lastMessage(), QStringLiteral("Status inválido, não pode ser brancos."));
    enter(QStringLiteral("txtStatus"), QStringLiteral("ZZ"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Status inválido, verifique e corrija."));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtStatus")));
    // None of these refusals saved an entry.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
}

TEST_P(FollowUpTest, AttachmentsAreChosenCheckedAndTheirFolderKeptForTheUser)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An 80-character path is accepted and an 81-character one is refused, so 80 is the limit.
    // DOCUMENTO is padded to 80 in the apostrophe test.
    const QString fits = fileWithPathLength(dir, 80);
    const QString tooLong = fileWithPathLength(dir, 81);
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    fillEntry(QStringLiteral("10122026"), QStringLiteral("1430"));

    // Enter in the attachment opens the file dialog; the chosen path lands in the field.
    dialogs.answers << tooLong;
    // Pressing Enter in the attachment field takes the queued answer from dialogs.answers as the
    // chosen file.
    QLineEdit* attachment = field(QStringLiteral("txtArqLog"));
    attachment->setFocus();
    QTest::keyClick(attachment, Qt::Key_Return);
    EXPECT_EQ(attachment->text(), tooLong);
    // After a file is chosen, focus moves straight to Incluir.
    EXPECT_EQ(QApplication::focusWidget(), button(QStringLiteral("cmdIncluir")));
    click(QStringLiteral("cmdIncluir"));
    // The length is checked on save, not when the file is chosen, and focus returns to the field
    // to correct it.
    EXPECT_EQ(lastMessage(), QStringLiteral("Tamanho do caminho do anexo excede o permitido. Verifique e corrija"));
    EXPECT_EQ(QApplication::focusWidget(), attachment);

    type(QStringLiteral("txtArqLog"), dir.path() + QStringLiteral("/nao-existe.txt"));
    click(QStringLiteral("cmdIncluir"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Anexo inválido. Verifique e corrija"));
    // Neither refused save wrote an entry.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
    // The refused saves kept what was typed.
    EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtHistorico"))->toPlainText(),
              QStringLiteral("Ligou e disse que n ao imprime"));

    // A path typed with "\" as separators still names the file.
    QString backslashed = fits;
    // The path keeps its length, and the file exists under its '/' form; the saved DOCUMENTO below
    // uses '/' again.
    type(QStringLiteral("txtArqLog"), backslashed.replace(QLatin1Char('/'), QLatin1Char('\\')));
    messages.shown.clear();
    click(QStringLiteral("cmdIncluir"));
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(historyColumn(QStringLiteral("DOCUMENTO")), fits);
    // The chosen file's folder is saved as the user's attachment folder, under OPCAO 'XATACOOCOR'.
    EXPECT_EQ(stored(QStringLiteral("SELECT LOCALANEXO FROM PARAMIMPINT WHERE OPCAO = 'XATACOOCOR'")).trimmed(),
              dir.path());

    // The next dialog starts in that folder, also after the screen was opened again.
    click(QStringLiteral("cmdFim"));
    // The screen is closed and opened again, so the folder must come from the database, not from
    // the closed screen.
    ASSERT_TRUE(WaitUntil([&] { return register_->isEnabled(); }));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    // A double click on the field opens the file dialog just as Enter does. askedFolders records
    // the folder the dialog started in.
    QTest::mouseDClick(field(QStringLiteral("txtArqLog")), Qt::LeftButton);
    ASSERT_FALSE(dialogs.askedFolders.isEmpty());
    EXPECT_EQ(dialogs.askedFolders.last(), dir.path());
    EXPECT_EQ(text(QStringLiteral("txtArqLog")), QString());  // cancelled: nothing changes

    // A double click on the Anexo cell hands the file to the desktop; one that cannot be opened says so.
    FlexGrid& grid = screen->grid();
    // Column 11 of the grid holds the attachment path; grid row 1 is the first entry.
    ASSERT_EQ(grid.textMatrix(1, 11), fits);
    emit grid.cellDoubleClicked(1, 11);
    EXPECT_EQ(desktop.opened, QStringList{fits});
    // With canStart false the desktop refuses the file. The screen reports it but stays open and
    // usable.
    desktop.canStart = false;
    messages.shown.clear();
    emit grid.cellDoubleClicked(1, 11);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Erro na Instalação do Aplicativo")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(button(QStringLiteral("cmdLimpar"))->isEnabled());
}

TEST_P(FollowUpTest, TheGridSortsByItsHiddenKeysAndADoubleClickLoadsTheRow)
{
    // The three entries are inserted out of date order. The second has status 'ZZ', which has no
    // description, and a NULL DATAATUAL.
    execute(QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES "
                           "('C', '00001', '0000000001', '2026-12-02 00:00:00', '0800', 'CT', 'DEMO', 'Ana', 'Primeiro', "
                           "1234.5, 'Texto um', ' ', 'N', '2026-12-02 00:00:00')"));
    execute(QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES "
                           "('C', '00001', '0000000001', '2026-12-09 00:00:00', '1700', 'ZZ', 'DEMO', 'Bia', 'Status "
                           "apagado', 0, 'Texto dois', ' ', 'N', NULL)"));
    execute(QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES "
                           "('C', '00001', '0000000001', '2026-12-03 00:00:00', '0900', 'RE', 'DEMO', 'Caio', 'Segundo', "
                           "0, 'Texto tres', ' ', 'S', '2026-12-03 00:00:00')"));
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    FlexGrid& grid = screen->grid();
    // Newest first; an entry whose status is no longer described is not listed.
    EXPECT_EQ(gridRows({0, 1, 5, 4, 12, 13}),
              (QStringList{QStringLiteral("03/12/2026|09:00|Caio|0,00|20261203|0900"),
                           QStringLiteral("02/12/2026|08:00|Ana|1.234,50|20261202|0800")}));
    // The checked columns are date, time, contact, value and hidden keys 12 and 13. The value
    // 1234.5 shows as "1.234,50", and the keys are yyyyMMdd and hhmm.
    EXPECT_EQ(grid.fixedCols(), 2);
    EXPECT_EQ(grid.colWidth(4), 0);
    // Columns 12 to 15 have zero width, which hides them: they hold the keys for sorting, not text
    // for the user.
    for (int col = 12; col < 16; ++col)
        EXPECT_EQ(grid.colWidth(col), 0) << col;
    EXPECT_GT(grid.colWidth(7), grid.colWidth(5));

    // Sorting the date column by its yyyyMMdd key keeps 03/12 after 02/12 even across months,
    // where dd/MM/yyyy text would put 10/11 after 03/12.
    emit grid.headerClicked(0);  // by the date key, ascending first
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("02/12/2026"));
    emit grid.headerClicked(5);  // text; the shared toggle flipped: ascending
    EXPECT_EQ(grid.textMatrix(1, 5), QStringLiteral("Ana"));
    emit grid.headerClicked(5);
    EXPECT_EQ(grid.textMatrix(1, 5), QStringLiteral("Caio"));

    // After the last sort, row 1 is Caio's entry of 03/12 at 09:00, and its fields fill the form.
    emit grid.cellDoubleClicked(1, 6);
    EXPECT_EQ(digits(QStringLiteral("txtDataIni")), QStringLiteral("03122026"));
    EXPECT_EQ(digits(QStringLiteral("txtInicio")), QStringLiteral("0900"));
    EXPECT_EQ(text(QStringLiteral("txtStatus")), QStringLiteral("RE"));
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblNomeStatus"))->text(), QStringLiteral("Retorno"));
    EXPECT_EQ(text(QStringLiteral("txtAssunto")), QStringLiteral("Segundo"));
    EXPECT_TRUE(field<QCheckBox>(QStringLiteral("chkConcluido"))->isChecked());
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtStatus")));
}

TEST_P(FollowUpTest, ALockOnSaveOrDeleteWarnsAndLosesNothing)
{
    execute(QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES "
                           "('C', '00001', '0000000001', '2026-12-10 00:00:00', '1430', 'CT', 'DEMO', 'Ana', 'Antes', "
                           "0, 'Texto', ' ', 'N', '2026-12-10 00:00:00')"));
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1430"));
    type(QStringLiteral("txtAssunto"), QStringLiteral("Meu assunto"));
    {
        // The second connection's transaction keeps its update's lock on the 14:30 entry until
        // this block ends.
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE HISTOCOR SET CONTATO = 'Outro' WHERE HORA = '1430'"));
        // The save is refused with a warning, and the typed subject and all buttons stay as they
        // were.
        click(QStringLiteral("cmdAlterar"));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(text(QStringLiteral("txtAssunto")), QStringLiteral("Meu assunto"));
        EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
        EXPECT_TRUE(button(QStringLiteral("cmdLimpar"))->isEnabled());
        EXPECT_TRUE(button(QStringLiteral("cmdFim"))->isEnabled());

        // The delete is refused the same way and the entry remains.
        click(QStringLiteral("cmdExcluir"));
        EXPECT_EQ(lastMessage(), QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário."));
        EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
    }
    // With the other connection's transaction ended, the entry still holds the subject from before
    // the refused save.
    EXPECT_EQ(historyColumn(QStringLiteral("ASSUNTO")).trimmed(), QStringLiteral("Antes"));
    // Once the other workstation is done, the same click saves what was typed.
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(historyColumn(QStringLiteral("ASSUNTO")).trimmed(), QStringLiteral("Meu assunto"));
    // One message per refused click and none for the successful save.
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(window->isVisible());
}

TEST_P(FollowUpTest, AChangeOrDeleteOfAnEntryDeletedMeanwhileIsReportedAndTheGridReloaded)
{
    // The entry inserted here is deleted behind the screen's back before each change or delete.
    const QString insert = QStringLiteral(
        "INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, MATRICULA, CONTATO, "
        "ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES ('C', '00001', '0000000001', "
        "'2026-12-10 00:00:00', '1430', 'CT', 'DEMO', 'Ana', 'Antes', 0, 'Texto', ' ', 'N', '2026-12-10 00:00:00')");
    const QString remove = QStringLiteral("DELETE FROM HISTOCOR");
    const QString gone = QStringLiteral("O Histórico de Acompanhamento não existe mais: foi excluído por outro usuário.");
    execute(insert);
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1430"));
    type(QStringLiteral("txtAssunto"), QStringLiteral("Minha mudanca"));
    // The entry disappears after the screen loaded it, so cmdAlterar meets a key that no longer
    // exists.
    execute(remove);
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(lastMessage(), gone);
    // After the reload the grid keeps a single blank row, which is how an empty list shows.
    EXPECT_EQ(gridRows({0}), QStringList{QString()});  // reloaded: no entry left
    EXPECT_EQ(text(QStringLiteral("txtAssunto")), QStringLiteral("Minha mudanca"));
    // What was typed can be registered as a new entry.
    EXPECT_EQ(enabledButtons(), QStringLiteral("Incluir"));
    click(QStringLiteral("cmdIncluir"));
    EXPECT_EQ(historyColumn(QStringLiteral("ASSUNTO")).trimmed(), QStringLiteral("Minha mudanca"));

    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1430"));
    // The entry is removed again before the delete click, which reports it gone and leaves no
    // button enabled.
    execute(remove);
    messages.shown.clear();
    click(QStringLiteral("cmdExcluir"));
    EXPECT_EQ(lastMessage(), gone);
    EXPECT_EQ(gridRows({0}), QStringList{QString()});
    EXPECT_EQ(enabledButtons(), QString());
}

TEST_P(FollowUpTest, TheMenuVariantChecksItsKeyAndWalksTheOccurrencesWithEntriesRoundBothWays)
{
    // Entries for 00001/0000000001, 00001/0000000002 and 00002/0000000001: the occurrences that
    // cmdPróximo and cmdAnterior walk, in that key order.
    for (const QString& key : {QStringLiteral("'C', '00001', '0000000001'"), QStringLiteral("'C', '00001', '0000000002'"),
                               QStringLiteral("'C', '00002', '0000000001'")})
        execute(QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                               "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES "
                               "(%1, '2026-12-05 00:00:00', '1000', 'CT', 'DEMO', 'Ana', 'Assunto', 0, 'Texto', ' ', "
                               "'N', '2026-12-05 00:00:00')")
                    .arg(key));
    ASSERT_TRUE(openFromMenu(QStringLiteral("mnuMovXaMAco"), QStringLiteral("frmMovXaMAco")));
    EXPECT_TRUE(window->action(QStringLiteral("mnuMovXaMAco"))->isChecked());
    EXPECT_TRUE(field(QStringLiteral("txtCódigoEmpresaInicial"))->isEnabled());

    struct Refusal {
        QString type, code, message;
    };
    // An invalid type, a code no company has, and a company of type F without occurrences. Each
    // case keeps focus on the code.
    for (const Refusal& r :
         {Refusal{QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("Empresa inválida, não pode estar em branco.")},
          Refusal{QStringLiteral("C"), QStringLiteral("9"), QStringLiteral("Empresa não cadastrada, verifique e corrija.")},
          Refusal{QStringLiteral("F"), QStringLiteral("3"),
                  QStringLiteral("Empresa não possui ocorrências cadastradas, verifique e corrija.")}}) {
        type(QStringLiteral("txtTipoEmpresaInicial"), r.type);
        enter(QStringLiteral("txtCódigoEmpresaInicial"), r.code);
        EXPECT_EQ(lastMessage(), r.message);
        EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtCódigoEmpresaInicial")));
    }
    // The last refusal left the code padded to five digits: "3" became "00003".
    EXPECT_EQ(text(QStringLiteral("txtCódigoEmpresaInicial")), QStringLiteral("00003"));  // a company, without occurrences
    type(QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("C"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblEmpresa"))->text(), QStringLiteral("Cliente Um Ltda"));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtOcorrencia")));
    enter(QStringLiteral("txtOcorrencia"), QString());
    EXPECT_EQ(lastMessage(), QStringLiteral("Ocorrência inválida, não pode estar em branco."));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("7"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Ocorrência não cadastrada, verifique e corrija."));
    // The message count before the valid number, to show that accepting it adds no message.
    const qsizetype refusals = messages.shown.size();
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000002"));
    EXPECT_EQ(messages.shown.size(), refusals);
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblOcorrencia"))->text(), QStringLiteral("Ocorrencia 00001/0000000002"));
    EXPECT_EQ(QApplication::focusWidget(), field<MaskedEdit>(QStringLiteral("txtDataIni")));

    // An entry added from the menu variant, dated against the chosen occurrence.
    enter(QStringLiteral("txtDataIni"), QStringLiteral("30112026"));
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Data inferior a data de cadastro da ocorrência. Corrija e tente novamente."));
    fillEntry(QStringLiteral("10122026"), QStringLiteral("0800"));
    click(QStringLiteral("cmdIncluir"));
    // The entry is saved under the occurrence chosen on the menu screen.
    EXPECT_EQ(stored(QStringLiteral("SELECT OCORRENCIA FROM HISTOCOR WHERE HORA = '0800'")), QStringLiteral("0000000002"));

    // Current position as code/occurrence.
    const auto at = [&] { return text(QStringLiteral("txtCódigoEmpresaInicial")) + QLatin1Char('/') + text(QStringLiteral("txtOcorrencia")); };
    // From 00001/0000000002 the next occurrence with entries is 00002/0000000001, and its entry
    // loads with Alterar and Excluir enabled.
    click(QStringLiteral("cmdPróximo"));
    EXPECT_EQ(at(), QStringLiteral("00002/0000000001"));
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblEmpresa"))->text(), QStringLiteral("Cliente Dois"));
    EXPECT_EQ(text(QStringLiteral("txtAssunto")), QStringLiteral("Assunto"));
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblNomeStatus"))->text(), QStringLiteral("Contato feito"));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir"));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtCódigoEmpresaInicial")));
    click(QStringLiteral("cmdPróximo"));  // past the last: round to the first
    EXPECT_EQ(at(), QStringLiteral("00001/0000000001"));
    click(QStringLiteral("cmdAnterior"));  // before the first: round to the last
    EXPECT_EQ(at(), QStringLiteral("00002/0000000001"));
    click(QStringLiteral("cmdAnterior"));
    EXPECT_EQ(at(), QStringLiteral("00001/0000000002"));
    // One fixed row plus the two entries of 00001/0000000002: the one at 10:00 and the one added
    // at 08:00.
    EXPECT_EQ(screen->grid().rows(), 3);
    // Another number typed: the entries shown belong to the occurrence that was confirmed before.
    type(QStringLiteral("txtOcorrencia"), QStringLiteral("1"));
    // An unconfirmed number leaves the grid empty and the buttons disabled.
    EXPECT_EQ(gridRows({0}), QStringList{QString()});
    EXPECT_EQ(enabledButtons(), QString());

    click(QStringLiteral("cmdLimpar"));
    // Clearing keeps the company type C but empties the code, the occurrence and its label.
    EXPECT_EQ(text(QStringLiteral("txtTipoEmpresaInicial")), QStringLiteral("C"));
    EXPECT_EQ(text(QStringLiteral("txtCódigoEmpresaInicial")), QString());
    EXPECT_EQ(text(QStringLiteral("txtOcorrencia")), QString());
    EXPECT_EQ(field<QLabel>(QStringLiteral("lblOcorrencia"))->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtCódigoEmpresaInicial")));

    click(QStringLiteral("cmdFim"));
    // Closing the screen unchecks its menu action, some time after the click.
    EXPECT_TRUE(WaitUntil([&] { return !window->action(QStringLiteral("mnuMovXaMAco"))->isChecked(); }));
}

TEST_P(FollowUpTest, F2ListsTheCompanysOccurrencesAndTheStatusesAndTheChoiceIsChecked)
{
    ASSERT_TRUE(openFromMenu(QStringLiteral("mnuMovXaMAco"), QStringLiteral("frmMovXaMAco")));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    // Picks the row of the list whose code is `code` and answers the title and the codes listed.
    const auto pick = [&](QWidget* field, const QString& code) {
        QStringList listed;
        QTimer::singleShot(0, [&] {
            frmGridAll* dialog = nullptr;
            // If no frmGridAll with a visible grid appears, any modal widget is closed and the
            // callback returns, so keyClick is not left blocked.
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
            // Row 1 is used when no listed code matches.
            int chosen = 1;
            for (int row = 1; row < grid.rows(); ++row) {
                listed << grid.textMatrix(row, 0).trimmed();
                if (grid.textMatrix(row, 0).trimmed() == code)
                    chosen = row;
            }
            // The chosen grid row is turned into a model index by removing the fixed rows, and the
            // click lands at the centre of its column-1 cell.
            const QPoint at = grid.visualRect(grid.model()->index(chosen - grid.fixedRows(), 1)).center();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        });
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F2);
        // listed is filled by the timer callback before keyClick returns, since the modal list
        // ends only after the pick.
        return listed;
    };
    EXPECT_EQ(pick(field(QStringLiteral("txtOcorrencia")), QStringLiteral("0000000002")),
              (QStringList{QStringLiteral("Selecione uma Ocorrência"), QStringLiteral("0000000001"),
                           QStringLiteral("0000000002")}));
    // The label may update after the list closes, so the test waits for it.
    EXPECT_TRUE(WaitUntil([&] {
        return field<QLabel>(QStringLiteral("lblOcorrencia"))->text() == QStringLiteral("Ocorrencia 00001/0000000002");
    }));
    enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
    enter(QStringLiteral("txtInicio"), QStringLiteral("1000"));
    EXPECT_EQ(pick(field(QStringLiteral("txtStatus")), QStringLiteral("RE")),
              (QStringList{QStringLiteral("Selecione um Status"), QStringLiteral("CT"), QStringLiteral("RE")}));
    EXPECT_TRUE(WaitUntil([&] { return field<QLabel>(QStringLiteral("lblNomeStatus"))->text() == QStringLiteral("Retorno"); }));
}

// A path names a file: an apostrophe in it is kept, in the entry and in the user's folder.
TEST_P(FollowUpTest, AnAttachmentWhosePathHoldsAnApostropheIsStoredAsItIs)
{
    QTemporaryDir dir;
    // An apostrophe and an accented letter in both the folder and the file name.
    const QString folder = dir.filePath(QStringLiteral("pasta d'Ávila"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/proposta d'Ávila.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")));
    fillEntry(QStringLiteral("10122026"), QStringLiteral("1430"));
    dialogs.answers << path;
    QLineEdit* attachment = field(QStringLiteral("txtArqLog"));
    attachment->setFocus();
    QTest::keyClick(attachment, Qt::Key_Return);
    messages.shown.clear();
    click(QStringLiteral("cmdIncluir"));
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // Unlike the contact, whose apostrophe becomes a space, the path keeps its apostrophe and is
    // padded to DOCUMENTO's 80 characters.
    EXPECT_EQ(historyColumn(QStringLiteral("DOCUMENTO")), path.leftJustified(80));
    EXPECT_EQ(stored(QStringLiteral("SELECT LOCALANEXO FROM PARAMIMPINT WHERE OPCAO = 'XATACOOCOR'")).trimmed(), folder);
    // The grid shows the path without the padding.
    EXPECT_EQ(screen->grid().textMatrix(1, 11), path);
}

INSTANTIATE_ON_BOTH_ENGINES(FollowUpTest);

}  // namespace
