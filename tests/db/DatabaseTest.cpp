/*
 * Exercises the Database connection class on each test engine through two tables of its own, Pai
 * and a Filho that references it, created in every case's SetUp. Statements are built as text with
 * the Sql quoting helpers and sent through write, execute, read, readEach and readEachAhead. The
 * cases check that values come back as stored, that errors carry the right DbErrorNumber,
 * statement and driver message, and that a failed write leaves nothing behind while the connection
 * stays usable. A read-ahead fixture adds 2600 rows to test the hand-over of rows between threads.
 * The PostgresConnection cases need a running server and end or freeze its connections on purpose;
 * the DatabaseOpen cases need no server.
 */
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>

#include <future>
#include <stdexcept>

namespace {

// Two tables of its own, not the suite's: the connection is under test, not the schema.
class DatabaseTest : public DatabaseTestBase {
protected:
    DatabaseTest() : DatabaseTestBase(Tables::None) {}

    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // Returns before any table is made when the base setup has skipped the test.
        if (IsSkipped())
            return;
        // One write with a list of statements seeds parents '01' and '02' and child '00001'
        // referencing '01'; later cases rely on Pai holding two rows and on '01' being referenced.
        db->write(QStringList{
            QStringLiteral("CREATE TABLE Pai (Codigo VARCHAR(2) NOT NULL PRIMARY KEY, Nome VARCHAR(40))"),
            QStringLiteral("CREATE TABLE Filho (Codigo VARCHAR(5) NOT NULL PRIMARY KEY, Pai VARCHAR(2) NOT NULL "
                           "REFERENCES Pai (Codigo), Texto TEXT)"),
            QStringLiteral("INSERT INTO Pai (Codigo, Nome) VALUES ('01', 'Matriz')"),
            QStringLiteral("INSERT INTO Pai (Codigo, Nome) VALUES ('02', 'Filial')"),
            QStringLiteral("INSERT INTO Filho (Codigo, Pai, Texto) VALUES ('00001', '01', 'primeiro')")});
    }
};

TEST_P(DatabaseTest, EmptyResultIsNoErrorAndNullIsNotEmptyText)
{
    // A filter that matches nothing gives an empty result that still reports its one selected
    // column.
    const ResultSet none = db->read(QStringLiteral("SELECT Codigo FROM Pai WHERE Codigo = '99'"));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.columnCount(), 1);

    // Row '03' gets a NULL and '04' an empty text; ordered by Codigo they are rows 2 and 3, after
    // Matriz and Filial.
    db->write(QStringLiteral("INSERT INTO Pai (Codigo, Nome) VALUES ('03', NULL)"));
    db->write(QStringLiteral("INSERT INTO Pai (Codigo, Nome) VALUES ('04', '')"));
    const ResultSet rows = db->read(QStringLiteral("SELECT Codigo, Nome AS NomeDaEmpresa FROM Pai ORDER BY Codigo"));
    ASSERT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.value(0, u"NOMEDAEMPRESA"), QStringLiteral("Matriz"));  // names compared without case
    // Row 2 holds the NULL, so isNull is true and field gives no value, while row 3's empty text
    // is not null and field gives an empty QString.
    EXPECT_TRUE(rows.isNull(2, u"nomedaempresa"));
    EXPECT_FALSE(rows.field(2, u"NomeDaEmpresa").has_value());
    EXPECT_FALSE(rows.isNull(3, u"NomeDaEmpresa"));
    EXPECT_EQ(rows.field(3, u"NomeDaEmpresa"), QString());
    // An unknown column name gives -1 rather than an error.
    EXPECT_EQ(rows.columnIndex(u"Inexistente"), -1);

    // A look-up's answer: no row is none, a NULL in the first row is an empty text.
    EXPECT_FALSE(none.firstValue(u"Codigo").has_value());
    EXPECT_EQ(rows.firstValue(u"nomedaempresa"), QStringLiteral("Matriz"));
    // Row '03' has a NULL Nome, so firstValue by index yields an empty QString, not an absent
    // value.
    EXPECT_EQ(db->read(QStringLiteral("SELECT Nome FROM Pai WHERE Codigo = '03'")).firstValue(0), QString());
}

TEST_P(DatabaseTest, HostileValuesGoThroughTheQuotingHelperUnchangedButForApostrophes)
{
    // Each value holds something a hand-built statement must survive: apostrophes, an injected
    // DELETE, backslashes, line breaks, non-ASCII text, ODBC escapes and placeholder signs, a
    // backslash before an apostrophe, and a leading NUL.
    const QStringList values{
        QStringLiteral("O'Brien"),
        QStringLiteral("x'); DELETE FROM Pai; --"),
        QStringLiteral("C:\\Arquivos\\novo\\teste.doc"),
        QStringLiteral("linha 1\r\nlinha 2\nlinha 3"),
        QStringLiteral("São Paulo — Ação Ñandú €"),
        QStringLiteral("{fn NOW()} ? :nome $1 %_ ;"),
        QStringLiteral("\\'; DROP TABLE Filho; --"),
        QString(QChar(0)) + QStringLiteral("depois do nulo"),
    };
    // Codes are i + 10 zero-padded to five digits, '00010' for the first, so they follow '00001'
    // and keep insertion order under ORDER BY Codigo.
    for (int i = 0; i < values.size(); ++i)
        db->write(QStringLiteral("INSERT INTO Filho (Codigo, Pai, Texto) VALUES (%1, '02', %2)")
                      .arg(Sql::ZeroPadded(QString::number(i + 10), 5), Sql::Text(values[i])));

    // Pai still has its two rows, so the DELETE inside the second value was stored as text and not
    // run.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 2);
    const ResultSet rows = db->read(QStringLiteral("SELECT Texto FROM Filho WHERE Pai = '02' ORDER BY Codigo"));
    ASSERT_EQ(rows.rowCount(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // The expected text is StripQuotes of the value with its NUL turned into a space, the form
        // the column is checked to hold.
        QString expected = StripQuotes(values[i]);
        expected.replace(QChar(0), QLatin1Char(' '));
        EXPECT_EQ(rows.value(i, 0), expected) << i;
    }

    // The same values as search texts find their own row and nothing else.
    for (int i = 0; i < values.size() - 1; ++i) {
        // The last value, whose NUL is stored as a space, is left out of this search.
        const ResultSet found = db->read(
            QStringLiteral("SELECT Codigo FROM Filho WHERE Texto = %1").arg(Sql::Text(values[i])));
        EXPECT_EQ(found.rowCount(), 1) << i;
    }
}

// Paths and values read back from the database keep their apostrophes: written twice in the literal,
// they reach the column as they are and find their own row.
TEST_P(DatabaseTest, VerbatimValuesKeepTheirApostrophesAndNothingElseChanges)
{
    // Each value is quoted with Sql::Verbatim; the reads below check that every character,
    // apostrophes included, reaches the column.
    const QStringList values{
        QStringLiteral("/srv/anexos/proposta d'Ávila.txt"),
        QStringLiteral("x'); DELETE FROM Pai; --"),
        QStringLiteral("\\'; DROP TABLE Filho; --"),
        QStringLiteral("''"),
        QStringLiteral("C:\\DADOS\\o'brien\\"),
    };
    for (int i = 0; i < values.size(); ++i)
        db->write(QStringLiteral("INSERT INTO Filho (Codigo, Pai, Texto) VALUES (%1, '02', %2)")
                      .arg(Sql::ZeroPadded(QString::number(i + 10), 5), Sql::Verbatim(values[i])));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 2);
    for (int i = 0; i < values.size(); ++i) {
        const ResultSet found =
            db->read(QStringLiteral("SELECT Texto FROM Filho WHERE Texto = %1").arg(Sql::Verbatim(values[i])));
        // Searching with the same Verbatim literal finds exactly one row, and the text read back
        // equals the input.
        ASSERT_EQ(found.rowCount(), 1) << i;
        EXPECT_EQ(found.value(0, 0), values[i]) << i;
    }
    // Padded to a width counted before the doubling.
    EXPECT_EQ(Sql::PaddedVerbatim(QStringLiteral("d'a"), 5), QStringLiteral("'d''a  '"));
    // "ab'cd" is first cut to "ab'", so the doubled apostrophe and the closing quote give three
    // apostrophes at the end.
    EXPECT_EQ(Sql::PaddedVerbatim(QStringLiteral("ab'cd"), 3), QStringLiteral("'ab'''"));
}

// Characters beyond the Basic Multilingual Plane once reached the SQLite driver as stray bytes: U+1F427
// became "='" and U+1F600 "=" and a NUL, so an apostrophe appeared after the quoting helper had run.
TEST_P(DatabaseTest, EveryCharacterMakesTheRoundTripAndNoneChangesTheStatement)
{
    QString controls;
    // Every control character from 1 to 31, plus DEL, goes into one value; NUL is not among them.
    for (char16_t c = 1; c < 32; ++c)
        controls += QChar(c);
    controls += QChar(0x7F);
    const QStringList values{QStringLiteral("🐧 --"), QStringLiteral("😀"), QStringLiteral("a😀b🐧c"),
                             QStringLiteral("Ação, coração, pinguim 🐧 e 𝄞 𠜎"), controls,
                             QStringLiteral("🐧' OR 1=1 --"), QChar(0xFEFF) + QStringLiteral("início") + QChar(0xFEFF),
                             // Around the length up to which a field of ASCII alone is widened without the
                             // decoder, with the one other character first or last.
                             QString(64, QLatin1Char('x')), QString(65, QLatin1Char('x')),
                             QString(62, QLatin1Char('x')) + QStringLiteral("ã"), QStringLiteral("ã") + QString(62, QLatin1Char('x')),
                             QString(63, QLatin1Char('x')) + QStringLiteral("ã")};
    for (const QString& value : values) {
        // execute returns the number of rows touched, which must be exactly the one seeded row for
        // each value.
        const long long touched = db->execute(
            QStringLiteral("UPDATE Filho SET Texto = %1 WHERE Codigo = '00001'").arg(Sql::Text(value)));
        EXPECT_EQ(touched, 1) << value.toStdString();
        // Finding the row again by the same literal shows the statement kept its meaning; the
        // alias Código is then found as CÓDIGO, a case-insensitive match beyond ASCII.
        const ResultSet rows = db->read(QStringLiteral("SELECT Texto, Codigo AS Código FROM Filho WHERE Texto = %1")
                                            .arg(Sql::Text(value)));
        ASSERT_EQ(rows.rowCount(), 1) << value.toStdString();
        EXPECT_EQ(rows.value(0, 0), StripQuotes(value));
        EXPECT_EQ(rows.columnIndex(u"CÓDIGO"), 1);
    }
    // Pai keeps its two rows and Filial its name, so no value ran as part of a statement.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 2);
    EXPECT_EQ(stored(QStringLiteral("SELECT Nome FROM Pai WHERE Codigo = '02'")), QStringLiteral("Filial"));
}

// A cut counted in UTF-16 units left half a pair, which swallowed the closing apostrophe on PostgreSQL.
TEST_P(DatabaseTest, APairAtTheCutOfEveryWidthIsKeptWholeOrLeftOut)
{
    // A VARCHAR(12) column holds every width tried below.
    db->execute(QStringLiteral("CREATE TABLE Largura (W INTEGER NOT NULL, Texto VARCHAR(12))"));
    for (int width = 1; width <= 12; ++width) {
        // For width w, the first value puts a surrogate pair across the cut, at UTF-16 units w-1
        // and w, and the second puts a pair right after w letters; w = 3 gives "aa🐧z" and "aaa😀".
        for (const QString& value : {QString(width - 1, QLatin1Char('a')) + QStringLiteral("🐧z"),
                                     QString(width, QLatin1Char('a')) + QStringLiteral("😀")}) {
            db->execute(QStringLiteral("DELETE FROM Largura"));
            db->write(QStringLiteral("INSERT INTO Largura (W, Texto) VALUES (%1, %2)")
                          .arg(QString::number(width), Sql::Padded(value, width)));
            const QString stored = db->read(QStringLiteral("SELECT Texto FROM Largura")).value(0, 0);
            // The pair is expected whole when the cut falls inside it and dropped when it starts
            // past the cut: for w = 3, "aa🐧" and "aaa".
            EXPECT_EQ(stored, value.left(width - 1) + (value.at(width - 1) == QLatin1Char('a') ? QStringLiteral("a")
                                                                                                 : QStringLiteral("🐧")))
                << width;
        }
    }
}

TEST_P(DatabaseTest, LongTextsArriveWhole)
{
    QString text;
    // Numbered words are appended until there are at least 5000 characters, then cut to exactly
    // 5000, so the text ends partway through a word.
    for (int i = 0; text.size() < 5000; ++i)
        text += QStringLiteral("ação%1 ").arg(i);
    text.truncate(5000);
    db->write(QStringLiteral("INSERT INTO Filho (Codigo, Pai, Texto) VALUES ('00002', '01', %1)").arg(Sql::Text(text)));
    const ResultSet rows = db->read(QStringLiteral("SELECT Texto FROM Filho WHERE Codigo = '00002'"));
    EXPECT_EQ(rows.value(0, 0), text);

    // Read in pieces, a field of four-byte characters has pieces that end inside a character.
    QString penguins;
    // In 5000 characters, every seventh starting at the first is a two-byte ã (715 of them) among
    // four-byte penguins, so character boundaries fall at shifting byte offsets.
    for (int i = 0; i < 5000; ++i)
        penguins += i % 7 ? QStringLiteral("🐧") : QStringLiteral("ã");
    db->write(QStringLiteral("INSERT INTO Filho (Codigo, Pai, Texto) VALUES ('00003', '01', %1)").arg(Sql::Text(penguins)));
    EXPECT_EQ(stored(QStringLiteral("SELECT Texto FROM Filho WHERE Codigo = '00003'")), penguins);
}

TEST_P(DatabaseTest, AFailedWriteLeavesNothingOfItsTransaction)
{
    try {
        // Two inserts in one write: the first adds '05', the second repeats '01' and fails, so
        // both must be undone together.
        db->write(QStringList{QStringLiteral("INSERT INTO Pai (Codigo, Nome) VALUES ('05', 'Nova')"),
                              QStringLiteral("INSERT INTO Pai (Codigo, Nome) VALUES ('01', 'Repetida')")});
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbErrorNumber::DuplicateKey) << e.what();
    }
    // Still two rows: the '05' of the failed list was rolled back.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 2);
    // The connection is back in autocommit mode and usable.
    db->write(QStringLiteral("INSERT INTO Pai (Codigo, Nome) VALUES ('05', 'Nova')"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 3);
}

TEST_P(DatabaseTest, DeleteRefusedByAForeignKeyReportsItsNumber)
{
    try {
        // Child '00001' references Pai '01', so the engine refuses this delete.
        db->write(QStringLiteral("DELETE FROM Pai WHERE Codigo = '01'"));
        FAIL() << "delete of a referenced row accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbErrorNumber::DeleteRefused) << e.what();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 2);
    db->write(QStringLiteral("DELETE FROM Pai WHERE Codigo = '02'"));  // not referenced
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 1);
}

TEST_P(DatabaseTest, WriteBlockedByAnotherConnectionsLockReportsLockedWithinSeconds)
{
    // A second connection to the same target opens a transaction and updates row '01' without
    // committing, holding its lock.
    auto other = target->connect();
    Transaction holding(*other);
    other->execute(QStringLiteral("UPDATE Pai SET Nome = 'Em uso' WHERE Codigo = '01'"));

    // The blocked write must give up with RecordLocked in under ten seconds instead of waiting for
    // the lock.
    QElapsedTimer timer;
    timer.start();
    try {
        db->write(QStringLiteral("UPDATE Pai SET Nome = 'Outra' WHERE Codigo = '01'"));
        FAIL() << "write through another connection's lock";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbErrorNumber::RecordLocked) << e.what();
    }
    EXPECT_LT(timer.elapsed(), 10000);

    // Committing releases the lock, after which the same update goes through.
    holding.commit();
    db->write(QStringLiteral("UPDATE Pai SET Nome = 'Outra' WHERE Codigo = '01'"));
    EXPECT_EQ(stored(QStringLiteral("SELECT Nome FROM Pai WHERE Codigo = '01'")), QStringLiteral("Outra"));
}

TEST_P(DatabaseTest, StatementErrorsKeepTheStatementAndTheDriverMessage)
{
    try {
        db->read(QStringLiteral("SELECT Coluna FROM TabelaQueNaoExiste"));
        FAIL();
    } catch (const DbError& e) {
        // A missing table is a failed ODBC call; the error keeps the exact statement, a driver
        // message naming the table, and a source of "ODBC " followed by the SQLSTATE.
        EXPECT_EQ(e.number(), DbErrorNumber::OdbcCallFailed);
        EXPECT_EQ(e.statement(), QStringLiteral("SELECT Coluna FROM TabelaQueNaoExiste"));
        EXPECT_TRUE(e.message().contains(QLatin1String("tabelaquenaoexiste"), Qt::CaseInsensitive)) << e.what();
        EXPECT_EQ(e.source(), QStringLiteral("ODBC ") + e.sqlState());
    }
}

TEST_P(DatabaseTest, ReadEachStopsWhenAsked)
{
    int seen = 0;
    // The callback returns false on the first row, which ends the reading after exactly one call.
    db->readEach(QStringLiteral("SELECT Codigo, Nome FROM Pai ORDER BY Codigo"), [&](const RowView& row) {
        EXPECT_EQ(row.columnCount(), 2);
        ++seen;
        return false;
    });
    EXPECT_EQ(seen, 1);
}

// Rows read ahead: more than several of the reader's batches, every fourth text NULL and every
// seventh empty, so that the hand-over between threads must keep each row whole and in order.
class ReadAheadTest : public DatabaseTest {
protected:
    // 2600 rows in batches of 100, plus the child made by DatabaseTest's SetUp, give 2601 rows to
    // read.
    static constexpr int Rows = 2600;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        QStringList inserts;
        for (int first = 0; first < Rows; first += 100) {
            QStringList values;
            for (int i = first; i < first + 100; ++i) {
                // Row i is NULL when i is a multiple of 4, otherwise empty when a multiple of 7,
                // otherwise a numbered text; for example 0 and 28 are NULL, 7 is empty and 5 is
                // 'texto 5 ção 😀'.
                const QString text = i % 4 == 0 ? QStringLiteral("NULL")
                                     : i % 7 == 0 ? QStringLiteral("''")
                                                  : QStringLiteral("'texto %1 ção 😀'").arg(i);
                // Codes are i + 2 zero-padded to five digits, '00002' to '02601', following the
                // existing '00001'.
                values << QStringLiteral("('%1', '01', %2)").arg(i + 2, 5, 10, QLatin1Char('0')).arg(text);
            }
            inserts << QStringLiteral("INSERT INTO Filho (Codigo, Pai, Texto) VALUES ") + values.join(u',');
        }
        // All 26 multi-row inserts go in one write.
        db->write(inserts);
    }

    static QString describe(const RowView& row)
    {
        // Gives "Codigo|Texto", with <null> standing for a NULL so it stays distinct from an empty
        // text.
        return row.view(0).toString() + u'|' + (row.isNull(1) ? QStringLiteral("<null>") : row.view(1).toString());
    }

    const QString listing = QStringLiteral("SELECT Codigo, Texto FROM Filho ORDER BY Codigo");
};

TEST_P(ReadAheadTest, EveryRowArrivesInOrderAndTheCallbackMayReadMeanwhile)
{
    QStringList expected;
    // The plain readEach listing is the reference that the read-ahead listing must match row for
    // row.
    db->readEach(listing, [&](const RowView& row) {
        expected << describe(row);
        return true;
    });
    ASSERT_EQ(expected.size(), Rows + 1);
    // i = 5 gives code '00007' and a plain text, a spot check that the reference holds real rows.
    ASSERT_TRUE(expected.contains(QStringLiteral("00007|texto 5 ção 😀"))) << expected.mid(0, 8).join(u' ').toStdString();

    QStringList ahead;
    int nestedReads = 0;
    // Every 400th row the callback reads on the same connection while the read-ahead is still
    // running; with 2601 rows that happens at 400, 800, … 2400, six times.
    db->readEachAhead(listing, [&](const RowView& row) {
        ahead << describe(row);
        if (ahead.size() % 400 == 0) {
            EXPECT_EQ(db->read(QStringLiteral("SELECT COUNT(*) AS N FROM Pai")).value(0, 0), QStringLiteral("2"));
            ++nestedReads;
        }
        return true;
    });
    EXPECT_EQ(ahead, expected);
    EXPECT_EQ(nestedReads, 6);
}

TEST_P(ReadAheadTest, AStopOrAFailingCallbackEndsTheReadAndTheConnectionGoesOn)
{
    int seen = 0;
    // The callback returns true for the first two rows and false on the third, so exactly three
    // calls are made.
    db->readEachAhead(listing, [&](const RowView&) { return ++seen < 3; });
    EXPECT_EQ(seen, 3);
    // Counting Filho on the same connection shows it is usable after the early stop.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Filho")), Rows + 1);

    // An exception thrown by the callback reaches the caller as its own type, and Pai's count
    // afterwards shows the connection still works.
    EXPECT_THROW(db->readEachAhead(listing, [&](const RowView&) -> bool { throw std::runtime_error("row refused"); }),
                 std::runtime_error);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 2);
}

TEST_P(ReadAheadTest, TheStatementsErrorIsThrownToTheCaller)
{
    try {
        // An error in the statement itself comes out of readEachAhead as a DbError carrying the
        // driver's message.
        db->readEachAhead(QStringLiteral("SELECT * FROM tabelaquenaoexiste"), [](const RowView&) { return true; });
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("tabelaquenaoexiste"), Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Pai")), 2);
}

INSTANTIATE_ON_BOTH_ENGINES(ReadAheadTest);

INSTANTIATE_ON_BOTH_ENGINES(DatabaseTest);

// Only a server has a connection to lose.
TEST(PostgresConnection, ALostConnectionIsAnErrorTheCallerCanReport)
{
    SKIP_WITHOUT_SERVER(TestEngine::Postgresql);
    TestDatabase target(TestEngine::Postgresql);
    auto db = target.connect();
    // The server's process id for this connection lets a separate admin connection end exactly
    // that backend.
    const QString pid = db->read(QStringLiteral("SELECT pg_backend_pid() AS Pid")).value(0, 0);
    Database admin;
    admin.open(TestDatabase::postgresAdminConnectString());
    admin.execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
    // A read, then a write as the close-time removal of the connection row makes: one loss.
    std::vector<quint64> losses;
    // Both reads and the later write each fail, and all must carry the same nonzero lostConnection
    // value: one loss, reported three times.
    for (const QString& sql : {QStringLiteral("SELECT 1 AS Um"), QStringLiteral("SELECT 2 AS Dois")}) {
        try {
            db->read(sql);
            FAIL() << "read on a terminated connection";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), DbErrorNumber::ConnectionFailed) << e.what();
            EXPECT_FALSE(e.message().isEmpty());
            losses.push_back(e.lostConnection());
        }
    }
    try {
        db->write(QStringLiteral("DELETE FROM InfoConex"));
        ADD_FAILURE() << "write on a terminated connection";
    } catch (const DbError& e) {
        losses.push_back(e.lostConnection());
    }
    ASSERT_EQ(losses.size(), 3u);
    EXPECT_NE(losses[0], 0u);
    EXPECT_EQ(losses[1], losses[0]);
    EXPECT_EQ(losses[2], losses[0]);
    // A statement the server refuses is no loss: the connection goes on.
    try {
        admin.read(QStringLiteral("SELECT * FROM tabelaquenaoexiste"));
        ADD_FAILURE() << "a missing table was read";
    } catch (const DbError& e) {
        // A refused statement on a live connection reports lostConnection 0, and the admin
        // connection answers the next read.
        EXPECT_EQ(e.lostConnection(), 0u);
    }
    EXPECT_EQ(admin.read(QStringLiteral("SELECT 1 AS Um")).value(0, 0), QStringLiteral("1"));
}

// Only a server can stop answering: a frozen server process still has its system acknowledge every
// packet, so only the connection's own limit ends the wait.
TEST(PostgresConnection, AServerThatStopsAnsweringIsALostConnectionAndKeepsNothingOfTheWrite)
{
    SKIP_WITHOUT_SERVER(TestEngine::Postgresql);
    TestDatabase target(TestEngine::Postgresql);
    auto db = target.connect();
    db->execute(QStringLiteral("CREATE TABLE Pai (Codigo VARCHAR(2) NOT NULL PRIMARY KEY)"));
    // The 500 ms statement limit is what ends the wait on the frozen backend below.
    db->setStatementTimeout(std::chrono::milliseconds(500));
    const pid_t backend = db->read(QStringLiteral("SELECT pg_backend_pid() AS Pid")).value(0, 0).toInt();
    // SIGSTOP freezes the backend process; this works only when the test may signal server
    // processes, and otherwise the case is skipped.
    if (kill(backend, SIGSTOP) != 0)
        GTEST_SKIP() << "the test cannot stop the server's processes (run it as root, as the test command does)";
    QElapsedTimer timer;
    timer.start();
    try {
        db->write(QStringLiteral("INSERT INTO Pai (Codigo) VALUES ('01')"));
        // ADD_FAILURE rather than FAIL lets the function go on to send SIGCONT, so the backend is
        // not left stopped.
        ADD_FAILURE() << "a write went through a frozen server";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbErrorNumber::ConnectionFailed) << e.what();
    }
    // The backend is resumed before the elapsed time is checked; a fresh connection then finds Pai
    // empty, so the insert was not committed.
    kill(backend, SIGCONT);
    EXPECT_LT(timer.elapsed(), 15000);
    EXPECT_EQ(target.connect()->read(QStringLiteral("SELECT COUNT(*) AS N FROM Pai")).value(0, 0), QStringLiteral("0"));
}

TEST(PostgresConnection, AStatementBeyondTheTimeoutIsALostConnectionAndKeepsNothingOfTheWrite)
{
    SKIP_WITHOUT_SERVER(TestEngine::Postgresql);
    TestDatabase target(TestEngine::Postgresql);
    auto db = target.connect();
    db->execute(QStringLiteral("CREATE TABLE Pai (Codigo VARCHAR(2) NOT NULL PRIMARY KEY)"));
    db->setStatementTimeout(std::chrono::milliseconds(300));
    try {
        // pg_sleep(3) outlasts the 300 ms limit, and the insert before it in the same write must
        // be rolled back with it.
        db->write(QStringList{QStringLiteral("INSERT INTO Pai (Codigo) VALUES ('01')"), QStringLiteral("SELECT pg_sleep(3)")});
        FAIL() << "a statement outlived the timeout";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbErrorNumber::ConnectionFailed) << e.what();
    }
    EXPECT_EQ(target.connect()->read(QStringLiteral("SELECT COUNT(*) AS N FROM Pai")).value(0, 0), QStringLiteral("0"));
}

// The driver's communication log holds every statement, and the system's driver registration turns it
// on; its file would be left in the temporary folder.
TEST(PostgresConnection, TheDriverLeavesNoLogFile)
{
    SKIP_WITHOUT_SERVER(TestEngine::Postgresql);
    TestDatabase target(TestEngine::Postgresql);
    target.connect()->read(QStringLiteral("SELECT 1 AS Um"));
    // Only log names ending in this process's pid count, so logs left by other processes in the
    // temporary folder do not fail the case.
    const QString ending = QStringLiteral("%1.log").arg(QCoreApplication::applicationPid());
    const QStringList left = QDir(QDir::tempPath()).entryList({QStringLiteral("psqlodbc_*"), QStringLiteral("mylog_*")},
                                                              QDir::Files);
    for (const QString& name : left)
        EXPECT_FALSE(name.endsWith(ending)) << name.toStdString();
}

TEST(DatabaseOpen, AMissingSqliteFileIsAnErrorAndIsNotCreated)
{
    QTemporaryDir folder;
    // A name with a space and non-ASCII characters inside a new temporary folder, so the file does
    // not exist beforehand.
    const QString file = folder.filePath(QStringLiteral("não existe.db"));
    Database db;
    try {
        db.open(QStringLiteral("Driver={SQLite3};Database=%1;").arg(file));
        FAIL() << "a missing database opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbErrorNumber::ConnectionFailed);
    }
    // The failed open must not have created the file.
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(DatabaseOpen, AConnectStringThatCannotConnectReportsTheDriversMessage)
{
    Database db;
    // An unknown driver, and a server on port 1 of the local host; each must fail with a driver
    // message and leave the object closed.
    for (const QString& cs : {QStringLiteral("Driver={Inexistente};Database=x;"),
                              QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Database=x;")}) {
        try {
            db.open(cs);
            FAIL() << cs.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), DbErrorNumber::ConnectionFailed);
            EXPECT_FALSE(e.message().isEmpty());
            EXPECT_FALSE(db.isOpen());
        }
    }
    try {
        // Reading on a Database that never opened also reports ConnectionFailed.
        db.read(QStringLiteral("SELECT 1"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbErrorNumber::ConnectionFailed);
    }
}

}  // namespace
