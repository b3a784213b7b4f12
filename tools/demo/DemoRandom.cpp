/*
 * Turns the raw output of the 64-bit Mersenne Twister into the tool's own integer, real and
 * weighted draws, so one seed gives one sequence with every standard library. Each draw uses
 * engine output in a fixed order, so changing which draws are made shifts every later value.
 */
#include "DemoRandom.h"

#include <limits>

std::uint64_t DemoRandom::below(std::uint64_t n)
{
    // Rejects the top of the range that would favour the small results.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t x = engine_();
    while (x >= limit)
        x = engine_();
    return x % n;
}

int DemoRandom::between(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    // There are hi - lo + 1 outcomes: between(3, 5) calls below(3) and adds 3. When hi is not
    // above lo, no draw is made.
    return lo + int(below(std::uint64_t(hi - lo) + 1));
}

double DemoRandom::unit()
{
    // Keeps the top 53 bits and divides by 2^53, the precision of a double, so the result is never
    // 1.0.
    return double(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

int DemoRandom::weighted(const std::vector<double>& weights)
{
    double total = 0;
    for (double w : weights)
        total += w;
    double x = unit() * total;
    // Walks the running sums. With weights {1, 3} and x = 2.5, index 0 fails, x drops to 1.5 and
    // index 1 is returned.
    for (int i = 0; i < int(weights.size()); ++i) {
        if (x < weights[i])
            return i;
        x -= weights[i];
    }
    // Reached only when no weight exceeded what was left of x; the last index is returned.
    return int(weights.size()) - 1;
}

QString DemoRandom::digits(int n)
{
    QString out(n, QLatin1Char('0'));
    for (int i = 0; i < n; ++i)
        out[i] = QLatin1Char(char('0' + below(10)));
    return out;
}
