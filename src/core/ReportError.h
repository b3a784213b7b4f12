#pragma once

#include <QString>

class DbError;
struct Services;

// What the standard error message shows of an error.
struct ErrorInfo {
    int number = 0;
    QString description;
    QString source;
    quint64 lostConnection = 0;  // DbError::lostConnection

    static ErrorInfo From(const DbError& error);
};

// Builds the standard error message, shows it through the services' message boxes with only an OK
// button and no icon, and returns it.
QString ReportError(const Services& services, const ErrorInfo& error, const QString& complement = {});
QString ReportError(const Services& services, const DbError& error, const QString& complement = {});

// Names the screen whose statements run while it lives (the standard error message shows it as the
// program), and gives the name back to the screen that was active before.
class RunningScreen {
public:
    explicit RunningScreen(const QString& formName);
    ~RunningScreen();
    RunningScreen(const RunningScreen&) = delete;
    RunningScreen& operator=(const RunningScreen&) = delete;

private:
    QString previous_;
};

// The lock warning shown when another user's lock refused a write.
void ShowLockWarning(const Services& services);
inline const QString LockWarningText = QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário");
