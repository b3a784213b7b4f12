/*
 * Validates the options, then runs the generators in a fixed order over one shared context of
 * random source, SQL dialect, writer and world model. Later generators read what earlier ones left
 * in the world. After a final commit and an ANALYZE, it returns the row counts per table, the
 * total and the elapsed time.
 */
#include "DemoBuilder.h"

#include "CodeTableGenerator.h"
#include "CommercialGenerator.h"
#include "ContractGenerator.h"
#include "DemoContext.h"
#include "FinanceGenerator.h"
#include "MailQueueGenerator.h"
#include "OccurrenceGenerator.h"
#include "RegisterGenerator.h"
#include "SuiteGenerator.h"

#include "db/Database.h"

#include <QElapsedTimer>

#include <stdexcept>

DemoBuilder::DemoBuilder(Database& db, QString dbKind, DemoOptions options)
    : db_(db), dbKind_(std::move(dbKind)), options_(std::move(options))
{
}

QString DemoBuilder::demoUser()
{
    return QString::fromLatin1(SuiteGenerator::DemoUser);
}

QString DemoBuilder::demoPassword()
{
    return QString::fromLatin1(SuiteGenerator::DemoPassword);
}

DemoSummary DemoBuilder::build(const std::function<void(const QString&)>& progress)
{
    // All checks come before anything is written, so invalid options leave the database untouched.
    if (!options_.today.isValid())
        throw std::invalid_argument("the reference date is not a valid date");
    if (options_.companies < DemoOptions::MinimumCompanies)
        throw std::invalid_argument("the demo needs at least " + std::to_string(DemoOptions::MinimumCompanies) + " companies");
    if (options_.occurrences < 0 || options_.heavyCompany < 0)
        throw std::invalid_argument("the number of occurrences cannot be negative");

    QElapsedTimer timer;
    timer.start();
    // One random stream serves all generators. Reordering the steps, or changing the draws of one
    // generator, changes the data of every later one.
    DemoRandom random(options_.seed);
    DemoSql sql(dbKind_);
    DemoWriter writer(db_);
    DemoWorld world;
    world.today = options_.today;
    DemoContext context{options_, random, sql, writer, world};

    const auto step = [&](const char* name) {
        if (progress)
            progress(QString::fromUtf8(name));
    };
    step("suite companies, users and parameters");
    SuiteGenerator(context).run();
    step("code tables and resources");
    CodeTableGenerator(context).run();
    step("company register");
    RegisterGenerator(context).run();
    step("contracts, response hours and assets");
    ContractGenerator(context).run();
    step("financial documents and sales");
    FinanceGenerator(context).run();
    step("commercial actions");
    CommercialGenerator(context).run();
    step("occurrences, follow-ups, responses and time entries");
    OccurrenceGenerator(context).run();
    step("e-mail queue");
    MailQueueGenerator(context).run();
    // Commits whatever is still pending after the last generator.
    writer.commit();
    // The planners choose their indexes by statistics: a freshly loaded database has none.
    step("planner statistics");
    // Runs after the commit so the statistics cover every loaded row.
    db_.execute(QStringLiteral("ANALYZE"));

    DemoSummary summary;
    summary.rows = writer.counts();
    summary.totalRows = writer.totalRows();
    summary.milliseconds = timer.elapsed();
    return summary;
}
