#pragma once

#include "core/Services.h"
#include "db/Database.h"

#include <QElapsedTimer>

#include <cstdio>

// Message boxes of a benchmark go to the error stream and answer OK at once.
class SilentMessages : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageIcon, MessageButtons, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return MessageAnswer::Ok;
    }
};

// The plain read a screen is measured against: every row of the statement, each field touched and
// nothing kept. Gives the seconds taken and the rows read.
inline double TimePlainRead(Database& db, const QString& sql, long& rows)
{
    QElapsedTimer timer;
    timer.start();
    long count = 0;
    qsizetype characters = 0;
    db.readEach(sql, [&](const RowView& row) {
        for (int c = 0; c < row.columnCount(); ++c)
            characters += row.view(c).size();
        ++count;
        return true;
    });
    rows = count;
    return timer.nsecsElapsed() / 1e9;
}
