/*
 * Runs the SQL dialect and date-literal helpers on each test engine and checks the engine's
 * answers. Every case starts with no suite tables. The first loads the suite schema and checks
 * date and datetime literals in inserts, comparisons and ordering. The others create a small table
 * T and check concatenation, substring, trimmed length, upper case, the current time, LIKE
 * patterns and ServerNow. kind() picks the engine's dialect for every generated fragment.
 */
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "support/RecordingMessageService.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

// Loading the suite's tables is itself a case here; the other cases make a table of their own.
class DialectOnEnginesTest : public DatabaseTestBase {
protected:
    DialectOnEnginesTest() : DatabaseTestBase(Tables::None) {}
};

TEST_P(DialectOnEnginesTest, TheSuiteSchemaLoadsAndDateLiteralsCompareAndSort)
{
    // Loading the schema is itself checked; the status and type rows are written before any
    // CADOCOR insert that names them.
    target->loadSchema(*db);
    // Dates are given as ddMMyyyy and datetimes as ddMMyyyyHHmmss, and an empty conclusion becomes
    // NULL.
    auto insert = [&](const QString& number, const QString& registered, const QString& forecast,
                      const QString& concluded) {
        db->write(QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                 "TipoOcor, Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, "
                                 "Unidade, MatrCad, MatrConc, DataAtual, CodigoMatricula) VALUES ('C', '00001', %1, "
                                 "'Teste', 'Cliente', 'SUPORTE   ', '01', %2, %3, %4, 'DEMO           ', "
                                 "'CONTRATO       ', '01', 'MATRIZ  ', 'DEMO           ', '               ', %5, "
                                 "'DEMO           ')")
                      .arg(Sql::ZeroPadded(number, 10), SqlDateTime(registered, kind()), SqlDateTime(forecast, kind()),
                           concluded.isEmpty() ? QStringLiteral("NULL") : SqlDate(concluded, kind()),
                           SqlDate(QStringLiteral("05012024"), kind())));
    };
    db->write(QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Aberta', 'S')"));
    db->write(QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUPORTE   ', 'Suporte', 'S')"));
    insert(QStringLiteral("1"), QStringLiteral("05012024093000"), QStringLiteral("07012024093000"), QStringLiteral("06012024"));
    insert(QStringLiteral("2"), QStringLiteral("31122023230000"), QStringLiteral("02012024230000"), QString());
    insert(QStringLiteral("3"), QStringLiteral("05012024000000"), QStringLiteral("10012024120000"), QStringLiteral("11012024"));

    // #2 (31 Dec 2023 23:00) sorts before #3 (5 Jan 2024 00:00) and #1 (5 Jan 09:30), so the
    // column sorts as time and not as the ddMM text; #1 reads back as yyyy-MM-dd HH:mm:ss.
    const ResultSet order = db->read(QStringLiteral("SELECT Ocorrencia, Cadastro FROM CADOCOR ORDER BY Cadastro"));
    ASSERT_EQ(order.rowCount(), 3);
    EXPECT_EQ(order.value(0, 0), QStringLiteral("0000000002"));
    EXPECT_EQ(order.value(1, 0), QStringLiteral("0000000003"));
    EXPECT_EQ(order.value(2, u"cadastro"), QStringLiteral("2024-01-05 09:30:00"));

    // Equality of a date column with a date literal, ranges, NULL conclusions and "concluded late".
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao = %1").arg(SqlDate("06012024", kind()))), 1);
    // #1 and #3 were registered on 5 January, and the half-open range from 5 to 6 January catches
    // both.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Cadastro >= %1 AND Cadastro < %2")
                      .arg(SqlDate("05012024", kind()), SqlDate("06012024", kind()))), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao IS NULL")), 1);
    // Only #3 was concluded (11 Jan) after its forecast (10 Jan 12:00); #1 finished early and #2
    // has no conclusion.
    EXPECT_EQ(stored(QStringLiteral("SELECT Ocorrencia FROM CADOCOR WHERE Prevista < Conclusao")), QStringLiteral("0000000003"));
}

TEST_P(DialectOnEnginesTest, DialectFormsRunOnTheEngine)
{
    db->write(QStringLiteral("CREATE TABLE T (A VARCHAR(5), B VARCHAR(5))"));
    db->write(QStringLiteral("INSERT INTO T (A, B) VALUES ('ab   ', 'cd')"));
    // A keeps its three trailing spaces, so Concat gives "ab   cd", TrimmedLength gives 2 and
    // Upper gives "AB   ", while Substring(A, 2, 1) takes the second character, "b".
    EXPECT_EQ(stored(QStringLiteral("SELECT %1 FROM T").arg(SqlDialect::Concat(kind(), "A", "B"))), QStringLiteral("ab   cd"));
    EXPECT_EQ(stored(QStringLiteral("SELECT %1 FROM T").arg(SqlDialect::Substring(kind(), "A", 2, 1))), QStringLiteral("b"));
    EXPECT_EQ(stored(QStringLiteral("SELECT %1 FROM T").arg(SqlDialect::TrimmedLength(kind(), "A"))), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("SELECT %1 FROM T").arg(SqlDialect::Upper(kind(), "A"))), QStringLiteral("AB   "));
    // The engine's current time must parse as yyyy-MM-dd HH:mm:ss and lie within two minutes of
    // the workstation clock.
    const QString clock = stored(QStringLiteral("SELECT %1 FROM T").arg(SqlDialect::CurrentDateTime(kind())));
    const QDateTime now = QDateTime::fromString(clock, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(now.isValid());
    EXPECT_LT(std::abs(now.secsTo(QDateTime::currentDateTime())), 120);
}

// Whatever the user types, a LIKE means the same on both engines: the padding of the column takes no
// part, and a backslash is a character like any other (never an escape, never an error).
TEST_P(DialectOnEnginesTest, LikeComparesWithoutPaddingAndTakesABackslashAsACharacter)
{
    db->write(QStringLiteral("CREATE TABLE T (V VARCHAR(30))"));
    // Every value is padded to the column's 30, so a match must ignore trailing spaces.
    for (const QString& v : {QStringLiteral("C:\\DADOS\\NOTAS"), QStringLiteral("fim\\"), QStringLiteral("50% pago"),
                             QStringLiteral("Maria"), QStringLiteral("Mariana")})
        db->write(QStringLiteral("INSERT INTO T (V) VALUES (%1)").arg(Sql::Padded(v, 30)));
    const struct {
        QString pattern;
        QStringList found;
    } cases[] = {
        {QStringLiteral("Maria"), {QStringLiteral("Maria")}},
        {QStringLiteral("Mari"), {}},
        {QStringLiteral("Maria%"), {QStringLiteral("Maria"), QStringLiteral("Mariana")}},
        {QStringLiteral("%\\"), {QStringLiteral("fim\\")}},
        {QStringLiteral("%\\%"), {QStringLiteral("C:\\DADOS\\NOTAS"), QStringLiteral("fim\\")}},
        {QStringLiteral("%C:\\DADOS\\%"), {QStringLiteral("C:\\DADOS\\NOTAS")}},
        {QStringLiteral("\\"), {}},
        {QStringLiteral("50\\% pago"), {}},
        {QStringLiteral("%0%"), {QStringLiteral("50% pago")}},
    };
    for (const auto& c : cases) {
        // Reading RTRIM(V) in sorted order lets the found list be compared with the unpadded
        // texts.
        const ResultSet rows =
            db->read(QStringLiteral("SELECT RTRIM(V) AS V FROM T WHERE %1 ORDER BY 1").arg(SqlDialect::Like(kind(), "V", c.pattern)));
        QStringList found;
        for (int r = 0; r < rows.rowCount(); ++r)
            found << rows.value(r, 0);
        EXPECT_EQ(found, c.found) << c.pattern.toStdString();
    }
    // Upper-cased, the same rules.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T WHERE %1").arg(SqlDialect::UpperLike(kind(), "V", "FIM\\"))), 1);
}

TEST_P(DialectOnEnginesTest, ServerNowIsTheWorkstationClockOnTheseEngines)
{
    const FixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(14, 30)));
    // For these engines, ServerNow returns the injected clock's time unchanged.
    EXPECT_EQ(ServerNow(*db, kind(), &clock), QDateTime(QDate(2024, 1, 5), QTime(14, 30)));
    // A product that asks the server falls back to the clock when the statement fails.
    EXPECT_EQ(ServerNow(*db, QStringLiteral("SQLSERVER"), &clock), QDateTime(QDate(2024, 1, 5), QTime(14, 30)));
}

INSTANTIATE_ON_BOTH_ENGINES(DialectOnEnginesTest);

}  // namespace
