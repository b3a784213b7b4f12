#include "Database.h"

#include "DbError.h"

#include <sql.h>
#include <sqlext.h>

#include <clocale>
#include <langinfo.h>
#include <vector>

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use UTF-16 wide characters");

const SQLWCHAR* wide(const QString& s)
{
    return reinterpret_cast<const SQLWCHAR*>(s.utf16());
}

bool succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// The first diagnostic record only: some drivers misbehave when asked for more.
DbError diagnose(SQLSMALLINT handleType, SQLHANDLE handle, const QString& statement, int forcedNumber = 0)
{
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    std::vector<SQLWCHAR> message(1024);
    SQLSMALLINT length = 0;
    QString sqlState = QStringLiteral("HY000");
    QString text = QStringLiteral("Falha no acesso ao banco de dados.");
    if (handle && succeeded(SQLGetDiagRecW(handleType, handle, 1, state, &native, message.data(),
                                           SQLSMALLINT(message.size()), &length))) {
        sqlState = QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5);
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(message.data()),
                                  std::min<qsizetype>(length, qsizetype(message.size()) - 1));
    }
    const int number = forcedNumber ? forcedNumber : MapDbError(sqlState, int(native), text);
    return DbError(number, sqlState, int(native), text, statement);
}

// The SQLite driver has no wide entry points: the driver manager converts through the locale's
// character set, which must therefore be UTF-8.
void ensureUtf8Locale()
{
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || QByteArray(codeset).toUpper().replace('-', "") != "UTF8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

SQLHENV environment()
{
    static SQLHENV env = [] {
        ensureUtf8Locale();
        SQLHENV h = SQL_NULL_HENV;
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            throw DbError(DbErrorNumber::ConnectionFailed, QStringLiteral("HY000"), 0,
                          QStringLiteral("O gerenciador ODBC não pôde ser iniciado."), {});
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

class StatementHandle {
public:
    explicit StatementHandle(SQLHDBC dbc, const QString& sql) : sql_(sql)
    {
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h_)))
            throw diagnose(SQL_HANDLE_DBC, dbc, sql);
    }
    ~StatementHandle()
    {
        if (h_)
            SQLFreeHandle(SQL_HANDLE_STMT, h_);
    }
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;

    SQLHSTMT get() const { return h_; }
    DbError error() const { return diagnose(SQL_HANDLE_STMT, h_, sql_); }

    // SQL_NO_DATA is success: an UPDATE or DELETE that touched no row.
    void execute()
    {
        const QString text = sql_;
        const SQLRETURN rc = SQLExecDirectW(h_, const_cast<SQLWCHAR*>(wide(text)), SQL_NTS);
        if (!succeeded(rc) && rc != SQL_NO_DATA)
            throw error();
    }

private:
    SQLHSTMT h_ = SQL_NULL_HSTMT;
    QString sql_;
};

// Reads a result row by row as UTF-16 text.
class ResultReader {
public:
    explicit ResultReader(StatementHandle& stmt) : stmt_(stmt)
    {
        SQLSMALLINT columns = 0;
        if (!succeeded(SQLNumResultCols(stmt_.get(), &columns)))
            throw stmt_.error();
        for (SQLUSMALLINT i = 1; i <= columns; ++i) {
            SQLWCHAR name[256] = {};
            SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            if (!succeeded(SQLDescribeColW(stmt_.get(), i, name, 256, &nameLength, &type, &size, &digits, &nullable)))
                throw stmt_.error();
            names_.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(name), std::min<int>(nameLength, 255)));
        }
        values_.resize(columns);
        views_.resize(columns);
        nulls_.resize(columns);
    }

    const QStringList& names() const { return names_; }

    bool next()
    {
        const SQLRETURN rc = SQLFetch(stmt_.get());
        if (rc == SQL_NO_DATA)
            return false;
        if (!succeeded(rc))
            throw stmt_.error();
        for (int i = 0; i < names_.size(); ++i)
            readField(i);
        return true;
    }

    RowView row() const { return RowView(names_, views_, nulls_); }

private:
    void readField(int i)
    {
        QString& value = values_[i];
        value.clear();
        nulls_[i] = false;
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(stmt_.get(), SQLUSMALLINT(i + 1), SQL_C_WCHAR, buffer_.data(),
                                            SQLLEN(buffer_.size() * sizeof(SQLWCHAR)), &indicator);
            if (rc == SQL_NO_DATA)
                break;
            if (!succeeded(rc))
                throw stmt_.error();
            if (indicator == SQL_NULL_DATA) {
                nulls_[i] = true;
                break;
            }
            const qsizetype room = qsizetype(buffer_.size()) - 1;
            const qsizetype available =
                indicator == SQL_NO_TOTAL ? room : std::min<qsizetype>(room, qsizetype(indicator / sizeof(SQLWCHAR)));
            value.append(QStringView(reinterpret_cast<const char16_t*>(buffer_.data()), available));
            if (rc == SQL_SUCCESS)
                break;  // the whole field arrived; SQL_SUCCESS_WITH_INFO means more follows
        }
        views_[i] = QStringView(value);
    }

    StatementHandle& stmt_;
    QStringList names_;
    std::vector<QString> values_;
    std::vector<QStringView> views_;
    std::vector<bool> nulls_;
    std::vector<SQLWCHAR> buffer_ = std::vector<SQLWCHAR>(4096);
};

}  // namespace

struct Database::Impl {
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    Engine engine = Engine::Other;
    QString dbmsName;
};

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    close();
}

void Database::open(const QString& connectString)
{
    close();
    connect(connectString);
    // The SQLite driver retries a busy write for about twice its Timeout option (200 s when unset),
    // each retry waiting the busy timeout: bound both so that a lock is reported in seconds.
    if (d->engine == Engine::Sqlite && !connectString.contains(QLatin1String("timeout="), Qt::CaseInsensitive)) {
        close();
        QString bounded = connectString;
        if (!bounded.trimmed().endsWith(QLatin1Char(';')))
            bounded += QLatin1Char(';');
        connect(bounded + QStringLiteral("Timeout=%1;").arg(LockWaitMilliseconds));
    }
    try {
        if (d->engine == Engine::Sqlite) {
            execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(LockWaitMilliseconds));
        } else if (d->engine == Engine::Postgresql) {
            execute(QStringLiteral("SET lock_timeout = %1").arg(LockWaitMilliseconds));
            execute(QStringLiteral("SET standard_conforming_strings = on"));
            execute(QStringLiteral("SET DateStyle = 'ISO, YMD'"));
        }
    } catch (...) {
        close();
        throw;
    }
}

void Database::connect(const QString& connectString)
{
    SQLHENV env = environment();
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_DBC, env, &d->dbc)))
        throw diagnose(SQL_HANDLE_ENV, env, {}, DbErrorNumber::ConnectionFailed);
    SQLSetConnectAttr(d->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(0), 0);
    std::vector<SQLWCHAR> completed(2048);
    SQLSMALLINT completedLength = 0;
    const SQLRETURN rc =
        SQLDriverConnectW(d->dbc, nullptr, const_cast<SQLWCHAR*>(wide(connectString)), SQL_NTS, completed.data(),
                          SQLSMALLINT(completed.size()), &completedLength, SQL_DRIVER_NOPROMPT);
    if (!succeeded(rc)) {
        // The statement of this error is left empty: the connect string carries the login.
        DbError error = diagnose(SQL_HANDLE_DBC, d->dbc, {}, DbErrorNumber::ConnectionFailed);
        SQLFreeHandle(SQL_HANDLE_DBC, d->dbc);
        d->dbc = SQL_NULL_HDBC;
        throw error;
    }
    d->connected = true;

    SQLWCHAR name[128] = {};
    SQLSMALLINT nameLength = 0;
    if (succeeded(SQLGetInfoW(d->dbc, SQL_DBMS_NAME, name, sizeof(name), &nameLength)))
        d->dbmsName = QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                         std::min<qsizetype>(nameLength / qsizetype(sizeof(SQLWCHAR)), 127));
    if (d->dbmsName.startsWith(QLatin1String("SQLite"), Qt::CaseInsensitive))
        d->engine = Engine::Sqlite;
    else if (d->dbmsName.startsWith(QLatin1String("PostgreSQL"), Qt::CaseInsensitive))
        d->engine = Engine::Postgresql;
}

void Database::close()
{
    if (d->dbc) {
        if (d->connected)
            SQLDisconnect(d->dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, d->dbc);
    }
    d->dbc = SQL_NULL_HDBC;
    d->connected = false;
    d->engine = Engine::Other;
    d->dbmsName.clear();
}

bool Database::isOpen() const
{
    return d->connected;
}

Database::Engine Database::engine() const
{
    return d->engine;
}

QString Database::dbmsName() const
{
    return d->dbmsName;
}

static void requireOpen(bool connected, const QString& sql)
{
    if (!connected)
        throw DbError(DbErrorNumber::ConnectionFailed, QStringLiteral("08003"), 0,
                      QStringLiteral("Não há conexão com o banco de dados."), sql);
}

ResultSet Database::read(const QString& sql)
{
    requireOpen(d->connected, sql);
    StatementHandle stmt(d->dbc, sql);
    stmt.execute();
    ResultReader reader(stmt);
    ResultSet result(reader.names());
    while (reader.next())
        result.appendRow(reader.row());
    return result;
}

void Database::readEach(const QString& sql, const std::function<bool(const RowView&)>& onRow)
{
    requireOpen(d->connected, sql);
    StatementHandle stmt(d->dbc, sql);
    stmt.execute();
    ResultReader reader(stmt);
    while (reader.next())
        if (!onRow(reader.row()))
            break;
}

long long Database::execute(const QString& sql)
{
    requireOpen(d->connected, sql);
    StatementHandle stmt(d->dbc, sql);
    stmt.execute();
    SQLLEN rows = 0;
    if (!succeeded(SQLRowCount(stmt.get(), &rows)) || rows < 0)
        rows = 0;
    return rows;
}

void Database::write(const QString& sql)
{
    write(QStringList{sql});
}

void Database::write(const QStringList& statements)
{
    Transaction transaction(*this);
    for (const QString& sql : statements)
        execute(sql);
    transaction.commit();
}

void Database::setAutoCommit(bool on)
{
    requireOpen(d->connected, {});
    const SQLRETURN rc = SQLSetConnectAttr(d->dbc, SQL_ATTR_AUTOCOMMIT,
                                           reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    if (!succeeded(rc))
        throw diagnose(SQL_HANDLE_DBC, d->dbc, {});
}

void Database::endTransaction(bool commit)
{
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, d->dbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
    if (!succeeded(rc))
        throw diagnose(SQL_HANDLE_DBC, d->dbc, commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
}

Transaction::Transaction(Database& db) : db_(db)
{
    db_.setAutoCommit(false);
}

Transaction::~Transaction()
{
    if (!open_ || !db_.isOpen())
        return;
    try {
        db_.endTransaction(false);
        db_.setAutoCommit(true);
    } catch (const DbError&) {
        // The connection is gone or broken; the server drops the transaction with it.
    }
}

void Transaction::commit()
{
    db_.endTransaction(true);
    open_ = false;
    db_.setAutoCommit(true);
}
