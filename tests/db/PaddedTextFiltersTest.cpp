/*
 * Checks, on each engine the suite is instantiated for, that the statements built for occurrence
 * queries, follow-ups, sent mail, company and contract searches and menu functions match text
 * columns stored blank-padded to their width. SetUp writes one padded row per table, plus two
 * occurrences, BETA and BETAX, each with a follow-up copied from it. The single test runs each
 * statement builder through a small lambda that fills its filter, reads the rows and counts the
 * ones that belong to the subject. Each named case then compares that count with the expected one.
 */
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "parts/CompanySearchSql.h"
#include "parts/ContractSearchSql.h"
#include "email/EmailQuerySql.h"
#include "mainwindow/FunctionsSql.h"
#include "queries/FollowUpQuerySql.h"
#include "queries/OccurrenceQuerySql.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every text column is stored blank-padded to its width. Whatever filter of a query screen or search the
// user fills, a bound or a pattern without % equal to a stored text finds it, and one just beyond it
// does not, on both engines.
class PaddedTextFiltersTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // For a skipped run SetUp stops here, so nothing is written.
        if (IsSkipped())
            return;
        // Pads each literal to its column's declared width before it goes into the INSERT, so the
        // stored values carry the trailing blanks the filters must cope with; for example the
        // contract code CT001 is stored as 15 characters.
        const auto p = [](const char* text, int width) { return Sql::Padded(QString::fromUtf8(text), width); };
        QStringList rows{
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, "
                           "AEMPR_CGC, AEMPR_CPF) VALUES ('C', '00001', %1, %2, '011111111000', '123456789')")
                .arg(p("Maria Silva", 55), p("MARIA", 20)),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_ENCERRADA, "
                           "AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES (%1, %2, %3, 'N', 'C', '00001')")
                .arg(p("CT001", 15), p("Obra Centro", 80), p("OBRA", 20)),
            QStringLiteral("INSERT INTO GRLAAPDT (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_CENTRO) VALUES "
                           "(%1, '01', 'MATRIZ  ', %2)")
                .arg(p("CT001", 15), p("1.2", 15)),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CT', 'Contato', 'S')"),
            QStringLiteral("INSERT INTO MirtMenuSel (Funcao, Descricao, Nome, Modulo) VALUES ('D0301   ', %1, "
                           "'frmTabXaSta', 'MIRTXAT')")
                .arg(p("Tabela de Status", 80)),
            QStringLiteral("INSERT INTO GRLAEVML (DE, PARA, ASSUNTO, MENSAGEM, DATAENVIO) VALUES (%1, %2, %3, %4, "
                           "'2026-12-01 08:00:00')")
                .arg(p("ANA@EMPRESA.COM", 50), p("cliente@empresa.com", 250), p("Proposta", 80), p("Corpo", 2000))};
        // The two descriptions differ only by a trailing X, so a bound or pattern that stops
        // exactly at BETA can be told apart from one that reaches past it.
        for (const char* description : {"BETA", "BETAX"}) {
            // The occurrence number is the statement count at this point, zero-padded to 10: eight
            // statements precede the first iteration, so BETA gets 0000000008 and BETAX
            // 0000000009, which is why the follow-up lambda asks for the children of 8.
            const QString number = Sql::ZeroPadded(QString::number(rows.size()), 10);
            rows << QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                   "TipoOcor, Status, Cadastro, Prevista, Responsavel, Aplicacao, CodigoEmp, Unidade, "
                                   "MatrCad, MatrConc, DataAtual, CodigoMatricula) VALUES ('C', '00001', %1, %2, "
                                   "'Cliente', 'SUP       ', 'AB', '2026-12-01 08:00:00', '2026-12-03 08:00:00', "
                                   "'DEMO           ', 'CT001          ', '01', 'MATRIZ  ', 'DEMO           ', "
                                   "'               ', '2026-12-01 00:00:00', 'DEMO           ')")
                        .arg(number, p(description, 80));
        }
        // Copies one follow-up entry for each occurrence out of CADOCOR, so both get a history
        // row; its text holds a literal backslash for the escaping cases, and its document is an
        // empty string padded to 80.
        rows << QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                               "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO) SELECT "
                               "TipoEmpresa, CodigoEmpresa, Ocorrencia, %1, '0930', 'CT', 'DEMO           ', %2, %3, 0, %4, "
                               "%5, 'N' FROM CADOCOR")
                    .arg(SqlDateTime(QStringLiteral("02122026000000"), kind()), p("Maria", 55), p("Visita", 55),
                         p("Texto \\ da visita", 5000), p("", 80));
        // Every statement goes in one write call, after the whole list has been built.
        db->write(rows);
    }

    // How many rows the statement finds (a screen's query, not a COUNT).
    int found(const QString& sql) { return int(db->read(sql).rowCount()); }
};

TEST_P(PaddedTextFiltersTest, AnEqualBoundOrPatternFindsTheStoredTextAndOneBeyondItDoesNot)
{
    // Opens every other range to Z and includes all situations, so only the description bounds or
    // the LIKE pattern decide the result; only rows whose Sequencia reads 1 are counted, so other
    // rows the query returns add nothing.
    const auto occurrences = [&](bool like, const QString& ini, const QString& fin) {
        OccurrenceQuerySql::QueryFilter f;
        f.ranges.occurrenceFin = QStringLiteral("ZZZZZZZZZZ");
        f.ranges.typeFin = QStringLiteral("ZZZZZZZZZZ");
        f.ranges.responsibleFin = QString(15, QLatin1Char('Z'));
        f.ranges.applicationFin = QString(15, QLatin1Char('Z'));
        f.ranges.statusFin = QStringLiteral("ZZ");
        f.situations = {true, true, true};
        f.now = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
        f.like = like;
        // As the screen brings them: padded to 55 between bounds, trailing blanks removed for LIKE.
        f.descriptionIni = like ? ini : Sql::PadRight(ini, 55);
        f.descriptionFin = Sql::PadRight(fin, 55);
        const ResultSet rows = db->read(OccurrenceQuerySql::OccurrenceQuery(f, kind()));
        int found = 0;
        for (int r = 0; r < rows.rowCount(); ++r)
            found += rows.value(r, u"Sequencia") == QLatin1String("1");
        return found;
    };
    // Asks for the child rows of occurrence 8 (BETA) and counts only those typed HISTORICO, so a
    // result of 1 means its single follow-up passed the contact, subject or text filter.
    const auto followUps = [&](const QString& contact, const QString& subject, const QString& text) {
        FollowUpQuerySql::Filters f;
        f.companyType = QStringLiteral("C");
        f.companyCode = QStringLiteral("00001");
        f.followUpStatusFrom = QStringLiteral("  ");
        f.followUpStatusTo = QStringLiteral("ZZ");
        f.contact = contact;
        f.subject = subject;
        f.text = text;
        const ResultSet rows = db->read(FollowUpQuerySql::Children(f, Sql::PadLeftZeros(QStringLiteral("8"), 10), kind()));
        int found = 0;
        for (int r = 0; r < rows.rowCount(); ++r)
            found += rows.value(r, u"TipoSequencia") == QLatin1String("HISTORICO");
        return found;
    };
    // The sender is given in lower case while the stored one is upper case, and the exact-subject
    // case expects 1 for a lower-case subject stored capitalised and padded to 80; so the
    // statement has to disregard both case and trailing blanks.
    const auto mails = [&](const QString& subject) {
        EmailQuerySql::Filter f;
        f.received = false;
        f.subject = subject;
        return found(EmailQuerySql::Statement(f, QStringLiteral("ana@empresa.com"), kind()));
    };
    // Each case fills either the short name or the legal name and leaves the other empty.
    const auto companies = [&](const QString& shortName, const QString& legalName) {
        CompanySearchSql::Filter f;
        f.types = QStringLiteral("C");
        f.code = QStringLiteral("00000");
        f.shortName = shortName;
        f.legalName = legalName;
        return found(CompanySearchSql::Statement(f, kind()));
    };
    // Fills one of code, description or the centre held in GRLAAPDT per case; CT001 is stored at
    // width 15, so CT00 finding nothing shows that a shorter code is not taken as a prefix.
    const auto contracts = [&](const QString& code, const QString& description, const QString& centre) {
        ContractSearchSql::Filter f;
        f.code = code;
        f.description = description;
        f.centre = centre;
        return found(ContractSearchSql::Statement(f, kind()));
    };
    // Tabela de Status is stored padded to 80, so %Status finding it shows trailing blanks take no
    // part in the match; Tabela_de has no closing %, so it must cover the whole description and
    // finds nothing.
    const auto functions = [&](const QString& filter) { return found(FunctionsSql::List(filter, false, kind())); };

    // Each case pairs a label, printed when it fails, with the filter it runs and the count it
    // must give.
    const struct {
        const char* place;
        std::function<int()> run;
        int found;
    } cases[] = {
        {"occurrences between equal bounds", [&] { return occurrences(false, "BETA", "BETA"); }, 1},
        {"occurrences up to the stored text", [&] { return occurrences(false, "A", "BETA"); }, 1},
        {"occurrences from the stored text", [&] { return occurrences(false, "BETA", "C"); }, 2},
        {"occurrences from beyond it", [&] { return occurrences(false, "BETA!", "BETAW"); }, 0},
        {"occurrences like the exact text", [&] { return occurrences(true, "BETA", ""); }, 1},
        {"occurrences like a shorter text", [&] { return occurrences(true, "BET", ""); }, 0},
        {"occurrences like a pattern", [&] { return occurrences(true, "BETA%", ""); }, 2},
        {"follow-up contact exact", [&] { return followUps("Maria", "", ""); }, 1},
        {"follow-up contact shorter", [&] { return followUps("Mari", "", ""); }, 0},
        {"follow-up subject exact", [&] { return followUps("", "Visita", ""); }, 1},
        {"follow-up text with a backslash", [&] { return followUps("", "", "%\\ da%"); }, 1},
        {"follow-up text ending in a backslash", [&] { return followUps("", "", "%\\"); }, 0},
        {"mail subject exact", [&] { return mails("proposta"); }, 1},
        {"mail subject shorter", [&] { return mails("propost"); }, 0},
        {"company short name exact", [&] { return companies("MARIA", ""); }, 1},
        {"company short name shorter", [&] { return companies("MARI", ""); }, 0},
        {"company legal name exact", [&] { return companies("", "Maria Silva"); }, 1},
        {"contract code exact", [&] { return contracts("CT001", "", ""); }, 1},
        {"contract code shorter", [&] { return contracts("CT00", "", ""); }, 0},
        {"contract description exact", [&] { return contracts("", "Obra Centro", ""); }, 1},
        {"contract unit centre exact", [&] { return contracts("", "", "1.2"); }, 1},
        {"function ending with the text", [&] { return functions("%Status"); }, 1},
        {"function beginning with the text", [&] { return functions("Tabela%"); }, 1},
        {"function exactly another text", [&] { return functions("Tabela_de"); }, 0},
    };
    // Every case runs even after an earlier one fails, since EXPECT_EQ does not abort the test.
    // For example, BETA! to BETAW finds nothing: BETA! sorts after the blank-padded BETA, and
    // BETAX sorts after BETAW.
    for (const auto& c : cases)
        EXPECT_EQ(c.run(), c.found) << c.place;
}

// Runs the fixture's test once per engine; kind() carries the engine into every statement builder
// and date helper above.
INSTANTIATE_ON_BOTH_ENGINES(PaddedTextFiltersTest);

}  // namespace
