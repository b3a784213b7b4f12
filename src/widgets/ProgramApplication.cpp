/*
 * notify catches any exception that escapes event delivery and passes it to ReportEscaped.
 * ReportEscaped reports it through the installed services and queues a close of every window.
 */
#include "ProgramApplication.h"
#include "ProgramLook.h"

#include "core/ReportError.h"
#include "core/Services.h"
#include "db/DbError.h"

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    ApplyProgramLook(*this);
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportEscaped(std::current_exception());
        // The event is treated as unhandled, and the program keeps running until the queued close.
        return false;
    }
}

bool ProgramApplication::ReportEscaped(std::exception_ptr failure)
{
    // A failure raised while another is being reported returns at once and is not reported.
    static bool reporting = false;
    if (reporting)
        return false;
    reporting = true;
    // The last resort of the whole program, which no screen owns: the installed services tell it.
    const Services& services = AppServices();
    try {
        std::rethrow_exception(failure);
    } catch (const DbError& e) {
        ReportError(services, e);
    } catch (const std::exception& e) {
        ReportError(services, ErrorInfo{0, QString::fromLocal8Bit(e.what()), QStringLiteral("Programa")});
    } catch (...) {
        ReportError(services, ErrorInfo{0, QStringLiteral("Falha inesperada."), QStringLiteral("Programa")});
    }
    // Queued, so the windows close after the current event has returned rather than inside the
    // handler that failed.
    QMetaObject::invokeMethod(qApp, &QApplication::closeAllWindows, Qt::QueuedConnection);
    reporting = false;
    return true;
}
