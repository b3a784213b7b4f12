#pragma once

struct DemoContext;

// The code tables: the suite's company statuses, zones, commission types, markets, credit
// situations and ranges, sales families, asset statuses and resources; the module's occurrence
// statuses, follow-up statuses, occurrence types, commercial action types and activities.
class CodeTableGenerator {
public:
    explicit CodeTableGenerator(DemoContext& context) : c_(context) {}
    void run();

private:
    void suiteTables();
    void occurrenceTables();
    void resources();

    DemoContext& c_;
};
