/*
 * Drives the login window MDIMainLog with real key presses against each database engine. It checks
 * which messages the window shows, how its failed-attempt counter moves, what it writes to the
 * session and the database, and when it hands over to the main window. LoginTest's SetUp writes
 * one configuration file into the program folder, seeds users with different renewal values and
 * permissions, builds the window and enters its connection list, so each test starts with a
 * connection open and the name field ready. LoginFoldersTest builds its own windows over two
 * temporary folders. ReenteringMessages replays the focus a real message box gives back when it
 * closes. ConnectionRegister's static helpers are tested directly on their own connections.
 */
#include "ScreenTestBase.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "core/ConfigFile.h"
#include "core/PasswordCipher.h"
#include "core/SqlQuote.h"
#include "login/ConnectionRegister.h"
#include "login/MDIMainLog.h"
#include "login/frmAltSen.h"
#include "mainwindow/mdiMain.h"

#include <QAction>
#include <QFocusEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The login window is built only after the users exist, so each test's checks read rows seeded for
// it. mainWindowShown counts calls of the showMainWindow hook, and no main window opens unless a
// test builds one itself.
class LoginTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        // When the base marked the test skipped, login stays null; TearDown's reset of a null
        // pointer does nothing.
        if (IsSkipped())
            return;
        // Cleared so the first test can check that a good login leaves it empty.
        Session().AdjustedResolution.clear();
        // ConfigFile::Write reports a failure as text, so an empty result means the file was
        // written. With this single file in the program folder, entering the connection list opens
        // it at once, as the first test expects.
        ASSERT_EQ(ConfigFile::Write(QDir(desktop.programFolder()).filePath(QStringLiteral("SUITE.INI")),
                                    target->dbKind(), target->connectString(), QStringLiteral("."), {}),
                  QString());
        // Formatted as yyyyMMdd, the form stored in AMATR_RENOVA. Users renewed on the test
        // clock's day are far from expiry.
        const QString today = clock.now().date().toString(QStringLiteral("yyyyMMdd"));
        addUser(QStringLiteral("DEMO"), QStringLiteral("DEMO2026"), today, true);
        addUser(QStringLiteral("O'NEIL"), QStringLiteral("SENHA123"), today, true);
        // VENCIDA, LIMITE and PASSOU get fixed renewal values around the expiry limit under the
        // test clock. The tests expect VENCIDA and PASSOU to be refused as expired and LIMITE to
        // pass.
        addUser(QStringLiteral("VENCIDA"), QStringLiteral("VENC2026"), QStringLiteral("00000000"), true);
        addUser(QStringLiteral("LIMITE"), QStringLiteral("LIMI2026"), QStringLiteral("20260910"), true);
        addUser(QStringLiteral("PASSOU"), QStringLiteral("PASS2026"), QStringLiteral("20260909"), true);
        // Its permission names company 99, so the user check's join finds no company for it.
        addUser(QStringLiteral("SEMEMPRESA"), QStringLiteral("SEMP2026"), today, false);
        // The false argument is the command-line flag that the refused-file test varies.
        login = std::make_unique<MDIMainLog>(services, desktop.programFolder(), false);
        // Replaces the real hand-over, so a successful login only bumps the counter.
        login->showMainWindow = [this] { ++mainWindowShown; };
        login->show();
        login->activateWindow();
        // With one file in the folder, entering the list opens that file and enables the name
        // field.
        login->EnterConnectionList();
    }
    void TearDown() override
    {
        // The window goes before the base tears down the services it was built with.
        login.reset();
        ScreenTestBase::TearDown();
    }

    // A user of the suite; with `company` a permission for company 01, else a permission for a
    // company that does not exist, which the user check's join drops.
    void addUser(const QString& name, const QString& password, const QString& renewal, bool company)
    {
        auto db = target->connect();
        // Keys are stored blank-padded to 15 characters, as in the 'DEMO           ' literals of
        // the later queries.
        const QString id = Sql::Padded(name, 15);
        // Both rows are deleted first, so seeding a name that already exists leaves one user with
        // one permission. The password is padded to eight characters before PasswordCipher, the
        // form the window is expected to compare against.
        db->write(QStringList{
            QStringLiteral("DELETE FROM Permissao WHERE Matricula = %1").arg(id),
            QStringLiteral("DELETE FROM GRLAMATR WHERE AMATR_MATRICULA = %1").arg(id),
            QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_SENHA, AMATR_RENOVA, AMATR_STS_ATIVA) VALUES "
                           "(%1, %2, '%3', 'S')")
                .arg(id, Sql::Text(PasswordCipher(password.leftJustified(8), QStringLiteral("1"))), renewal),
            QStringLiteral("INSERT INTO Permissao (Matricula, CodigoEmp, Prioridade) VALUES (%1, '%2', 1)")
                .arg(id, company ? QStringLiteral("01") : QStringLiteral("99"))});
    }

    template <typename T>
    T* child(const char* name)
    {
        // findChild matches on objectName and gives null when no child has that name; callers
        // dereference the result directly.
        return login->findChild<T*>(QString::fromUtf8(name));
    }

    // Types the name and the password, each followed by Enter, as a user does.
    void logIn(const QString& name, const QString& password)
    {
        // The Enter after the name submits it before the password is typed, and the Enter after
        // the password submits the login. Both fields are cleared first, because a refused try can
        // leave the name in place (see the expired-password test).
        auto* nameField = child<QLineEdit>("txtNome");
        auto* passwordField = child<QLineEdit>("txtSenha");
        nameField->setFocus();
        nameField->clear();
        TypeText(nameField, name);
        QTest::keyClick(nameField, Qt::Key_Return);
        passwordField->clear();
        TypeText(passwordField, password);
        QTest::keyClick(passwordField, Qt::Key_Return);
    }

    // An empty result means no message was shown, which is why an empty expected message in the
    // refusal cases stands for a success.
    QString lastMessage() const { return messages.shown.isEmpty() ? QString() : messages.shown.last().text; }

    std::unique_ptr<MDIMainLog> login;
    int mainWindowShown = 0;
};

TEST_P(LoginTest, ASingleConfigurationConnectsAtOnceAndAGoodLoginFillsTheSession)
{
    // The single configuration was opened in SetUp, so the list is disabled and the name field is
    // live.
    EXPECT_FALSE(child<QListWidget>("flConexao")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("txtNome")->isEnabled());
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(Session().ConfigFileName, QStringLiteral("SUITE.INI"));

    // The stored cipher was made from the upper-case password, so this checks that case does not
    // matter.
    logIn(QStringLiteral("DEMO"), QStringLiteral("demo2026"));  // the password in lower case
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_FALSE(login->isVisible());
    // The session keeps the id padded to 15 characters, the same form as the database key.
    EXPECT_EQ(Session().UserId, QStringLiteral("DEMO           "));
    EXPECT_EQ(Session().CallMode, QStringLiteral("ChamadaModulo"));
    EXPECT_EQ(Session().CascadeWindows, QStringLiteral("S"));
    EXPECT_EQ(Session().CompanyCode, QString());
    EXPECT_EQ(Session().AdjustedResolution, QString());
    // A good login is expected to leave exactly one DocNumero row for company 01.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DocNumero WHERE CodigoEmp = '01'")), 1);
    EXPECT_EQ(login->failedAttempts(), 0);
}

TEST_P(LoginTest, EachRefusalShowsItsMessageAndOnlyUserChecksCount)
{
    const struct {
        QString name, password, message;
        int attempts;  // the failed-attempt counter after the try
    } cases[] = {
        {"DEMO", "DEMO'026", "Verifique a senha digitada.", 0},
        {"DEMO", "", "Senha não cadastrada. Favor cadastrar a sua senha.", 0},
        {"NINGUEM", "ABCD1234", "Usuário não possui permissão de acesso cadastrada.", 0},
        {"DEMO", "ERRADA12", "Senha inválida do usuário ", 1},
        {"LIMITE", "LIMI2026", "", 1},  // renewed exactly three months ago: still valid
    };
    // The cases run in order on one window, so the counter carries over. LIMITE's success at the
    // end leaves it at 1 and accounts for the single call of showMainWindow checked below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "/" + c.password.toStdString());
        messages.shown.clear();
        logIn(c.name, c.password);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(login->failedAttempts(), c.attempts);
    }
    EXPECT_EQ(mainWindowShown, 1);
}

TEST_P(LoginTest, ExpiredPasswordsAndMissingCompaniesCountAsFailures)
{
    const struct {
        QString name, password, message;
    } cases[] = {
        {"VENCIDA", "VENC2026", "Senha expirou e deverá ser alterada "},
        {"PASSOU", "PASS2026", "Senha expirou e deverá ser alterada "},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        logIn(c.name, c.password);
        EXPECT_EQ(lastMessage(), c.message) << c.name.toStdString();
    }
    // The field holds the padded name, so logIn's clear is needed before the next name is typed.
    EXPECT_EQ(child<QLineEdit>("txtNome")->text(), QStringLiteral("PASSOU         "));  // the name is kept
    // Each expired password counted as one failure.
    EXPECT_EQ(login->failedAttempts(), 2);

    // The third failure ends the program: a user whose permitted company is not a suite company.
    messages.shown.clear();
    logIn(QStringLiteral("SEMEMPRESA"), QStringLiteral("SEMP2026"));
    // The third failure shows the permission message first, then the final refusal.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Permissão não cadastrada"));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Usuário não autorizado, número de tentativas excedido."));
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("Sinto muito!!!"));
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Critical);
    EXPECT_EQ(login->failedAttempts(), 3);
    // The window is expected to close some time after the last box, so the test polls instead of
    // checking at once.
    EXPECT_TRUE(WaitUntil([&] { return !login->isVisible(); }));
    EXPECT_EQ(mainWindowShown, 0);
}

TEST_P(LoginTest, ChangingThePasswordThenLoggingInWithTheNewOne)
{
    logIn(QStringLiteral("VENCIDA"), QStringLiteral("VENC2026"));
    ASSERT_EQ(lastMessage(), QStringLiteral("Senha expirou e deverá ser alterada "));
    // Typed in lower case; the dialog is expected to show it upper-cased as the current password.
    child<QLineEdit>("txtSenha")->setText(QStringLiteral("venc2026"));
    messages.shown.clear();

    QStringList shownInDialog;
    // click() on cmdAlterarSenha below does not return while the modal dialog is open. A
    // zero-delay timer lets this lambda run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmAltSen*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* current = dialog->findChild<QLineEdit*>(QStringLiteral("txtSenhaAnterior"));
        auto* fresh = dialog->findChild<QLineEdit*>(QStringLiteral("txtSenhaAtual"));
        EXPECT_EQ(current->text(), QStringLiteral("VENC2026"));
        QTest::keyClick(current, Qt::Key_Return);
        EXPECT_TRUE(fresh->isEnabled());
        // Each candidate is refused in turn. abcdefgh has no digit, 12345678 has no letter, abc123
        // has both but only six characters, and venc2026 equals the current password ignoring
        // case. Together they give the four messages checked below, in that order.
        for (const char* candidate : {"abcdefgh", "12345678", "abc123", "venc2026"}) {
            fresh->setText(QString::fromLatin1(candidate));
            QTest::keyClick(fresh, Qt::Key_Return);
        }
        // Eight characters with letters and digits that differ from the current password: the
        // first candidate that passes.
        fresh->setText(QStringLiteral("nova2027"));
        QTest::keyClick(fresh, Qt::Key_Return);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdConfirma"))->click();
    });
    child<QPushButton>("cmdAlterarSenha")->click();

    // Read only after click() returns, once the dialog has closed.
    for (const auto& m : messages.shown)
        shownInDialog << m.text;
    EXPECT_EQ(shownInDialog, (QStringList{QStringLiteral("A senha deverá pelo menos um caráter numérico."),
                                          QStringLiteral("A senha deverá pelo menos um caráter alfabético."),
                                          QStringLiteral("A senha deverá ser de 8 posições."),
                                          QStringLiteral("A nova senha deverá ser diferente a atual, verifique e corrija")}));
    auto db = target->connect();
    const ResultSet row = db->read(QStringLiteral(
        "SELECT AMATR_SENHA, AMATR_RENOVA FROM GRLAMATR WHERE AMATR_MATRICULA = 'VENCIDA        '"));
    EXPECT_EQ(row.value(0, 0).trimmed(), PasswordCipher(QStringLiteral("NOVA2027"), QStringLiteral("1")).trimmed());
    // The renewal column is moved to the value the test clock gives for a fresh password.
    EXPECT_EQ(row.value(0, 1), QStringLiteral("20261210"));
    // The login field takes the new password, upper-cased, so the next login needs no typing.
    EXPECT_EQ(child<QLineEdit>("txtSenha")->text(), QStringLiteral("NOVA2027"));

    messages.shown.clear();
    // setText, not TypeText: the password already sits in its field from the change.
    child<QLineEdit>("txtNome")->setText(QStringLiteral("VENCIDA"));
    QTest::keyClick(child<QLineEdit>("txtNome"), Qt::Key_Return);
    QTest::keyClick(child<QLineEdit>("txtSenha"), Qt::Key_Return);
    EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(mainWindowShown, 1);
}

TEST_P(LoginTest, APasswordChangeBlockedByALockWritesNothing)
{
    child<QLineEdit>("txtNome")->setText(QStringLiteral("DEMO"));
    child<QLineEdit>("txtSenha")->setText(QStringLiteral("DEMO2026"));
    auto other = target->connect();
    // The other connection holds a lock on DEMO's row until commit, across the whole time the
    // dialog is confirming.
    Transaction holding(*other);
    other->execute(QStringLiteral("UPDATE GRLAMATR SET AMATR_NOME = 'Outro' WHERE AMATR_MATRICULA = 'DEMO           '"));
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmAltSen*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtSenhaAtual"))->setText(QStringLiteral("OUTRA123"));
        // Enabled by hand, skipping the dialog's checks, so confirming goes straight to the locked
        // write.
        dialog->findChild<QPushButton*>(QStringLiteral("cmdConfirma"))->setEnabled(true);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdConfirma"))->click();
    });
    child<QPushButton>("cmdAlterarSenha")->click();
    // Committed only after the dialog closed, so the lock covered the attempted write.
    holding.commit();
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().text, QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
    // The stored cipher is still the old password's.
    EXPECT_EQ(stored(QStringLiteral("SELECT AMATR_SENHA FROM GRLAMATR WHERE AMATR_MATRICULA = 'DEMO           '")).trimmed(),
              PasswordCipher(QStringLiteral("DEMO2026"), QStringLiteral("1")).trimmed());
    EXPECT_TRUE(login->isEnabled());
}

// Such a name once reached the SQLite driver as "=" and a NUL, and the statement's failure ended the program.
TEST_P(LoginTest, ANameBeyondTheBasicPlaneIsAnUnknownUserLikeAnyOther)
{
    // A character outside the Basic Multilingual Plane is two UTF-16 units in QString. It must
    // travel through the user check like any unknown name.
    logIn(QStringLiteral("😀"), QStringLiteral("SENHA123"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Usuário não possui permissão de acesso cadastrada."));
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(mainWindowShown, 0);
}

// After Voltar the main window stays behind the login window; a third failure ends the program, and the
// main window, re-activated once the connection was closed, reported the lost connection.
TEST_P(LoginTest, TheThirdFailureAfterVoltarEndsTheProgramWithItsOwnMessageAlone)
{
    logIn(QStringLiteral("DEMO"), QStringLiteral("DEMO2026"));
    ASSERT_EQ(mainWindowShown, 1);
    // A real main window, closed through the closeMainWindow hook when the login gives up.
    mdiMain main(services);
    main.show();
    main.Activate();
    login->closeMainWindow = [&main] { main.close(); };
    // The good login registered one InfoConex row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoConex")), 1);

    login->show();  // Voltar
    messages.shown.clear();
    // Three wrong passwords in a row reach the limit that ends the program.
    for (int attempt = 0; attempt < 3; ++attempt)
        logIn(QStringLiteral("DEMO"), QStringLiteral("ERRADA1"));
    EXPECT_TRUE(WaitUntil([&] { return !login->isVisible(); }));
    // Activating the main window again after the connection closed must not surface a database
    // error.
    main.Activate();
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().title, QStringLiteral("Sinto muito!!!"));
    for (const auto& shown : messages.shown)
        EXPECT_FALSE(shown.text.startsWith(QStringLiteral("Error #"))) << shown.text.toStdString();
    EXPECT_FALSE(main.isVisible());
    // Ending the program removed the connection row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoConex")), 0);
}

// An installed program: the login window lists the user's configuration folder after the program
// folder; a name in both opens the program folder's file.
class LoginFoldersTest : public ScreenTestBase {
protected:
    // Reads the connection list's texts in display order.
    static QStringList listed(MDIMainLog& window)
    {
        auto* list = window.findChild<QListWidget*>(QStringLiteral("flConexao"));
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    // Both folders are removed when the fixture ends.
    QTemporaryDir program, user;
};

TEST_P(LoginFoldersTest, TheUsersFolderIsListedAndItsFilesOpen)
{
    // ZETA.INI in the program folder carries a connect string other than the target's, and opening
    // it is expected to leave the session closed.
    ASSERT_EQ(ConfigFile::Write(program.filePath(QStringLiteral("ZETA.INI")), target->dbKind(), QStringLiteral("MIRT"),
                                QStringLiteral("."), {}),
              QString());
    ASSERT_TRUE(QFile(user.filePath(QStringLiteral("ZETA.INI"))).open(QIODevice::WriteOnly));  // empty: refused if read
    // ALFA.ini is the user folder's only usable file; its lower-case extension still lists it.
    ASSERT_EQ(ConfigFile::Write(user.filePath(QStringLiteral("ALFA.ini")), target->dbKind(), target->connectString(),
                                QStringLiteral("."), {}),
              QString());
    const QStringList folders{program.path(), user.path()};
    {
        MDIMainLog window(services, folders, false);
        window.show();
        window.EnterConnectionList();
        // Sorted by name, with ZETA.INI listed once though both folders hold it.
        EXPECT_EQ(listed(window), (QStringList{"ALFA.ini", "ZETA.INI"}));
        // Row 1 is ZETA.INI. Its opening with no message and mnuConfig enabled shows that the
        // program folder's file was read, since the user folder's empty copy would be refused.
        window.findChild<QListWidget*>(QStringLiteral("flConexao"))->setCurrentRow(1);
        window.OpenSelectedConnection();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("mnuConfig"))->isEnabled());  // the program's file
        EXPECT_FALSE(session.isOpen());
    }
    MDIMainLog window(services, folders, false);
    window.show();
    window.EnterConnectionList();
    // Row 0 is ALFA.ini, found only in the user folder.
    window.findChild<QListWidget*>(QStringLiteral("flConexao"))->setCurrentRow(0);
    window.OpenSelectedConnection();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(Session().ConfigFileName, QStringLiteral("ALFA.ini"));
    EXPECT_TRUE(session.isOpen());
    EXPECT_TRUE(window.findChild<QLineEdit*>(QStringLiteral("txtNome"))->isEnabled());
}

INSTANTIATE_ON_BOTH_ENGINES(LoginFoldersTest);

// The only file of the folder is opened whenever the list is entered, and its refusal gave the list
// back the focus: the box came back after every OK and Sair could not be reached.
TEST_P(LoginTest, AnOnlyConfigurationFileThatIsRefusedIsToldOnce)
{
    // An empty file and a four-mebibyte one are both expected to be refused with the same message.
    for (const qint64 size : {qint64(0), qint64(4 * 1024 * 1024)}) {
        SCOPED_TRACE(size);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("UNICO.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(size);
        file.close();
        messages.shown.clear();
        MDIMainLog other(services, folder.path(), false);
        other.show();
        // Entered three times, each followed by the events it queued, to check that re-entry does
        // not tell the refusal again.
        for (int entry = 0; entry < 3; ++entry) {
            other.EnterConnectionList();
            QApplication::processEvents();
        }
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Arquivo inválido"));
        // The list stays enabled and the window open, so the user can still pick another file or
        // leave.
        EXPECT_TRUE(other.findChild<QListWidget*>(QStringLiteral("flConexao"))->isEnabled());
        EXPECT_TRUE(other.isVisible());
    }
}

// A real message box runs an event loop of its own, and its closing hands the list the focus back.
class ReenteringMessages : public RecordingMessageService {
public:
    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title) override
    {
        // The answer is recorded first; the focus is handed back afterwards, as a real box does
        // when it closes.
        const MessageAnswer answer = RecordingMessageService::show(text, icon, buttons, title);
        // If focus coming back reopened the file, each box would trigger the next from inside this
        // call. The size check stops that at ten boxes.
        if (list && shown.size() < 10) {  // bounded: each box used to open the next
            QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(list, &back);
            QApplication::processEvents();
        }
        return answer;
    }
    // Null turns the focus replay off; the test sets it to the list of the window under test.
    QWidget* list = nullptr;
};

// The launcher's empty file is told by the start; the login window that follows does not tell it again.
TEST_P(LoginTest, ARefusedOnlyFileIsNotReopenedByTheBoxOrTheFocusComingBack)
{
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("VAZIO.INI"));
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    ReenteringMessages boxes;
    // The fixture's services now point at a local object, so the pointer is set back to messages
    // at the end.
    services.messages = &boxes;
    const struct {
        const char* start;
        bool commandLine, toldAtStart;
        qsizetype told;
    } cases[] = {
        {"no command line: the file is read and refused", false, false, 1},
        {"command line whose file names no connection", true, false, 1},
        {"command line whose empty file the start told", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Cleared in each case so one case's connection cannot carry over to the next window.
        Session().ConnectString.clear();
        boxes.shown.clear();
        // The window is built with the case's command-line flag.
        MDIMainLog window(services, folder.path(), c.commandLine);
        boxes.list = window.findChild<QListWidget*>(QStringLiteral("flConexao"));
        if (c.toldAtStart)
            window.SetRefusedFile(empty);
        window.show();
        for (int entry = 0; entry < 3; ++entry) {
            window.EnterConnectionList();
            QApplication::processEvents();
        }
        EXPECT_EQ(boxes.shown.size(), c.told);
        for (const auto& shown : boxes.shown)
            EXPECT_EQ(shown.text, QStringLiteral("Arquivo inválido"));
        EXPECT_TRUE(window.isVisible());
        // The list dies with the window at the end of this iteration, so boxes must stop using it
        // first.
        boxes.list = nullptr;
    }
    services.messages = &messages;
}

TEST_P(LoginTest, TwoInstancesOfOneUserShareOneConnectionRowAndClosingRemovesOnlyThisModule)
{
    // ConnectionRegister takes the user and the engine from the session, so both are set directly
    // without a login.
    Session().UserId = QStringLiteral("DEMO           ");
    Session().DbKind = target->dbKind();
    auto db = target->connect();
    // A row for another application that unregistering must leave alone.
    db->write(QStringLiteral("INSERT INTO InfoConex (CodigoMatricula, Aplicacao, Conexao, DataAtual) VALUES "
                             "('DEMO           ', 'MIRTFIN        ', '10.0.0.9       ', NULL)"));
    auto first = target->connect();
    auto second = target->connect();
    // The expected results: nothing for a loopback address alone, and otherwise the first listed
    // address that is not loopback.
    EXPECT_EQ(ConnectionRegister::WorkstationAddress({QStringLiteral("127.0.0.1")}), QString());
    EXPECT_EQ(ConnectionRegister::WorkstationAddress({QStringLiteral("127.0.0.1"), QStringLiteral("10.1.2.3"),
                                                      QStringLiteral("192.168.0.2")}),
              QStringLiteral("10.1.2.3"));
    // Two registrations of one user and module, the first with no address, must end in a single
    // row.
    ASSERT_TRUE(ConnectionRegister::RegisterConnection(services, *first, QString()));
    ASSERT_TRUE(ConnectionRegister::RegisterConnection(services, *second, QStringLiteral("10.1.2.3")));
    const ResultSet rows = db->read(QStringLiteral(
        "SELECT Conexao, DataAtual FROM InfoConex WHERE Aplicacao = 'MIRTXAT        ' AND CodigoMatricula = 'DEMO           '"));
    ASSERT_EQ(rows.rowCount(), 1);
    // The second registration's address is stored, padded to 15 characters.
    EXPECT_EQ(rows.value(0, 0), QStringLiteral("10.1.2.3       "));
    // DataAtual comes from the test clock.
    EXPECT_EQ(rows.value(0, 1), QStringLiteral("2026-12-10 09:30:00"));
    // Unregistering removes only this module's row; the other application's row is the one left.
    ASSERT_TRUE(ConnectionRegister::UnregisterConnection(services, *first));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoConex")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoConex WHERE Aplicacao = 'MIRTFIN        '")), 1);
}

TEST_P(LoginTest, NotificationsStopPastTenTenCharacters)
{
    Session().UserId = QStringLiteral("DEMO           ");
    auto db = target->connect();
    // Four notifications of 500 letters each, stored with three trailing blanks.
    for (int i = 0; i < 4; ++i)
        db->write(QStringLiteral("INSERT INTO NOTIFICACOES (Matricula, NOTIFICACAO) VALUES ('DEMO           ', '%1   ')")
                      .arg(QString(500, QChar(u'a' + i))));
    const QString text = ConnectionRegister::NotificationText(*db);
    // Three notifications of 500 characters, each followed by the two-character separator: 3 × 502
    // = 1506; the fourth is left out.
    EXPECT_EQ(text.size(), 3 * 502);
    EXPECT_TRUE(text.startsWith(QString(500, QLatin1Char('a')) + QStringLiteral("\n\r")));
    ConnectionRegister::ShowNotifications(services, *db);
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().icon, MessageIcon::Warning);
    Session().UserId = QStringLiteral("NINGUEM        ");
    messages.shown.clear();
    ConnectionRegister::ShowNotifications(services, *db);
    // A user with no notifications gets no box.
    EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_ON_BOTH_ENGINES(LoginTest);

}  // namespace
