/*
 * Tests the e-mail screens opened from the occurrence register, its response screen and the
 * response menu. It covers the checks before sending, the row queued in GRLAEVML, the summary file
 * written to the e-mail folder, and the follow-up or response recorded for the occurrence. It also
 * covers a locked queue, a vanished folder and a responsible user without an address. The fixture
 * points the e-mail and attachment locations at a temporary directory and gives DEMO a sender
 * address. Tests open a mail screen through a caller's cmdEmail button, drive it through control,
 * typeMail and send, and read the results through queued, summary and files.
 */
#include "EntryScreenTestBase.h"
#include <QStringDecoder>
#include "email/frmMovXaEmail.h"
#include "email/frmMovEMLCx.h"
#include "support/WaitUntil.h"
#include "core/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

namespace {

// Readable failures: the rows and lines as one text.
[[maybe_unused]] std::string Text(const QStringList& lines) { return lines.join(QStringLiteral("\n---\n")).toStdString(); }
// Joins each row's cells with '|' and the rows with a "===" line, so a mismatch shows which row
// and which cell differ.
[[maybe_unused]] std::string Text(const QList<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r.join(u'|');
    return out.join(QStringLiteral("\n===\n")).toStdString();
}

// The responsible user's address: SetUp writes it into GRLAMATR and it is expected in the queue's
// sender column.
const QString Sender = QStringLiteral("demo@empresa.com.br");

// The occurrence and response e-mails of the register's occurrences, with the e-mail folder in a
// temporary directory and the responsible user DEMO with an address. The clock stands at 10/12/2026
// 09:30:00.
class OccurrenceEmailTest : public EntryScreenTestBase {
protected:
    void SetUp() override
    {
        EntryScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        // The temporary directory holds the e-mail folder and is removed with the fixture, so no
        // file outlives a test.
        ASSERT_TRUE(dir.isValid());
        // The e-mail folder is a subdirectory, so a test can delete and recreate it while the
        // temporary directory itself stays.
        folder = dir.filePath(QStringLiteral("saida"));
        ASSERT_TRUE(QDir().mkpath(folder));
        // The register's user needs an address, or loading the mail screen refuses, as the load
        // test below shows with a blank one.
        execute(QStringLiteral("UPDATE GRLAMATR SET AMATR_EMAIL = '%1' WHERE AMATR_MATRICULA = 'DEMO           '")
                    .arg(Sender));
        // Both locations name the same folder padded to 80 characters. The files are expected in
        // the unpadded folder, so the screen must drop the padding.
        execute(QStringLiteral("INSERT INTO PARAMIMPEMAIL (LOCALEMAIL, LOCALANEXO) VALUES ('%1', '%1')")
                    .arg(folder.leftJustified(80)));
    }

    // Clicks the caller's e-mail button and fetches the opened screen by form name, keeping it in
    // mail for the helpers below. The result is null if no screen of that type opened.
    OccurrenceEmailScreen* openEmail(QWidget* caller, const QString& formName)
    {
        QTest::mouseClick(caller->findChild<QPushButton*>(QStringLiteral("cmdEmail")), Qt::LeftButton);
        mail = qobject_cast<OccurrenceEmailScreen*>(window->openScreen(formName));
        return mail;
    }

    // Looks up a named control on the mail screen and records a non-fatal failure when mail is
    // null or no such control exists.
    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        T* found = mail ? mail->findChild<T*>(name) : nullptr;
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    void typeMail(const QString& name, const QString& value) { typeIn(mail, name, value); }
    // Sending is the cmdIncluir button.
    void send() { QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdIncluir")), Qt::LeftButton); }

    // The queue's rows, every column in the order the writer names them, DATAEFE as "NULL" when empty.
    QList<QStringList> queued()
    {
        // Reads through a separate connection, so the check sees what the screen's writes left in
        // the table.
        auto db = target->connect();
        const ResultSet rows = db->read(QStringLiteral(
            "SELECT DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, "
            "DOCUMENTO, NUMERO, DATAEFE FROM GRLAEVML ORDER BY ANEXO1"));
        QList<QStringList> out;
        // Ordered by ANEXO1 so rows come back in summary-file order; the plain name sorts before
        // the same name with _2.
        for (qsizetype r = 0; r < rows.rowCount(); ++r) {
            QStringList cells;
            // Fourteen columns match the SELECT list. NULL is spelled out so that an empty DATAEFE
            // differs from blank text.
            for (int c = 0; c < 14; ++c)
                cells << (rows.isNull(r, c) ? QStringLiteral("NULL") : rows.value(r, c));
            out << cells;
        }
        return out;
    }

    // Builds the row one send should queue. Each text is padded to its width: 50 for the sender,
    // 250 for each address list, 80 for the subject after cutting it at 80, 2000 for the body, and
    // 150 for the quoted native path of the summary file. The recipient name, plain copy, second
    // attachment, document and number are fixed blanks, the send date is the fixed clock, and
    // DATAEFE is still NULL.
    QStringList expectedRow(const QString& to, const QString& bcc, const QString& subject, const QString& body,
                            const QString& file) const
    {
        return {Sender.leftJustified(50), QStringLiteral("Usuario de Teste").leftJustified(40), to.leftJustified(250),
                QString(40, u' '), QStringLiteral("2026-12-10 09:30:00"), bcc.leftJustified(250), QString(250, u' '),
                subject.left(80).leftJustified(80), body.leftJustified(2000),
                (u'"' + QDir::toNativeSeparators(QDir(folder).filePath(file)) + u'"').leftJustified(150),
                QString(150, u' '), QString(10, u' '), QString(10, u' '), QStringLiteral("NULL")};
    }

    // The summary file's lines, UTF-8 after a byte-order mark; every line must end with CR LF; the file is
    // its owner's and group's alone.
    QStringList summary(const QString& file)
    {
        // If the file cannot be opened, that is recorded as a failure and an empty list is
        // returned, so the caller's comparison fails as well.
        QFile f(QDir(folder).filePath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no summary file " << file.toStdString();
            return {};
        }
        const QByteArray bytes = f.readAll();
        // The file must end with CR LF, and equal counts of LF and CR LF rule out any bare LF.
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        // The byte-order mark is checked here and cut off with mid(3) before decoding.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        // Neither others' read or write bits nor the group write bit may be set; group read is
        // allowed.
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup),
                  QFileDevice::Permissions());
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes.mid(3));
        // Invalid UTF-8 shows as a decoder error and not just as replaced characters in the
        // comparison.
        EXPECT_FALSE(utf8.hasError());
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // Splitting after the final CR LF leaves an empty last element, which is dropped.
        lines.removeLast();
        return lines;
    }

    // File names in the folder, sorted by name, with directories left out.
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    // Formats a summary line as the label, the value padded to width, and one blank; a longer
    // value is not cut. With width 10 and "0000000001", the label is followed by the ten digits
    // and a space.
    static QString field(const QString& label, const QString& value, int width)
    {
        return label + value.leftJustified(width) + u' ';
    }

    QTemporaryDir dir;
    QString folder;
    // Stays null until openEmail sets it, which control checks for.
    OccurrenceEmailScreen* mail = nullptr;
};

TEST_P(OccurrenceEmailTest, AnOccurrenceOfAnOtherCompanyIsQueuedWithItsSummaryAndRecordedAsAFollowUp)
{
    // A company of type O with code 00004, so the subject and summary carry its name instead of
    // the client the other tests use.
    execute(QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES "
                           "('O', '00004', 'Outra Empresa S/A')"));
    store(QStringLiteral("O00004"), QStringLiteral("0000000001"));
    window->action(QStringLiteral("mnuMovXaOcor"))->trigger();
    // The register is opened from the menu here, so the base's register pointer is set by hand.
    register_ = qobject_cast<frmMovXaOcor*>(window->openScreen(QStringLiteral("frmMovXaOcor")));
    ASSERT_TRUE(register_);
    enterIn(register_, QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("O"));
    // The code is typed without leading zeros and comes back as 00004 in the subject and the
    // summary.
    enterIn(register_, QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("4"));
    enterIn(register_, QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    // The summary shows the observation as the register's field holds it when the mail is sent.
    const QString observation = QString(55, u'a') + QString(55, u'b') + QString(10, u'c');
    typeIn(register_, QStringLiteral("txtObservações"), observation);

    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    // The caller is disabled while the mail screen is open and is enabled again when that screen
    // ends.
    EXPECT_FALSE(register_->isEnabled());
    EXPECT_TRUE(mail->windowTitle().startsWith(QStringLiteral("Envio de Ocorrência por Email - DEMO () - ")));
    // The screen fits a 1024 by 768 desktop.
    EXPECT_LE(mail->width(), 1024);
    EXPECT_LE(mail->height(), 700);
    // If MIRT_SCREENSHOTS names a folder, a picture of the screen is saved there; if it is unset,
    // nothing is saved.
    if (const QString shots = qEnvironmentVariable("MIRT_SCREENSHOTS"); !shots.isEmpty())
        mail->grab().save(shots + QStringLiteral("/frmMovXaEmail.png"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblEmailResponsavel"))->text(), Sender);
    // The subject joins the company type and code, the occurrence number and the occurrence's
    // description.
    const QString subject = QStringLiteral("O 00004 - 0000000001 - Ocorrencia 00004/0000000001");
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblAssunto"))->text(), subject);
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdIncluir"))->isEnabled());

    // Checks before anything is written: an address, and a status while the sending is recorded.
    send();
    // Sending without a recipient asks for an address; the expected text keeps its trailing blank.
    EXPECT_EQ(lastMessage(), QStringLiteral("Favor informar o e-mail "));
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("cliente@outra.com"));
    typeMail(QStringLiteral("txtEmailCC"), QStringLiteral("gerente@outra.com"));
    send();
    EXPECT_EQ(lastMessage(), QStringLiteral("Status inválido, não pode ser brancos."));
    // An unknown status code is refused as soon as it is entered, before any send.
    enterIn(mail, QStringLiteral("txtStatus"), QStringLiteral("XX"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Status inválido, verifique e corrija."));
    enterIn(mail, QStringLiteral("txtStatus"), QStringLiteral("CT"));
    // A valid code shows its name beside the field.
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblNomeStatus"))->text(), QStringLiteral("Contato feito"));
    // None of the refused sends wrote a queue row or a summary file.
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_TRUE(files().isEmpty());
    // Earlier warnings are cleared, so the successful send must add none.
    messages.shown.clear();

    send();
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // The name is A, for a sent occurrence (R for a response, below), followed by the clock's
    // two-digit day, month and year, then its hour, minute and second.
    const QString file = QStringLiteral("A101226093000.txt");
    // Empty free texts leave their headings out of the body; the Cc addresses travel as blind copies.
    EXPECT_EQ(Text(queued()), Text(QList<QStringList>{expectedRow(QStringLiteral("cliente@outra.com"),
                                                       QStringLiteral("gerente@outra.com"), subject,
                                                       QStringLiteral("Descrição\nOcorrencia 00004/0000000001\n"), file)}));
    // Continuation lines start with 13 blanks, the width of every label such as "CLIENTE    : ".
    const QString blanks13(13, u' ');
    // Every field line is its label, a padded value and a trailing blank. The rule under the
    // heading is 69 dashes here and 80 in the response summary.
    EXPECT_EQ(Text(summary(file)),
              Text(QStringList{QStringLiteral("ENVIO DE SOLICITAÇÃO             ERP/XAT - DRAVO"), QString(69, u'-'),
                           field(QStringLiteral("CLIENTE    : "), QStringLiteral("Outra Empresa S/A"), 55),
                           field(QStringLiteral("OCORRENCIA : "), QStringLiteral("0000000001"), 10),
                           field(QStringLiteral("RESPONSAVEL: "), QStringLiteral("Joao"), 20),
                           field(QStringLiteral("DESCRICAO  : "), QStringLiteral("Ocorrencia 00004/0000000001"), 80),
                           field(QStringLiteral("STATUS     : "), QStringLiteral("AB-Aberta"), 33),
                           field(QStringLiteral("TIPO       : "), QStringLiteral("Suporte"), 30),
                           field(QStringLiteral("CADASTRO   : "), QStringLiteral("01/12/2026 08:00"), 16),
                           field(QStringLiteral("PREVISTA   : "), QStringLiteral("03/12/2026 08:00"), 16),
                           field(QStringLiteral("RESPONSAVEL: "), QStringLiteral("Usuario de Teste"), 40),
                           QStringLiteral("OBSERVACAO : "), blanks13 + QString(55, u'a') + u' ',
                           blanks13 + QString(55, u'b') + u' ', blanks13 + QString(10, u'c') + u' '}));
    // The sending recorded as a follow-up of the occurrence.
    EXPECT_EQ(stored(QStringLiteral("SELECT STATUS || '|' || MATRICULA || '|' || CONTATO || '|' || ASSUNTO || '|' || "
                                    "DOCUMENTO || '|' || CONCLUIDO || '|' || HORA FROM HISTOCOR WHERE TIPOEMPRESA = 'O'")),
              QStringList({QStringLiteral("CT"), QStringLiteral("DEMO").leftJustified(15),
                           QStringLiteral("ENVIO OCORRENCIA POR EMAIL").leftJustified(55), subject.leftJustified(55),
                           (u'"' + QDir::toNativeSeparators(QDir(folder).filePath(file)) + u'"').leftJustified(80),
                           QStringLiteral("N"), QStringLiteral("0930")})
                  .join(u'|'));
    // The follow-up carries the status entered on the mail screen and the user code padded to 15.
    // Its subject is padded to 55 and its document is the quoted summary path padded to 80. It is
    // not concluded and is stamped with the clock's hour and minute. Its history is left as 5000
    // blanks.
    EXPECT_EQ(stored(QStringLiteral("SELECT HISTORICO FROM HISTOCOR")), QString(5000, u' '));
    // A mail is sent once.
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdIncluir"))->isEnabled());
    // Ending the mail screen enables the register again, and the wait covers a deferred close.
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdFim")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return register_->isEnabled(); }));
}

TEST_P(OccurrenceEmailTest, WithoutRegistrationABlankStatusIsAcceptedAndNoFollowUpIsWritten)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    // Several addresses go into To as one text separated by semicolons and are queued exactly as
    // typed.
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("a@um.com;b@um.com"));
    // Unchecking chkRegEnvio turns off the follow-up record, and with it the status check, so the
    // blank status passes.
    control<QCheckBox>(QStringLiteral("chkRegEnvio"))->setChecked(false);
    // The free texts go into the body under their headings, in lines of 80.
    typeMail(QStringLiteral("txtDescricao"), QString(85, u'x'));
    // In the queued body this arrives as "Trocar o  toner", with no quote characters left.
    typeMail(QStringLiteral("txtDescricao1"), QStringLiteral("Trocar o 'toner'"));
    send();
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    const QList<QStringList> rows = queued();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][2], QStringLiteral("a@um.com;b@um.com").leftJustified(250));
    // With no Cc addresses, the blind-copy column is all blanks.
    EXPECT_EQ(rows[0][5], QString(250, u' '));
    // Each non-empty free text follows a blank line and its heading and ends with a newline, and
    // the whole body is padded to 2000.
    EXPECT_EQ(rows[0][8].toStdString(), (QStringLiteral("Descrição\nOcorrencia 00001/0000000001\n\nAnalise da ocorrência, "
                                          "detalhamento, comentários\n") +
                           QString(80, u'x') + QStringLiteral("\nxxxxx\n\nSoluções, correções propostas, "
                                                               "justificativa\nTrocar o  toner\n"))
                              .leftJustified(2000)
                              .toStdString());
    // With registration off, no follow-up is written, yet the summary file is still created.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
    EXPECT_EQ(files(), QStringList{QStringLiteral("A101226093000.txt")});
}

TEST_P(OccurrenceEmailTest, EnterInAFreeTextContinuesOnTheNextLineOf80Columns)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    auto* box = control<QTextEdit>(QStringLiteral("txtDescricao"));
    const struct {
        int typed;
        int padded;
    } cases[] = {{5, 81}, {85, 161}, {160, 160}};
    for (const auto& c : cases) {
        typeMail(QStringLiteral("txtDescricao"), QString(c.typed, u'x'));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->toPlainText(), QString(c.typed, u'x').leftJustified(c.padded)) << c.typed;
        EXPECT_EQ(box->textCursor().position(), c.padded - 1) << c.typed;
    }
}

TEST_P(OccurrenceEmailTest, ALockedQueueLosesNothingAndLeavesNoFileNorFollowUp)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("cliente@um.com"));
    typeMail(QStringLiteral("txtDescricao"), QStringLiteral("Detalhes"));
    enterIn(mail, QStringLiteral("txtStatus"), QStringLiteral("CT"));
    {
        // A second connection holds a lock on the queue table inside a transaction that stays open
        // for the rest of this block.
        auto other = target->connect();
        Transaction holding(*other);
        // PostgreSQL takes an explicit table lock, while SQLite gets a write lock through an
        // update and an insert. Any row that insert leaves is excluded from the counts below by DE
        // <> 'outra'.
        other->execute(GetParam() == TestEngine::Postgresql
                           ? QStringLiteral("LOCK TABLE GRLAEVML IN EXCLUSIVE MODE")
                           : QStringLiteral("UPDATE GRLAEVML SET DE = DE"));
        if (GetParam() == TestEngine::Sqlite)
            other->execute(QStringLiteral("INSERT INTO GRLAEVML (DE) VALUES ('outra')"));
        // The send meets the lock while the other transaction is still open.
        send();
        // The lock warning is the second-to-last message and the retry prompt the last; earlier
        // messages are not checked.
        ASSERT_GE(messages.shown.size(), 2);
        EXPECT_EQ(messages.shown[messages.shown.size() - 2].text, LockWarningText);
        EXPECT_EQ(lastMessage(), QStringLiteral("O e-mail não foi enviado. Pressione Enviar para tentar novamente."));
        // Nothing was written, and the recipient and description are kept, so the user can simply
        // press send again.
        EXPECT_TRUE(files().isEmpty());
        EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdIncluir"))->isEnabled());
        EXPECT_EQ(control<QTextEdit>(QStringLiteral("txtEmailPara"))->toPlainText(), QStringLiteral("cliente@um.com"));
        EXPECT_EQ(control<QTextEdit>(QStringLiteral("txtDescricao"))->toPlainText(), QStringLiteral("Detalhes"));
    }
    // Once the lock is released, the failed attempt has left neither a follow-up nor a queue row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DE <> 'outra'")), 0);
    messages.shown.clear();
    // The retry from the same screen succeeds and writes exactly one of each.
    send();
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DE <> 'outra'")), 1);
    EXPECT_EQ(files(), QStringList{QStringLiteral("A101226093000.txt")});
}

TEST_P(OccurrenceEmailTest, TwoSendsInOneSecondKeepTwoFiles)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("cliente@um.com"));
    enterIn(mail, QStringLiteral("txtStatus"), QStringLiteral("CT"));
    send();
    // Keeps the first summary's bytes to prove the second send does not overwrite it.
    const QByteArray first = [&] {
        QFile f(QDir(folder).filePath(QStringLiteral("A101226093000.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(first.isEmpty());
    // Ending the mail screen and waiting for the register lets the same register open a second
    // mail.
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdFim")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return register_->isEnabled(); }));

    // Another occurrence, the same second: a second file beside the first, which is left as it was.
    enterIn(register_, QStringLiteral("txtOcorrencia"), QStringLiteral("0000000002"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("cliente@um.com"));
    enterIn(mail, QStringLiteral("txtStatus"), QStringLiteral("CT"));
    send();
    // The second name adds _2 before the extension because the clock has not moved.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("A101226093000.txt"), QStringLiteral("A101226093000_2.txt")}));
    QFile f(QDir(folder).filePath(QStringLiteral("A101226093000.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first);
    const QList<QStringList> rows = queued();
    ASSERT_EQ(rows.size(), 2);
    // Rows are ordered by attachment, so index 1 is the second send, and it points at the _2 file.
    EXPECT_TRUE(rows[1][9].contains(QStringLiteral("A101226093000_2.txt\""))) << rows[1][9].toStdString();
    EXPECT_TRUE(summary(QStringLiteral("A101226093000_2.txt")).contains(
        field(QStringLiteral("OCORRENCIA : "), QStringLiteral("0000000002"), 10)));
}

TEST_P(OccurrenceEmailTest, ASummaryThatCannotBeWrittenIsReportedAndNothingIsSent)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("cliente@um.com"));
    enterIn(mail, QStringLiteral("txtStatus"), QStringLiteral("CT"));
    // The folder disappears after the screen checked it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    send();
    // The message names the file and ends by saying the mail was not sent, and the main window
    // stays open.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Não foi possível gravar o arquivo "))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("O e-mail não foi enviado."))) << lastMessage().toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdIncluir"))->isEnabled());
    // Nothing reaches the queue or the follow-ups when the summary cannot be written.
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
    // Once the folder is back, the same screen sends.
    ASSERT_TRUE(QDir().mkpath(folder));
    messages.shown.clear();
    send();
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(queued().size(), 1);
}

TEST_P(OccurrenceEmailTest, LoadRefusesAResponsibleWithoutAddressAndAMissingFolder)
{
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    // An address of a single blank counts as no address, and this update applies to every user
    // row.
    execute(QStringLiteral("UPDATE GRLAMATR SET AMATR_EMAIL = ' '"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    EXPECT_EQ(lastMessage(), QStringLiteral("Verifique o email do responsável. Corrija e tente novamente."));
    // A refused load leaves send disabled, so the user can only end the screen.
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdIncluir"))->isEnabled());
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdFim")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return register_->isEnabled(); }));

    execute(QStringLiteral("UPDATE GRLAMATR SET AMATR_EMAIL = '%1'").arg(Sender));
    // LOCALEMAIL now names a folder that does not exist inside the temporary directory.
    execute(QStringLiteral("UPDATE PARAMIMPEMAIL SET LOCALEMAIL = '%1'").arg(dir.filePath(QStringLiteral("nada"))));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    EXPECT_EQ(lastMessage(), QStringLiteral("Diretório de anexo inválido. Verifique e corrija"));
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdIncluir"))->isEnabled());
}

TEST_P(OccurrenceEmailTest, AResponseFromTheRegistersResponseScreenIsQueuedWithItsSummaryAndRecorded)
{
    // A response of the occurrence, so the response screen's grid has a row to choose.
    execute(QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                           "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, DATAATUAL, CODIGOMATRICULA) VALUES ('C', '00001', "
                           "'0000000001', '2026-12-05 00:00:00', '1415', 'DEMO', '2026-12-06 00:00:00', 'Trocada a "
                           "placa', ' ', 'N', '2026-12-05 00:00:00', 'DEMO')"));
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdResposta"), QStringLiteral("frmMovXaRes")));
    // Double-clicking the response row selects it, after which only change, delete and e-mail are
    // enabled.
    emit screen->grid().cellDoubleClicked(1, 2);
    ASSERT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Email"));
    OccurrenceEntryScreen* responses = screen;
    // The response mail uses its own form name, and its caller is the response screen, which is
    // disabled while the mail is open.
    ASSERT_TRUE(openEmail(responses, QStringLiteral("frmMovXaEmaiR")));
    EXPECT_FALSE(responses->isEnabled());
    // On this screen the responsible address is shown in a line edit, not a label.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("lblEmailResponsavel"))->text(), Sender);
    // The subject uses the company's name instead of its type and code, and ends with the
    // response's date.
    const QString subject = QStringLiteral("Cliente Um Ltda - 0000000001 - Ocorrencia 00001/0000000001- Resposta em "
                                           "06/12/2026");
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblAssunto"))->text(), subject);
    send();
    // This screen asks for the recipient in other words than the occurrence mail does.
    EXPECT_EQ(lastMessage(), QStringLiteral("Informe o e-mail do destinatario."));
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("cliente@um.com"));
    // On this screen, text typed into txtDescricao is placed under the "Orçamento" heading of the
    // body.
    typeMail(QStringLiteral("txtDescricao"), QStringLiteral("R$ 100,00"));
    messages.shown.clear();
    send();
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // R marks a response summary; the rest of the name follows the same clock pattern as before.
    const QString file = QStringLiteral("R101226093000.txt");
    EXPECT_EQ(Text(queued()), Text(QList<QStringList>{expectedRow(QStringLiteral("cliente@um.com"), QString(), subject,
                                                       QStringLiteral("Descrição\nOcorrencia 00001/0000000001\n\n"
                                                                      "Orçamento\nR$ 100,00\n"),
                                                       file)}));
    // The response summary adds lines for the response's registration time and response date, and
    // prints the stored response text under a DESCRICAO label after an empty observation.
    EXPECT_EQ(Text(summary(file)),
              Text(QStringList{QStringLiteral("RESPOSTA DE SOLICITAÇÃO             ERP/XAT - DRAVO"), QString(80, u'-'),
                           field(QStringLiteral("CLIENTE    : "), QStringLiteral("Cliente Um Ltda"), 55),
                           field(QStringLiteral("OCORRENCIA : "), QStringLiteral("0000000001"), 10),
                           field(QStringLiteral("RESPONSAVEL: "), QStringLiteral("Joao"), 20),
                           field(QStringLiteral("DESC.OCOR. : "), QStringLiteral("Ocorrencia 00001/0000000001"), 80),
                           field(QStringLiteral("STATUS     : "), QStringLiteral("AB-Aberta"), 33),
                           field(QStringLiteral("TIPO       : "), QStringLiteral("Suporte"), 30),
                           field(QStringLiteral("CADASTRO   : "), QStringLiteral("01/12/2026 08:00"), 16),
                           field(QStringLiteral("PREVISTA   : "), QStringLiteral("03/12/2026 08:00"), 16),
                           field(QStringLiteral("REGISTRO   : "), QStringLiteral("05/12/2026 14:15"), 16),
                           field(QStringLiteral("RESPOSTA   : "), QStringLiteral("05/12/2026"), 10),
                           field(QStringLiteral("RESPONSAVEL: "), QStringLiteral("Usuario de Teste"), 40),
                           QStringLiteral("OBSERVACAO : "), QStringLiteral("DESCRICAO  : "),
                           QString(13, u' ') + QStringLiteral("Trocada a placa") + u' '}));
    // Recorded as a further response of the occurrence, now.
    EXPECT_EQ(stored(QStringLiteral("SELECT MATRICULA || '|' || DATARESP || '|' || CONCLUIDO || '|' || CODIGOMATRICULA "
                                    "FROM RESPOCOR WHERE HORA = '0930'")),
              QStringLiteral("DEMO           |2026-12-10 00:00:00|N|DEMO           "));
    // The new response is found by the clock's hour and minute, and its text is a fixed phrase
    // followed by the subject, padded to 5000.
    EXPECT_EQ(stored(QStringLiteral("SELECT RESPOSTA FROM RESPOCOR WHERE HORA = '0930'")),
              (QStringLiteral("ENVIO DE RESPOSTA POR EMAIL ") + subject).leftJustified(5000));
}

TEST_P(OccurrenceEmailTest, AResponseFromTheMenuReadsTheOccurrenceAndWithoutRegistrationRecordsNothing)
{
    // Two observation lines of the occurrence. The first ends in a blank, which becomes the only
    // separator when the summary joins them.
    execute(QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                           "('C', '00001', '0000000001', 1, 'Primeira linha ')"));
    execute(QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                           "('C', '00001', '0000000001', 2, 'segunda')"));
    execute(QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                           "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, DATAATUAL, CODIGOMATRICULA) VALUES ('C', '00001', "
                           "'0000000001', '2026-12-05 00:00:00', '1415', 'DEMO', '2026-12-06 00:00:00', 'Feito', ' ', "
                           "'N', '2026-12-05 00:00:00', 'DEMO')"));
    // Opened from the menu, the response screen has no register behind it and reads the occurrence
    // from the company and number entered here.
    ASSERT_TRUE(openFromMenu(QStringLiteral("mnuMovXaMRes"), QStringLiteral("frmMovXaMRes")));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("1"));
    enter(QStringLiteral("txtOcorrencia"), QStringLiteral("0000000001"));
    emit screen->grid().cellDoubleClicked(1, 2);
    ASSERT_EQ(enabledButtons(), QStringLiteral("Alterar Excluir Email"));
    ASSERT_TRUE(openEmail(screen, QStringLiteral("frmMovXaEmaiR")));
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("cliente@um.com"));
    control<QCheckBox>(QStringLiteral("chkRegEnvio"))->setChecked(false);
    send();
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    const QStringList lines = summary(QStringLiteral("R101226093000.txt"));
    // A response summary has 17 lines: index 13 is the OBSERVACAO label, 14 the joined
    // observation, 15 the DESCRICAO label and 16 the response text.
    ASSERT_EQ(lines.size(), 17);
    // The type line shows the type's code; the observation is the occurrence's lines joined.
    EXPECT_EQ(lines[6], field(QStringLiteral("STATUS     : "), QStringLiteral("AB-Aberta"), 33));
    EXPECT_EQ(lines[7], field(QStringLiteral("TIPO       : "), QStringLiteral("SUP"), 30));
    EXPECT_EQ(lines[14], QString(13, u' ') + QStringLiteral("Primeira linha segunda "));
    // Only the response inserted above exists, because without registration nothing is recorded,
    // though the mail is still queued.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")), 1);
    EXPECT_EQ(queued().size(), 1);
}

TEST_P(OccurrenceEmailTest, TheCompanyBooksListOnlyTheAddressesMarkedForTheirMail)
{
    // The single contact is marked for responses and not for sending, so the occurrence book shows
    // no contacts and the response book lists it.
    execute(QStringLiteral("INSERT INTO InfoEmailCFT (TIPOEMPRESA, CODIGOEMPRESA, EMAIL, NOME, ENVIO, RESPOSTA, "
                           "CODIGOMATRICULA) VALUES ('C', '00001', 'resp@um.com', 'Ana Resposta', 'N', 'S', 'DEMO')"));
    openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
    ASSERT_TRUE(openEmail(register_, QStringLiteral("frmMovXaEmail")));
    // A recipient is typed before the book opens, to show that closing the book replaces it.
    typeMail(QStringLiteral("txtEmailPara"), QStringLiteral("antigo@um.com"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdPara")), Qt::LeftButton);
    // The occurrence mail's book opens as its own screen, and the mail screen is disabled while
    // the book is open.
    auto* book = qobject_cast<AddressBook*>(window->openScreen(QStringLiteral("frmMovXaCxE")));
    ASSERT_TRUE(book);
    EXPECT_FALSE(mail->isEnabled());
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Catalogo de Endereços"));
    EXPECT_EQ(book->grid().textMatrix(1, 0), QStringLiteral("Sem Contatos"));
    // With no contacts, the To button is disabled, and this book has no blind-copy button at all.
    EXPECT_FALSE(book->findChild<QPushButton*>(QStringLiteral("cmdPara"))->isEnabled());
    EXPECT_FALSE(book->findChild<QPushButton*>(QStringLiteral("cmdCCo")));
    // Closing at once empties the caller's recipients: the empty lists replace them.
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("cmdFim")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return mail->isEnabled(); }));
    EXPECT_EQ(control<QTextEdit>(QStringLiteral("txtEmailPara"))->toPlainText(), QString());
    // After the book closes, focus goes to the description box.
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(QStringLiteral("txtDescricao")));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdFim")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return register_->isEnabled(); }));

    // The response book lists the address marked for responses.
    execute(QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                           "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, DATAATUAL, CODIGOMATRICULA) VALUES ('C', '00001', "
                           "'0000000001', '2026-12-05 00:00:00', '1415', 'DEMO', '2026-12-06 00:00:00', 'Feito', ' ', "
                           "'N', '2026-12-05 00:00:00', 'DEMO')"));
    ASSERT_TRUE(openFromRegister(QStringLiteral("cmdResposta"), QStringLiteral("frmMovXaRes")));
    emit screen->grid().cellDoubleClicked(1, 2);
    ASSERT_TRUE(openEmail(screen, QStringLiteral("frmMovXaEmaiR")));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdCC")), Qt::LeftButton);
    // Opened here through cmdCC, the response book comes up under its own form name.
    book = qobject_cast<AddressBook*>(window->openScreen(QStringLiteral("frmMovXaCxR")));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->grid().textMatrix(1, 0), QStringLiteral("Ana Resposta"));
    EXPECT_EQ(book->grid().textMatrix(1, 1), QStringLiteral("resp@um.com"));
    // One To click and two Cc clicks add the same address once to To and twice to Cc, where the
    // two copies are joined by a semicolon.
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("cmdPara")), Qt::LeftButton);
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("cmdCC")), Qt::LeftButton);
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("cmdCC")), Qt::LeftButton);
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("cmdFim")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return mail->isEnabled(); }));
    EXPECT_EQ(control<QTextEdit>(QStringLiteral("txtEmailPara"))->toPlainText(), QStringLiteral("resp@um.com"));
    EXPECT_EQ(control<QTextEdit>(QStringLiteral("txtEmailCC"))->toPlainText(), QStringLiteral("resp@um.com;resp@um.com"));
}

INSTANTIATE_ON_BOTH_ENGINES(OccurrenceEmailTest);

}  // namespace
