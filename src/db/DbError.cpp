/*
 * Builds DbError, picks its error number from a driver diagnostic, and sorts error numbers into
 * the refusals a workflow answers. MapDbError looks at the SQLSTATE first and the message text
 * second. RefusalOf reduces the resulting number to a Refusal. RunRefusable runs a write and
 * returns a refusal the caller expects, throwing any other failure on.
 */
#include "DbError.h"

#include <algorithm>

// what_ is built once here so that what() can hand out a pointer that stays valid; number 3022,
// state 23505 and native 7 give "3022 [23505/7] message".
DbError::DbError(int number, QString sqlState, int nativeCode, QString message, QString statement)
    : number_(number),
      sqlState_(std::move(sqlState)),
      nativeCode_(nativeCode),
      message_(std::move(message)),
      statement_(std::move(statement)),
      what_(QStringLiteral("%1 [%2/%3] %4")
                    .arg(QString::number(number_), sqlState_, QString::number(nativeCode_), message_)
                    .toStdString())
{
}

QString DbError::source() const
{
    return QStringLiteral("ODBC %1").arg(sqlState_);
}

bool IsConnectionGone(const QString& sqlState)
{
    return sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P"));
}

// The SQLSTATE tests run before the message tests, so a PostgreSQL 23505 becomes DuplicateKey from
// its state alone. The message is read only for states matched by none of them, such as the HY000
// of SQLite.
int MapDbError(const QString& sqlState, int nativeCode, const QString& message)
{
    using namespace DbErrorNumber;
    // PostgreSQL reports its own SQLSTATE through the driver.
    if (sqlState == QLatin1String("55P03") || sqlState == QLatin1String("40001") || sqlState == QLatin1String("40P01"))
        return RecordLocked;
    if (sqlState == QLatin1String("23503"))
        return DeleteRefused;
    if (sqlState == QLatin1String("23505"))
        return DuplicateKey;
    // 57014: the server ended a statement that outlived the connection's statement timeout.
    if (sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P")) ||
        sqlState == QLatin1String("57014"))
        return ConnectionFailed;
    // The SQLite driver reports everything as HY000 with SQLite's own message.
    if (message.contains(QLatin1String("database is locked")) ||
        message.contains(QLatin1String("database table is locked")))
        return RecordLocked;
    if (message.contains(QLatin1String("FOREIGN KEY constraint failed")))
        return DeleteRefused;
    if (message.contains(QLatin1String("UNIQUE constraint failed")) ||
        message.contains(QLatin1String("PRIMARY KEY must be unique")))
        return DuplicateKey;
    return OdbcCallFailed;
}

Refusal RefusalOf(const DbError& error)
{
    switch (error.number()) {
    case DbErrorNumber::RecordLocked:
        return Refusal::Locked;
    case DbErrorNumber::DeleteRefused:
    // Any other refusal by the server or the driver gets the same answer as a refused delete.
    // ConnectionFailed falls to None.
    case DbErrorNumber::OdbcCallFailed:
        return Refusal::Referenced;
    case DbErrorNumber::DuplicateKey:
        return Refusal::Duplicate;
    default:
        return Refusal::None;
    }
}

Refusal RunRefusable(const std::function<void()>& write, std::initializer_list<Refusal> expected)
{
    try {
        write();
        return Refusal::None;
    } catch (const DbError& e) {
        const Refusal refusal = RefusalOf(e);
        // None is thrown on even when the caller lists it, so a lost connection is never returned
        // as a refusal.
        if (refusal == Refusal::None || std::find(expected.begin(), expected.end(), refusal) == expected.end())
            throw;
        return refusal;
    }
}
