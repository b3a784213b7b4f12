#pragma once

#include "DemoOptions.h"
#include "DemoSummary.h"

#include <QString>

#include <functional>

class Database;

// Fills an empty suite database (the schema loaded, no rows) with the demo data: realistic Brazilian
// companies, contracts and occurrences in every situation relative to the reference date, and
// everything around them that the module's screens read. Every row follows from the options.
class DemoBuilder {
public:
    // dbKind: "SQLITE" or "POSTGRESQL". The program keys must be installed (users' passwords).
    DemoBuilder(Database& db, QString dbKind, DemoOptions options);

    // `progress` hears the name of each step as it starts.
    DemoSummary build(const std::function<void(const QString&)>& progress = {});

    // The demo login.
    static QString demoUser();
    static QString demoPassword();

private:
    Database& db_;
    QString dbKind_;
    DemoOptions options_;
};
