#pragma once

#include <QString>

#include <exception>
#include <string>

// Error numbers with a fixed meaning for the screens.
namespace DbErrorNumber {
inline constexpr int NoCurrentRecord = 3021;  // never raised here: an empty result is no error
inline constexpr int DuplicateKey = 3022;
inline constexpr int OdbcCallFailed = 3146;   // any other refusal by the server or the driver
inline constexpr int ConnectionFailed = 3151; // connection could not be opened, or was lost
inline constexpr int DeleteRefused = 3156;    // a row other rows refer to
inline constexpr int RecordLocked = 3158;
}  // namespace DbErrorNumber

// A failed database call: the module's error number plus what the driver said.
class DbError : public std::exception {
public:
    DbError(int number, QString sqlState, int nativeCode, QString message, QString statement);

    int number() const { return number_; }
    const QString& sqlState() const { return sqlState_; }
    int nativeCode() const { return nativeCode_; }
    const QString& message() const { return message_; }
    const QString& statement() const { return statement_; }
    QString source() const;  // "ODBC {SQLSTATE}"

    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString sqlState_;
    int nativeCode_;
    QString message_;
    QString statement_;
    std::string what_;
};

// Maps the first diagnostic record of a failed call to the module's error number.
int MapDbError(const QString& sqlState, int nativeCode, const QString& message);
