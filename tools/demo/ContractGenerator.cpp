/*
 * Generates the clients' contracts into GRLAAPLC, with unit details in GRLAAPDT and marks in
 * INFOCONTR, plus the internal applications of the suite companies. It also writes response hours
 * per contract and occurrence type, and fixed assets with their transfers. run declares the three
 * contract tables before contracts() writes into them. contracts() fills world.contracts and
 * world.contractsOfClient, which responseHours() and assets() then read, so the three calls must
 * keep their order. The generator reads world.types, world.activeUsers and world.assetStatuses but
 * does not fill them.
 */
#include "ContractGenerator.h"

#include "DemoContext.h"

#include <QSet>

namespace {

// Description and abbreviation of a contract kind; entry 0 is always used for a client's first
// contract.
struct ContractKind {
    const char* description;
    const char* abbreviation;
};
const ContractKind Kinds[] = {{"Contrato de suporte e manutenção", "SUPORTE"},
                              {"Projeto de implantação", "IMPLANT."},
                              {"Contrato de hospedagem em nuvem", "NUVEM"},
                              {"Contrato de locação de software", "LOCAÇÃO"},
                              {"Contrato de atendimento prioritário", "PRIORIT."}};

// SQL literal for a yes/no column, quotes included.
QString flag(bool yes)
{
    return yes ? QStringLiteral("'S'") : QStringLiteral("'N'");
}

}  // namespace

void ContractGenerator::run()
{
    DemoWriter& w = c_.writer;
    aplc_ = w.table(QStringLiteral("GRLAAPLC"),
                    QStringLiteral("AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_DATA_CAD, AAPLC_DATA_INI, AAPLC_DATA_ATU, "
                                   "AAPLC_DATA_ENC, AAPLC_MATR_ENC, AAPLC_STATUS, AAPLC_ENCERRADA, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR"));
    apdt_ = w.table(QStringLiteral("GRLAAPDT"),
                    QStringLiteral("AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_CENTRO, AAPDT_PERMITE_CPG, AAPDT_PERMITE_CRB, "
                                   "AAPDT_PERMITE_CTB, AAPDT_PERMITE_ORC, AAPDT_PERMITE_ATV"));
    infocontr_ = w.table(QStringLiteral("INFOCONTR"), QStringLiteral("Aplicacao, CodigoEmp"));
    contracts();
    responseHours();
    assets();
    c_.writer.commit();
}

void ContractGenerator::contracts()
{
    DemoRandom& r = c_.random;
    DemoWorld& world = c_.world;
    // Writes one GRLAAPLC row and one GRLAAPDT row per detail. When marked, it also writes one
    // INFOCONTR row per distinct suite company among the details. Closed contracts get status 'E'
    // and a closing user. A closed contract without a closing date gets '00000000', and its update
    // date is drawn as for an open one.
    const auto write = [&](const DemoWorld::Contract& k, const QString& description, const QString& abbreviation, bool marked) {
        const DemoWorld::Company& client = world.companies[k.client];
        const QDate registered = k.start.addDays(-r.between(5, 40));
        const QString closedOn = k.closed && k.closedOn.isValid() ? DemoSql::yyyymmdd(k.closedOn) : QStringLiteral("'00000000'");
        const QString closedBy = k.closed ? c_.user(r.pick(world.activeUsers)) : DemoSql::blanks(15);
        const QDate updated = k.closed && k.closedOn.isValid() ? k.closedOn : c_.daysAgo(r.between(1, 400));
        c_.writer.row(aplc_, {DemoSql::padded(k.code, 15), DemoSql::text(description.left(80)), DemoSql::text(abbreviation.left(20)),
                              DemoSql::yyyymmdd(registered), DemoSql::yyyymmdd(k.start), DemoSql::yyyymmdd(updated), closedOn,
                              closedBy, k.closed ? QStringLiteral("'E'") : QStringLiteral("'A'"), flag(k.closed),
                              DemoSql::text(QString(client.kind)), DemoSql::zeroPadded(client.code, 5)});
        // Deduplicates by suite company: two details of the same company with different units
        // yield a single INFOCONTR row.
        QSet<int> marks;
        for (const DemoWorld::ContractDetail& d : k.details) {
            const QString company = world.suiteCompanies[d.company].code;
            c_.writer.row(apdt_, {DemoSql::padded(k.code, 15), DemoSql::padded(company, 2), DemoSql::padded(d.unit, 8),
                                  DemoSql::padded(QStringLiteral("3.%1.%2").arg(company).arg(r.between(1, 40), 3, 10, QLatin1Char('0')), 15),
                                  flag(r.chance(0.2)), flag(r.chance(0.95)), flag(r.chance(0.8)), flag(r.chance(0.4)),
                                  flag(r.chance(0.6))});
            if (marked && !marks.contains(d.company)) {
                marks.insert(d.company);
                c_.writer.row(infocontr_, {DemoSql::padded(k.code, 15), DemoSql::padded(company, 2)});
            }
        }
    };
    const auto detail = [&](int company) {
        const DemoWorld::SuiteCompany& s = world.suiteCompanies[company];
        return DemoWorld::ContractDetail{company, s.units[qsizetype(r.below(std::uint64_t(s.units.size())))]};
    };

    // Indexed by client position ci, not by company index; it holds indexes into world.contracts.
    world.contractsOfClient.resize(world.clients.size());
    for (int ci = 0; ci < int(world.clients.size()); ++ci) {
        const int client = world.clients[ci];
        const DemoWorld::Company& co = world.companies[client];
        // The company with code 1 gets exactly 3 contracts; every other client gets 1 plus the
        // weighted draw over {60, 30, 10}.
        const int count = co.code == 1 ? 3 : 1 + r.weighted({60, 30, 10});
        for (int n = 0; n < count; ++n) {
            DemoWorld::Contract k;
            // For example, client code 42 and its second contract give CT00042-02.
            k.code = QStringLiteral("CT%1-%2").arg(co.code, 5, 10, QLatin1Char('0')).arg(n + 1, 2, 10, QLatin1Char('0'));
            k.client = client;
            // Every contract started before the oldest occurrence; the first always stays open.
            k.start = c_.daysAgo(r.between(760, 2600));
            // Only contracts after the first can close (30%). About 8% of the closed ones keep no
            // closing date, which leaves closedOn invalid.
            if (n > 0 && r.chance(0.3)) {
                k.closed = true;
                if (!r.chance(0.08))
                    k.closedOn = c_.daysAgo(r.between(30, 600));
            }
            // The main detail uses suite company 1 in 30% of cases, but only when a second suite
            // company exists; otherwise it uses 0.
            const int company = world.suiteCompanies.size() > 1 && r.chance(0.3) ? 1 : 0;
            k.details.push_back(detail(company));
            if (r.chance(0.2)) {
                const DemoWorld::ContractDetail second = detail(r.below(world.suiteCompanies.size()));
                // A second detail that repeats both the company and the unit of the first is
                // dropped.
                if (second.company != k.details[0].company || second.unit != k.details[0].unit)
                    k.details.push_back(second);
            }
            const ContractKind& kind = n == 0 ? Kinds[0] : Kinds[r.below(std::size(Kinds))];
            // The index is taken before push_back, so it equals the position this contract takes
            // in world.contracts.
            world.contractsOfClient[ci].push_back(int(world.contracts.size()));
            write(k, QString::fromUtf8(kind.description) + QStringLiteral(" - ") + co.legalName,
                  QString::fromUtf8(kind.abbreviation) + QLatin1Char(' ') + co.shortName, true);
            world.contracts.push_back(k);
        }
    }

    // Internal applications of the suite companies: cost centres of the other modules' time
    // entries, not contracts (no INFOCONTR row).
    const char* internal[][2] = {{"ADM", "Administração geral"}, {"COMERCIAL", "Comercial interno"}, {"PD", "Pesquisa e desenvolvimento"}};
    for (int e = 0; e < int(world.suiteCompanies.size()); ++e) {
        // The suite companies are register companies O 00001, O 00002 (see Empresa).
        int registerIndex = -1;
        for (int i = 0; i < int(world.companies.size()); ++i)
            if (world.companies[i].kind == QLatin1Char('O') && world.companies[i].code == e + 1)
                registerIndex = i;
        if (registerIndex < 0)
            continue;
        for (const auto& item : internal) {
            DemoWorld::Contract k;
            k.code = QStringLiteral("INT%1-%2").arg(world.suiteCompanies[e].code, QString::fromLatin1(item[0]));
            k.client = registerIndex;
            k.start = c_.daysAgo(3000);
            k.details.push_back(DemoWorld::ContractDetail{e, world.suiteCompanies[e].units.first()});
            // Not marked, so no INFOCONTR row. The description doubles as the abbreviation and is
            // cut to 20 characters by write. These go to internalApplications, not contracts, so
            // they get no response hours or assets.
            write(k, QString::fromUtf8(item[1]), QString::fromUtf8(item[1]), false);
            world.internalApplications.push_back(k);
        }
    }
}

void ContractGenerator::responseHours()
{
    DemoRandom& r = c_.random;
    DemoWorld& world = c_.world;
    const int t = c_.writer.table(QStringLiteral("APLTIPOOCOR"),
                                  QStringLiteral("Aplicacao, TipoOcor, HorasResp, Observacao, DataAtual, CODIGOMATRICULA"));
    // Repeated values weight the draw: 24 and 48 come out twice as often as the others, and the
    // empty note twice as often as each other note.
    const int hours[] = {4, 8, 12, 24, 24, 48, 48, 72};
    const char* notes[] = {"Conforme cláusula de SLA", "Atendimento prioritário", "Horário comercial", "", "", "Revisado na renovação"};
    const int types = int(world.types.size());
    // Flat row-major matrix of contracts by types, where -1 means no row was written. With 5
    // types, contract 2 and type 3 sit at 2*5+3 = 13.
    world.responseHours.assign(world.contracts.size() * types, -1);
    for (int k = 0; k < int(world.contracts.size()); ++k) {
        for (int ti = 0; ti < types; ++ti) {
            // Some pairs have no row: the register then keeps its default forecast.
            if (!r.chance(0.7))
                continue;
            const int h = hours[r.below(std::size(hours))];
            world.responseHours[k * types + ti] = h;
            c_.writer.row(t, {DemoSql::padded(world.contracts[k].code, 15), DemoSql::padded(world.types[ti], 10), QString::number(h),
                              DemoSql::padded(QString::fromUtf8(notes[r.below(std::size(notes))]), 30),
                              c_.sql.date(c_.daysAgo(r.between(10, 500))), c_.user(r.pick(world.activeUsers))});
        }
    }
}

void ContractGenerator::assets()
{
    DemoRandom& r = c_.random;
    DemoWorld& world = c_.world;
    const int bens = c_.writer.table(QStringLiteral("CADBENS"),
                                     QStringLiteral("CODIGOEMP, NUMEROBEM, STATUS, MARCA, MODELO, COMPLEMENTO, DESCRICAO, INCORPORACAO, "
                                                    "GARANTIA, APLICACAODEST"));
    const int transf = c_.writer.table(QStringLiteral("TRANSFBENS"), QStringLiteral("CODIGOEMP, NUMEROBEM, APLICACAODEST, DATATRANSF"));
    struct Model {
        const char* brand;
        const char* model;
        const char* description;
    };
    const Model models[] = {{"Dell", "OptiPlex 7090", "Microcomputador desktop"},
                            {"HP", "ProDesk 400 G7", "Microcomputador desktop"},
                            {"Lenovo", "ThinkPad E14", "Notebook"},
                            {"Epson", "TM-T20X", "Impressora térmica não fiscal"},
                            {"Zebra", "ZD220", "Impressora de etiquetas"},
                            {"Elgin", "i9", "Impressora térmica"},
                            {"Positivo", "Master D610", "Microcomputador desktop"},
                            {"Cisco", "Catalyst 1000", "Switch 24 portas"},
                            {"APC", "Back-UPS 1500", "Nobreak 1500 VA"},
                            {"Honeywell", "Voyager 1250g", "Leitor de código de barras"},
                            {"Dell", "PowerEdge T150", "Servidor de rede"}};

    // Contracts per suite company, for the transfers.
    std::vector<std::vector<int>> byCompany(world.suiteCompanies.size());
    for (int k = 0; k < int(world.contracts.size()); ++k)
        for (const DemoWorld::ContractDetail& d : world.contracts[k].details)
            byCompany[d.company].push_back(k);

    // Next asset number per suite company, starting at 1, so numbers are unique within a company
    // across all of its contracts.
    std::vector<int> next(world.suiteCompanies.size(), 1);
    for (int k = 0; k < int(world.contracts.size()); ++k) {
        const DemoWorld::Contract& contract = world.contracts[k];
        // Closed contracts get no assets; an open one gets 1 to 4 assets with 30% chance.
        if (contract.closed || !r.chance(0.3))
            continue;
        const int company = contract.details.front().company;
        const QString companyCode = world.suiteCompanies[company].code;
        const int count = r.between(1, 4);
        for (int i = 0; i < count; ++i) {
            const Model& m = models[r.below(std::size(models))];
            const QString number = QString::number(next[company]++).rightJustified(10, QLatin1Char('0'));
            // The acquisition date lies from the contract start up to one day before today.
            const QDate acquired = contract.start.addDays(r.between(0, int(contract.start.daysTo(c_.world.today)) - 1));
            // The 80/8/8/4 draw indexes the company's first four asset statuses, favouring the
            // first.
            const QString status = world.assetStatuses[company][r.weighted({80, 8, 8, 4})];
            c_.writer.row(bens, {DemoSql::padded(companyCode, 2), DemoSql::padded(number, 10), DemoSql::padded(status, 2),
                                 DemoSql::padded(QString::fromUtf8(m.brand), 20), DemoSql::padded(QString::fromUtf8(m.model), 20),
                                 DemoSql::padded(QStringLiteral("Série %1").arg(r.digits(10)), 55),
                                 DemoSql::padded(QString::fromUtf8(m.description), 55), c_.sql.date(acquired),
                                 r.chance(0.7) ? c_.sql.date(acquired.addYears(r.between(1, 3))) : DemoSql::null(),
                                 DemoSql::padded(contract.code, 15)});
            if (!r.chance(0.3))
                continue;
            // Moved between contracts of the same company, most recent transfer last.
            const int transfers = r.between(1, 3);
            QDate when = acquired;
            for (int n = 0; n < transfers; ++n) {
                // Each transfer lands between 1 day and half the remaining days after the previous
                // one, so dates rise and stay before today. For example, 100 days left allows a
                // step of 1 to 50. With fewer than 2 days left, the chain stops early.
                const int span = int(when.daysTo(world.today));
                if (span < 2)
                    break;
                when = when.addDays(r.between(1, std::max(1, span / 2)));
                // The target is any contract with a detail at this company, possibly the asset's
                // own contract or a closed one. The list is never empty, since the asset's own
                // contract is in it.
                const int target = r.pick(byCompany[company]);
                c_.writer.row(transf, {DemoSql::padded(companyCode, 2), DemoSql::padded(number, 10),
                                       DemoSql::padded(world.contracts[target].code, 15),
                                       c_.sql.dateTime(when, r.between(8 * 60, 18 * 60))});
            }
        }
    }
}
