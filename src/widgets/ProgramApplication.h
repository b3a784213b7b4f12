#pragma once

#include <QApplication>

#include <exception>

// The program's application object. A failure that escapes an event handler (a database error a
// screen did not expect, memory running out) is reported once with the standard error message and the
// program then ends in order, closing its windows (the main window removes its connection row), instead
// of terminating on the spot and losing its windows' state without a word.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Reports the failure and asks the windows to close; answers false while a failure is being
    // reported already (a second one is not reported over it).
    static bool ReportEscaped(std::exception_ptr failure);
};
