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
    // Saturdays and Sundays from the first date to the last, both included: two in every whole week,
    // then those among the days left over.
    const qint64 days = from.date().daysTo(to.date()) + 1;
    qint64 weekendDays = days > 0 ? days / 7 * 2 : 0;
    int dayOfWeek = from.date().dayOfWeek();  // 1 Monday ... 7 Sunday
    for (qint64 left = days > 0 ? days % 7 : 0; left > 0; --left) {
        if (dayOfWeek >= Qt::Saturday)
            ++weekendDays;
        dayOfWeek = dayOfWeek % 7 + 1;
    }
    return std::max(0.0, double(hours) / 24.0 - double(weekendDays));
}
