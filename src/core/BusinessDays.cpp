#include "BusinessDays.h"

#include <algorithm>

namespace {

QDateTime truncatedToHour(const QDateTime& moment)
{
    return QDateTime(moment.date(), QTime(moment.time().hour(), 0));
}

}  // namespace

double BusinessDaysElapsed(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    const qint64 hours = truncatedToHour(from).secsTo(truncatedToHour(to)) / 3600;
    int weekendDays = 0;
    for (QDate d = from.date(); d <= to.date(); d = d.addDays(1))
        if (d.dayOfWeek() >= Qt::Saturday)
            ++weekendDays;
    return std::max(0.0, double(hours) / 24.0 - weekendDays);
}
