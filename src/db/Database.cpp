#include "Database.h"

#include "BatchQueue.h"
#include "ConnectOptions.h"
#include "DbError.h"
#include "DriverRegistration.h"
#include "FieldBytes.h"
#include "StatementWatchdog.h"

#include <sql.h>
#include <sqlext.h>

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <langinfo.h>
#include <mutex>
#include <set>
#include <thread>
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

// How text crosses the driver. The driver manager converts wide calls for a driver without wide
// entry points (the SQLite driver) and mangles every surrogate pair on the way, so such a driver gets
// UTF-8 through the narrow calls, and its results are read as UTF-8.
enum class TextCalls { Wide, Utf8 };

// The driver's text, UTF-16 through wide calls or UTF-8, appended to a string's own storage. Every
// character is kept as it is, a leading byte-order mark too, as QString::fromUtf8 keeps it.
class DriverText {
public:
    explicit DriverText(TextCalls calls) : calls_(calls) {}

    void append(QString& text, QByteArrayView bytes)
    {
        const qsizetype start = text.size();
        text.resize(start + unitsAtMost(bytes));
        text.resize(write(text.data() + start, bytes) - text.constData());
    }

    // Writes the text at `out`, which has room for unitsAtMost(bytes) units, or for as many as `bytes`
    // has bytes, which is never less. Answers where the text ends.
    QChar* write(QChar* out, QByteArrayView bytes)
    {
        if (calls_ == TextCalls::Wide) {
            const qsizetype units = unitsAtMost(bytes);
            std::copy_n(reinterpret_cast<const char16_t*>(bytes.data()), units, reinterpret_cast<char16_t*>(out));
            return out + units;
        }
        // A short field of ASCII alone, as most are, reads the same unit by unit: widened here, without
        // the decoder's work for each call. Anything else, and a long field, which the decoder takes
        // faster than this loop, goes to the decoder over what was written.
        if (bytes.size() <= ShortField) {
            uchar seen = 0;
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                const auto byte = uchar(bytes[i]);
                seen |= byte;
                out[i] = QChar(byte);
            }
            if (seen < 0x80)
                return out + bytes.size();
        }
        return utf8_.appendToBuffer(out, bytes);
    }

private:
    // UTF-16 takes two bytes a unit; UTF-8 never takes more units than it has bytes.
    qsizetype unitsAtMost(QByteArrayView bytes) const
    {
        return calls_ == TextCalls::Wide ? bytes.size() / qsizetype(sizeof(char16_t)) : bytes.size();
    }

    static constexpr qsizetype ShortField = 64;
    TextCalls calls_;
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

QString fromWide(const SQLWCHAR* text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

// The first diagnostic record only: some drivers misbehave when asked for more.
DbError diagnose(SQLSMALLINT handleType, SQLHANDLE handle, const QString& statement, TextCalls calls,
                 int forcedNumber = 0)
{
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    QString sqlState = QStringLiteral("HY000");
    QString text = QStringLiteral("Falha no acesso ao banco de dados.");
    if (handle && calls == TextCalls::Utf8) {
        SQLCHAR state[6] = {};
        std::vector<SQLCHAR> message(2048);
        if (succeeded(SQLGetDiagRec(handleType, handle, 1, state, &native, message.data(), SQLSMALLINT(message.size()),
                                    &length))) {
            sqlState = QString::fromLatin1(reinterpret_cast<const char*>(state), 5);
            text = QString::fromUtf8(reinterpret_cast<const char*>(message.data()),
                                     std::clamp<qsizetype>(length, 0, qsizetype(message.size()) - 1));
        }
    } else if (handle) {
        SQLWCHAR state[6] = {};
        std::vector<SQLWCHAR> message(1024);
        if (succeeded(SQLGetDiagRecW(handleType, handle, 1, state, &native, message.data(),
                                     SQLSMALLINT(message.size()), &length))) {
            sqlState = fromWide(state, 5);
            text = fromWide(message.data(), std::clamp<qsizetype>(length, 0, qsizetype(message.size()) - 1));
        }
    }
    const int number = forcedNumber ? forcedNumber : MapDbError(sqlState, int(native), text);
    return DbError(number, sqlState, int(native), text, statement);
}

// The driver manager converts between wide and narrow calls through the locale's character set, which
// must therefore be UTF-8.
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
        UseDriverRegistrationWithoutLogs();
        SQLHENV h = SQL_NULL_HENV;
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            throw DbError(DbErrorNumber::ConnectionFailed, QStringLiteral("HY000"), 0,
                          QStringLiteral("O gerenciador ODBC não pôde ser iniciado."), {});
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

// What a statement needs of its connection.
struct CallContext {
    SQLHDBC dbc = SQL_NULL_HDBC;
    TextCalls calls = TextCalls::Wide;
    StatementWatchdog* watchdog = nullptr;
    std::chrono::milliseconds limit{0};
    // Held around each call on the connection: a read ahead (Database::readEachAhead) fetches on a
    // second thread while the caller's thread may make reads of its own.
    std::mutex* lock = nullptr;
    // Set by the call that finds the connection gone; the number names the connection in the errors.
    std::atomic<bool>* lost = nullptr;
    quint64 number = 0;
};

// A call that finds the connection gone (the server ended it, the network dropped it, or the watchdog
// shut it) marks it lost: every later call fails at once, as part of the same loss.
DbError noteLoss(DbError error, const CallContext& context, bool watchdogFired)
{
    if (context.lost && (watchdogFired || IsConnectionGone(error.sqlState()))) {
        context.lost->store(true);
        error.setLostConnection(context.number);
    }
    return error;
}

class StatementHandle {
public:
    StatementHandle(const CallContext& context, const QString& sql) : context_(context), sql_(sql)
    {
        const std::lock_guard guard(*context_.lock);
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, context_.dbc, &h_)))
            throw noteLoss(diagnose(SQL_HANDLE_DBC, context_.dbc, sql, context_.calls), context_, false);
    }
    ~StatementHandle()
    {
        const std::lock_guard guard(*context_.lock);
        if (h_)
            SQLFreeHandle(SQL_HANDLE_STMT, h_);
    }
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;

    SQLHSTMT get() const { return h_; }
    std::mutex& lock() const { return *context_.lock; }
    TextCalls calls() const { return context_.calls; }
    StatementWatchdog::Call watch() const { return StatementWatchdog::Call(context_.watchdog, context_.limit); }

    // A call the watchdog ended is a lost connection, whatever the driver makes of it.
    DbError error() const
    {
        const bool fired = context_.watchdog && context_.watchdog->fired();
        return noteLoss(diagnose(SQL_HANDLE_STMT, h_, sql_, context_.calls, fired ? DbErrorNumber::ConnectionFailed : 0),
                        context_, fired);
    }

    // The most rows the driver is to produce; 0 means all.
    void limitRows(SQLULEN rows)
    {
        const std::lock_guard guard(*context_.lock);
        if (!succeeded(SQLSetStmtAttr(h_, SQL_ATTR_MAX_ROWS, reinterpret_cast<SQLPOINTER>(rows), 0)))
            throw error();
    }

    void discardRows()
    {
        const std::lock_guard guard(*context_.lock);
        SQLSMALLINT columns = 0;
        if (!succeeded(SQLNumResultCols(h_, &columns)) || columns == 0)
            return;
        SQLRETURN rc = SQL_SUCCESS;
        {
            const StatementWatchdog::Call call = watch();
            while (succeeded(rc = SQLFetch(h_))) {
            }
        }
        if (rc != SQL_NO_DATA)
            throw error();
    }

    // SQL_NO_DATA is success: an UPDATE or DELETE that touched no row.
    void execute()
    {
        const std::lock_guard guard(*context_.lock);
        SQLRETURN rc = SQL_ERROR;
        {
            const StatementWatchdog::Call call = watch();
            if (context_.calls == TextCalls::Utf8) {
                QByteArray text = sql_.toUtf8();
                rc = SQLExecDirect(h_, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()));
            } else {
                rc = SQLExecDirectW(h_, const_cast<SQLWCHAR*>(wide(sql_)), SQLINTEGER(sql_.size()));
            }
        }
        if (!succeeded(rc) && rc != SQL_NO_DATA)
            throw error();
    }

private:
    CallContext context_;
    SQLHSTMT h_ = SQL_NULL_HSTMT;
    QString sql_;
};

// Reads a result row by row as text.
class ResultReader {
public:
    explicit ResultReader(StatementHandle& stmt) : stmt_(stmt)
    {
        const std::lock_guard guard(stmt_.lock());
        SQLSMALLINT columns = 0;
        if (!succeeded(SQLNumResultCols(stmt_.get(), &columns)))
            throw stmt_.error();
        for (SQLUSMALLINT i = 1; i <= columns; ++i)
            names_.append(columnName(i));
        values_.resize(columns);
        views_.resize(columns);
        nulls_.resize(columns);
        pieceSizes_.assign(columns, 128);
    }

    const QStringList& names() const { return names_; }

    // The next row, lent out by row() until the next call; false at the end of the result.
    bool next()
    {
        return nextRow([this](int i) {
            QString& value = values_[i];
            value.truncate(0);  // its storage is kept for the column's next fields
            nulls_[i] = !readField(i, value);
            views_[i] = QStringView(value);
        });
    }

    // The next row, its fields written straight after the last row of `rows`; false at the end.
    bool nextInto(ResultSet& rows)
    {
        return nextRow([&](int i) { rows.appendField([&](QString& text) { return readField(i, text); }); });
    }

    // The next row, its fields' bytes as the driver hands them over, after the last row of `rows`.
    bool nextBytesInto(FieldBytes& rows)
    {
        return nextRow([&](int i) { rows.appendField([&](std::vector<char>& bytes) { return readBytes(i, bytes); }); });
    }

    RowView row() const { return RowView(names_, views_, nulls_); }

private:
    template <typename ReadField>
    bool nextRow(ReadField readField)
    {
        const std::lock_guard guard(stmt_.lock());
        SQLRETURN rc = SQL_ERROR;
        {
            const StatementWatchdog::Call call = stmt_.watch();
            rc = SQLFetch(stmt_.get());
        }
        if (rc == SQL_NO_DATA)
            return false;
        if (!succeeded(rc))
            throw stmt_.error();
        for (int i = 0; i < names_.size(); ++i)
            readField(i);
        return true;
    }

    // Appends column i's text to `text`; false for NULL. A field that came in one piece, as most do, is
    // decoded straight from the driver's buffer; the pieces of a longer one, which may split a
    // character, once they are all in.
    bool readField(int i, QString& text)
    {
        bytes_.clear();
        return readPieces(i, [&](const char* piece, qsizetype length, bool last) {
            if (last && bytes_.isEmpty()) {
                text_.append(text, QByteArrayView(piece, length));
                return;
            }
            bytes_.append(piece, length);
            if (last)
                text_.append(text, bytes_);
        });
    }

    // Appends column i's bytes as the driver hands them over; false for NULL.
    bool readBytes(int i, std::vector<char>& bytes)
    {
        return readPieces(i, [&bytes](const char* piece, qsizetype length, bool) { bytes.insert(bytes.end(), piece, piece + length); });
    }

    QString columnName(SQLUSMALLINT i)
    {
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (stmt_.calls() == TextCalls::Utf8) {
            SQLCHAR name[512] = {};
            if (!succeeded(SQLDescribeCol(stmt_.get(), i, name, 512, &nameLength, &type, &size, &digits, &nullable)))
                throw stmt_.error();
            return QString::fromUtf8(reinterpret_cast<const char*>(name), std::clamp<int>(nameLength, 0, 511));
        }
        SQLWCHAR name[256] = {};
        if (!succeeded(SQLDescribeColW(stmt_.get(), i, name, 256, &nameLength, &type, &size, &digits, &nullable)))
            throw stmt_.error();
        return fromWide(name, std::clamp<int>(nameLength, 0, 255));
    }

    // Reads one field in pieces of the buffer's size, as text in the connection's encoding; answers
    // false for NULL. `append` takes each piece's bytes and whether it is the last; the driver ends
    // every piece with a terminator of one character unit.
    // The buffer offered for a column starts small and grows to what its fields have needed: a driver may
    // fill the whole buffer it is given (the SQLite driver pads it with zeros), whatever the field's length.
    template <typename Append>
    bool readPieces(int i, Append append)
    {
        const bool utf8 = stmt_.calls() == TextCalls::Utf8;
        const SQLSMALLINT targetType = utf8 ? SQL_C_CHAR : SQL_C_WCHAR;
        const qsizetype unit = utf8 ? 1 : qsizetype(sizeof(SQLWCHAR));
        qsizetype offered = pieceSizes_[i];
        for (;;) {
            const qsizetype room = offered - unit;
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(stmt_.get(), SQLUSMALLINT(i + 1), targetType, buffer_.data(),
                                            SQLLEN(offered), &indicator);
            if (rc == SQL_NO_DATA)
                return true;
            if (!succeeded(rc))
                throw stmt_.error();
            if (indicator == SQL_NULL_DATA)
                return false;
            const qsizetype available = indicator == SQL_NO_TOTAL ? room : std::min<qsizetype>(room, indicator);
            // SQL_SUCCESS: the whole field arrived; SQL_SUCCESS_WITH_INFO means more follows.
            append(buffer_.data(), available - available % unit, rc == SQL_SUCCESS);
            if (rc == SQL_SUCCESS)
                return true;
            // More follows: the next pieces, and this column's next fields, get a larger buffer.
            offered = std::min<qsizetype>(qsizetype(buffer_.size()), offered * 4);
            pieceSizes_[i] = offered;
        }
    }

    StatementHandle& stmt_;
    QStringList names_;
    std::vector<QString> values_;
    std::vector<QStringView> views_;
    std::vector<bool> nulls_;
    std::vector<char> buffer_ = std::vector<char>(8192);
    std::vector<qsizetype> pieceSizes_;  // per column, at most buffer_.size()
    QByteArray bytes_;
    DriverText text_{stmt_.calls()};
};

}  // namespace

struct Database::Impl {
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    Engine engine = Engine::Other;
    TextCalls calls = TextCalls::Wide;
    QString dbmsName;
    std::unique_ptr<StatementWatchdog> watchdog;
    std::chrono::milliseconds statementTimeout{Database::StatementTimeoutMilliseconds};
    std::chrono::milliseconds lockWait{Database::DefaultLockWait};
    mutable std::mutex callLock;
    mutable std::atomic<bool> lost{false};
    quint64 number = 0;  // of this open, for the errors of a lost connection

    CallContext context() const
    {
        // The watchdog gives the server's own statement timeout a moment to answer first.
        return {dbc, calls, watchdog.get(), statementTimeout + std::chrono::seconds(5), &callLock, &lost, number};
    }

    // Every call starts here. A connection found gone fails at once, without another round trip to it.
    void requireOpen(const QString& sql) const
    {
        if (!connected)
            throw DbError(DbErrorNumber::ConnectionFailed, QStringLiteral("08003"), 0,
                          QStringLiteral("Não há conexão com o banco de dados."), sql);
        if (lost) {
            DbError error(DbErrorNumber::ConnectionFailed, QStringLiteral("08S01"), 0,
                          QStringLiteral("A conexão com o banco de dados foi perdida."), sql);
            error.setLostConnection(number);
            throw error;
        }
    }
};

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    close();
}

void Database::open(const QString& connectString)
{
    close();
    const Engine named = ConnectOptions::EngineOfDriver(connectString);
    if (named == Engine::Sqlite) {
        const QString file = ConnectOptions::Value(connectString, QLatin1String("Database"));
        if (!QFileInfo::exists(file))
            throw DbError(DbErrorNumber::ConnectionFailed, QStringLiteral("08001"), 0,
                          QStringLiteral("O banco de dados %1 não existe.").arg(file), {});
    }
    connect(ConnectOptions::Complete(connectString, named, d->lockWait));
    // A data source name tells its engine only once connected.
    if (const Engine connected = d->engine; connected != named && connected != Engine::Other) {
        close();
        connect(ConnectOptions::Complete(connectString, connected, d->lockWait));
    }
    try {
        if (d->engine == Engine::Sqlite) {
            execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(d->lockWait.count()));
            // The driver opens the file only when first read: a file that is no database, or cannot be
            // read, is told here, once, instead of by every statement after.
            try {
                read(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            } catch (const DbError& e) {
                throw DbError(DbErrorNumber::ConnectionFailed, e.sqlState(), e.nativeCode(),
                              QStringLiteral("O banco de dados %1 não pode ser aberto: %2")
                                  .arg(ConnectOptions::Value(connectString, QLatin1String("Database")), e.message()),
                              {});
            }
            gatherPlannerStatistics(false);
        } else if (d->engine == Engine::Postgresql) {
            execute(QStringLiteral("SET lock_timeout = %1").arg(d->lockWait.count()));
            execute(QStringLiteral("SET statement_timeout = %1").arg(d->statementTimeout.count()));
            execute(QStringLiteral("SET standard_conforming_strings = on"));
            execute(QStringLiteral("SET DateStyle = 'ISO, YMD'"));
        }
    } catch (...) {
        close();
        throw;
    }
}

void Database::setLockWait(std::chrono::milliseconds wait)
{
    d->lockWait = wait;
}

void Database::setStatementTimeout(std::chrono::milliseconds timeout)
{
    d->statementTimeout = timeout;
    if (d->connected && d->engine == Engine::Postgresql)
        execute(QStringLiteral("SET statement_timeout = %1").arg(timeout.count()));
}

void Database::connect(const QString& connectString)
{
    SQLHENV env = environment();
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_DBC, env, &d->dbc)))
        throw diagnose(SQL_HANDLE_ENV, env, {}, TextCalls::Wide, DbErrorNumber::ConnectionFailed);
    SQLSetConnectAttr(d->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(0), 0);
    std::vector<SQLWCHAR> completed(2048);
    SQLSMALLINT completedLength = 0;
    const std::vector<int> socketsBefore = StatementWatchdog::OpenSockets();
    // A file name beyond the Basic Multilingual Plane reaches the SQLite driver intact only as UTF-8.
    const TextCalls connectCalls = ConnectOptions::EngineOfDriver(connectString) == Engine::Sqlite ? TextCalls::Utf8
                                                                                                   : TextCalls::Wide;
    SQLRETURN rc = SQL_ERROR;
    if (connectCalls == TextCalls::Utf8) {
        QByteArray text = connectString.toUtf8();
        std::vector<SQLCHAR> out(2048);
        rc = SQLDriverConnect(d->dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQLSMALLINT(text.size()),
                              out.data(), SQLSMALLINT(out.size()), &completedLength, SQL_DRIVER_NOPROMPT);
    } else {
        rc = SQLDriverConnectW(d->dbc, nullptr, const_cast<SQLWCHAR*>(wide(connectString)), SQL_NTS, completed.data(),
                               SQLSMALLINT(completed.size()), &completedLength, SQL_DRIVER_NOPROMPT);
    }
    if (!succeeded(rc)) {
        // The statement of this error is left empty: the connect string carries the login.
        DbError error = diagnose(SQL_HANDLE_DBC, d->dbc, {}, connectCalls, DbErrorNumber::ConnectionFailed);
        SQLFreeHandle(SQL_HANDLE_DBC, d->dbc);
        d->dbc = SQL_NULL_HDBC;
        throw error;
    }
    d->connected = true;
    static std::atomic<quint64> opened{0};
    d->number = ++opened;

    SQLWCHAR name[128] = {};
    SQLSMALLINT nameLength = 0;
    if (succeeded(SQLGetInfoW(d->dbc, SQL_DBMS_NAME, name, sizeof(name), &nameLength)))
        d->dbmsName = fromWide(name, std::min<qsizetype>(nameLength / qsizetype(sizeof(SQLWCHAR)), 127));
    if (d->dbmsName.startsWith(QLatin1String("SQLite"), Qt::CaseInsensitive))
        d->engine = Engine::Sqlite;
    else if (d->dbmsName.startsWith(QLatin1String("PostgreSQL"), Qt::CaseInsensitive))
        d->engine = Engine::Postgresql;
    // The SQLite driver has no wide entry points.
    d->calls = d->engine == Engine::Sqlite ? TextCalls::Utf8 : TextCalls::Wide;
    // A local file needs no watchdog; a server may stop answering.
    if (d->engine != Engine::Sqlite) {
        std::vector<int> opened = StatementWatchdog::OpenSockets();
        std::erase_if(opened, [&socketsBefore](int fd) {
            return std::find(socketsBefore.begin(), socketsBefore.end(), fd) != socketsBefore.end();
        });
        d->watchdog = std::make_unique<StatementWatchdog>(std::move(opened));
    }
}

// SQLite plans by its statistics (sqlite_stat1): without them it may read every late occurrence of every
// company through the conclusion index where the company's key reads a few hundred rows. A database
// without statistics gets them when opened (a whole ANALYZE: 0.1 s at 100,000 occurrences, 0.6 s at
// 250,000; a sampled one misled the planner into sorting whole listings), and each connection lets
// SQLite refresh what its own statements showed to be stale when it closes. Bookkeeping: a database
// that is read-only or locked just goes without.
void Database::gatherPlannerStatistics(bool closing)
{
    if (d->engine != Engine::Sqlite)
        return;
    try {
        if (closing)
            execute(QStringLiteral("PRAGMA optimize"));
        else if (read(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")).value(0, 0) ==
                 QLatin1String("0"))
            execute(QStringLiteral("ANALYZE"));
    } catch (const DbError&) {
    }
}

void Database::close()
{
    if (d->dbc) {
        if (d->connected)
            gatherPlannerStatistics(true);
        const std::lock_guard guard(d->callLock);
        if (d->connected)
            SQLDisconnect(d->dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, d->dbc);
    }
    d->dbc = SQL_NULL_HDBC;
    d->connected = false;
    d->lost = false;
    d->engine = Engine::Other;
    d->calls = TextCalls::Wide;
    d->dbmsName.clear();
    d->watchdog.reset();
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

ResultSet Database::read(const QString& sql)
{
    d->requireOpen(sql);
    StatementHandle stmt(d->context(), sql);
    stmt.execute();
    ResultReader reader(stmt);
    ResultSet result(reader.names());
    while (reader.nextInto(result)) {
    }
    return result;
}

ResultSet Database::readFirst(const QString& sql)
{
    d->requireOpen(sql);
    StatementHandle stmt(d->context(), sql);
    stmt.limitRows(1);
    stmt.execute();
    ResultReader reader(stmt);
    ResultSet result(reader.names());
    reader.nextInto(result);
    return result;
}

void Database::readEach(const QString& sql, const std::function<bool(const RowView&)>& onRow)
{
    d->requireOpen(sql);
    StatementHandle stmt(d->context(), sql);
    stmt.execute();
    ResultReader reader(stmt);
    while (reader.next())
        if (!onRow(reader.row()))
            break;
}

void Database::readEachAhead(const QString& sql, const std::function<bool(const RowView&)>& onRow)
{
    d->requireOpen(sql);
    // A batch is a few hundred kilobytes at most for the widest grids.
    constexpr qsizetype BatchRows = 500;
    BatchQueue<FieldBytes> queue;
    std::jthread reader([&queue, context = d->context(), sql](std::stop_token stop) {
        try {
            StatementHandle stmt(context, sql);
            stmt.execute();
            ResultReader rows(stmt);
            FieldBytes batch(rows.names());
            while (!stop.stop_requested() && rows.nextBytesInto(batch)) {
                if (batch.rowCount() == BatchRows) {
                    FieldBytes next = batch.emptyWithRoomOfThis();
                    if (!queue.push(std::move(batch), stop))
                        break;
                    batch = std::move(next);
                }
            }
            if (batch.rowCount() > 0)
                queue.push(std::move(batch), stop);
            queue.finish();
        } catch (...) {
            queue.finish(std::current_exception());
        }
    });
    // The text is decoded here, while the reader goes on with the driver: a row's fields one after the
    // other into the same string, row after row, its storage kept.
    DriverText text(d->calls);
    QString rowText;
    std::vector<QStringView> cells;
    std::vector<bool> nulls;
    bool stopped = false;
    while (!stopped) {
        const std::optional<FieldBytes> batch = queue.pop();
        if (!batch)
            break;
        const int columns = batch->columnCount();
        cells.resize(size_t(columns));
        nulls.resize(size_t(columns));
        for (qsizetype r = 0; r < batch->rowCount() && !stopped; ++r) {
            rowText.resize(batch->rowByteCount(r));
            QChar* at = rowText.data();
            for (int c = 0; c < columns; ++c) {
                QChar* const end = text.write(at, batch->field(r, c));
                cells[size_t(c)] = QStringView(at, end);
                nulls[size_t(c)] = batch->isNull(r, c);
                at = end;
            }
            stopped = !onRow(RowView(batch->columnNames(), cells, nulls));
        }
    }
    if (stopped) {
        reader.request_stop();
        while (queue.pop()) {
        }
    }
    reader.join();
    if (const std::exception_ptr error = queue.error(); error && !stopped)
        std::rethrow_exception(error);
}

long long Database::execute(const QString& sql)
{
    d->requireOpen(sql);
    StatementHandle stmt(d->context(), sql);
    stmt.execute();
    // A statement that answers with rows (a PRAGMA that sets and reports) takes effect only as its rows
    // are stepped through when the driver steps them on fetching.
    stmt.discardRows();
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
    d->requireOpen({});
    const std::lock_guard guard(d->callLock);
    const SQLRETURN rc = SQLSetConnectAttr(d->dbc, SQL_ATTR_AUTOCOMMIT,
                                           reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    if (!succeeded(rc))
        throw noteLoss(diagnose(SQL_HANDLE_DBC, d->dbc, {}, d->calls), d->context(), false);
}

void Database::endTransaction(bool commit)
{
    const std::lock_guard guard(d->callLock);
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, d->dbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
    const bool fired = d->watchdog && d->watchdog->fired();
    if (!succeeded(rc))
        throw noteLoss(diagnose(SQL_HANDLE_DBC, d->dbc, commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"),
                                d->calls, fired ? DbErrorNumber::ConnectionFailed : 0),
                       d->context(), fired);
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
