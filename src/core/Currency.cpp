/*
 * Rounds the four-decimal fixed-point amount half away from zero to fewer decimals.
 */
#include "Currency.h"

Currency Currency::rounded(int decimals) const
{
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const std::int64_t half = step / 2;
    const std::int64_t magnitude = value_ < 0 ? -value_ : value_;
    // With two decimals the step is 100, so 12350 becomes 12400 and -12350 becomes -12400.
    const std::int64_t r = (magnitude + half) / step * step;
    return Currency(value_ < 0 ? -r : r);
}
