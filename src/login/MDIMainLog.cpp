/*
 * Runs the login window of the stand-alone start in three stages: choosing a connection file from
 * the list, which reads it into the session and opens the database, then the name, then the
 * password, checked against the user row, its cipher and its renewal date. Entering the list, on
 * first show or on focus-in, refills it from the configuration folders through
 * EnterConnectionList, and OpenSelectedConnection takes the chosen file; connected_ and
 * refusedFile_ keep these from running again once a connection is open or a lone file was refused.
 * Enter presses on the list, the name and the password arrive through eventFilter, which drives
 * txtNome_Enter and txtSenha_Enter in turn. A successful checkUser hands over to showMainWindow
 * and hides the window; three refused attempts end the program through closeEvent, which closes
 * the database and quits.
 */
#include "MDIMainLog.h"

#include "LoginSql.h"
#include "frmAltSen.h"
#include "frmConfiguracao.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ConfigFile.h"
#include "core/ConfigFolders.h"
#include "core/PasswordCipher.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionStart.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/StartupSql.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FocusHints.h"
#include "widgets/OneLineText.h"
#include "widgets/RescaleScreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QShowEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Changes only the WindowText role of the label's own palette; labels turn red once their field
// has been entered or the list has been used.
void setLabelColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Brings a typed name, after StripQuotes, to the 15 positions of Characters::PadRight; checkUser
// requires the stored NOME to equal this padded form exactly.
QString preparedName(const QString& typed)
{
    return Characters::PadRight(StripQuotes(typed), 15);
}

// Upper-cases and pads a typed password to 8 positions, the form used by the cipher comparison in
// checkUser and handed to the password dialog: "abc12" becomes "ABC12" followed by three blanks.
QString preparedPassword(const QString& typed)
{
    return Characters::PadRight(StripQuotes(typed).toUpper(), 8);
}

}  // namespace

// Delegates with the program folder as the only configuration folder.
MDIMainLog::MDIMainLog(Services& services, const QString& programFolder, bool commandLineStart, QWidget* parent)
    : MDIMainLog(services, QStringList{programFolder}, commandLineStart, parent)
{
}

MDIMainLog::MDIMainLog(Services& services, const QStringList& configFolders, bool commandLineStart, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services),
      configFolders_(configFolders),
      commandLineStart_(commandLineStart),
      focusHints_(new FocusHints(this))
{
    NameControl(this, QStringLiteral("MDIMainLog"));
    setWindowTitle(QStringLiteral("%1 - Versão %2").arg(ProgramInfo::ProductTitle, ProgramInfo::VersionText()));
    // Configurar stays disabled until a configuration-mode connection string is opened; Sair
    // closes the window, which ends the program through closeEvent.
    mnuConfig = menuBar()->addAction(QStringLiteral("&Configurar"));
    mnuConfig->setObjectName(QStringLiteral("mnuConfig"));
    mnuConfig->setEnabled(false);
    mnuSai = menuBar()->addAction(QStringLiteral("&Sair"));
    mnuSai->setObjectName(QStringLiteral("mnuSai"));

    auto* central = new QWidget(this);
    auto* title = new QLabel(QStringLiteral("Identificação do Usuário "), central);
    NameControl(title, QStringLiteral("lblIdentificação"));
    QFont titleFont = title->font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);
    setLabelColour(title, Qt::red);
    lblConexao = new QLabel(QStringLiteral("Conexão"), central);
    NameControl(lblConexao, QStringLiteral("lblConexao"));
    flConexao = new QListWidget(central);
    NameControl(flConexao, QStringLiteral("flConexao"), lblConexao->text());
    lblNome = new QLabel(QStringLiteral("Nome"), central);
    NameControl(lblNome, QStringLiteral("lblNome"));
    txtNome = new QLineEdit(central);
    NameControl(txtNome, QStringLiteral("txtNome"), lblNome->text());
    OneLineText::Apply(txtNome, 15);
    lblSenha = new QLabel(QStringLiteral("Senha"), central);
    NameControl(lblSenha, QStringLiteral("lblSenha"));
    txtSenha = new QLineEdit(central);
    NameControl(txtSenha, QStringLiteral("txtSenha"), lblSenha->text());
    OneLineText::Apply(txtSenha, 8);
    txtSenha->setEchoMode(QLineEdit::Password);
    cmdAlterarSenha = new QPushButton(QStringLiteral("Alterar Senha"), central);
    NameControl(cmdAlterarSenha, QStringLiteral("cmdAlterarSenha"), cmdAlterarSenha->text());
    lblComentario = CreateStatusLabel(central);
    focusHints_->setStatusLabel(lblComentario);

    auto* grid = new QGridLayout;
    grid->addWidget(lblConexao, 0, 0, Qt::AlignTop);
    grid->addWidget(flConexao, 0, 1);
    grid->addWidget(lblNome, 1, 0);
    grid->addWidget(txtNome, 1, 1);
    grid->addWidget(lblSenha, 2, 0);
    grid->addWidget(txtSenha, 2, 1);
    grid->addWidget(cmdAlterarSenha, 3, 1, Qt::AlignRight);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addWidget(lblComentario);
    setCentralWidget(central);
    setFixedSize(420, 330);

    // The list gets no hint text; the filter on the three input controls turns focus and Enter
    // into the steps of the login.
    focusHints_->registerField(flConexao, QString());
    focusHints_->registerField(txtNome, QStringLiteral("Informe o seu nome/matrícula (até 15 caracteres)"));
    focusHints_->registerField(txtSenha, QStringLiteral("Informe a sua senha (até 8 caracteres)"));
    focusHints_->registerField(cmdAlterarSenha, QStringLiteral("Alterar Senha do usuário"));
    for (QWidget* w : {static_cast<QWidget*>(flConexao), static_cast<QWidget*>(txtNome), static_cast<QWidget*>(txtSenha)})
        w->installEventFilter(this);
    // Name, password and change button stay disabled until OpenSelectedConnection opens a
    // database.
    for (QWidget* w : {static_cast<QWidget*>(txtNome), static_cast<QWidget*>(txtSenha),
                       static_cast<QWidget*>(cmdAlterarSenha)})
        w->setEnabled(false);

    // A double-click opens a connection the same way Enter does in eventFilter.
    connect(flConexao, &QListWidget::itemDoubleClicked, this, &MDIMainLog::OpenSelectedConnection);
    connect(cmdAlterarSenha, &QPushButton::clicked, this, &MDIMainLog::cmdAlterarSenha_Click);
    connect(mnuConfig, &QAction::triggered, this, &MDIMainLog::mnuConfig_Click);
    connect(mnuSai, &QAction::triggered, this, &QWidget::close);
}

MDIMainLog::~MDIMainLog() = default;

void MDIMainLog::warn(const QString& message)
{
    ShowMessage(services_, message, MessageIcon::Warning);
}

void MDIMainLog::EnterConnectionList()
{
    // Does nothing once a database is open or the list was disabled by opening a file, so focus
    // returning to the list cannot reload it or open a file again.
    if (connected_ || !flConexao->isEnabled())
        return;
    // Each item shows the file's name and keeps its full path in Qt::UserRole, which
    // OpenSelectedConnection reads.
    const QList<ConfigFolders::Entry> files = ConfigFolders::List(configFolders_);
    flConexao->clear();
    for (const ConfigFolders::Entry& file : files) {
        auto* item = new QListWidgetItem(file.name, flConexao);
        item->setData(Qt::UserRole, file.path);
    }
    // With no file at all the program cannot go on: the close is queued so it runs after the
    // message box and the current event have finished.
    if (files.isEmpty()) {
        ShowMessage(services_, QStringLiteral("Não existem opções de Conexão. Contacte o Suporte do Aplicativo"),
                    MessageIcon::Critical);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // The only file opens at once, unless it was refused already: it would be refused again at every
    // entry into the list, and the user could never reach Sair.
    if (files.size() == 1 && refusedFile_ != files.first().path) {
        flConexao->setCurrentRow(0);
        OpenSelectedConnection();
    }
}

void MDIMainLog::OpenSelectedConnection()
{
    QListWidgetItem* selected = flConexao->currentItem();
    if (!selected) {
        warn(QStringLiteral("É necessário selecionar uma conexão."));
        return;
    }
    // The wait cursor and RunningScreen stay in place until the method returns, on every path.
    SessionValues& s = Session();
    BusyCursor busy;
    const RunningScreen running(QStringLiteral("MDIMainLog"));
    // A normal start reads the chosen file into the session; after a command line no file is read
    // here and the connection string already in the session is used as it stands.
    if (!commandLineStart_) {
        s.ConfigFileName = selected->text();
        openedFile_ = selected->data(Qt::UserRole).toString();
        const ConfigReadResult config = ConfigFile::Read(openedFile_);
        if (!config.ok()) {
            // Refused before the box shows: the box's own event loop may run an entry into the list.
            refusedFile_ = openedFile_;
            // An empty file has no values: nothing of a file read before may be used in its place.
            ShowMessage(services_, config.message, config.status == ConfigReadResult::Status::Empty ? MessageIcon::None
                                                                                          : MessageIcon::Critical);
            return;
        }
        // Only a file read without error reaches the session; its DbKind names the server in the
        // status line.
        ConfigFile::ApplyToSession(config.values);
        lblComentario->setText(QStringLiteral("Conectando ao Servidor de Banco de Dados %1. Aguarde...").arg(s.DbKind));
    } else {
        lblComentario->setText(QStringLiteral("Carregando programa. Aguarde..."));
    }
    // An empty connection string, from the file or the command line, stops here before the list is
    // disabled, so another file can still be chosen.
    if (s.ConnectString.isEmpty()) {
        // After a command line nothing is read here: the file is refused as it stands.
        refusedFile_ = selected->data(Qt::UserRole).toString();
        ShowMessage(services_, ConfigFile::EmptyFileMessage);
        return;
    }
    // From here the list is disabled, which makes EnterConnectionList return at once, also when
    // the string is only a configuration request.
    flConexao->setEnabled(false);
    setLabelColour(lblConexao, Qt::red);
    // A configuration-mode string opens no database: only Configurar is enabled, connected_ stays
    // false and the login fields stay disabled.
    if (ConfigFile::IsConfigurationMode(s.ConnectString)) {
        mnuConfig->setEnabled(true);
        return;
    }
    // connected_ is set before the open, so when the open fails the queued close reaches
    // closeEvent with connected_ true and calls close on the database.
    connected_ = true;
    for (QWidget* w : {static_cast<QWidget*>(txtNome), static_cast<QWidget*>(txtSenha),
                       static_cast<QWidget*>(cmdAlterarSenha)})
        w->setEnabled(true);
    try {
        DatabaseOf(services_).open(s.ConnectString);
    } catch (const DbError& e) {
        ReportError(services_, e);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    txtNome->setFocus();
}

// Moves to the first item starting with the typed letter or, when none does, with the next letter
// up to Z: with items Alfa and Delta, typing b or c selects Delta. A letter past every item, such
// as e here, selects the last row.
void MDIMainLog::selectByLetter(QChar letter)
{
    for (char16_t c = letter.toUpper().unicode(); c <= u'Z'; ++c)
        for (int i = 0; i < flConexao->count(); ++i)
            if (flConexao->item(i)->text().startsWith(QChar(c), Qt::CaseInsensitive)) {
                flConexao->setCurrentRow(i);
                return;
            }
    flConexao->setCurrentRow(flConexao->count() - 1);
}

// Enter in the name field rewrites it in its 15-position form, the text later read by checkUser
// and the password dialog, and moves on to the password.
void MDIMainLog::txtNome_Enter()
{
    setLabelColour(lblNome, Qt::red);
    txtNome->setText(preparedName(txtNome->text()));
    txtSenha->setFocus();
}

void MDIMainLog::txtSenha_Enter()
{
    setLabelColour(lblSenha, Qt::red);
    // The password is rewritten in its 8-position upper-case form and checked for the characters
    // allowed with the session's DbKind before any database read.
    const QString password = preparedPassword(txtSenha->text());
    txtSenha->setText(password);
    const QString refused = CheckPasswordCharacters(password, Session().DbKind);
    if (!refused.isEmpty()) {
        warn(refused);
        txtSenha->setFocus();
        return;
    }
    // Without an open database nothing can be checked; this test comes after the character check,
    // so a bad password is reported first.
    if (!connected_) {
        warn(QStringLiteral("É necessário selecionar uma conexão."));
        return;
    }
    const RunningScreen running(QStringLiteral("MDIMainLog"));
    try {
        // The permission list is read before the user check; an empty list sends the user back to
        // the name without counting a failed attempt.
        const ResultSet companies = DatabaseOf(services_).read(LoginSql::UserCompanies(txtNome->text()));
        // The title loses its "- Versão" part here; changeEvent puts it back when the window is
        // next activated.
        setWindowTitle(QStringLiteral("%1 %2").arg(ProgramInfo::ProductTitle, ProgramInfo::VersionText()));
        if (companies.isEmpty()) {
            warn(QStringLiteral("Usuário não possui permissão de acesso cadastrada."));
            txtSenha->clear();
            txtNome->setFocus();
            return;
        }
    } catch (const DbError& e) {
        // A database error ends the program at once through close and closeEvent.
        ReportError(services_, e);
        close();
        return;
    }
    // CallMode is set before checkUser runs, whatever its result.
    Session().CallMode = QStringLiteral("ChamadaModulo");
    // showMainWindow may be empty; the window hides either way, keeping its fields and state.
    if (checkUser()) {
        if (showMainWindow)
            showMainWindow();
        hide();
    }
}

void MDIMainLog::failAttempt()
{
    // Counts every refusal of checkUser, a blank name included; nothing here resets the counter,
    // and the third refusal ends the program with a queued close after the message.
    if (++failedAttempts_ >= 3) {
        ShowMessage(services_, QStringLiteral("Usuário não autorizado, número de tentativas excedido."), MessageIcon::Critical,
                    MessageButtons::Ok, QStringLiteral("Sinto muito!!!"));
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

bool MDIMainLog::checkUser()
{
    // Each refusal clears the password, returns focus to the name and counts a failed attempt; the
    // name is kept only for a blank name and an expired password, so the user can go on to Alterar
    // Senha with it.
    auto refuse = [this](const QString& message, bool clearName) {
        warn(message);
        if (clearName)
            txtNome->clear();
        txtSenha->clear();
        txtNome->setFocus();
        failAttempt();
        return false;
    };
    if (txtNome->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Nome não pode estar em branco"), false);
    const QString name = preparedName(txtNome->text());
    const QString password = preparedPassword(txtSenha->text());
    Database& db = DatabaseOf(services_);
    SessionValues& s = Session();
    const RunningScreen running(QStringLiteral("MDIMainLog"));
    try {
        // A returned row must carry the padded name exactly; a row with another spelling is
        // refused like a missing one.
        const ResultSet user = db.read(LoginSql::User(name));
        if (user.isEmpty() || user.value(0, u"NOME") != name)
            return refuse(QStringLiteral("Usuário não cadastrado"), true);
        const QString stored = user.value(0, u"SENHA").trimmed();
        // The typed password is ciphered with mode "1" and compared with the stored value, both
        // trimmed; an all-blank password is refused even when the stored value matches it.
        const QString typed = PasswordCipher(password, QStringLiteral("1")).trimmed();
        if (password.trimmed().isEmpty() || stored != typed)
            return refuse(QStringLiteral("Senha inválida do usuário "), true);
        const QString renewal = user.value(0, u"DATARENOVA");
        // The password lasts three months from its renewal date by the server's clock: renewed on
        // 31 January, addMonths gives 30 April, so it is accepted through 30 April and refused
        // from 1 May.
        const QDate renewed = QDate::fromString(renewal, DateFormat::DayKey);
        // A renewal date that is no date is treated as a forced change, like "00000000".
        if (renewal == QLatin1String("00000000") || !renewed.isValid() ||
            ServerNow(services_).date() > renewed.addMonths(3))
            return refuse(QStringLiteral("Senha expirou e deverá ser alterada "), false);
        // Only the first row of the priority-ordered list is used as the company.
        const ResultSet companies = db.read(LoginSql::PermittedCompaniesByPriority(name));
        if (companies.isEmpty())
            return refuse(QStringLiteral("Permissão não cadastrada"), true);
        s.CompanyCode = companies.value(0, u"CODIGO");
        // UserId takes the stored NOME, in its padded form, for the window arrangement read and
        // the rest of the session.
        s.UserId = user.value(0, u"NOME");
        const ResultSet arrangement = db.read(StartupSql::CascadeWindows(s.UserId));
        // With no arrangement row the windows cascade ("S"); otherwise the first column of the
        // first row is taken.
        s.CascadeWindows = arrangement.isEmpty() ? QStringLiteral("S") : arrangement.value(0, 0);
    } catch (const DbError& e) {
        // A database error here closes the window without counting an attempt.
        ReportError(services_, e);
        close();
        return false;
    }
    // CompanyCode holds the first permitted company while the version is stamped and is cleared
    // before the result is returned.
    SessionStart::StampVersion(services_, db);
    s.CompanyCode.clear();
    return true;
}

void MDIMainLog::cmdAlterarSenha_Click()
{
    if (!connected_) {
        warn(QStringLiteral("É necessário selecionar uma conexão."));
        return;
    }
    // The login window, its Sair entry and the change button are disabled for the length of the
    // modal dialog and restored after it, whatever its outcome.
    cmdAlterarSenha->setEnabled(false);
    mnuSai->setEnabled(false);
    setEnabled(false);
    // The dialog receives the name as the field now holds it and the password in its 8-position
    // form, which it shows as the current password.
    frmAltSen change(services_, txtNome->text(), preparedPassword(txtSenha->text()), this);
    // The dialog, a child of this disabled window, is enabled explicitly before exec.
    change.setEnabled(true);
    change.exec();
    setEnabled(true);
    cmdAlterarSenha->setEnabled(true);
    mnuSai->setEnabled(true);
    // The password field takes whatever the dialog's new-password field holds when it closes,
    // whether or not a change was written.
    txtSenha->setText(change.newPasswordText());
}

void MDIMainLog::mnuConfig_Click()
{
    // The screen starts in the folder of the file that asked for it: the program folder, or the
    // user's configuration folder of an installed program.
    const QString folder = openedFile_.isEmpty() ? configFolders_.value(0) : QFileInfo(openedFile_).absolutePath();
    frmConfiguracao configuration(services_, folder, this);
    configuration.exec();
}

bool MDIMainLog::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus arriving in the list while no database is open leads to a refresh; the key
    // handling below runs whatever the connection state.
    if (watched == flConexao && event->type() == QEvent::FocusIn && !connected_) {
        // The window coming back to the front (a message box or a menu closing) hands the list its
        // focus back: that is no entry into it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            // Queued: the list is refreshed (and a single file opened) once the focus has settled.
            QMetaObject::invokeMethod(this, &MDIMainLog::EnterConnectionList, Qt::QueuedConnection);
    }
    // Every event other than a key press, FocusIn included, goes on to the base filter.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == flConexao) {
        const QString text = key->text();
        // Enter on the list opens the selection and is consumed.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenSelectedConnection();
            return true;
        }
        // A key with one character of text is always consumed: codes up to 64 (space, digits,
        // punctuation, "@") and above 122 open the selection like Enter, letters A–Z and a–z
        // select by letter, and the non-letters between them do nothing. Keys without text, such
        // as the arrows, reach the list as usual.
        if (text.size() == 1) {
            const char16_t code = text.at(0).unicode();
            if (code <= 64 || code > 122)
                OpenSelectedConnection();
            else if (text.at(0).isLetter())
                selectByLetter(text.at(0));
            return true;  // the key itself is discarded
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Enter in the name or the password moves the login on and is consumed, so the field never
    // sees it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (watched == txtNome)
            txtNome_Enter();
        else if (watched == txtSenha)
            txtSenha_Enter();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIMainLog::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Centred on every show, not only the first.
    centre();
    if (!shownOnce_) {
        // The list is the first control: entering it at start lists the connections.
        shownOnce_ = true;
        flConexao->setFocus();
        // Queued so the list is filled after the show has finished and the focus is set.
        QMetaObject::invokeMethod(this, &MDIMainLog::EnterConnectionList, Qt::QueuedConnection);
    }
}

// Places the window's centre on the primary screen's centre; with no primary screen it stays where
// it is.
void MDIMainLog::centre()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void MDIMainLog::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only the window becoming active matters: then the full title with "- Versão" is put back,
    // the screen is rescaled once and the window is centred again.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    setWindowTitle(QStringLiteral("%1 - Versão %2").arg(ProgramInfo::ProductTitle, ProgramInfo::VersionText()));
    // rescaled_ keeps RescaleScreen's result, so a rescale that returns false is tried again at
    // the next activation; without a desktop service nothing is rescaled.
    if (!rescaled_ && services_.desktop)
        rescaled_ = RescaleScreen(this, services_.desktop->screenSize(), Session().AdjustedResolution);
    centre();
}

void MDIMainLog::closeEvent(QCloseEvent* event)
{
    BusyCursor busy;
    if (closeMainWindow)
        closeMainWindow();
    // The database is closed only when connected_ is set; the application quits after every close
    // of this window.
    if (connected_)
        DatabaseOf(services_).close();
    event->accept();
    QCoreApplication::quit();
}
