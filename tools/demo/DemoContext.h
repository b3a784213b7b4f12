#pragma once

#include "DemoOptions.h"
#include "DemoRandom.h"
#include "DemoSql.h"
#include "DemoWorld.h"
#include "DemoWriter.h"

// What every generator works with: the options, the one random source, the literal builder of the
// database product, the batched writer and the keys generated so far.
struct DemoContext {
    const DemoOptions& options;
    DemoRandom& random;
    DemoSql& sql;
    DemoWriter& writer;
    DemoWorld& world;

    // 15-character user code of a user index.
    QString user(int index) const { return DemoSql::padded(world.users[index].id, 15); }
    QDate daysAgo(int days) const { return world.today.addDays(-days); }
};
