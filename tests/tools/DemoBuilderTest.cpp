/*
 * Tests the builder of demonstration data and the command-line tool around it, on SQLite and on
 * PostgreSQL. DemoBuilderTest builds a small demo into the fixture's fresh database and checks it
 * with SQL counts: that a seed reproduces its rows, that every due-date situation appears relative
 * to a fixed reference day, that codes, widths, time entries and observation lines obey their
 * rules, and that the login users are present. DemoToolTest runs DemoTool on a temporary program
 * folder and checks the configuration file, the file permissions and the refusal to overwrite
 * without --replace. Further plain tests cover the installed layout under redirected user folders,
 * argument parsing and tax-number check digits.
 */
#include "DemoBuilder.h"
#include "DemoCommandLine.h"
#include "DemoTool.h"
#include "TaxNumbers.h"

#include "core/ConfigFile.h"
#include "core/PasswordCipher.h"
#include "core/SqlDialect.h"
#include "db/Database.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The reference day of every builder test. The expected renewal date '20260315' and the '--today
// 2026-03-15' of the tool tests are this same day.
const QDate Today(2026, 3, 15);

// Sizes kept small so each build stays quick. The 340 occurrences expected below are occurrences
// plus heavyCompany (300 + 40), with at least 40 of them in company C/00001.
DemoOptions smallDemo(std::uint64_t seed = 7)
{
    DemoOptions options;
    // The only source of variation between builds: the same seed must give identical rows, and
    // another seed must give other rows.
    options.seed = seed;
    options.today = Today;
    options.companies = 20;
    options.occurrences = 300;
    options.heavyCompany = 40;
    return options;
}

// The fixture's db, kind() and count() come from DatabaseTestBase, with one fresh database per
// case and engine.
class DemoBuilderTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // When the base skipped the case (no PostgreSQL server), nothing else may run, not even
        // the installation of the keys.
        if (IsSkipped())
            return;
        InstallTestKeys();
    }

    // A second database with the suite's schema, built through its own TestDatabase. That object
    // drops the database when destroyed, so the tests declare it before the connection, which
    // therefore closes first.
    static std::unique_ptr<Database> freshDatabase(const TestDatabase& t)
    {
        auto d = t.connect();
        t.loadSchema(*d);
        return d;
    }

    // Passes the fixture's engine kind so the builder writes that engine's SQL dialect.
    DemoSummary build(Database& d, const DemoOptions& options) { return DemoBuilder(d, kind(), options).build(); }

    // Every row of a table, in an order of its own, as one text.
    static QString dump(Database& d, const QString& table)
    {
        // SELECT * has no ORDER BY, so each engine, and each build, may return rows in its own
        // order. Sorting the joined lines makes two tables with the same rows compare equal.
        const ResultSet rows = d.read(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList lines;
        for (qsizetype r = 0; r < rows.rowCount(); ++r) {
            QStringList fields;
            for (int c = 0; c < rows.columnCount(); ++c)
                fields << (rows.isNull(r, c) ? QStringLiteral("<null>") : rows.value(r, c));
            // Fields are joined with the control character 0x1f rather than a printable one, so
            // adjacent values cannot merge into one another. NULL is written as <null> so that it
            // stays apart from an empty string.
            lines << fields.join(QChar(0x1f));
        }
        lines.sort();
        return lines.join(QLatin1Char('\n'));
    }

    // The engine's literal for midnight of the day: for example, 15 March 2026 gives
    // "15032026000000", which SqlDateTime renders for kind().
    QString dateTime(const QDate& day) const { return SqlDateTime(day.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("000000"), kind()); }

    // The day (at 00:00:00) of a date-time column.
    QString dayOf(const QString& column) const
    {
        // SQLite keeps date-times as text, so the first ten characters are the date, and a
        // midnight time is appended: '2026-03-14 09:30:00' becomes '2026-03-14 00:00:00'.
        // PostgreSQL truncates the timestamp instead.
        return GetParam() == TestEngine::Sqlite ? QStringLiteral("substr(%1, 1, 10) || ' 00:00:00'").arg(column)
                                                : QStringLiteral("date_trunc('day', %1)").arg(column);
    }
};

TEST_P(DemoBuilderTest, TheSameSeedGivesTheSameRowsAndAnotherSeedOthers)
{
    // The fixture's database is built with seed 7, and so is a second fresh database. Seed 8 goes
    // into a third.
    const DemoSummary first = build(*db, smallDemo(7));

    TestDatabase twinTarget(GetParam());
    auto twin = freshDatabase(twinTarget);
    const DemoSummary second = build(*twin, smallDemo(7));

    // Asserted first because the loop only visits the tables of the first build. Equal maps mean
    // both builds filled the same tables with the same counts.
    ASSERT_EQ(first.rows, second.rows);
    for (const auto& [table, rows] : first.rows)
        EXPECT_EQ(dump(*db, table), dump(*twin, table)) << table.toStdString();

    TestDatabase otherTarget(GetParam());
    auto other = freshDatabase(otherTarget);
    build(*other, smallDemo(8));
    // Two central tables are enough to show that another seed changes the data.
    EXPECT_NE(dump(*db, QStringLiteral("CADOCOR")), dump(*other, QStringLiteral("CADOCOR")));
    EXPECT_NE(dump(*db, QStringLiteral("SUPAEMPR")), dump(*other, QStringLiteral("SUPAEMPR")));
}

TEST_P(DemoBuilderTest, EverySituationIsPresentRelativeToTheReferenceDate)
{
    const DemoSummary summary = build(*db, smallDemo());
    // 300 requested occurrences plus the 40 of the heavy company.
    EXPECT_EQ(summary.rowsOf(QStringLiteral("CADOCOR")), 340);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE TipoEmpresa = 'C' AND CodigoEmpresa = '00001'")), 40);

    // Midnight at the start of the reference day and midnight at the start of the next day. A due
    // date at or after tomorrow is still on time for the whole of today.
    const QString today = dateTime(Today);
    const QString tomorrow = dateTime(Today.addDays(1));
    const QString pending = QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao IS NULL");
    // An occurrence counts as followed up when a HISTOCOR or a RESPOCOR row shares its three-part
    // key (company type, company code, occurrence number).
    const QString followedUp = QStringLiteral(
        " (EXISTS (SELECT 1 FROM HISTOCOR H WHERE H.TIPOEMPRESA = CADOCOR.TipoEmpresa AND H.CODIGOEMPRESA = CADOCOR.CodigoEmpresa"
        " AND H.OCORRENCIA = CADOCOR.Ocorrencia) OR EXISTS (SELECT 1 FROM RESPOCOR R WHERE R.TIPOEMPRESA = CADOCOR.TipoEmpresa"
        " AND R.CODIGOEMPRESA = CADOCOR.CodigoEmpresa AND R.OCORRENCIA = CADOCOR.Ocorrencia))");
    const struct {
        const char* situation;
        QString sql;
    } situations[] = {
        {"pending on time (all day today)", pending + QStringLiteral(" AND Prevista >= ") + tomorrow},
        {"pending late", pending + QStringLiteral(" AND Prevista < ") + today},
        {"in follow-up", pending + QStringLiteral(" AND") + followedUp},
        {"pending without any follow-up", pending + QStringLiteral(" AND NOT") + followedUp},
        {"concluded on time", QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao IS NOT NULL AND Conclusao <= Prevista")},
        {"concluded late", QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao > Prevista")},
    };
    // Each situation must occur at least once, or the demo would not show it.
    for (const auto& s : situations)
        EXPECT_GT(count(s.sql), 0) << s.situation;

    // No pending occurrence turns late in the course of the reference day, and nothing lies in its future.
    EXPECT_EQ(count(pending + QStringLiteral(" AND Prevista >= ") + today + QStringLiteral(" AND Prevista < ") + tomorrow), 0);
    // Nothing may be registered or concluded at or after midnight of the reference day. No due
    // date may come before its registration.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Cadastro >= %1 OR Conclusao >= %1 OR Prevista < Cadastro").arg(today)), 0);
}

// Each fault query counts rows that break a rule, so every one of them must give zero.
TEST_P(DemoBuilderTest, EveryCodeReferredToExistsAndEveryWidthIsKept)
{
    build(*db, smallDemo());
    // An open occurrence keeps MatrConc as fifteen blanks, the fixed width of the column, rather
    // than NULL.
    const QString blanks15 = QStringLiteral("'%1'").arg(QString(15, QLatin1Char(' ')));
    // A FROM/WHERE template that joins table %1, as X, to its occurrence O on the three-part key.
    // The follow-up and response checks below both use it.
    const QString occurrenceOf = QStringLiteral(
        "FROM %1 X, CADOCOR O WHERE O.TipoEmpresa = X.TIPOEMPRESA AND O.CodigoEmpresa = X.CODIGOEMPRESA AND O.Ocorrencia = X.OCORRENCIA");
    const struct {
        const char* fault;
        QString sql;
    } faults[] = {
        {"occurrence status missing", QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Status NOT IN (SELECT CODIGO FROM STATUSOCOR)")},
        {"occurrence type missing", QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE TipoOcor NOT IN (SELECT CODIGO FROM TIPOOCOR)")},
        {"contract not of the client",
         QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE NOT EXISTS (SELECT 1 FROM GRLAAPLC WHERE AAPLC_CODIGO = Aplicacao "
                        "AND AAPLC_TIPO_EMPR = TipoEmpresa AND AAPLC_COD_EMPR = CodigoEmpresa)")},
        {"contract without contract mark",
         QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE NOT EXISTS (SELECT 1 FROM INFOCONTR I WHERE I.Aplicacao = CADOCOR.Aplicacao "
                        "AND I.CodigoEmp = CADOCOR.CodigoEmp)")},
        {"contract without detail of the company and unit",
         QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE NOT EXISTS (SELECT 1 FROM GRLAAPDT WHERE AAPDT_APLICACAO = Aplicacao "
                        "AND AAPDT_EMPRESA = CodigoEmp AND AAPDT_UNIDADE = Unidade)")},
        {"open occurrence of a closed contract",
         QStringLiteral("SELECT COUNT(*) FROM CADOCOR, GRLAAPLC WHERE AAPLC_CODIGO = Aplicacao AND AAPLC_ENCERRADA = 'S' "
                        "AND Conclusao IS NULL")},
        {"responsible not an active user",
         QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Responsavel NOT IN (SELECT AMATR_MATRICULA FROM GRLAMATR WHERE AMATR_STS_ATIVA = 'S')")},
        {"registering user missing", QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE MatrCad NOT IN (SELECT AMATR_MATRICULA FROM GRLAMATR)")},
        {"open occurrence with a concluding user", QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao IS NULL AND MatrConc <> ") + blanks15},
        {"concluded occurrence without concluding user",
         QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao IS NOT NULL AND MatrConc NOT IN (SELECT AMATR_MATRICULA FROM GRLAMATR)")},
        {"occurrence numbers with gaps",
         QStringLiteral("SELECT COUNT(*) FROM (SELECT COUNT(*) AS N, MAX(Ocorrencia) AS M FROM CADOCOR GROUP BY TipoEmpresa, CodigoEmpresa) X "
                        "WHERE CAST(M AS INTEGER) <> N")},
        {"occurrence widths",
         QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE LENGTH(CodigoEmpresa) <> 5 OR LENGTH(Ocorrencia) <> 10 OR LENGTH(Descricao) <> 80 "
                        "OR LENGTH(RespOcor) <> 20 OR LENGTH(TipoOcor) <> 10 OR LENGTH(Responsavel) <> 15 OR LENGTH(Aplicacao) <> 15 "
                        "OR LENGTH(Unidade) <> 8 OR LENGTH(MatrConc) <> 15")},
        {"follow-up status missing", QStringLiteral("SELECT COUNT(*) FROM HISTOCOR WHERE STATUS NOT IN (SELECT CODIGO FROM STATUSHOCOR)")},
        {"follow-up before the occurrence or after its conclusion",
         QStringLiteral("SELECT COUNT(*) ") + occurrenceOf.arg(QStringLiteral("HISTOCOR")) +
             QStringLiteral(" AND (X.REGISTRO < %1 OR X.REGISTRO > O.Conclusao)").arg(dayOf(QStringLiteral("O.Cadastro")))},
        {"response before the occurrence or after its conclusion",
         QStringLiteral("SELECT COUNT(*) ") + occurrenceOf.arg(QStringLiteral("RESPOCOR")) +
             QStringLiteral(" AND (X.REGISTRO < %1 OR X.REGISTRO > O.Conclusao OR X.DATARESP < X.REGISTRO)").arg(dayOf(QStringLiteral("O.Cadastro")))},
        {"long texts not padded to 5,000",
         QStringLiteral("SELECT (SELECT COUNT(*) FROM HISTOCOR WHERE LENGTH(HISTORICO) <> 5000 OR LENGTH(DOCUMENTO) <> 80) + "
                        "(SELECT COUNT(*) FROM RESPOCOR WHERE LENGTH(RESPOSTA) <> 5000 OR LENGTH(DOCUMENTO) <> 80)")},
        {"response hours of a missing contract or type",
         QStringLiteral("SELECT COUNT(*) FROM APLTIPOOCOR WHERE Aplicacao NOT IN (SELECT AAPLC_CODIGO FROM GRLAAPLC) "
                        "OR TipoOcor NOT IN (SELECT CODIGO FROM TIPOOCOR)")},
        {"representative missing",
         QStringLiteral("SELECT COUNT(*) FROM SUPAEMPR C WHERE C.AEMPR_REPR IS NOT NULL AND NOT EXISTS (SELECT 1 FROM SUPAEMPR R "
                        "WHERE R.AEMPR_TIPO = 'R' AND R.AEMPR_CODIGO = C.AEMPR_REPR)")},
        {"company status missing", QStringLiteral("SELECT COUNT(*) FROM SUPAEMPR WHERE AEMPR_STATUS NOT IN (SELECT ASTEM_CODIGO FROM GRLASTEM)")},
        {"contract of a missing company",
         QStringLiteral("SELECT COUNT(*) FROM GRLAAPLC WHERE NOT EXISTS (SELECT 1 FROM SUPAEMPR WHERE AEMPR_TIPO = AAPLC_TIPO_EMPR "
                        "AND AEMPR_CODIGO = AAPLC_COD_EMPR)")},
        {"contract detail of a missing unit",
         QStringLiteral("SELECT COUNT(*) FROM GRLAAPDT WHERE NOT EXISTS (SELECT 1 FROM Unidade WHERE CodigoEmp = AAPDT_EMPRESA "
                        "AND Codigo = AAPDT_UNIDADE)")},
        {"commercial action with a missing client, promoter, family or unit",
         QStringLiteral("SELECT COUNT(*) FROM VNDAACOM A WHERE NOT EXISTS (SELECT 1 FROM SUPAEMPR WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = A.COD_EMPRESA) "
                        "OR NOT EXISTS (SELECT 1 FROM SUPAEMPR WHERE AEMPR_TIPO = 'R' AND AEMPR_CODIGO = A.REPRESENTANTE) "
                        "OR FAMILIA_VENDA NOT IN (SELECT AFAVE_CODIGO FROM GRLAFAVE) "
                        "OR NOT EXISTS (SELECT 1 FROM Unidade WHERE CodigoEmp = A.EMPRESA AND Codigo = A.UNIDADE)")},
        {"overlapping commercial actions of one key",
         QStringLiteral("SELECT COUNT(*) FROM VNDAACOM A, VNDAACOM B WHERE A.EMPRESA = B.EMPRESA AND A.UNIDADE = B.UNIDADE "
                        "AND A.COD_EMPRESA = B.COD_EMPRESA AND A.REPRESENTANTE = B.REPRESENTANTE AND A.ACAO_COMERCIAL = B.ACAO_COMERCIAL "
                        "AND A.DT_ACAO_COMER_INI < B.DT_ACAO_COMER_INI AND B.DT_ACAO_COMER_INI <= A.DT_ACAO_COMER_FIN")},
        {"user without permission",
         QStringLiteral("SELECT COUNT(*) FROM GRLAMATR WHERE AMATR_MATRICULA NOT IN (SELECT Matricula FROM Permissao)")},
        {"installment amount left NULL",
         QStringLiteral("SELECT (SELECT COUNT(*) FROM ParcelaR WHERE Valor IS NULL OR ValorMulta IS NULL OR ValorJuros IS NULL "
                        "OR ValorDesconto IS NULL OR ValorIRRF IS NULL OR ValorINSS IS NULL OR ValorCSLL IS NULL OR ValorCOFINS IS NULL "
                        "OR ValorPIS IS NULL OR ValorISS IS NULL OR ValorOutroD IS NULL OR ValorOutroC IS NULL) + "
                        "(SELECT COUNT(*) FROM ParcelaP WHERE Valor IS NULL OR ValorMulta IS NULL OR ValorJuros IS NULL "
                        "OR ValorDesconto IS NULL OR ValorIRRF IS NULL OR ValorINSS IS NULL OR ValorCSLL IS NULL OR ValorCOFINS IS NULL "
                        "OR ValorPIS IS NULL OR ValorISS IS NULL OR ValorOutroD IS NULL OR ValorOutroC IS NULL OR ValorRURAL IS NULL "
                        "OR ValorRAT IS NULL OR ValorSENAR IS NULL)")},
        {"asset on a missing contract or status",
         QStringLiteral("SELECT COUNT(*) FROM CADBENS B WHERE APLICACAODEST NOT IN (SELECT AAPLC_CODIGO FROM GRLAAPLC) "
                        "OR NOT EXISTS (SELECT 1 FROM STATUSBEM S WHERE S.CODIGOEMP = B.CODIGOEMP AND S.CODIGO = B.STATUS)")},
        {"suite company without advance account",
         QStringLiteral("SELECT COUNT(*) FROM Empresa WHERE NOT EXISTS (SELECT 1 FROM ContaPadrao WHERE CodigoEmp = Codigo AND Tipo = 'AD')")},
    };
    // The description goes into the failure message, so a failing rule is named in the output.
    for (const auto& f : faults)
        EXPECT_EQ(count(f.sql), 0) << f.fault;

    // Tax numbers: CNPJ stored as 15 characters whose first is not shown, CPF for persons.
    const ResultSet taxes = db->read(QStringLiteral("SELECT AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_CPF FROM SUPAEMPR"));
    // Asserted so that the loop below checks at least one company.
    ASSERT_GT(taxes.rowCount(), 0);
    for (qsizetype i = 0; i < taxes.rowCount(); ++i) {
        const QString cgc = taxes.value(i, 1);
        // 'F' in AEMPR_CGC_CPF marks a person, checked by its CPF. Any other company stores its
        // CNPJ as 15 characters with a leading '0', and only the 14 after it are validated:
        // "011222333000181" passes as "11222333000181".
        if (taxes.value(i, 0) == QLatin1String("F"))
            EXPECT_TRUE(TaxNumbers::IsValidCpf(taxes.value(i, 2))) << taxes.value(i, 2).toStdString();
        else
            EXPECT_TRUE(cgc.size() == 15 && cgc.startsWith(QLatin1Char('0')) && TaxNumbers::IsValidCnpj(cgc.mid(1))) << cgc.toStdString();
    }
}

TEST_P(DemoBuilderTest, EveryTimeEntryHasExactlyOneTwinAndNoEntryOverlapsAnother)
{
    build(*db, smallDemo());
    // The number of time entries. It must be positive, or the equality of the twin count below
    // would prove nothing.
    const long long entries = count(QStringLiteral("SELECT COUNT(*) FROM HORASRECOCOR"));
    ASSERT_GT(entries, 0);

    // For every entry joined to its occurrence, exactly one APONTAMENTO row with ORIGEM 'XAT' must
    // match it on company, contract, resource, day, start, end, quantity, unit, activity and
    // description. A missing twin gives 0, a duplicated one gives 2, and either way the entry is
    // counted.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM HORASRECOCOR H, CADOCOR O WHERE O.TipoEmpresa = H.TIPOEMPRESA AND O.CodigoEmpresa = H.CODIGOEMPRESA "
                  "AND O.Ocorrencia = H.OCORRENCIA AND 1 <> (SELECT COUNT(*) FROM APONTAMENTO A WHERE A.ORIGEM = 'XAT' "
                  "AND A.CODIGOEMP = O.CodigoEmp AND A.APLICACAO = O.Aplicacao AND A.RECURSO = H.RECURSO AND A.DATAINI = H.DATAINI "
                  "AND A.INICIO = H.INICIO AND A.FIM = H.FIM AND A.QUANTIDADE = H.QUANTIDADE AND A.UNIDMEDIDA = H.UNIDMEDIDA "
                  "AND A.ATIVIDADE = H.ATIVIDADE AND A.DESCRICAO = H.DESCRICAO)")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM APONTAMENTO WHERE ORIGEM = 'XAT'")), entries);  // no twin without its entry
    // Rows of another origin exist beside the twins, so the overlap check below also compares
    // entries of different origins.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM APONTAMENTO WHERE ORIGEM = 'LOM'")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM HORASRECOCOR WHERE FIM = '    '")), 0);  // quantity entries too

    // Rules every entry must keep. In the overlap query, A and B are ordered by start so that no
    // row is paired with itself, and a shared start counts only across different company or
    // contract. Quantity entries, whose FIM is four blanks, have no end and are left out of the
    // overlap test.
    const struct {
        const char* fault;
        QString sql;
    } faults[] = {
        {"entry outside the occurrence's period",
         QStringLiteral("SELECT COUNT(*) FROM HORASRECOCOR H, CADOCOR O WHERE O.TipoEmpresa = H.TIPOEMPRESA "
                        "AND O.CodigoEmpresa = H.CODIGOEMPRESA AND O.Ocorrencia = H.OCORRENCIA AND (H.DATAINI < %1 OR H.DATAINI > O.Conclusao)")
             .arg(dayOf(QStringLiteral("O.Cadastro")))},
        {"entry of a resource that takes none",
         QStringLiteral("SELECT COUNT(*) FROM HORASRECOCOR H, CADOCOR O WHERE O.TipoEmpresa = H.TIPOEMPRESA "
                        "AND O.CodigoEmpresa = H.CODIGOEMPRESA AND O.Ocorrencia = H.OCORRENCIA AND NOT EXISTS (SELECT 1 FROM CADRECURSOS R "
                        "WHERE R.CODIGOEMP = O.CodigoEmp AND R.RECURSO = H.RECURSO AND R.APONTAMENTO = 'S' AND R.INATIVO = 'N')")},
        {"time range not in hours", QStringLiteral("SELECT COUNT(*) FROM HORASRECOCOR WHERE FIM <> '    ' AND UNIDMEDIDA <> 'HORA'")},
        {"overlapping entries of one resource",
         QStringLiteral("SELECT COUNT(*) FROM APONTAMENTO A, APONTAMENTO B WHERE A.RECURSO = B.RECURSO AND A.DATAINI = B.DATAINI "
                        "AND (A.INICIO < B.INICIO OR (A.INICIO = B.INICIO AND (A.CODIGOEMP <> B.CODIGOEMP OR A.APLICACAO <> B.APLICACAO))) "
                        "AND A.FIM <> '    ' AND B.INICIO < A.FIM")},
    };
    // As in the test above, each rule names itself when it fails.
    for (const auto& f : faults)
        EXPECT_EQ(count(f.sql), 0) << f.fault;
}

TEST_P(DemoBuilderTest, ObservationLinesAreFiftyFiveCharacterPiecesNumberedWithoutGaps)
{
    // Observation text is stored as numbered lines of at most 55 characters each.
    build(*db, smallDemo());
    // Several lines for some occurrences, none for others: the checks below then mean something.
    ASSERT_GT(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR WHERE Linha = '03'")), 0);
    ASSERT_GT(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR O WHERE NOT EXISTS (SELECT 1 FROM OBSOCOR L WHERE L.TipoEmpresa = O.TipoEmpresa "
                                   "AND L.CodigoEmpresa = O.CodigoEmpresa AND L.Ocorrencia = O.Ocorrencia)")),
              0);

    // No line is empty and none is longer than 55 characters.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR WHERE LENGTH(Observacao) > 55 OR LENGTH(Observacao) = 0")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT COUNT(*) AS N, MIN(Linha) AS F, MAX(Linha) AS L FROM OBSOCOR "
                                   "GROUP BY TipoEmpresa, CodigoEmpresa, Ocorrencia) X WHERE F <> '01' OR CAST(L AS INTEGER) <> N")),
              0);
    // Only the last piece of a text may be shorter than 55.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR A WHERE LENGTH(A.Observacao) < 55 AND EXISTS (SELECT 1 FROM OBSOCOR B "
                                   "WHERE B.TipoEmpresa = A.TipoEmpresa AND B.CodigoEmpresa = A.CodigoEmpresa AND B.Ocorrencia = A.Ocorrencia "
                                   "AND B.Linha > A.Linha)")),
              0);
}

TEST_P(DemoBuilderTest, DemoUserLogsInWithItsPasswordBesideUsersForTheLoginRules)
{
    // Apart from the demo user, the build must contain users for each login case: an inactive one
    // and ones with special renewal dates.
    build(*db, smallDemo());
    // User codes are stored padded to 15 characters, so the key is padded the same way, as in the
    // 'DEMO           ' literals below.
    const ResultSet demo = db->read(QStringLiteral("SELECT AMATR_SENHA, AMATR_RENOVA, AMATR_STS_ATIVA FROM GRLAMATR WHERE AMATR_MATRICULA = '%1'")
                                        .arg(DemoBuilder::demoUser().leftJustified(15)));
    ASSERT_EQ(demo.rowCount(), 1);
    EXPECT_EQ(DemoBuilder::demoUser(), QStringLiteral("DEMO"));
    EXPECT_EQ(DemoBuilder::demoPassword(), QStringLiteral("DEMO2026"));
    // The stored password must equal the cipher the program computes itself, so the demo can log
    // in with the password it announces.
    EXPECT_EQ(demo.value(0, 0), PasswordCipher(QStringLiteral("DEMO2026"), QStringLiteral("1")));
    // The renewal date equals the reference day, written as yyyyMMdd.
    EXPECT_EQ(demo.value(0, 1), QStringLiteral("20260315"));
    EXPECT_EQ(demo.value(0, 2), QStringLiteral("S"));
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Permissao WHERE Matricula = 'DEMO           '")), 1);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM NOTIFICACOES WHERE Matricula = 'DEMO           '")), 1);

    // Further users for the login rules: one with renewal '00000000', one whose renewal lies
    // before '20251215' (three months before the reference day), and an inactive one.
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM GRLAMATR WHERE AMATR_RENOVA = '00000000'")), 1);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM GRLAMATR WHERE AMATR_RENOVA <> '00000000' AND AMATR_RENOVA < '20251215'")), 1);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM GRLAMATR WHERE AMATR_STS_ATIVA = 'N'")), 1);
}

// Every builder case runs once per engine, named after it.
INSTANTIATE_ON_BOTH_ENGINES(DemoBuilderTest);

// The command line: database, schema from the program folder, configuration file.
class DemoToolTest : public ::testing::TestWithParam<TestEngine> {
protected:
    // Builds a folder laid out like a program folder, with the schema files and the keys file the
    // tool reads. A PostgreSQL case also gets a throwaway database; a SQLite case lets the tool
    // create dados/demo.db itself.
    void SetUp() override
    {
        // Skips before anything is copied when the case needs the PostgreSQL server and none is
        // configured.
        SKIP_WITHOUT_SERVER(GetParam());
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("schema")));
        for (const char* file : {"sqlite.sql", "postgresql.sql"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(MIRT_SCHEMA_DIR "/") + QLatin1String(file),
                                    folder.filePath(QStringLiteral("schema/") + QLatin1String(file))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(MIRT_KEYS_FILE), folder.filePath(QStringLiteral("mirtxat-keys.json"))));
        if (GetParam() == TestEngine::Postgresql)
            postgres = std::make_unique<TestDatabase>(TestEngine::Postgresql);
    }

    // The arguments of every run, then `extra` (a later value wins).
    int run(const QStringList& extra)
    {
        // The engine option points at the throwaway database or at the SQLite file. The fixed
        // sizes and date then follow, and the extra options go last.
        QStringList arguments;
        if (postgres)
            arguments << QStringLiteral("--postgres") << postgres->connectString();
        else
            arguments << QStringLiteral("--sqlite") << folder.filePath(QStringLiteral("dados/demo.db"));
        arguments << QStringLiteral("--companies") << QStringLiteral("8") << QStringLiteral("--occurrences") << QStringLiteral("40")
                  << QStringLiteral("--today") << QStringLiteral("2026-03-15") << QStringLiteral("--program-folder") << folder.path()
                  << extra;
        // The output and errors are cleared so that each check sees only the latest run.
        output.clear();
        errors.clear();
        QTextStream out(&output), err(&errors);
        // The second argument is false here and true in the installed test below, where the tool
        // writes into the user's folders instead.
        return DemoTool(folder.path(), false, out, err).run(arguments);
    }

    long long occurrences(const QString& connectString)
    {
        // A separate connection opened from the written connect string, so the count reads what
        // the tool stored and not any state of the tool's own connection.
        Database db;
        db.open(connectString);
        return db.read(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")).value(0, 0).toLongLong();
    }

    QTemporaryDir folder;
    std::unique_ptr<TestDatabase> postgres;
    QString output, errors;
};

TEST_P(DemoToolTest, WritesTheConfigurationFileAndRebuildsOnlyWhenAskedTo)
{
    // The first build must succeed, and its output must announce the demo password.
    ASSERT_EQ(run({}), 0) << errors.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("DEMO2026")));

    // Outside the installed layout, the configuration file is written into the program folder
    // itself.
    const ConfigReadResult config = ConfigFile::Read(folder.filePath(QStringLiteral("DEMO.INI")));
    ASSERT_TRUE(config.ok()) << config.message.toStdString();
    // For SQLite, the tool writes a connect string with the {SQLite3} driver and the file's full
    // path. For PostgreSQL, it repeats the given string.
    const QString expected = postgres ? postgres->connectString()
                                      : QStringLiteral("Driver={SQLite3};Database=%1;").arg(folder.filePath(QStringLiteral("dados/demo.db")));
    EXPECT_EQ(config.values.DbKind, postgres ? QStringLiteral("POSTGRESQL") : QStringLiteral("SQLITE"));
    EXPECT_EQ(config.values.ConnectString, expected);
    EXPECT_EQ(config.values.DecimalSeparator, QStringLiteral("."));
    // 40 is the --occurrences value that run() always passes.
    EXPECT_EQ(occurrences(expected), 40);
    if (!postgres) {
        Database db;
        db.open(expected);
        // The database is in WAL mode, which is why the '-wal' file checked below must exist.
        EXPECT_EQ(db.read(QStringLiteral("PRAGMA journal_mode")).value(0, 0), QStringLiteral("wal"));
        // It holds the users' password ciphers: its owner alone reads it, and the journal SQLite adds.
        for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
            const QFileInfo file(folder.filePath(QStringLiteral("dados/demo.db")) + suffix);
            ASSERT_TRUE(file.exists()) << suffix.toStdString();
            // Masks out the owner's and current user's read and write bits. Any bit left, such as
            // a group or others permission, fails the check.
            EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                             QFileDevice::WriteUser),
                      QFileDevice::Permissions())
                << suffix.toStdString();
        }
    }

    // A second build refuses to overwrite the demo, and leaves it as it was...
    EXPECT_EQ(run({QStringLiteral("--occurrences"), QStringLiteral("30")}), 1);
    // The refusal (exit code 1 above) must tell the user about --replace.
    EXPECT_TRUE(errors.contains(QLatin1String("--replace"))) << errors.toStdString();
    // The refused run left the 40 occurrences of the first build in place.
    EXPECT_EQ(occurrences(expected), 40);

    // ...unless told to replace it.
    ASSERT_EQ(run({QStringLiteral("--occurrences"), QStringLiteral("30"), QStringLiteral("--replace")}), 0) << errors.toStdString();
    // With --replace, the later --occurrences 30 wins over run()'s 40 and rebuilds the demo.
    EXPECT_EQ(occurrences(expected), 30);
}

INSTANTIATE_ON_BOTH_ENGINES(DemoToolTest);

// Beside an installed program, even one an administrator could write to, the demo writes nothing into
// the program's folder: the configuration file goes to the user's configuration folder, the database
// and the attachment folders to the user's data folder.
TEST(DemoToolInstalledTest, WritesIntoTheUsersFoldersAndNeverIntoTheProgramFolder)
{
    // program plays the installed program folder, and home holds the redirected user folders.
    QTemporaryDir program, home;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("schema")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIRT_SCHEMA_DIR "/sqlite.sql"), program.filePath(QStringLiteral("schema/sqlite.sql"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIRT_KEYS_FILE), program.filePath(QStringLiteral("mirtxat-keys.json"))));
    // The program folder's contents before the run, compared with its contents afterwards.
    const QStringList before = QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Saves the XDG variables, then points the user's configuration and data folders into home.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME"), savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());

    QString output, errors;
    QTextStream out(&output), err(&errors);
    // true selects the installed layout. No engine option is passed, so the run is expected to
    // write a SQLite file under the data folder.
    const int code = DemoTool(program.path(), true, out, err)
                         .run({QStringLiteral("--companies"), QStringLiteral("8"), QStringLiteral("--occurrences"),
                               QStringLiteral("20"), QStringLiteral("--today"), QStringLiteral("2026-03-15")});
    // Restored before any assertion, so that a failing ASSERT cannot return with the variables
    // still changed.
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("XDG_DATA_HOME", savedData);
    ASSERT_EQ(code, 0) << errors.toStdString();

    // Not a single entry was added to or removed from the program folder.
    EXPECT_EQ(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    const QString data = home.filePath(QStringLiteral("data/mirtxat"));
    const ConfigReadResult config = ConfigFile::Read(home.filePath(QStringLiteral("config/mirtxat/DEMO.INI")));
    ASSERT_TRUE(config.ok()) << config.message.toStdString();
    // The database lies under the data folder's mirtxat subfolder, beside the two attachment
    // folders checked below.
    EXPECT_EQ(config.values.ConnectString, QStringLiteral("Driver={SQLite3};Database=%1/demo.db;").arg(data));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/anexos/email")).isDir());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/anexos/documentos")).isDir());
}

// Each malformed argument list must be refused, with a message that names the offending option.
TEST(DemoCommandLineTest, RefusesMalformedArguments)
{
    const struct {
        QStringList arguments;
        const char* mentions;
    } cases[] = {
        {{QStringLiteral("--companies"), QStringLiteral("4")}, "--companies"},
        {{QStringLiteral("--companies"), QStringLiteral("muitas")}, "--companies"},
        {{QStringLiteral("--occurrences"), QStringLiteral("-1")}, "--occurrences"},
        {{QStringLiteral("--heavy-company")}, "--heavy-company"},
        {{QStringLiteral("--today"), QStringLiteral("2026-02-30")}, "--today"},
        {{QStringLiteral("--today"), QStringLiteral("15/03/2026")}, "--today"},
        {{QStringLiteral("--seed"), QStringLiteral("1.5")}, "--seed"},
        {{QStringLiteral("--sqlite"), QStringLiteral("a.db"), QStringLiteral("--postgres"), QStringLiteral("Driver=x;")}, "--postgres"},
        {{QStringLiteral("--config"), QStringLiteral("../DEMO.INI")}, "--config"},
        {{QStringLiteral("--replace=yes")}, "--replace"},
        {{QStringLiteral("--verbose")}, "--verbose"},
    };
    // Both the refusal and the mention are checked for each case, each failure labelled with its
    // arguments.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(DemoCommandLine::Parse(c.arguments, &error).has_value()) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.mentions))) << error.toStdString();
    }

    QString error;
    // A valid line that mixes '--opt=value' and separate values. The seed 18446744073709551615 is
    // the largest std::uint64_t and must be parsed without overflow; 2024-02-29 is a leap day and
    // must be accepted.
    const auto line = DemoCommandLine::Parse({QStringLiteral("--postgres=Driver={PostgreSQL Unicode};Server=h;"), QStringLiteral("--seed"),
                                              QStringLiteral("18446744073709551615"), QStringLiteral("--today=2024-02-29"),
                                              QStringLiteral("--heavy-company"), QStringLiteral("20000"), QStringLiteral("--replace")},
                                             &error);
    ASSERT_TRUE(line.has_value()) << error.toStdString();
    EXPECT_TRUE(line->postgres);
    EXPECT_EQ(line->postgresConnect, QStringLiteral("Driver={PostgreSQL Unicode};Server=h;"));
    EXPECT_EQ(line->options.seed, 18446744073709551615ULL);
    EXPECT_EQ(line->options.today, QDate(2024, 2, 29));
    EXPECT_EQ(line->options.heavyCompany, 20000);
    // --companies was not given, so this is the value the parser fills in by default.
    EXPECT_EQ(line->options.companies, 300);
    EXPECT_TRUE(line->replace);
}

// Check digits are appended to the base digits: 12 digits become a 14-digit CNPJ and 9 digits an
// 11-digit CPF.
TEST(TaxNumbersTest, CheckDigitsMatchPublishedExamples)
{
    EXPECT_EQ(TaxNumbers::CnpjWithCheckDigits(QStringLiteral("112223330001")), QStringLiteral("11222333000181"));
    EXPECT_EQ(TaxNumbers::CnpjWithCheckDigits(QStringLiteral("114447770001")), QStringLiteral("11444777000161"));
    EXPECT_EQ(TaxNumbers::CpfWithCheckDigits(QStringLiteral("529982247")), QStringLiteral("52998224725"));
    EXPECT_EQ(TaxNumbers::CpfWithCheckDigits(QStringLiteral("111444777")), QStringLiteral("11144477735"));
    // The correct number with its last digit changed to 2 must fail.
    EXPECT_FALSE(TaxNumbers::IsValidCnpj(QStringLiteral("11222333000182")));
    // A CPF one digit short must fail.
    EXPECT_FALSE(TaxNumbers::IsValidCpf(QStringLiteral("5299822472")));
}

}  // namespace
