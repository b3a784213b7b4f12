#pragma once

#include "EmailQueueSql.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The e-mail screens' work beyond one statement. No widgets; another workstation's lock is an answer,
// any other database error is thrown (DbError) for the screen's error policy.
namespace EmailRules {

// A user of the suite as a sender: found or not, with the right-trimmed name and the trimmed address.
struct User {
    bool found = false;
    QString name;
    QString address;
};
// The composer's sender: the logged-in user's register row.
User Sender(Database& db, const QString& userId);
// The responsible user of an occurrence or response e-mail.
User Responsible(Database& db, const QString& userId);

// The default folder of the first ("1") or the second (any other kind) attachment.
struct Folder {
    bool stored = false;  // the parameter row exists
    QString path;         // doubled backslashes collapsed, trimmed; empty when not set
};
Folder AttachmentFolder(Database& db, const QString& kind);

// The message when an attachment lies outside the e-mail folders: the mail-delivery companion sends
// files of those folders only.
inline const QString OutsideFoldersText =
    QStringLiteral("Anexo fora das pastas de anexos de Email, não poderá ser enviado. Verifique e corrija");
// Both e-mail folders (LOCALEMAIL and LOCALANEXO), those that are set.
QStringList AttachmentFolders(Database& db);
// Whether the file's real path (links and ".." followed) lies inside one of the folders' real paths.
// A path between double quotes, as the queue keeps it, is taken without them.
bool InsideFolders(const QString& path, const QStringList& folders);

enum class Queued { Queued, Locked, EntryTaken };

// Inserts the queue row and, when given, the statements that record the sending, in one transaction:
// all of them are written, or none. EntryTaken: a recording row of that key exists already.
Queued Queue(Database& db, const EmailQueueSql::Row& row, const QString& dbKind,
             const QStringList& recording = {});

// One row of an address book: the name and the address as the grid shows them.
struct Contact {
    QString name;
    QString address;
};
// The users that have an address (stored values, blank addresses left out).
QList<Contact> UserBook(Database& db);
// The company's addresses offered for occurrences or for responses (trimmed).
QList<Contact> CompanyBook(Database& db, const QString& kind, const QString& code, bool responses);

// A recipient list with one more address: "{list};{address}", or the address alone in an empty list.
QString AppendAddress(const QString& list, const QString& address);

// The composer's copy list with "Com Copia": the trimmed list, ";" and the sender, or the sender alone.
QString CopyToSender(const QString& cc, const QString& sender);

}  // namespace EmailRules
