#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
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

    // Not 0 when the call found its connection gone, or was made on a connection found gone before:
    // the number of that connection (a new one at each open), so that its loss is told once.
    quint64 lostConnection() const { return lostConnection_; }
    void setLostConnection(quint64 connection) { lostConnection_ = connection; }

    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString sqlState_;
    int nativeCode_;
    QString message_;
    QString statement_;
    std::string what_;
    quint64 lostConnection_ = 0;
};

// A connection the server or the network has ended: the connection class (08) and the server ending
// the session (57P: shut down, restarted, database dropped, idle too long). A statement the server
// cancelled (57014) leaves the connection usable.
bool IsConnectionGone(const QString& sqlState);

// What a failed write means to a workflow: the one reading of the error numbers that the rules
// classes and the screens' error policy share.
enum class Refusal {
    None,        // no refusal: a failure of the program or the connection
    Locked,      // another workstation's lock (3158)
    Referenced,  // rows refer to the row, or a rule of the server or the driver refused it (3156, 3146)
    Duplicate,   // the key is stored already (3022)
};
Refusal RefusalOf(const DbError& error);

// Runs a write and answers the refusal that stopped it, None when it went through. A failure that is
// not among the refusals the caller expects is thrown on.
Refusal RunRefusable(const std::function<void()>& write, std::initializer_list<Refusal> expected);

// The answers, in a workflow's own names, to the refusals that may stop its write. A refusal left
// without an answer is thrown on, like any other failure.
template <typename Outcome>
struct RefusalAnswers {
    std::optional<Outcome> locked = std::nullopt;
    std::optional<Outcome> referenced = std::nullopt;
    std::optional<Outcome> duplicate = std::nullopt;

    std::optional<Outcome> to(Refusal refusal) const
    {
        switch (refusal) {
        case Refusal::Locked:
            return locked;
        case Refusal::Referenced:
            return referenced;
        case Refusal::Duplicate:
            return duplicate;
        default:
            return std::nullopt;
        }
    }
};

// Runs a write that answers its own outcome (a row found gone inside its transaction, say); a refusal
// that stops it is answered as `answers` says.
template <typename Outcome, typename Write>
Outcome AnswerRefusals(const Write& write, const RefusalAnswers<Outcome>& answers)
{
    try {
        return write();
    } catch (const DbError& e) {
        const std::optional<Outcome> answer = answers.to(RefusalOf(e));
        if (!answer)
            throw;
        return *answer;
    }
}

// A write that another workstation's lock or a refusal by the server (rows that refer to the row, a
// rule of the server) may stop, its outcome in the caller's own names; any other failure is thrown.
template <typename Outcome>
Outcome RunGuarded(const std::function<void()>& write, Outcome done, Outcome locked, Outcome refused)
{
    return AnswerRefusals<Outcome>(
        [&] {
            write();
            return done;
        },
        {.locked = locked, .referenced = refused});
}

// Maps the first diagnostic record of a failed call to the module's error number.
int MapDbError(const QString& sqlState, int nativeCode, const QString& message);
