#include "BusinessDays.h"

#include <algorithm>

double BusinessDaysElapsed(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // Clock-hour boundaries between the two moments, counted on the clock (dates and hours) rather
    // than through new moments: a grid row asks this for every line, and each moment built in local
    // time is a trip through the time-zone rules.
    const qint64 hours = from.date().daysTo(to.date()) * 24 + (to.time().hour() - from.time().hour());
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
