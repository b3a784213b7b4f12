#pragma once

#include <QString>

#include <utility>
#include <vector>

// What a build wrote: rows per table in the order they were written, and how long it took.
struct DemoSummary {
    std::vector<std::pair<QString, long long>> rows;
    long long totalRows = 0;
    qint64 milliseconds = 0;

    long long rowsOf(const QString& table) const
    {
        for (const auto& [name, count] : rows)
            if (name.compare(table, Qt::CaseInsensitive) == 0)
                return count;
        return 0;
    }
};
