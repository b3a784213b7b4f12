#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>
#include <vector>

// The one source of chance of the demo data. The engine is fully defined by the standard; the
// distributions are our own, because the standard library's differ between implementations and the
// same seed must give the same database everywhere.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : engine_(seed) {}

    // 0 <= result < n (n > 0), without modulo bias.
    std::uint64_t below(std::uint64_t n);

    // lo <= result <= hi.
    int between(int lo, int hi);

    // 0 <= result < 1, 53 random bits.
    double unit();

    // True with the given probability.
    bool chance(double probability) { return unit() < probability; }

    // An index drawn with the given non-negative weights (their sum must be positive).
    int weighted(const std::vector<double>& weights);

    template <typename T>
    const T& pick(const std::vector<T>& items) { return items[below(items.size())]; }
    const QString& pick(const QStringList& items) { return items[qsizetype(below(std::uint64_t(items.size())))]; }

    // n digits, each 0-9.
    QString digits(int n);

private:
    std::mt19937_64 engine_;
};
