/*
 * Exercises the e-mail composer opened from the main window menu, with each parameterised test run
 * per database engine. SetUp seeds two more users, one of them with a blank address. Helpers open
 * the composer, type into fields, click buttons, list the enabled buttons and read back the
 * GRLAEVML queue as text cells. The tests follow a send from the field checks, through the
 * fixed-width row it queues, to the emptied fields. They also cover the copy checkbox, the body
 * limit, attachment folders, a locked queue and the address book that fills the recipient fields.
 */
#include "ScreenTestBase.h"
#include "email/frmMovEMLCx.h"
#include "support/ScriptedDialogs.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "core/ReportError.h"
#include "widgets/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// Readable failures: the rows and lines as one text.
[[maybe_unused]] std::string Text(const QStringList& lines) { return lines.join(QStringLiteral("\n---\n")).toStdString(); }
// Joins each row's cells with | and separates the rows, so a mismatch prints the whole queue in
// one readable block.
[[maybe_unused]] std::string Text(const QList<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r.join(u'|');
    return out.join(QStringLiteral("\n===\n")).toStdString();
}

const QString Sender = QStringLiteral("demo@empresa.com.br");

// The composer opened from the menu by DEMO, whose address is Sender; two more users have addresses.
// The clock stands at 10/12/2026 09:30.
class EmailComposerTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        services.fileDialogs = &dialogs;
        // Registration numbers are padded to fifteen characters, matching the 'DEMO           '
        // key the statements below use.
        execute(QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_EMAIL, AMATR_STS_ATIVA) VALUES "
                               "('ANA            ', 'Ana Souza', 'ana@empresa.com.br', 'S')"));
        // SEM's address is fifty spaces, so it counts as blank and the address book must leave it
        // out.
        execute(QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_EMAIL, AMATR_STS_ATIVA) VALUES "
                               "('SEM            ', 'Sem Endereco', '%1', 'S')")
                    .arg(QString(50, u' ')));
        // The main window is made active so key clicks and focus changes reach the composer.
        QApplication::setActiveWindow(window.get());
    }

    void execute(const QString& sql)
    {
        auto db = target->connect();
        db->write(sql);
    }

    void giveAddress(const QString& address)
    {
        // Gives DEMO, the logged-in user, the address the composer sends from.
        execute(QStringLiteral("UPDATE GRLAMATR SET AMATR_EMAIL = '%1' WHERE AMATR_MATRICULA = 'DEMO           '")
                    .arg(address));
    }

    void open()
    {
        // The screen is reached through its menu action and then looked up by name. The wait ends
        // once focus has landed on txtPara, where the composer puts it on opening.
        window->action(QStringLiteral("mnuMovEmlEn"))->trigger();
        screen = window->openScreen(QStringLiteral("frmMovEMLEn"));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == field(QStringLiteral("txtPara")); }));
    }

    template <typename T = QLineEdit>
    T* field(const QString& name) const
    {
        // When the widget is absent, a failure naming it is recorded and null is returned.
        T* found = screen ? screen->findChild<T*>(name) : nullptr;
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    void type(const QString& name, const QString& value)
    {
        QWidget* w = field<QWidget>(name);
        // Focus is set first so the typed text reaches this widget.
        w->setFocus();
        TypeText(w, value);
    }
    void click(const QString& name) { QTest::mouseClick(field<QPushButton>(name), Qt::LeftButton); }
    QString enabledButtons() const
    {
        QStringList on;
        // The cmd prefix is cut off, so all four buttons enabled read "Alterar Para CC CCo".
        for (const char* name : {"cmdAlterar", "cmdPara", "cmdCC", "cmdCCo"})
            if (field<QPushButton>(QString::fromLatin1(name))->isEnabled())
                on << QString::fromLatin1(name).mid(3);
        return on.join(u' ');
    }
    QString lastMessage() const { return messages.shown.isEmpty() ? QString() : messages.shown.last().text; }

    QList<QStringList> queued()
    {
        auto db = target->connect();
        // Indices used by the tests: 5 is COPIAESC, 6 is COPIA, 8 is MENSAGEM, and 9 and 10 are
        // the two attachments.
        const ResultSet rows = db->read(QStringLiteral(
            "SELECT DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, "
            "DOCUMENTO, NUMERO, DATAEFE FROM GRLAEVML"));
        QList<QStringList> out;
        for (qsizetype r = 0; r < rows.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 14; ++c)
                cells << (rows.isNull(r, c) ? QStringLiteral("NULL") : rows.value(r, c));
            out << cells;
        }
        return out;
    }

    ScriptedFileDialogs dialogs;
    // Set by open(); field() returns null while it is unset.
    ChildScreen* screen = nullptr;
};

TEST_P(EmailComposerTest, AUserWithoutAddressCannotSend)
{
    open();
    // Without an address the parentheses in the title are empty, a message says so, and every send
    // and book button is disabled.
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Envio de E-mails - DEMO () - ")));
    EXPECT_EQ(lastMessage(), QStringLiteral("Usuário não possui e-mail cadastrado no sistema."));
    EXPECT_EQ(enabledButtons(), QString());
    // Deleting DEMO and moving focus away from txtPara and back repeats the check, which now finds
    // no such user.
    execute(QStringLiteral("DELETE FROM GRLAMATR WHERE AMATR_MATRICULA = 'DEMO           '"));
    field(QStringLiteral("txtCC"))->setFocus();
    field(QStringLiteral("txtPara"))->setFocus();
    EXPECT_EQ(lastMessage(), QStringLiteral("Usuário não esta cadastrado no sistema."));
    EXPECT_EQ(enabledButtons(), QString());
}

TEST_P(EmailComposerTest, OnlyABlindCopyIsQueuedColumnByColumnAndTheFieldsAreEmptied)
{
    giveAddress(Sender);
    open();
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Para CC CCo"));
    // Refused without recipients, subject or body; nothing is written.
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(lastMessage(),
              QStringLiteral("E-mail para envio inválido, favor informar alguma das opções (Para,Cc,Copia Oculta)"));
    // Focus goes back to txtPara after this refusal.
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtPara")));
    type(QStringLiteral("txtCCo"), QStringLiteral("oculto@cliente.com"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Assunto inválido."));
    // The subject's apostrophe is stored as a space, giving "d amanhã" in the row below.
    type(QStringLiteral("txtAssunto"), QStringLiteral("Reunião de d'amanhã"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Mensagem inválida"));
    EXPECT_TRUE(queued().isEmpty());
    messages.shown.clear();

    type(QStringLiteral("txtMensagem"), QStringLiteral("Ola"));
    click(QStringLiteral("cmdAlterar"));
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // Every text column is padded to its width: sender 50, name 40, the three recipient lists 250
    // each, subject 80, body 2000, attachments 150, and the last two text columns 10. The send
    // time comes from the test clock and DATAEFE stays NULL. The blind copy lands in COPIAESC.
    EXPECT_EQ(Text(queued()), Text(QList<QStringList>{{Sender.leftJustified(50), QStringLiteral("Usuario de Teste").leftJustified(40),
                                            QString(250, u' '), QString(40, u' '), QStringLiteral("2026-12-10 09:30:00"),
                                            QStringLiteral("oculto@cliente.com").leftJustified(250), QString(250, u' '),
                                            QStringLiteral("Reunião de d amanhã").leftJustified(80),
                                            QStringLiteral("Ola").leftJustified(2000), QString(150, u' '),
                                            QString(150, u' '), QString(10, u' '), QString(10, u' '),
                                            QStringLiteral("NULL")}}));
    // After a queued send every field is emptied, focus returns to txtPara and all four buttons
    // stay enabled.
    for (const char* name : {"txtPara", "txtCC", "txtCCo", "txtAssunto", "txtAnexo", "txtAnexo1"})
        EXPECT_EQ(field(QString::fromLatin1(name))->text(), QString()) << name;
    EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtMensagem"))->toPlainText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtPara")));
    EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Para CC CCo"));
}

TEST_P(EmailComposerTest, WithCopyTheSenderJoinsTheCopyList)
{
    giveAddress(Sender);
    open();
    field<QCheckBox>(QStringLiteral("chkComCopia"))->setChecked(true);
    // With Com Copia ticked, the sender's address is added to the copy list: alone when CC is
    // empty, otherwise after a semicolon appended to the typed list.
    const struct {
        const char* cc;
        QString copy;
    } cases[] = {{"", Sender}, {"a@x.com;b@x.com", QStringLiteral("a@x.com;b@x.com;") + Sender}};
    for (const auto& c : cases) {
        type(QStringLiteral("txtPara"), QStringLiteral("para@x.com"));
        type(QStringLiteral("txtCC"), QString::fromLatin1(c.cc));
        type(QStringLiteral("txtAssunto"), QStringLiteral("Assunto"));
        type(QStringLiteral("txtMensagem"), QStringLiteral("Corpo"));
        click(QStringLiteral("cmdAlterar"));
        const QList<QStringList> rows = queued();
        ASSERT_FALSE(rows.isEmpty()) << lastMessage().toStdString() << " " << enabledButtons().toStdString();
        // The queue is emptied after each case, so the row checked is always the one this case
        // sent.
        EXPECT_EQ(rows.last()[6], c.copy.leftJustified(250)) << c.cc;
        execute(QStringLiteral("DELETE FROM GRLAEVML"));
        // "Com Copia" keeps its state after the send.
        EXPECT_TRUE(field<QCheckBox>(QStringLiteral("chkComCopia"))->isChecked());
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
}

TEST_P(EmailComposerTest, EnterAddsTheLineBreakAtTheEndAndTheBodyHoldsTwoThousandCharacters)
{
    giveAddress(Sender);
    open();
    type(QStringLiteral("txtMensagem"), QStringLiteral("abc"));
    auto* body = field<QTextEdit>(QStringLiteral("txtMensagem"));
    QTextCursor cursor = body->textCursor();
    // The cursor sits after the first letter, yet Enter still puts the line break at the end and
    // the typed d follows it.
    cursor.setPosition(1);
    body->setTextCursor(cursor);
    QTest::keyClick(body, Qt::Key_Return);
    TypeText(body, QStringLiteral("d"));
    EXPECT_EQ(body->toPlainText(), QStringLiteral("abc\nd"));

    // Exactly 2000 characters ending in y; the zz typed after them is refused, so the body stops
    // at its limit.
    const QString full = QString(1999, u'x') + u'y';
    body->selectAll();
    TypeText(body, full + QStringLiteral("zz"));
    EXPECT_EQ(body->toPlainText(), full);
    type(QStringLiteral("txtPara"), QStringLiteral("para@x.com"));
    type(QStringLiteral("txtAssunto"), QStringLiteral("Longo"));
    click(QStringLiteral("cmdAlterar"));
    const QList<QStringList> rows = queued();
    ASSERT_EQ(rows.size(), 1);
    // A 2000-character body fills its column exactly and needs no padding.
    EXPECT_EQ(rows[0][8], full);
}

TEST_P(EmailComposerTest, AttachmentsComeFromTheDefaultFoldersAndKeepTheirApostrophes)
{
    giveAddress(Sender);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("primeiro"));
    ASSERT_TRUE(QDir().mkpath(first));
    open();
    // Without the parameter row the user is told, and the dialog starts at its default.
    dialogs.answers << QString();
    // Clicking the attachment field opens the scripted file dialog, which answers with the next
    // queued entry; an empty answer chooses nothing.
    QTest::mouseClick(field(QStringLiteral("txtAnexo")), Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("Verifique os parâmetros de anexos de Email. Corrija e tente novamente."));
    EXPECT_EQ(dialogs.askedFolders, QStringList{QString()});
    // The filter list offers all files and text files, with text files preselected.
    EXPECT_EQ(dialogs.askedFilters.last(), std::pair(QStringLiteral("Todos os Arquivos (*.*);;Arquivos Texto(*.txt)"),
                                                     QStringLiteral("Arquivos Texto(*.txt)")));
    EXPECT_EQ(field(QStringLiteral("txtAnexo"))->text(), QString());

    // LOCALEMAIL is the created folder and LOCALANEXO a path that does not exist; the two
    // attachment fields use them in turn.
    execute(QStringLiteral("INSERT INTO PARAMIMPEMAIL (LOCALEMAIL, LOCALANEXO) VALUES ('%1', '%2')")
                .arg(first, dir.filePath(QStringLiteral("sumiu"))));
    messages.shown.clear();
    // The chosen name holds an apostrophe and uses native separators, and the field shows it
    // wrapped in double quotes.
    const QString chosen = QDir::toNativeSeparators(QDir(first).filePath(QStringLiteral("o'brien.txt")));
    QFile(chosen).open(QIODevice::WriteOnly);
    dialogs.answers << chosen;
    QTest::mouseClick(field(QStringLiteral("txtAnexo")), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    // txtAnexo's dialog starts in LOCALEMAIL.
    EXPECT_EQ(dialogs.askedFolders.last(), first);
    EXPECT_EQ(field(QStringLiteral("txtAnexo"))->text(), u'"' + chosen + u'"');
    dialogs.answers << QString();
    QTest::mouseClick(field(QStringLiteral("txtAnexo1")), Qt::LeftButton);
    // txtAnexo1 depends on LOCALANEXO, which is missing, so the user is told and the dialog starts
    // at its default.
    EXPECT_EQ(lastMessage(), QStringLiteral("Diretório de anexo inválido. Verifique e corrija"));
    EXPECT_EQ(dialogs.askedFolders.last(), QString());

    type(QStringLiteral("txtPara"), QStringLiteral("para@x.com"));
    type(QStringLiteral("txtAssunto"), QStringLiteral("Anexo"));
    type(QStringLiteral("txtMensagem"), QStringLiteral("Segue"));
    click(QStringLiteral("cmdAlterar"));
    const QList<QStringList> rows = queued();
    ASSERT_EQ(rows.size(), 1);
    // Unlike the subject, the attachment path keeps its apostrophe, quoted and padded to 150; the
    // unused second attachment is blank.
    EXPECT_EQ(rows[0][9], (u'"' + chosen + u'"').leftJustified(150));
    EXPECT_EQ(rows[0][10], QString(150, u' '));
}

// Only files of the e-mail folders leave with a mail: one from elsewhere is refused at once, whether chosen
// or typed, and nothing is queued with it.
TEST_P(EmailComposerTest, AnAttachmentOutsideTheEmailFoldersIsRefusedAtOnce)
{
    giveAddress(Sender);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("emails"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // LOCALANEXO is a single space, which leaves LOCALEMAIL as the only attachment folder.
    execute(QStringLiteral("INSERT INTO PARAMIMPEMAIL (LOCALEMAIL, LOCALANEXO) VALUES ('%1', ' ')").arg(folder));
    const QString outside = dir.filePath(QStringLiteral("segredo.txt"));
    QFile(outside).open(QIODevice::WriteOnly);
    // Three ways out of the folder: a file beside it, a path whose .. leads outside, and a link
    // inside the folder pointing outside.
    const QString escaping = folder + QStringLiteral("/../segredo.txt");
    QFile::link(outside, QDir(folder).filePath(QStringLiteral("atalho.txt")));
    open();
    for (const QString& path : {outside, escaping, QDir(folder).filePath(QStringLiteral("atalho.txt"))}) {
        messages.shown.clear();
        dialogs.answers << path;
        QTest::mouseClick(field(QStringLiteral("txtAnexo")), Qt::LeftButton);
        // Each is refused as soon as it is chosen, and the field stays empty.
        EXPECT_EQ(lastMessage(), QStringLiteral("Anexo fora das pastas de anexos de Email, não poderá ser enviado. Verifique e corrija"))
            << path.toStdString();
        EXPECT_EQ(field(QStringLiteral("txtAnexo"))->text(), QString()) << path.toStdString();
    }
    // Typed instead of chosen: refused when sending.
    type(QStringLiteral("txtPara"), QStringLiteral("para@x.com"));
    type(QStringLiteral("txtAssunto"), QStringLiteral("Anexo"));
    type(QStringLiteral("txtMensagem"), QStringLiteral("Segue"));
    // A quoted path typed straight into txtAnexo1 never passes through the dialog, so it is
    // checked at send and nothing is queued.
    field(QStringLiteral("txtAnexo1"))->setText(QLatin1Char('"') + outside + QLatin1Char('"'));
    messages.shown.clear();
    click(QStringLiteral("cmdAlterar"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Anexo fora das pastas de anexos de Email, não poderá ser enviado. Verifique e corrija"));
    EXPECT_TRUE(queued().isEmpty());
}

TEST_P(EmailComposerTest, ALockedQueueKeepsEverythingTypedAndSaysTheMailWasNotSent)
{
    giveAddress(Sender);
    open();
    type(QStringLiteral("txtPara"), QStringLiteral("para@x.com"));
    type(QStringLiteral("txtAssunto"), QStringLiteral("Importante"));
    type(QStringLiteral("txtMensagem"), QStringLiteral("Texto longo"));
    {
        // A second connection holds an open transaction: on PostgreSQL it takes an explicit
        // exclusive lock, and on the other engine it holds the table through an uncommitted
        // insert.
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(GetParam() == TestEngine::Postgresql ? QStringLiteral("LOCK TABLE GRLAEVML IN EXCLUSIVE MODE")
                                                            : QStringLiteral("INSERT INTO GRLAEVML (DE) VALUES ('outra')"));
        click(QStringLiteral("cmdAlterar"));
        ASSERT_EQ(messages.shown.size(), 2);
        // The lock warning comes first, then the note that the mail was not sent. Everything typed
        // and all buttons, cmdFim included, stay as they were for a retry.
        EXPECT_EQ(messages.shown[0].text, LockWarningText);
        EXPECT_EQ(messages.shown[1].text, QStringLiteral("O e-mail não foi enviado. Pressione Enviar para tentar novamente."));
        EXPECT_EQ(field(QStringLiteral("txtPara"))->text().trimmed(), QStringLiteral("para@x.com"));
        EXPECT_EQ(field(QStringLiteral("txtAssunto"))->text().trimmed(), QStringLiteral("Importante"));
        EXPECT_EQ(field<QTextEdit>(QStringLiteral("txtMensagem"))->toPlainText(), QStringLiteral("Texto longo"));
        EXPECT_EQ(enabledButtons(), QStringLiteral("Alterar Para CC CCo"));
        EXPECT_TRUE(field<QPushButton>(QStringLiteral("cmdFim"))->isEnabled());
    }
    // With the transaction gone the queue is empty, so the other connection's insert was not kept.
    EXPECT_TRUE(queued().isEmpty());
    // A retry after the lock is released queues the row without any further message.
    click(QStringLiteral("cmdAlterar"));
    const QList<QStringList> rows = queued();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][8], QStringLiteral("Texto longo").leftJustified(2000));
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_P(EmailComposerTest, TheUserBookBuildsTheThreeListsThatReplaceTheComposersFields)
{
    giveAddress(Sender);
    open();
    type(QStringLiteral("txtCC"), QStringLiteral("substituido@x.com"));
    // cmdPara opens the address book, and the composer stays disabled while it is open.
    click(QStringLiteral("cmdPara"));
    auto* book = qobject_cast<AddressBook*>(window->openScreen(QStringLiteral("frmMovEMLCx")));
    ASSERT_TRUE(book);
    EXPECT_FALSE(screen->isEnabled());
    // Placed a quarter of the screen from its top-left corner, less a quarter of the window.
    const QSize desk = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(book->parentWidget()->pos(),
              QPoint(desk.width() / 4 - book->width() / 4, desk.height() / 4 - book->height() / 4));
    FlexGrid& g = book->grid();
    QStringList listed;
    for (int r = 1; r < g.rows(); ++r)
        listed << g.textMatrix(r, 0).trimmed() + u'|' + g.textMatrix(r, 1).trimmed();
    // Sorted so the check does not depend on the book's row order.
    listed.sort();
    // The user with a blank address is left out.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Ana Souza|ana@empresa.com.br"),
                                   QStringLiteral("Usuario de Teste|") + Sender}));
    EXPECT_EQ(g.fixedCols(), 1);
    // Ana's row is found by its address, because its position in the grid is not fixed.
    int ana = 1;
    while (ana < g.rows() && !g.textMatrix(ana, 1).startsWith(QStringLiteral("ana@")))
        ++ana;
    g.setRow(ana);
    g.setRowSel(ana);
    // Para clicked twice adds her twice, joined with a semicolon, and CCo adds her once; CC gets
    // no entry.
    for (const char* button : {"cmdPara", "cmdPara", "cmdCCo"})
        QTest::mouseClick(book->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("cmdFim")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return screen->isEnabled(); }));
    EXPECT_EQ(field(QStringLiteral("txtPara"))->text(), QStringLiteral("ana@empresa.com.br;ana@empresa.com.br"));
    // The book's three lists replace the composer's fields, so the CC typed earlier is cleared.
    EXPECT_EQ(field(QStringLiteral("txtCC"))->text(), QString());
    EXPECT_EQ(field(QStringLiteral("txtCCo"))->text(), QStringLiteral("ana@empresa.com.br"));
    // On return, focus goes to the send button.
    EXPECT_EQ(QApplication::focusWidget(), field<QPushButton>(QStringLiteral("cmdAlterar")));
}

// GetParam() in the locked-queue test reads the engine given by this instantiation.
INSTANTIATE_ON_BOTH_ENGINES(EmailComposerTest);

}  // namespace
