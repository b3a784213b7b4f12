/*
 * Writes commercial actions for a random subset of clients into VNDAACOM, with optional
 * observation lines in VNDAACOB under the same eight key columns. The first client always gets
 * actions. Within a client, each action starts after the previous one ends, and the last one may
 * be moved so that it spans the reference date. All rows go through the shared writer, which is
 * committed at the end.
 */
#include "CommercialGenerator.h"

#include "DemoContext.h"

void CommercialGenerator::run()
{
    DemoRandom& r = c_.random;
    const DemoWorld& world = c_.world;
    const QString keyColumns = QStringLiteral("EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, ACAO_COMERCIAL, DT_ACAO_COMER_INI, TIPO_REP, "
                                              "REPRESENTANTE");
    const int acom = c_.writer.table(QStringLiteral("VNDAACOM"), keyColumns + QStringLiteral(", DT_ACAO_COMER_FIN, FAMILIA_VENDA"));
    // Both tables are declared before the representatives check, so the declarations are made even
    // when no rows follow.
    const int acob = c_.writer.table(QStringLiteral("VNDAACOB"), keyColumns + QStringLiteral(", LN_OBS_ACAO_COMER, OBS_ACAO_COMERCIAL"),
                                     acom);
    if (world.representatives.empty())
        return;

    for (int ci = 0; ci < int(world.clients.size()); ++ci) {
        // Client index 0 always takes part; every other client joins with probability 0.25.
        if (!(ci == 0 || r.chance(0.25)))
            continue;
        const DemoWorld::Company& client = world.companies[world.clients[ci]];
        const DemoWorld::SuiteCompany& suite = world.suiteCompanies[r.below(world.suiteCompanies.size())];
        const QString unit = suite.units[qsizetype(r.below(std::uint64_t(suite.units.size())))];
        // The client's own representative is used when set (non-negative); otherwise one is drawn
        // at random, from a list the early return above guarantees is not empty.
        const int promoter = client.representative >= 0 ? client.representative : r.pick(world.representatives);
        const bool coversToday = ci == 0 || r.chance(0.4);
        const int actions = r.between(1, 3);

        // Consecutive periods: no two actions of the client overlap, whatever their type.
        QDate cursor = world.today.addDays(-r.between(300, 500));
        for (int a = 0; a < actions; ++a) {
            QDate start = cursor.addDays(r.between(0, 60));
            QDate end = start.addDays(r.between(15, 90));
            // Only the last action is moved, and only while the cursor is more than 30 days before
            // today. The moved start (1 to 30 days ago) therefore still falls after the previous
            // action's end.
            if (a == actions - 1 && coversToday && cursor < world.today.addDays(-30)) {
                start = world.today.addDays(-r.between(1, 30));
                end = world.today.addDays(r.between(5, 60));
            }
            cursor = end.addDays(1);
            const QString key = QStringLiteral("%1, %2, 'C', %3, %4, %5, 'R', %6")
                                    .arg(DemoSql::padded(suite.code, 2), DemoSql::padded(unit, 8), DemoSql::zeroPadded(client.code, 5),
                                         DemoSql::padded(r.pick(world.actionTypes), 2), DemoSql::yyyymmdd(start),
                                         DemoSql::zeroPadded(world.companies[promoter].code, 5));
            c_.writer.row(acom, {key, DemoSql::yyyymmdd(end), DemoSql::padded(r.pick(world.families), 10)});
            if (!r.chance(0.6))
                continue;
            const QString note = DemoVocabulary::CommercialActionNote(r);
            for (int line = 1; line <= 99 && (line - 1) * 55 < note.size(); ++line)
                c_.writer.row(acob, {key, DemoSql::zeroPadded(line, 2), DemoSql::text(note.mid((line - 1) * 55, 55))});
        }
    }
    c_.writer.commit();
}
