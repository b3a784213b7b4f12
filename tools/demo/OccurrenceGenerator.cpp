/*
 * Generates the client occurrences and everything hanging off them: observation lines, follow-ups,
 * responses and time entries. It also writes extra time entries in the name of other modules. run
 * splits the requested total across clients with a skewed draw. It plans each client's
 * occurrences, sorts the plans by registration time and writes them numbered from 1. plan decides
 * situation, contract, type, dates, users and how many child rows to write; write turns one Plan
 * into rows. moments_ is cleared per occurrence so its follow-ups and responses never share a
 * moment. busy_ holds half-hour slot masks per resource and day across the whole run, so no
 * entries, including the final other-module ones, overlap. write also samples occurrences into
 * world.mailSamples.
 */
#include "OccurrenceGenerator.h"

#include "DemoContext.h"

#include <algorithm>

namespace {

// Slot s begins at DayStart + 30 * s minutes, so slot 4 starts at 10:00.
constexpr int DayStart = 8 * 60;  // half-hour length of the time entries start at 08:00
// 20 half-hour slots fit in a 32-bit mask per resource and day.
constexpr int Slots = 20;         // up to 18:00
// Width of one OBSOCOR line; observation cuts text into pieces of this size.
constexpr int PiecesWidth = 55;
// Width passed to longPadded for follow-up and response texts.
constexpr int LongText = 5000;

// Written as the end time of entries that have no time range.
const QString Blank4 = QStringLiteral("'    '");

// Minutes since the Julian day 0: moments compare and add as plain numbers.
qint64 at(const QDate& day, int minute)
{
    // Day J at 10:00 becomes J * 1440 + 600; dayOf and minuteOf divide that back into J and 600.
    return day.toJulianDay() * 1440 + minute;
}

QDate dayOf(qint64 m)
{
    return QDate::fromJulianDay(m / 1440);
}

int minuteOf(qint64 m)
{
    return int(m % 1440);
}

QString flag(bool yes)
{
    return yes ? QStringLiteral("'S'") : QStringLiteral("'N'");
}

}  // namespace

// One planned occurrence. Its times are stored as minute counts from at(), and the numbers of
// follow-ups, responses and time entries it should get are upper bounds, since entries that find
// no free moment or slot are dropped.
struct OccurrenceGenerator::Plan {
    Situation situation = PendingOnTime;
    bool followedUp = false;  // pending with follow-ups or responses
    int contract = 0;
    int detail = 0;
    QString type;
    qint64 registered = 0;  // Cadastro
    qint64 forecast = 0;    // Prevista
    QDate concluded;        // Conclusao; invalid while open
    QString status;
    int responsible = 0;
    int registeredBy = 0;
    int concludedBy = 0;
    QString description;
    QString contact;
    QString observation;
    int followUps = 0;
    int responses = 0;
    int timeEntries = 0;

    // An invalid conclusion date is what makes a plan open.
    bool open() const { return !concluded.isValid(); }
    QDate firstDay() const { return dayOf(registered); }
};

void OccurrenceGenerator::run()
{
    DemoWriter& w = c_.writer;
    cadocor_ = w.table(QStringLiteral("CADOCOR"),
                       QStringLiteral("TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, Status, Cadastro, Prevista, "
                                      "Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, DataAtual, CodigoMatricula"));
    obsocor_ = w.table(QStringLiteral("OBSOCOR"), QStringLiteral("TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao"), cadocor_);
    histocor_ = w.table(QStringLiteral("HISTOCOR"),
                        QStringLiteral("TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, MATRICULA, CONTATO, ASSUNTO, "
                                       "VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL"),
                        cadocor_);
    respocor_ = w.table(QStringLiteral("RESPOCOR"),
                        QStringLiteral("TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, DATARESP, RESPOSTA, DOCUMENTO, "
                                       "CONCLUIDO, DATAATUAL, CODIGOMATRICULA"),
                        cadocor_);
    horas_ = w.table(QStringLiteral("HORASRECOCOR"),
                     QStringLiteral("TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, RECURSO, DATAINI, INICIO, FIM, QUANTIDADE, UNIDMEDIDA, "
                                    "ATIVIDADE, DESCRICAO, DATAATUAL, MATRICULA"),
                     cadocor_);
    apontamento_ = w.table(QStringLiteral("APONTAMENTO"),
                           QStringLiteral("CODIGOEMP, APLICACAO, RECURSO, DATAINI, INICIO, FIM, QUANTIDADE, UNIDMEDIDA, ATIVIDADE, "
                                          "DESCRICAO, ORIGEM, DATAATUAL, MATRICULA"));

    const std::vector<int> counts = occurrencesPerClient();
    long long total = 0;
    for (int n : counts)
        total += n;
    // About 150 samples in all: a total of 3000 occurrences gives a step of 20, while totals under
    // 300 give a step of 1, which samples every occurrence up to the cap of 200 in write.
    sampleStep_ = std::max<long long>(1, total / 150);

    for (int ci = 0; ci < int(counts.size()); ++ci) {
        std::vector<Plan> plans;
        plans.reserve(counts[ci]);
        for (int i = 0; i < counts[ci]; ++i)
            plans.push_back(plan(ci));
        // Numbers follow the order of registration, as the register assigns them.
        std::stable_sort(plans.begin(), plans.end(), [](const Plan& a, const Plan& b) { return a.registered < b.registered; });
        // Occurrence numbers restart at 1 for each client, because the key in write also carries
        // the client code.
        for (int i = 0; i < int(plans.size()); ++i)
            write(ci, i + 1, plans[i]);
    }
    // Runs after every occurrence has reserved its slots, so these entries fill only what is still
    // free in busy_.
    otherModulesEntries();
    c_.writer.commit();
}

std::vector<int> OccurrenceGenerator::occurrencesPerClient()
{
    const int clients = int(c_.world.clients.size());
    // A few clients open most of the occurrences, many open a handful, some none.
    std::vector<double> cumulative(clients);
    double sum = 0;
    for (int i = 0; i < clients; ++i) {
        const double u = c_.random.unit();
        // The cube skews the weights from 0.1 to 4.1 toward the low end, so a few clients carry
        // most of the weight.
        sum += 0.1 + 4.0 * u * u * u;
        cumulative[i] = sum;
    }
    std::vector<int> counts(clients, 0);
    for (int n = 0; n < c_.options.occurrences; ++n) {
        // Each occurrence goes to the first client whose cumulative weight exceeds x. With weights
        // 0.1 and 4.0 the cumulative values are 0.1 and 4.1, so x = 2 picks client 1; the min
        // keeps x equal to the sum on the last client.
        const double x = c_.random.unit() * sum;
        const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), x);
        ++counts[std::min<int>(int(it - cumulative.begin()), clients - 1)];
    }
    // heavyCompany occurrences are added on top of the requested total.
    if (clients > 0)
        counts[0] += c_.options.heavyCompany;  // client C 00001
    return counts;
}

OccurrenceGenerator::Plan OccurrenceGenerator::plan(int client)
{
    DemoRandom& r = c_.random;
    const DemoWorld& world = c_.world;
    const QDate today = world.today;
    const DemoWorld::Company& company = world.companies[world.clients[client]];
    const std::vector<int>& contracts = world.contractsOfClient[client];

    Plan p;
    // The weights go to the Situation values 0 to 3 in declaration order, which the switch below
    // lists as PendingOnTime, PendingLate, ConcludedOnTime and ConcludedLate.
    p.situation = Situation(r.weighted({18, 14, 48, 20}));
    const bool open = p.situation == PendingOnTime || p.situation == PendingLate;

    // A closed contract only has occurrences concluded before its closing; the first contract of
    // every client is open.
    p.contract = r.pick(contracts);
    const DemoWorld::Contract* contract = &world.contracts[p.contract];
    // Open occurrences, and closed ones whose contract has no valid closing date, cannot use a
    // closed contract, so they fall back to the client's first contract.
    if (contract->closed && (open || !contract->closedOn.isValid())) {
        p.contract = contracts.front();
        contract = &world.contracts[p.contract];
    }
    p.detail = int(r.below(contract->details.size()));

    int typeIndex = int(r.below(world.types.size()));
    p.type = world.types[typeIndex];
    // 2% of concluded occurrences use an inactive type. Such a type has no index in world.types,
    // so typeIndex becomes -1 and the response hours take the default.
    if (!open && !world.inactiveTypes.isEmpty() && r.chance(0.02)) {
        p.type = r.pick(world.inactiveTypes);
        typeIndex = -1;
    }
    // responseHours is a contract-major matrix: with 5 types, contract 2 and type 3 read entry 2 *
    // 5 + 3 = 13.
    int hours = typeIndex >= 0 ? world.responseHours[p.contract * world.types.size() + typeIndex] : -1;
    if (hours < 0)
        hours = 48;  // no response hours for the pair: the register's default of two days

    const QDate oldest = std::max(today.addDays(-730), contract->start);
    // The last usable day is the day before the contract closed, or yesterday for contracts still
    // running.
    const QDate last = contract->closed ? contract->closedOn.addDays(-1) : today.addDays(-1);
    // Returns a random day from from to to. When to is not after from, the span clamps to zero and
    // from itself is returned.
    const auto dayBetween = [&](const QDate& from, const QDate& to) {
        return from.addDays(r.between(0, std::max<int>(0, int(from.daysTo(to)))));
    };
    QDate day;
    switch (p.situation) {
    case PendingOnTime:
        day = dayBetween(today.addDays(-10), today.addDays(-1));
        break;
    case PendingLate:
        day = dayBetween(today.addDays(-200), today.addDays(-4));  // hours <= 72: the forecast has passed
        break;
    case ConcludedOnTime:
        day = dayBetween(oldest, last);
        break;
    case ConcludedLate:
        // Registered at least four days before the last day, which leaves room for a conclusion
        // after the forecast.
        day = dayBetween(oldest, last.addDays(-4));
        break;
    }
    // Registered between 08:00 and 18:30; the forecast adds the response hours in minutes.
    p.registered = at(day, r.between(DayStart, 18 * 60 + 30));
    p.forecast = p.registered + qint64(hours) * 60;
    // A pending-on-time forecast must fall after today. If the response hours would make it
    // earlier, it is moved 1 to 15 days ahead to a time between 09:00 and 18:00.
    if (p.situation == PendingOnTime && p.forecast < at(today.addDays(1), 0))
        p.forecast = at(today.addDays(r.between(1, 15)), r.between(9 * 60, 18 * 60));  // forecast moved by the user

    const QDate forecastDay = dayOf(p.forecast);
    // On-time conclusions fall between the registration day and the earlier of the forecast day
    // and the last day. Late ones fall 1 to 30 days after the forecast day, bounded by the days
    // left before the last day but never less than one.
    if (p.situation == ConcludedOnTime)
        p.concluded = dayBetween(day, std::min(forecastDay, last));
    else if (p.situation == ConcludedLate)
        p.concluded = forecastDay.addDays(r.between(1, std::max(1, std::min<int>(30, int(forecastDay.daysTo(last))))));

    const std::vector<int>& users = world.activeUsers;
    p.responsible = r.chance(0.2) ? world.demoUser : r.pick(users);
    p.registeredBy = r.pick(users);
    // 70% of the time the responsible user also concludes.
    p.concludedBy = r.chance(0.7) ? p.responsible : r.pick(users);
    // The index drawn from the weights selects among six open statuses or three closed ones.
    p.status = open ? world.openStatuses[r.weighted({30, 25, 20, 12, 10, 3})] : world.closedStatuses[r.weighted({45, 50, 5})];
    p.description = DemoVocabulary::OccurrenceDescription(r);
    p.contact = DemoVocabulary::ShortPersonName(r.pick(company.contacts), 20);
    // 75% of occurrences get an observation; 4% of those get the larger size argument of 8 to 14
    // instead of 1 to 4.
    if (r.chance(0.75))
        p.observation = DemoVocabulary::ObservationText(r, r.chance(0.04) ? r.between(8, 14) : r.between(1, 4));

    // Only 55% of open occurrences get any follow-up, response or time entry. Concluded ones get 0
    // to 2 follow-ups and 0 to 2 responses, by the weights' indices, and 35% of them get 1 to 3
    // time entries.
    if (open) {
        p.followedUp = r.chance(0.55);
        if (p.followedUp) {
            p.followUps = r.between(1, 3);
            p.responses = r.chance(0.3) ? 1 : 0;
            p.timeEntries = r.chance(0.45) ? r.between(1, 3) : 0;
        }
    } else {
        p.followUps = r.weighted({35, 45, 20});
        p.responses = r.weighted({25, 65, 10});
        p.timeEntries = r.chance(0.35) ? r.between(1, 3) : 0;
    }
    return p;
}

void OccurrenceGenerator::write(int client, int number, const Plan& p)
{
    DemoWorld& world = c_.world;
    DemoSql& sql = c_.sql;
    const DemoWorld::Company& company = world.companies[world.clients[client]];
    const DemoWorld::Contract& contract = world.contracts[p.contract];
    const DemoWorld::ContractDetail& detail = contract.details[p.detail];

    // The key holds three columns, kind C, five-digit client code and ten-digit number, and heads
    // every row of the occurrence.
    const QString key = QStringLiteral("'C', %1, %2").arg(DemoSql::zeroPadded(company.code, 5), DemoSql::zeroPadded(number, 10));
    // The last-change date is a random day between registration and yesterday while open, and the
    // conclusion day once concluded.
    const QDate lastWrite = p.open() ? p.firstDay().addDays(c_.random.between(0, int(p.firstDay().daysTo(world.today.addDays(-1)))))
                                     : p.concluded;
    // While open, the conclusion date is NULL, the concluder column is blank and the last column
    // names the responsible user. Once concluded it names the concluder.
    c_.writer.row(cadocor_, {key, DemoSql::padded(p.description, 80), DemoSql::padded(p.contact, 20), DemoSql::padded(p.type, 10),
                             DemoSql::padded(p.status, 2), sql.dateTime(dayOf(p.registered), minuteOf(p.registered)),
                             sql.dateTime(dayOf(p.forecast), minuteOf(p.forecast)), p.open() ? DemoSql::null() : sql.date(p.concluded),
                             c_.user(p.responsible), DemoSql::padded(contract.code, 15),
                             DemoSql::padded(world.suiteCompanies[detail.company].code, 2), DemoSql::padded(detail.unit, 8),
                             c_.user(p.registeredBy), p.open() ? DemoSql::blanks(15) : c_.user(p.concludedBy), sql.date(lastWrite),
                             c_.user(p.open() ? p.responsible : p.concludedBy)});

    observation(key, p.observation);
    // Cleared before follow-ups and responses so that pickMoment checks uniqueness within this
    // occurrence only.
    moments_.clear();
    followUps(key, p, client);
    responses(key, p);
    timeEntries(key, p);

    // written_ counts every occurrence of the run, so the first one and every sampleStep_-th after
    // it are sampled until 200 are held.
    if (written_++ % sampleStep_ == 0 && world.mailSamples.size() < 200)
        world.mailSamples.push_back({world.clients[client], number, p.description, p.responsible, p.firstDay()});
}

void OccurrenceGenerator::observation(const QString& key, const QString& text)
{
    // One text cut into 55-character pieces, lines 01 to 99; the last piece is as long as what is left.
    for (int line = 1; line <= 99; ++line) {
        const QString piece = text.mid((line - 1) * PiecesWidth, PiecesWidth);
        if (piece.isEmpty())
            break;
        c_.writer.row(obsocor_, {key, DemoSql::zeroPadded(line, 2), DemoSql::text(piece)});
    }
}

// Picks a day between registration and yesterday (open) or the conclusion day. The time runs up to
// 20:00; on the registration day it starts five minutes after registration, otherwise at 08:00. A
// moment already used by this occurrence is rejected. After eight failed tries it returns false
// and the caller skips that entry, so fewer rows than planned can appear.
bool OccurrenceGenerator::pickMoment(const Plan& p, QDate* day, int* minute)
{
    const QDate first = p.firstDay();
    const QDate last = p.open() ? c_.world.today.addDays(-1) : p.concluded;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QDate d = first.addDays(c_.random.between(0, std::max<int>(0, int(first.daysTo(last)))));
        const int earliest = d == first ? minuteOf(p.registered) + 5 : DayStart;
        if (earliest > 20 * 60)
            continue;
        const int m = c_.random.between(earliest, 20 * 60);
        const qint64 k = at(d, m);
        if (moments_.contains(k))
            continue;
        moments_.insert(k, true);
        *day = d;
        *minute = m;
        return true;
    }
    return false;
}

void OccurrenceGenerator::followUps(const QString& key, const Plan& p, int client)
{
    DemoRandom& r = c_.random;
    const DemoWorld::Company& company = c_.world.companies[c_.world.clients[client]];
    for (int i = 0; i < p.followUps; ++i) {
        QDate day;
        int minute = 0;
        if (!pickMoment(p, &day, &minute))
            continue;
        // Now and then the entry an occurrence e-mail leaves behind.
        const bool mail = r.chance(0.05);
        const QString contact = mail ? QStringLiteral("ENVIO OCORRENCIA POR EMAIL") : r.pick(company.contacts);
        const QString subject = mail ? p.description : DemoVocabulary::FollowUpSubject(r);
        const QString text = mail ? QString() : DemoVocabulary::FollowUpText(r);
        const QString status = c_.world.followUpStatuses[r.weighted({20, 20, 18, 8, 15, 12, 6, 1})];
        // last is the final loop index. The CONCLUIDO flag can be S only there, and only for a
        // concluded occurrence, half of the time.
        const bool last = i == p.followUps - 1;
        c_.writer.row(histocor_, {key, c_.sql.date(day), DemoSql::hhmm(minute), DemoSql::padded(status, 2),
                                  c_.user(r.chance(0.7) ? p.responsible : r.pick(c_.world.activeUsers)), DemoSql::padded(contact, 55),
                                  DemoSql::padded(subject, 55), DemoSql::amount(0), c_.sql.longPadded(text, LongText), DemoSql::blanks(80),
                                  flag(!p.open() && last && r.chance(0.5)), c_.sql.date(day)});
    }
}

void OccurrenceGenerator::responses(const QString& key, const Plan& p)
{
    DemoRandom& r = c_.random;
    for (int i = 0; i < p.responses; ++i) {
        QDate day;
        int minute = 0;
        if (!pickMoment(p, &day, &minute))
            continue;
        // Delivery is 0 to 5 days after the response, capped at today + 5 while open or at the
        // conclusion day once concluded. The max keeps the cap from falling before the response
        // day.
        const QDate limit = p.open() ? c_.world.today.addDays(5) : p.concluded;
        const QDate delivery = std::min(day.addDays(r.between(0, 5)), std::max(limit, day));
        const int by = r.chance(0.8) ? p.responsible : r.pick(c_.world.activeUsers);
        // Unlike follow-ups, the last response of a concluded occurrence is always flagged S.
        c_.writer.row(respocor_, {key, c_.sql.date(day), DemoSql::hhmm(minute), c_.user(by), c_.sql.date(delivery),
                                  c_.sql.longPadded(DemoVocabulary::ResponseText(r), LongText), DemoSql::blanks(80),
                                  flag(!p.open() && i == p.responses - 1), c_.sql.date(day), c_.user(by)});
    }
}

int OccurrenceGenerator::reserve(int resource, const QDate& day, int earliestMinute, int length)
{
    // Rounds the earliest minute up to a slot: 10:10 (610) gives (610 - 480 + 29) / 30 = 5, the
    // 10:30 slot. Minutes before 08:00 give a negative quotient, clamped to slot 0.
    const int first = std::max(0, (earliestMinute - DayStart + 29) / 30);
    if (first + length > Slots)
        return -1;
    // The resource goes in the high 32 bits and the Julian day in the low ones, giving one mask
    // per resource and day. operator[] creates a free mask on first use.
    const qint64 k = (qint64(resource) << 32) | quint32(day.toJulianDay());
    quint32& taken = busy_[k];
    // length set bits; shifted by s they cover slots s to s + length - 1. For example, length 3 at
    // s = 4 covers 10:00 to 11:30.
    const quint32 mask = ((1u << length) - 1);
    // A few tries at random starts, then the first free one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = c_.random.between(first, Slots - length);
        if ((taken & (mask << s)) == 0) {
            taken |= mask << s;
            return s;
        }
    }
    // A linear scan finds a free run whenever one exists, so -1 means no room that day.
    for (int s = first; s + length <= Slots; ++s)
        if ((taken & (mask << s)) == 0) {
            taken |= mask << s;
            return s;
        }
    return -1;
}

void OccurrenceGenerator::timeEntries(const QString& key, const Plan& p)
{
    DemoRandom& r = c_.random;
    const DemoWorld& world = c_.world;
    const DemoWorld::Contract& contract = world.contracts[p.contract];
    const DemoWorld::ContractDetail& detail = contract.details[p.detail];
    // Only resources of the suite company serving the contract detail are used; with none, the
    // occurrence gets no time entries.
    const std::vector<int>& resources = world.resourcesOfCompany[detail.company];
    if (resources.empty())
        return;
    const QDate first = p.firstDay();
    const QDate last = p.open() ? world.today.addDays(-1) : p.concluded;
    for (int i = 0; i < p.timeEntries; ++i) {
        // Up to six tries per entry with a new resource and day each time; after that the entry is
        // dropped.
        for (int attempt = 0; attempt < 6; ++attempt) {
            const int resource = r.pick(resources);
            const DemoWorld::Resource& res = world.resources[resource];
            QDate day = first.addDays(r.between(0, std::max<int>(0, int(first.daysTo(last)))));
            // Saturday (6) moves 2 days and Sunday (7) 1 day to the Monday after. It stays on the
            // weekend when that Monday would be after the last allowed day.
            if (day.dayOfWeek() > 5 && day.addDays(8 - day.dayOfWeek()) <= last)
                day = day.addDays(8 - day.dayOfWeek());  // the Monday after, mostly
            // Resources without a time range still reserve one slot, so they cannot be booked
            // twice at the same start.
            const int length = res.timeRange ? r.between(1, 6) : 1;
            const int start = reserve(resource, day, day == first ? minuteOf(p.registered) : 0, length);
            if (start < 0)
                continue;
            const int startMinute = DayStart + start * 30;
            QString end, quantity, unit, activity;
            if (res.timeRange) {
                end = DemoSql::hhmm(startMinute + length * 30);
                // Quantity is 50 per half-hour slot, so three slots give 150, one and a half hours
                // in hundredths. The zero weights keep activities 3 to 5 out of hour entries.
                quantity = DemoSql::amount(length * 50);
                unit = QStringLiteral("'HORA'");
                activity = world.activities[r.weighted({50, 25, 8, 0, 0, 0, 10, 7})];
            } else {
                end = Blank4;
                // KM units get 8 to 180 units and activity 5; other units get 1 to 4 and activity
                // 1. Both quantities are in hundredths.
                quantity = DemoSql::amount(res.unit.startsWith(QLatin1String("KM")) ? qint64(r.between(8, 180)) * 100
                                                                                     : qint64(r.between(1, 4)) * 100);
                unit = DemoSql::padded(res.unit, 4);
                activity = res.unit.startsWith(QLatin1String("KM")) ? world.activities[5] : world.activities[1];
            }
            const QString description = DemoSql::padded(DemoVocabulary::TimeEntryDescription(r), 55);
            // Written 0 to 2 days after the work day, never after today.
            const QString written = c_.sql.date(std::min(day.addDays(r.between(0, 2)), world.today));
            const QString by = c_.user(r.chance(0.8) ? p.responsible : r.pick(world.activeUsers));
            const QString date = c_.sql.date(day);
            const QString resourceCode = DemoSql::padded(res.code, 10);
            const QString startText = DemoSql::hhmm(startMinute);
            const QString activityText = DemoSql::padded(activity, 3);
            c_.writer.row(horas_, {key, resourceCode, date, startText, end, quantity, unit, activityText, description, written, by});
            // The same entry in the suite's time entries, under the occurrence's company and contract.
            c_.writer.row(apontamento_, {DemoSql::padded(world.suiteCompanies[detail.company].code, 2), DemoSql::padded(contract.code, 15),
                                         resourceCode, date, startText, end, quantity, unit, activityText, description,
                                         QStringLiteral("'XAT'"), written, by});
            break;
        }
    }
}

void OccurrenceGenerator::otherModulesEntries()
{
    DemoRandom& r = c_.random;
    const DemoWorld& world = c_.world;
    // Entries of the other modules of the suite: LOM on the client contracts (the time-entry screen
    // refuses overlapping them), other origins on the suite companies' own applications.
    const int count = 10 + c_.options.occurrences / 20;
    // LOM is listed three times, so it is drawn with probability 3/5.
    const char* origins[] = {"LOM", "LOM", "LOM", "PRJ", "OSV"};
    for (int i = 0; i < count; ++i) {
        const QString origin = QString::fromLatin1(origins[r.below(std::size(origins))]);
        // LOM entries go on any contract; PRJ and OSV go on the internal applications, or on any
        // contract when there are none.
        const DemoWorld::Contract& application = origin == QLatin1String("LOM") || world.internalApplications.empty()
                                                     ? world.contracts[r.below(world.contracts.size())]
                                                     : world.internalApplications[r.below(world.internalApplications.size())];
        const DemoWorld::ContractDetail& detail = application.details.front();
        std::vector<int> hourResources;
        for (int res : world.resourcesOfCompany[detail.company])
            if (world.resources[res].timeRange)
                hourResources.push_back(res);
        if (hourResources.empty())
            continue;
        const int resource = r.pick(hourResources);
        QDate day = world.today.addDays(-r.between(1, 730));
        // Saturday and Sunday move back to the Friday before.
        if (day.dayOfWeek() > 5)
            day = day.addDays(-(day.dayOfWeek() - 5));
        // Two to eight half-hour slots reserved from 08:00 on, only among hour resources, and
        // skipped when the day has no free run of that length.
        const int length = r.between(2, 8);
        const int start = reserve(resource, day, 0, length);
        if (start < 0)
            continue;
        const int startMinute = DayStart + start * 30;
        // Activities are drawn among indices 0, 1 and 6 only, and the last-change date equals the
        // work day.
        c_.writer.row(apontamento_, {DemoSql::padded(world.suiteCompanies[detail.company].code, 2), DemoSql::padded(application.code, 15),
                                     DemoSql::padded(world.resources[resource].code, 10), c_.sql.date(day), DemoSql::hhmm(startMinute),
                                     DemoSql::hhmm(startMinute + length * 30), DemoSql::amount(length * 50), QStringLiteral("'HORA'"),
                                     DemoSql::padded(world.activities[r.weighted({30, 40, 0, 0, 0, 0, 30, 0})], 3),
                                     DemoSql::padded(origin == QLatin1String("LOM") ? QStringLiteral("Manutenção preventiva programada")
                                                                                    : QStringLiteral("Atividade interna"),
                                                     55),
                                     DemoSql::text(origin), c_.sql.date(day), c_.user(r.pick(world.activeUsers))});
    }
}
