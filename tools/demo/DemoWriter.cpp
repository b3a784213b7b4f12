/*
 * Batches demo rows into multi-row INSERT statements per table and runs them inside transactions
 * that are opened only when needed. row builds one tuple and appends it to its table's pending
 * statement, and a full statement is flushed. flush sends the parent table's pending rows first,
 * then its own, and commits once the transaction's row total reaches the threshold. commit drains
 * every table and commits what remains.
 */
#include "DemoWriter.h"

#include "db/Database.h"

namespace {

// A statement also goes out when its text passes this size (rows with 5,000-character texts).
constexpr qsizetype MaxStatementChars = 4 * 1024 * 1024;

}  // namespace

DemoWriter::DemoWriter(Database& db, int rowsPerStatement, int rowsPerTransaction)
    : db_(db), rowsPerStatement_(rowsPerStatement), rowsPerTransaction_(rowsPerTransaction)
{
}

DemoWriter::~DemoWriter() = default;  // an uncommitted transaction rolls back

int DemoWriter::table(const QString& name, const QString& columns, int parent)
{
    Table t;
    t.name = name;
    t.prefix = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(name, columns);
    t.parent = parent;
    tables_.push_back(std::move(t));
    return int(tables_.size()) - 1;
}

void DemoWriter::row(int table, std::initializer_list<QString> values)
{
    // Reserves room for both parentheses plus each value and its ", " separator; values "1" and
    // "'Ana'" give 2 + 3 + 7 = 12.
    qsizetype size = 2;
    for (const QString& v : values)
        size += v.size() + 2;
    QString tuple;
    tuple.reserve(size);
    tuple += QLatin1Char('(');
    bool first = true;
    for (const QString& v : values) {
        if (!first)
            tuple += QLatin1String(", ");
        tuple += v;
        first = false;
    }
    tuple += QLatin1Char(')');
    append(tables_[table], tuple);
    // Either limit sends the statement: the 250th row with the default size, or a few huge texts
    // earlier.
    if (tables_[table].pendingRows >= rowsPerStatement_ || tables_[table].pending.size() >= MaxStatementChars)
        flush(table);
}

void DemoWriter::row(int table, const QStringList& values)
{
    append(tables_[table], QLatin1Char('(') + values.join(QLatin1String(", ")) + QLatin1Char(')'));
    if (tables_[table].pendingRows >= rowsPerStatement_ || tables_[table].pending.size() >= MaxStatementChars)
        flush(table);
}

void DemoWriter::append(Table& t, const QString& tuple)
{
    if (t.pendingRows == 0) {
        // Sizes the buffer from this tuple times the rows per statement, capped just above
        // MaxStatementChars.
        t.pending = QString();
        t.pending.reserve(std::min<qsizetype>(MaxStatementChars + 64 * 1024,
                                              t.prefix.size() + (tuple.size() + 2) * rowsPerStatement_));
        t.pending += t.prefix;
    } else {
        t.pending += QLatin1String(",\n");
    }
    t.pending += tuple;
    ++t.pendingRows;
}

void DemoWriter::flush(int table)
{
    Table& t = tables_[table];
    if (t.pendingRows == 0)
        return;
    // Recursing up the parent chain inserts the rows a foreign key refers to before the rows that
    // refer to them.
    if (t.parent >= 0)
        flush(t.parent);
    const int rows = t.pendingRows;
    const QString sql = std::move(t.pending);
    t.pending = QString();
    t.pendingRows = 0;
    send(sql);
    t.written += rows;
    rowsInTransaction_ += rows;
    // Checked only after whole statements, so a transaction may exceed rowsPerTransaction_ by one
    // statement's rows.
    if (rowsInTransaction_ >= rowsPerTransaction_) {
        transaction_->commit();
        transaction_.reset();
        rowsInTransaction_ = 0;
    }
}

void DemoWriter::send(const QString& sql)
{
    // After a commit the next statement starts a new transaction.
    if (!transaction_)
        transaction_ = std::make_unique<Transaction>(db_);
    db_.execute(sql);
}

void DemoWriter::flushAll()
{
    for (int i = 0; i < int(tables_.size()); ++i)
        flush(i);
}

void DemoWriter::commit()
{
    flushAll();
    if (transaction_) {
        transaction_->commit();
        transaction_.reset();
    }
    rowsInTransaction_ = 0;
}

std::vector<std::pair<QString, long long>> DemoWriter::counts() const
{
    std::vector<std::pair<QString, long long>> out;
    for (const Table& t : tables_)
        out.emplace_back(t.name, t.written);
    return out;
}

long long DemoWriter::totalRows() const
{
    long long total = 0;
    for (const Table& t : tables_)
        total += t.written;
    return total;
}
