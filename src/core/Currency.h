#pragma once

#include <QString>

#include <compare>
#include <cstdint>

// A fixed-point amount with four decimal places in a 64-bit integer, as the suite keeps amounts in
// memory; rounded to two decimals only when formatted.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromScaled(std::int64_t scaled) { return Currency(scaled); }
    static constexpr Currency FromUnits(std::int64_t units) { return Currency(units * Scale); }

    constexpr std::int64_t scaled() const { return value_; }
    double toDouble() const { return double(value_) / Scale; }
    constexpr bool isNegative() const { return value_ < 0; }

    // Rounds half away from zero to the given number of decimals (0..4).
    Currency rounded(int decimals) const;

    friend constexpr Currency operator+(Currency a, Currency b) { return Currency(a.value_ + b.value_); }
    friend constexpr Currency operator-(Currency a, Currency b) { return Currency(a.value_ - b.value_); }
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t scaled) : value_(scaled) {}
    std::int64_t value_ = 0;
};
