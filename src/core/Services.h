#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

// What the program asks of the desktop, behind interfaces with a real and a test implementation.

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a message box and returns the button chosen. Lines of `text` may end with CR.
    virtual MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons,
                               const QString& title) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Facts and facilities of the workstation's desktop.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual QSize screenSize() const = 0;
    // Starts another program without waiting for it; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a file with the desktop's default program for its type; false when that failed.
    virtual bool openWithDefaultProgram(const QString& path) = 0;
    // The calculator program to start, or empty when none is installed.
    virtual QString calculatorProgram() const = 0;
    // The folder of the program: configuration files, the key file and the help folder lie there.
    virtual QString programFolder() const = 0;
    // The workstation's IPv4 addresses in dotted decimal, ascending.
    virtual QStringList ipv4Addresses() const = 0;
};

// The open and save file dialogs; an empty answer means the user cancelled. `filter` lists the file
// types ("Name (*.ext);;Name (*.ext)"); `selectedFilter` is the entry shown first, else the first one;
// `chosenFilter`, when given, receives the entry the user left selected.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter,
                                 const QString& selectedFilter = {}) = 0;
    virtual QString saveFileName(const QString& caption, const QString& folder, const QString& filter,
                                 const QString& selectedFilter = {}, QString* chosenFilter = nullptr) = 0;
    virtual QString existingFolder(const QString& caption, const QString& folder) = 0;
};

class Database;              // db/Database.h: the session's connection
class PrintDialogService;    // widgets/PrintDialogService.h: it works on a QPrinter
class ReportPrinterService;  // queries/ReportPrinterService.h: the print job of a report

// The services the program runs with; installed at start, replaced by tests.
struct Services {
    MessageService* messages = nullptr;
    Clock* clock = nullptr;
    Desktop* desktop = nullptr;
    FileDialogService* fileDialogs = nullptr;
    PrintDialogService* printDialog = nullptr;
    ReportPrinterService* reportPrinter = nullptr;
    Database* database = nullptr;
};

Services& AppServices();

// The workstation's date and time: the clock's, or the system's when none is given. The one reading
// of the workstation's clock; the server's is ServerNow.
QDateTime WorkstationNow(const Clock* clock);

// The database the services give, or the session's connection when they give none.
Database& DatabaseOf(const Services& services);

// Shows a message through the given message service with the application title (the title given
// instead, when there is one). Answers Ok when there is no message service.
MessageAnswer ShowMessage(const Services& services, const QString& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const QString& title = {});

