#pragma once

#include "ResultSet.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class Transaction;

// The one ODBC connection of the program. Statements go out as text exactly as built; every failure
// becomes a DbError carrying the module's error number (see DbError.h).
class Database {
public:
    enum class Engine { Other, Sqlite, Postgresql };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the connection without any login dialog and with no login time-out, with the options of
    // ConnectOptions::Complete. Bounds the wait for another connection's lock to a few seconds, and the
    // wait for a server that stops answering to the statement timeout.
    void open(const QString& connectString);
    void close();
    bool isOpen() const;
    Engine engine() const;
    QString dbmsName() const;

    // A snapshot of the whole result; an empty result is no error.
    ResultSet read(const QString& sql);

    // The first row of the result only (an empty result when there is none): the driver is told that
    // no further row is wanted, so it does not build the rest of the result.
    ResultSet readFirst(const QString& sql);
    // Reads row by row without keeping the rows; the callback answers false to stop early.
    void readEach(const QString& sql, const std::function<bool(const RowView&)>& onRow);
    // As readEach, with the rows fetched and decoded on a second thread a few batches ahead of the
    // callback, so that the two overlap. The callback runs on this thread and may use the connection
    // (its calls take turns with the fetches); an error of the read is thrown here.
    void readEachAhead(const QString& sql, const std::function<bool(const RowView&)>& onRow);

    // Runs one statement in the current mode (inside a Transaction, or committed at once) and returns
    // the rows it touched (0 when the driver cannot tell).
    long long execute(const QString& sql);

    // Runs the statements in one transaction: all of them are kept, or none.
    void write(const QString& sql);
    void write(const QStringList& statements);

    // How long a write waits for another connection's lock before it reports RecordLocked: the
    // program's wait unless changed before open().
    static constexpr std::chrono::milliseconds DefaultLockWait{2000};
    void setLockWait(std::chrono::milliseconds wait);

    // How long a statement may run on a database server before it is reported as a lost connection
    // (ConnectionFailed), the server having rolled back what it began.
    static constexpr int StatementTimeoutMilliseconds = 60000;
    void setStatementTimeout(std::chrono::milliseconds timeout);

private:
    friend class Transaction;
    void connect(const QString& connectString);
    void setAutoCommit(bool on);
    void gatherPlannerStatistics(bool closing);
    void endTransaction(bool commit);

    struct Impl;
    std::unique_ptr<Impl> d;
};

// One level of transaction on the connection: rolled back unless commit() is reached.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    bool open_ = true;
};
