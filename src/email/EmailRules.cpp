/*
 * Database-side helpers of the mail screens: looking up the sender or responsible user, the
 * configured attachment folders and the address books, checking a path against those folders, and
 * queuing the mail. Queue sends the queue row together with any extra recording statements in one
 * write call and turns the refusals it recognises into Queued values, throwing anything else on.
 * AppendAddress and CopyToSender join address lists with ';'.
 */
#include "EmailRules.h"

#include "AttachmentFolderSql.h"
#include "EmailSql.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QDir>
#include <QFileInfo>

namespace EmailRules {

namespace {

User userOf(const ResultSet& rows, QStringView nameColumn, QStringView addressColumn)
{
    User user;
    // No row gives found false with empty name and address.
    if (rows.isEmpty())
        return user;
    user.found = true;
    user.name = TrimmedRight(rows.value(0, nameColumn)).toString();
    user.address = rows.value(0, addressColumn).trimmed();
    return user;
}

}  // namespace

User Sender(Database& db, const QString& userId)
{
    return userOf(db.readFirst(EmailSql::Sender(userId)), u"AMATR_NOME", u"AMATR_EMAIL");
}

User Responsible(Database& db, const QString& userId)
{
    return userOf(db.readFirst(EmailSql::Responsible(userId)), u"NOME", u"EMAIL");
}

Folder AttachmentFolder(Database& db, const QString& kind)
{
    Folder folder;
    const ResultSet rows = db.readFirst(AttachmentFolderSql::Load());
    if (rows.isEmpty())
        return folder;
    // Set even when the chosen column is blank, so callers can tell no row from an empty path.
    folder.stored = true;
    // Kind "1" selects LOCALEMAIL; any other kind selects LOCALANEXO.
    const QString column = kind == QLatin1String("1") ? QStringLiteral("LOCALEMAIL") : QStringLiteral("LOCALANEXO");
    folder.path = CollapseBackslashes(rows.value(0, column)).trimmed();
    return folder;
}

QStringList AttachmentFolders(Database& db)
{
    QStringList folders;
    const ResultSet rows = db.readFirst(AttachmentFolderSql::Load());
    if (rows.isEmpty())
        return folders;
    // Only non-empty folders are kept; with no row the list is empty and InsideFolders then
    // answers false for every path.
    for (const QString& column : {QStringLiteral("LOCALEMAIL"), QStringLiteral("LOCALANEXO")})
        if (const QString folder = CollapseBackslashes(rows.value(0, column)).trimmed(); !folder.isEmpty())
            folders << folder;
    return folders;
}

bool InsideFolders(const QString& path, const QStringList& folders)
{
    QString bare = path.trimmed();
    // The double quotes that QuotedPath adds are removed first.
    if (bare.size() >= 2 && bare.startsWith(QLatin1Char('"')) && bare.endsWith(QLatin1Char('"')))
        bare = bare.mid(1, bare.size() - 2);
    // canonicalFilePath resolves links and ".." parts and is empty for a file that does not exist,
    // so a missing file is never inside.
    const QString real = QFileInfo(QDir::fromNativeSeparators(bare)).canonicalFilePath();
    if (real.isEmpty())
        return false;
    for (const QString& folder : folders) {
        const QString root = QFileInfo(QDir::fromNativeSeparators(folder)).canonicalFilePath();
        // The trailing '/' keeps a folder "/data/mail" from matching a file under "/data/mail2".
        if (!root.isEmpty() && real.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
            return true;
    }
    return false;
}

Queued Queue(Database& db, const EmailQueueSql::Row& row, const QString& dbKind, const QStringList& recording)
{
    try {
        db.write(QStringList{EmailQueueSql::Insert(row, dbKind)} + recording);
        return Queued::Queued;
    } catch (const DbError& e) {
        if (RefusalOf(e) == Refusal::Locked)
            return Queued::Locked;
        // A duplicate counts as a taken entry only when recording statements went with the insert;
        // otherwise it is thrown on like any other error.
        if (RefusalOf(e) == Refusal::Duplicate && !recording.isEmpty())
            return Queued::EntryTaken;
        throw;
    }
}

QList<Contact> UserBook(Database& db)
{
    QList<Contact> contacts;
    db.readEach(EmailSql::UserBook(), [&](const RowView& row) {
        // Users with a blank address are skipped, and values are kept untrimmed; CompanyBook trims
        // both and keeps blank rows.
        if (!row.view(1).trimmed().isEmpty())
            contacts.append({row.view(0).toString(), row.view(1).toString()});
        return true;
    });
    return contacts;
}

QList<Contact> CompanyBook(Database& db, const QString& kind, const QString& code, bool responses)
{
    QList<Contact> contacts;
    db.readEach(EmailSql::CompanyBook(kind, code, responses), [&](const RowView& row) {
        contacts.append({row.view(0).trimmed().toString(), row.view(1).trimmed().toString()});
        return true;
    });
    return contacts;
}

QString AppendAddress(const QString& list, const QString& address)
{
    // A blank list gives just the address; otherwise the list is kept as it is, untrimmed, with
    // ';' and the address appended.
    return list.trimmed().isEmpty() ? address : list + QLatin1Char(';') + address;
}

QString CopyToSender(const QString& cc, const QString& sender)
{
    const QString list = cc.trimmed();
    // Unlike AppendAddress, both the list and the sender are trimmed.
    return list.isEmpty() ? sender.trimmed() : list + QLatin1Char(';') + sender.trimmed();
}

}  // namespace EmailRules
