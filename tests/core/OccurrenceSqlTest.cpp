/*
 * Checks the SQL text built for occurrence records. It covers how observations are cleaned, cut
 * into 55-character lines and padded. It covers how the statement that steps to the next or
 * previous record across companies compares the key for each database kind. It also covers how
 * insert, update and observation insert statements pad and quote their values. Statements are
 * compared whole or by their start and end, so their exact spacing is part of what is checked, and
 * the record comes from SampleOccurrence.
 */
#include "core/DbKind.h"
#include "occurrences/OccurrenceSql.h"
#include "support/SampleOccurrence.h"

#include <gtest/gtest.h>

namespace {

using namespace OccurrenceSql;

TEST(OccurrenceSql, ObservationPiecesOf55UpTo99Lines)
{
    // Pieces are 55 characters long, so 120 characters give 55, 55 and 10. At most 99 pieces are
    // kept, so a text of 99*55+30 loses its last 30.
    EXPECT_TRUE(ObservationPieces(QString()).isEmpty());
    EXPECT_EQ(ObservationPieces(QString(55, u'x')).size(), 1);
    const QStringList three = ObservationPieces(QString(120, u'y'));
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[2].size(), 10);
    const QStringList capped = ObservationPieces(QString(99 * 55 + 30, u'z'));
    EXPECT_EQ(capped.size(), 99);
    EXPECT_EQ(capped.last().size(), 55);
    // The apostrophe, CR, LF and tab each become a single blank, so the length stays the same.
    EXPECT_EQ(CleanObservation(QStringLiteral("a'b\r\nc\td")), QStringLiteral("a b  c d"));
}

TEST(OccurrenceSql, EnterPadsTheObservationToTheNextLine)
{
    struct Case {
        int length;
        int padded;
    };
    // Each pair is an input length and its padded length. Exact multiples of 55, such as 55 and
    // 110, are left as they are. Other lengths grow past the next multiple: 60 becomes 111 and 111
    // becomes 166. An empty text grows to 56.
    for (const Case c : {Case{0, 56}, Case{10, 56}, Case{55, 55}, Case{60, 111}, Case{110, 110}, Case{111, 166}})
        EXPECT_EQ(PadObservationLine(QString(c.length, u'a')).size(), c.padded) << c.length;
}

TEST(OccurrenceSql, TheWalkBetweenCompaniesJoinsTheKeyAsEachProductDoes)
{
    // SQLite and PostgreSQL compare the key as a row, which seeks the index; the others join it.
    const auto joined = [](const char* key) {
        return std::pair{std::string(key) + " > 'C00001'", std::string(key) + " < 'Z99999'"};
    };
    const std::pair<std::string, std::string> row{"(TIPOEMPRESA, CODIGOEMPRESA) > ('C', '00001')",
                                                  "(TIPOEMPRESA, CODIGOEMPRESA) < ('Z', '99999')"};
    const struct {
        QString kind;
        std::pair<std::string, std::string> beyond;  // after C00001, before Z99999
    } cases[] = {{DbKind::SybaseAny, joined("CAST(TIPOEMPRESA AS CHAR) + CAST(CODIGOEMPRESA AS CHAR)")},
                 {DbKind::SybaseSrv, joined("TIPOEMPRESA+CODIGOEMPRESA")},
                 {DbKind::SqlServer, joined("TIPOEMPRESA+CODIGOEMPRESA")},
                 {DbKind::Oracle, joined("TIPOEMPRESA||CODIGOEMPRESA")},
                 {DbKind::SqlBase, joined("TIPOEMPRESA||CODIGOEMPRESA")},
                 {DbKind::Access, joined("TIPOEMPRESA||CODIGOEMPRESA")},
                 {DbKind::Sqlite, row},
                 {DbKind::Postgresql, row}};
    // Next looks past C00001 in ascending key order. Previous looks before Z99999 with every order
    // column descending, so each query returns the nearest neighbour first.
    for (const auto& c : cases) {
        EXPECT_EQ(Neighbour(Direction::Next, c.kind, "C", "00001").toStdString(),
                  "SELECT * FROM CADOCOR WHERE " + c.beyond.first + " ORDER BY TIPOEMPRESA, CODIGOEMPRESA, Ocorrencia ASC ");
        EXPECT_EQ(Neighbour(Direction::Previous, c.kind, "Z", "99999").toStdString(),
                  "SELECT * FROM CADOCOR WHERE " + c.beyond.second +
                      " ORDER BY TIPOEMPRESA DESC, CODIGOEMPRESA DESC, Ocorrencia DESC ");
    }
}

TEST(OccurrenceSql, WritesPadTheirValuesAndLeaveOutWhatTheyMust)
{
    Record r = SampleOccurrence();

    // Insert names every column in a fixed order and writes each value padded to its width. On SQL
    // Server, moments are quoted year/month/day strings and an empty conclusion becomes NULL.
    const QString insert = Insert(r, DbKind::SqlServer);
    EXPECT_TRUE(insert.startsWith(QStringLiteral(
        "INSERT INTO CADOCOR( TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, Status, Cadastro, "
        "Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, DataAtual, "
        "CodigoMatricula)VALUES ( 'C', '00001', '0000000001', 'Falha")))
        << insert.toStdString();
    EXPECT_TRUE(insert.endsWith(QStringLiteral(
        "'Ana                 ', 'SUP       ', 'AB', '2026/12/10 09:30:00', '2026/12/12 09:30:00', NULL, "
        "'DEMO           ', 'CTR1           ', '01', '0001    ', 'DEMO           ', '               ', "
        "'2026/12/10', 'DEMO           ') ")))
        << insert.toStdString();

    // With the second argument false, the update leaves out Aplicacao and Conclusao, and it is
    // keyed on the three key columns.
    const QString update = Update(r, false, DbKind::Postgresql);
    EXPECT_FALSE(update.contains(QStringLiteral("Aplicacao =")));
    EXPECT_FALSE(update.contains(QStringLiteral("Conclusao =")));
    EXPECT_TRUE(update.endsWith(QStringLiteral(
        "WHERE TipoEmpresa   = 'C'  AND  CodigoEmpresa = '00001'  AND  Ocorrencia    = '0000000001'")));
    // With the second argument true, the eight-digit day-month-year conclusion becomes a
    // PostgreSQL TIMESTAMP at midnight, written together with MatrConc, and Aplicacao is included.
    r.conclusion = QStringLiteral("11122026");
    const QString concluding = Update(r, true, DbKind::Postgresql);
    EXPECT_TRUE(concluding.contains(QStringLiteral("Aplicacao = 'CTR1           ', ")));
    EXPECT_TRUE(concluding.contains(QStringLiteral(
        "Conclusao = TIMESTAMP '2026-12-11 00:00:00', MatrConc = 'DEMO           ', Responsavel")))
        << concluding.toStdString();

    // Each observation line becomes its own insert. Lines are numbered from 01 as two digits, and
    // apostrophes are blanked.
    const QStringList lines = InsertObservations(r.key, {QStringLiteral("it's"), QStringLiteral("b")});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("INSERT INTO OBSOCOR( TipoEmpresa,CodigoEmpresa,Ocorrencia,Linha, Observacao "
                                       ")VALUES ( 'C', '00001', '0000000001', '02', 'b' ) "));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("'it s'")));
}

}  // namespace
