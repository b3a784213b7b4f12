/*
 * Fills the demo database's code tables. Each table is declared once through c_.writer.table,
 * which returns a handle, and each row is added through c_.writer.row with values formatted by the
 * DemoSql helpers. Alongside the rows, the generated codes are pushed into c_.world, such as open
 * and closed statuses, occurrence types, families, activities and resources per company, so that
 * the generators run later can pick only codes that exist. run fills the suite tables, then the
 * occurrence tables, then resources, and commits last. Both suiteTables and resources read
 * c_.world.suiteCompanies, which must already be filled.
 */
#include "CodeTableGenerator.h"

#include "DemoContext.h"

namespace {

// One row of a code table; extra holds the third column's value, whose meaning changes by table,
// and stays unused where the table has two columns.
struct Code {
    const char* code;
    const char* description;
    const char* extra;  // abbreviation, flag or number, by table
};

// The literals hold UTF-8 accented text, so they are decoded as UTF-8 rather than Latin-1.
QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

void CodeTableGenerator::run()
{
    // Nothing is written to the database until commit, after all three steps have added their
    // rows.
    suiteTables();
    occurrenceTables();
    resources();
    c_.writer.commit();
}

void CodeTableGenerator::suiteTables()
{
    DemoWriter& w = c_.writer;

    // The column list is given as one string, and every row for this handle must supply values in
    // that order.
    const int stem = w.table(QStringLiteral("GRLASTEM"), QStringLiteral("ASTEM_CODIGO, ASTEM_DESCRICAO, ASTEM_ABREVIADA, ASTEM_INATIVO"));
    // Active and inactive statuses, so that the company search's Ativas/Inativas filters both matter.
    const Code statuses[] = {{"01", "Ativa", "N"},     {"02", "Em negociação", "N"}, {"03", "Inadimplente", "N"},
                             {"04", "Inativa", "S"},   {"05", "Encerrada", "S"},     {"06", "Bloqueada pelo financeiro", "S"}};
    // The abbreviation is the description uppercased, cut to 10 characters and trimmed. "Em
    // negociação" becomes "EM NEGOCIA", and "Bloqueada pelo financeiro" becomes "BLOQUEADA" once
    // the trailing blank is trimmed.
    for (const Code& s : statuses)
        w.row(stem, {DemoSql::padded(utf8(s.code), 2), DemoSql::text(utf8(s.description)),
                     DemoSql::text(utf8(s.description).toUpper().left(10).trimmed()), DemoSql::text(utf8(s.extra))});

    const int zona = w.table(QStringLiteral("GRLAZONA"), QStringLiteral("AZONA_CODIGO, AZONA_DESCRICAO, AZONA_ABREVIADA"));
    const Code zones[] = {{"01", "Grande São Paulo", "GDE SP"},       {"02", "Interior de São Paulo", "INT SP"},
                          {"03", "Rio de Janeiro e Espírito Sto.", "RJ/ES"}, {"04", "Minas Gerais", "MG"},
                          {"05", "Região Sul", "SUL"},               {"06", "Região Nordeste", "NORDESTE"},
                          {"07", "Centro-Oeste e Norte", "CO/NORTE"}};
    for (const Code& z : zones)
        w.row(zona, {DemoSql::padded(utf8(z.code), 2), DemoSql::text(utf8(z.description)), DemoSql::text(utf8(z.extra))});

    const int tico = w.table(QStringLiteral("GRLATICO"), QStringLiteral("ATICO_CODIGO, ATICO_DESCRICAO, ATICO_ABREVIADA"));
    const Code commissions[] = {{"F", "Comissão fixa por contrato", "FIXA"},
                                {"P", "Percentual sobre vendas", "PERCENTUAL"},
                                {"M", "Mista (fixa + percentual)", "MISTA"}};
    for (const Code& t : commissions)
        w.row(tico, {DemoSql::padded(utf8(t.code), 1), DemoSql::text(utf8(t.description)), DemoSql::text(utf8(t.extra))});

    const int merc = w.table(QStringLiteral("GRLAMERC"), QStringLiteral("AMERC_CODIGO, AMERC_DESCRICAO, AMERC_ABREVIADA"));
    const Code markets[] = {{"001", "Indústria", "INDÚSTRIA"},          {"002", "Comércio varejista", "VAREJO"},
                            {"003", "Comércio atacadista", "ATACADO"}, {"004", "Serviços", "SERVIÇOS"},
                            {"005", "Agronegócio", "AGRO"},            {"006", "Setor público", "PÚBLICO"},
                            {"007", "Saúde", "SAÚDE"}};
    for (const Code& m : markets)
        w.row(merc, {DemoSql::padded(utf8(m.code), 3), DemoSql::text(utf8(m.description)), DemoSql::text(utf8(m.extra))});

    // This table has only a code and a name, so extra is left empty.
    const int sit = w.table(QStringLiteral("SituacaoCred"), QStringLiteral("Codigo, Nome"));
    const Code situations[] = {{"01", "Normal", ""}, {"02", "Em análise", ""}, {"03", "Restrito", ""},
                               {"04", "Bloqueado", ""}, {"05", "Somente pagamento à vista", ""}};
    for (const Code& s : situations)
        w.row(sit, {DemoSql::padded(utf8(s.code), 2), DemoSql::text(utf8(s.description))});

    const int lim = w.table(QStringLiteral("TabLimCred"), QStringLiteral("Codigo, Descricao, QtdReferencias, Referencia"));
    struct Range {
        const char* code;
        const char* description;
        int count;
        qint64 referenceCents;
    };
    // Reference values are given in cents to DemoSql::amount, as the field name says.
    const Range ranges[] = {{"01", "Faixa 1 - até R$ 5.000,00", 5, 100000},
                            {"02", "Faixa 2 - até R$ 20.000,00", 20, 100000},
                            {"03", "Faixa 3 - até R$ 50.000,00", 10, 500000},
                            {"04", "Faixa 4 - até R$ 200.000,00", 40, 500000},
                            {"05", "Faixa 5 - até R$ 1.000.000,00", 100, 1000000}};
    for (const Range& r : ranges)
        w.row(lim, {DemoSql::padded(utf8(r.code), 2), DemoSql::text(utf8(r.description)), QString::number(r.count),
                    DemoSql::amount(r.referenceCents)});

    const int fave = w.table(QStringLiteral("GRLAFAVE"), QStringLiteral("AFAVE_CODIGO, AFAVE_DESCRICAO"));
    const Code families[] = {{"SOFTWARE", "Licenças de software", ""},   {"SERVICOS", "Serviços de implantação", ""},
                             {"SUPORTE", "Contratos de suporte", ""},     {"HARDWARE", "Equipamentos e periféricos", ""},
                             {"TREINAM", "Treinamentos", ""},             {"NUVEM", "Hospedagem em nuvem", ""}};
    for (const Code& f : families) {
        // The family code kept in c_.world is blank-padded to 10, the width of the stored column,
        // so "SOFTWARE" is kept as "SOFTWARE" plus two blanks.
        c_.world.families << utf8(f.code).leftJustified(10, QLatin1Char(' '));
        w.row(fave, {DemoSql::padded(utf8(f.code), 10), DemoSql::text(utf8(f.description))});
    }

    const int statusBem = w.table(QStringLiteral("STATUSBEM"), QStringLiteral("CODIGOEMP, CODIGO, ATIVO"));
    // One list of four codes is pushed per suite company, in the same order, so assetStatuses[i]
    // belongs to suiteCompanies[i].
    for (const DemoWorld::SuiteCompany& company : c_.world.suiteCompanies) {
        QStringList codes;
        const char* const flags[] = {"S", "S", "N", "N"};  // in use, in maintenance, written off, returned
        for (int i = 0; i < 4; ++i) {
            // The leading "0" gives two digits only because i + 1 never exceeds 4, producing "01"
            // to "04".
            const QString code = QStringLiteral("0%1").arg(i + 1);
            codes << code;
            w.row(statusBem, {DemoSql::padded(company.code, 2), DemoSql::padded(code, 2), QStringLiteral("'%1'").arg(QLatin1String(flags[i]))});
        }
        c_.world.assetStatuses.push_back(codes);
    }
}

void CodeTableGenerator::occurrenceTables()
{
    DemoWriter& w = c_.writer;

    const int status = w.table(QStringLiteral("STATUSOCOR"), QStringLiteral("CODIGO, DESCRICAO, ATIVO"));
    const Code statuses[] = {{"01", "Aberta", "S"},          {"02", "Em análise", "S"},        {"03", "Aguardando cliente", "S"},
                             {"04", "Em desenvolvimento", "S"}, {"05", "Em homologação", "S"}, {"06", "Resolvida", "S"},
                             {"07", "Encerrada", "S"},       {"08", "Cancelada", "N"},         {"09", "Suspensa", "N"}};
    for (const Code& s : statuses) {
        const QString code = utf8(s.code);
        w.row(status, {DemoSql::padded(code, 2), DemoSql::padded(utf8(s.description), 30), DemoSql::text(utf8(s.extra))});
        // Zero-padded two-digit codes compare correctly as strings. Codes 06 to 08 are closed, and
        // every other code, 09 included, is open.
        if (code >= QLatin1String("06") && code <= QLatin1String("08"))
            c_.world.closedStatuses << code;
        else
            c_.world.openStatuses << code;
    }

    const int hstatus = w.table(QStringLiteral("STATUSHOCOR"), QStringLiteral("CODIGO, DESCRICAO, ATIVO"));
    const Code followUps[] = {{"01", "Contato telefônico", "S"},  {"02", "E-mail enviado", "S"},
                              {"03", "Acesso remoto", "S"},       {"04", "Visita técnica", "S"},
                              {"05", "Aguardando retorno", "S"},  {"06", "Solução aplicada", "S"},
                              {"07", "Encaminhado ao desenvolvimento", "S"}, {"08", "Registro de sistema antigo", "N"}};
    for (const Code& s : followUps) {
        w.row(hstatus, {DemoSql::padded(utf8(s.code), 2), DemoSql::padded(utf8(s.description), 30), DemoSql::text(utf8(s.extra))});
        c_.world.followUpStatuses << utf8(s.code);
    }

    const int tipo = w.table(QStringLiteral("TIPOOCOR"), QStringLiteral("CODIGO, DESCRICAO, ATIVO"));
    const Code types[] = {{"SUPORTE", "Suporte técnico", "S"},          {"ERRO", "Erro no sistema", "S"},
                          {"DUVIDA", "Dúvida de utilização", "S"},      {"MELHORIA", "Solicitação de melhoria", "S"},
                          {"INSTALACAO", "Instalação e configuração", "S"}, {"TREINAMENT", "Treinamento", "S"},
                          {"RECLAMACAO", "Reclamação", "S"},            {"COMERCIAL", "Assunto comercial", "S"},
                          {"INFRA", "Infraestrutura e rede", "S"},      {"LEGADO", "Sistema legado (descontinuado)", "N"}};
    for (const Code& t : types) {
        // The code is padded to 10 before it is stored and before it goes into c_.world, so "ERRO"
        // is kept with six trailing blanks. The flag "S" puts it among the active types and any
        // other value among the inactive ones.
        const QString code = utf8(t.code).leftJustified(10, QLatin1Char(' '));
        w.row(tipo, {DemoSql::padded(code, 10), DemoSql::padded(utf8(t.description), 30), DemoSql::text(utf8(t.extra))});
        (QByteArray(t.extra) == "S" ? c_.world.types : c_.world.inactiveTypes) << code;
    }

    const int acco = w.table(QStringLiteral("GRLAACCO"), QStringLiteral("ACAO_COMERCIAL, DESC_ACAO_COMER, ABREV_ACAO_COMER"));
    const Code actions[] = {{"01", "Campanha de renovação antecipada de contrato", "RENOVAÇÃO"},
                            {"02", "Demonstração de novo módulo", "DEMONSTRAÇÃO"},
                            {"03", "Visita de relacionamento", "VISITA"},
                            {"04", "Promoção de treinamentos", "TREINAMENTO"},
                            {"05", "Oferta de migração para a nuvem", "NUVEM"}};
    for (const Code& a : actions) {
        w.row(acco, {DemoSql::padded(utf8(a.code), 2), DemoSql::padded(utf8(a.description), 80), DemoSql::padded(utf8(a.extra), 20)});
        c_.world.actionTypes << utf8(a.code);
    }

    const int ativ = w.table(QStringLiteral("CADATIVIDADE"), QStringLiteral("ATIVIDADE, DESCRICAO, PERCENTUALHE"));
    const Code activities[] = {{"001", "Atendimento remoto", "0"},        {"002", "Atendimento presencial", "0"},
                               {"003", "Hora extra diurna", "50"},        {"004", "Hora extra noturna", "100"},
                               {"005", "Plantão de fim de semana", "100"}, {"006", "Deslocamento", "0"},
                               {"007", "Desenvolvimento", "0"},           {"008", "Treinamento", "0"}};
    for (const Code& a : activities) {
        w.row(ativ, {DemoSql::padded(utf8(a.code), 3), DemoSql::text(utf8(a.description).left(40)),
                     DemoSql::amount(QByteArray(a.extra).toLongLong() * 100)});
        c_.world.activities << utf8(a.code);
    }
}

void CodeTableGenerator::resources()
{
    DemoWriter& w = c_.writer;
    const int grupo = w.table(QStringLiteral("GRUPORECURSO"), QStringLiteral("CODIGOEMP, CODIGO, UNIDMEDIDA"));
    const int recurso = w.table(QStringLiteral("CADRECURSOS"), QStringLiteral("CODIGOEMP, RECURSO, DESCRICAO, GRUPO, APONTAMENTO, INATIVO"));

    struct Group {
        const char* code;
        const char* unit;
        const char* prefix;
        const char* role;
    };
    const Group groups[] = {{"TECNICO", "HORA", "TEC", "Técnico de suporte"},
                            {"ANALISTA", "HORA", "ANL", "Analista de sistemas"},
                            {"CONSULTOR", "HORA", "CON", "Consultor de implantação"},
                            {"VEICULO", "KM", "VEI", "Veículo de atendimento"},
                            {"EQUIPAM", "UN", "EQP", "Equipamento de testes"}};
    // People in proportion to the work, so that a large demo's time entries still fit in the days.
    const int people = 9 + c_.options.occurrences / 2500;
    // One slot per suite company, so index e below is always valid.
    c_.world.resourcesOfCompany.resize(c_.world.suiteCompanies.size());
    for (int e = 0; e < int(c_.world.suiteCompanies.size()); ++e) {
        const QString company = c_.world.suiteCompanies[e].code;
        for (const Group& g : groups)
            w.row(grupo, {DemoSql::padded(company, 2), DemoSql::padded(utf8(g.code), 10), DemoSql::padded(utf8(g.unit), 4)});
        for (int gi = 0; gi < 5; ++gi) {
            const Group& g = groups[gi];
            // The three person groups share people in thirds that sum to it exactly. With 13
            // people, (15)/3 = 5, (14)/3 = 4 and (13)/3 = 4. Vehicles and equipment get 2 each.
            const int count = gi < 3 ? (people + 2 - gi) / 3 : 2;
            // One row beyond count is written; it is the extra row.
            for (int i = 0; i < count + 1; ++i) {
                // The code is the group prefix, the company code and a three-digit index. For
                // example, a company coded "01" gives "TEC01001" for its first technician.
                const QString code = QStringLiteral("%1%2%3").arg(QLatin1String(g.prefix), company).arg(i + 1, 3, 10, QLatin1Char('0'));
                // The last of each group cannot take entries: one inactive, one without time entries.
                const bool extraRow = i == count;
                // The extra row is inactive in groups 0, 2 and 4. In groups 1 and 3 it stays
                // active but has APONTAMENTO 'N'.
                const bool inactive = extraRow && gi % 2 == 0;
                // Person groups get a random name followed by the role; vehicles and equipment get
                // the role numbered from 1.
                const QString name = gi < 3 ? DemoVocabulary::PersonName(c_.random) + QStringLiteral(" - ") + utf8(g.role)
                                            : utf8(g.role) + QStringLiteral(" %1").arg(i + 1);
                // APONTAMENTO is 'N' only for an active extra row, and INATIVO is 'S' only for an
                // inactive one. All regular rows are active with 'S'.
                w.row(recurso, {DemoSql::padded(company, 2), DemoSql::padded(code, 10), DemoSql::text(name.left(60)),
                                DemoSql::padded(utf8(g.code), 10), extraRow && !inactive ? QStringLiteral("'N'") : QStringLiteral("'S'"),
                                inactive ? QStringLiteral("'S'") : QStringLiteral("'N'")});
                // Extra rows stay out of c_.world, so no later generator can give them entries.
                if (extraRow)
                    continue;
                DemoWorld::Resource r;
                r.code = code;
                r.company = e;
                // The unit is padded to 4, so "KM" is kept with two trailing blanks.
                r.unit = utf8(g.unit).leftJustified(4, QLatin1Char(' '));
                // Only the person groups are marked with timeRange.
                r.timeRange = gi < 3;
                // The index is taken before push_back, so it equals the new resource's position in
                // resources.
                c_.world.resourcesOfCompany[e].push_back(int(c_.world.resources.size()));
                c_.world.resources.push_back(r);
            }
        }
    }
}
