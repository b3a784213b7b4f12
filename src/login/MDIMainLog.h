#pragma once

#include <QMainWindow>

#include <functional>

class FocusHints;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Services;

// The login window of the stand-alone start: pick a connection, then the user and the password.
class MDIMainLog : public QMainWindow {
    Q_OBJECT
public:
    // `commandLineStart`: the program had a command line whose file named no connection.
    MDIMainLog(Services& services, const QString& programFolder, bool commandLineStart, QWidget* parent = nullptr);
    // The configuration files of several folders (ConfigFolders): the program folder first.
    MDIMainLog(Services& services, const QStringList& configFolders, bool commandLineStart, QWidget* parent = nullptr);
    ~MDIMainLog() override;

    // Called after a successful login: the main window is shown (created the first time).
    std::function<void()> showMainWindow;
    // Called when the login window ends the program, before the connection closes: the main window
    // of an earlier login (after Voltar) must close first, while it can still remove its connection row.
    std::function<void()> closeMainWindow;

    int failedAttempts() const { return failedAttempts_; }

    // Opens the connection selected in the list, as a double-click or Enter does.
    void OpenSelectedConnection();
    // Refreshes the list as entering it does; one file alone is opened at once.
    void EnterConnectionList();
    // A configuration file refused, and told, before the window opened (the command line's empty
    // file): entering the list does not open it again by itself.
    void SetRefusedFile(const QString& path) { refusedFile_ = path; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void txtNome_Enter();
    void txtSenha_Enter();
    bool checkUser();
    void failAttempt();
    void cmdAlterarSenha_Click();
    void mnuConfig_Click();
    void selectByLetter(QChar letter);
    void warn(const QString& message);
    void centre();

    Services& services_;
    QStringList configFolders_;
    QString openedFile_;  // the path of the configuration file opened last
    bool commandLineStart_;
    int failedAttempts_ = 0;
    bool connected_ = false;
    QString refusedFile_;  // the path of the configuration file refused last, not opened again by itself
    bool rescaled_ = false;
    bool shownOnce_ = false;
    QListWidget* flConexao;
    QLabel* lblConexao;
    QLineEdit* txtNome;
    QLabel* lblNome;
    QLineEdit* txtSenha;
    QLabel* lblSenha;
    QPushButton* cmdAlterarSenha;
    QLabel* lblComentario;
    QAction* mnuConfig;
    QAction* mnuSai;
    FocusHints* focusHints_;
};
