#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class Database;
class Transaction;

// Writes the demo rows in multi-row INSERT statements of a few hundred rows each, inside
// transactions of many thousand rows. A table may name the table its foreign key refers to: its
// rows then go out only after the pending rows of that table.
class DemoWriter {
public:
    explicit DemoWriter(Database& db, int rowsPerStatement = 250, int rowsPerTransaction = 20000);
    ~DemoWriter();
    DemoWriter(const DemoWriter&) = delete;
    DemoWriter& operator=(const DemoWriter&) = delete;

    // Declares a table with its column list; returns the handle its rows are added with.
    int table(const QString& name, const QString& columns, int parent = -1);

    // One row: the SQL literals of the declared columns, in their order.
    void row(int table, std::initializer_list<QString> values);
    void row(int table, const QStringList& values);

    // Sends every pending row, in the order the tables were declared.
    void flushAll();

    // Sends what is pending and commits; the writer can go on afterwards.
    void commit();

    // Rows written per table, in the order of declaration.
    std::vector<std::pair<QString, long long>> counts() const;
    long long totalRows() const;

private:
    struct Table {
        QString name;
        QString prefix;  // INSERT INTO name (columns) VALUES
        int parent = -1;
        QString pending;
        int pendingRows = 0;
        long long written = 0;
    };

    void append(Table& t, const QString& tuple);
    void flush(int table);
    void send(const QString& sql);

    Database& db_;
    int rowsPerStatement_;
    int rowsPerTransaction_;
    std::vector<Table> tables_;
    std::unique_ptr<Transaction> transaction_;
    long long rowsInTransaction_ = 0;
};
