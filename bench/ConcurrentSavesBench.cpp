// Several workstations registering occurrences of one client at once on one database, each through the
// register's rules on its own connection: the number taken by the company's highest plus one, the
// numbering retry when another workstation took it first. Prints the saves per second and checks
// that every save reported is stored, under its own number, and that none failed.
//
//   concurrent_saves_bench "CONNECT STRING" [WORKSTATIONS] [SAVES EACH] [DBKIND] [TYPE CODE]
//   (default 4 workstations, 50 saves each, POSTGRESQL, client C 00772)

#include "db/Database.h"
#include "db/DbError.h"
#include "occurrences/OccurrenceRules.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: concurrent_saves_bench CONNECT_STRING [WORKSTATIONS] [SAVES] [DBKIND] [TYPE CODE]\n");
        return 2;
    }
    const QString connect = QString::fromLocal8Bit(argv[1]);
    const int workstations = argc > 2 ? std::max(1, atoi(argv[2])) : 4;
    const int saves = argc > 3 ? std::max(1, atoi(argv[3])) : 50;
    const QString dbKind = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("POSTGRESQL");
    const QString type = argc > 6 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("C");
    const QString code = argc > 6 ? QString::fromLocal8Bit(argv[6]) : QStringLiteral("00772");

    // The sample: an occurrence of the client as stored, its codes reused for every save.
    Database first;
    first.open(connect);
    const ResultSet sample = first.readFirst(
        QStringLiteral("SELECT * FROM CADOCOR WHERE TipoEmpresa = '%1' AND CodigoEmpresa = '%2'").arg(type, code));
    if (sample.isEmpty()) {
        std::fprintf(stderr, "the client has no occurrence to copy\n");
        return 2;
    }
    const auto count = [&] {
        return first.read(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE TipoEmpresa = '%1' AND CodigoEmpresa = '%2'")
                              .arg(type, code))
            .value(0, 0)
            .toLongLong();
    };
    const long long before = count();
    OccurrenceSql::Record record;
    record.key = {type, code, {}};
    record.description = QStringLiteral("Registrada ao mesmo tempo");
    record.clientContact = sample.value(0, u"RespOcor");
    record.occurrenceType = sample.value(0, u"TipoOcor");
    record.status = sample.value(0, u"Status");
    record.registration = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
    record.forecast = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
    record.responsible = sample.value(0, u"Responsavel");
    record.application = sample.value(0, u"Aplicacao");
    record.servingCompany = sample.value(0, u"CodigoEmp");
    record.unit = sample.value(0, u"Unidade");
    record.userId = QStringLiteral("DEMO           ");
    record.today = QStringLiteral("10122026");

    std::atomic<int> saved{0}, taken{0}, locked{0}, failed{0};
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&] {
            Database db;
            db.open(connect);
            for (int i = 0; i < saves; ++i) {
                try {
                    OccurrenceSql::Record mine = record;
                    const ResultSet highest = db.read(OccurrenceSql::HighestNumber(type, code));
                    mine.key.number = QString::number(highest.value(0, 0).toLongLong() + 1).rightJustified(10, u'0');
                    switch (OccurrenceRules::Insert(db, mine, {QStringLiteral("linha")}, dbKind).outcome) {
                    case OccurrenceRules::Written::Saved: ++saved; break;
                    case OccurrenceRules::Written::NumberTaken: ++taken; break;
                    case OccurrenceRules::Written::Locked: ++locked; break;
                    default: ++failed; break;
                    }
                } catch (const DbError& e) {
                    std::fprintf(stderr, "error: %s\n", e.what());
                    ++failed;
                }
            }
        });
    for (std::thread& t : threads)
        t.join();
    const double seconds = timer.elapsed() / 1000.0;
    const long long stored = count() - before;
    std::printf("%d workstations x %d saves: %d saved, %d number taken every time, %d locked, %d failed in %.2f s "
                "(%.0f saves/s); %lld stored   %s\n",
                workstations, saves, saved.load(), taken.load(), locked.load(), failed.load(), seconds,
                saved / seconds, stored,
                stored == saved && failed == 0 && taken == 0 && locked == 0 ? "no error, no save lost" : "NOT MET");
    return stored == saved && failed == 0 ? 0 : 1;
}
