// Fixed: the 20.12 fixed-point number of all gameplay arithmetic (positions, distances,
// speeds, angles), so that one update step gives the same result on every machine.
// Sums and products wrap at 32 bits instead of being undefined; correct use never gets there.
#pragma once

#include <compare>
#include <cstdint>

namespace nacre {

class Fixed {
public:
    static constexpr int kShift = 12;
    static constexpr int32_t kOne = 1 << kShift;

    constexpr Fixed() = default;

    static constexpr Fixed fromRaw(int32_t raw) { return Fixed(raw); }
    static constexpr Fixed fromInt(int32_t whole) { return Fixed(wrap(uint32_t(whole) << kShift)); }
    static constexpr Fixed fromParts(int32_t whole, int32_t rawFraction) {
        return Fixed(wrap((uint32_t(whole) << kShift) + uint32_t(rawFraction)));
    }
    // Truncates toward zero, as the data files' reals have always been converted.
    static Fixed fromFloat(float value) { return Fixed(truncate(value * 4096.0f)); }
    // A float of raw units truncated toward zero; values beyond the range (a wild number in a
    // data file) stop at its ends, and NaN gives 0.
    static int32_t truncate(float raw) {
        if (!(raw == raw)) return 0;
        if (raw >= 2147483520.0f) return INT32_MAX;
        if (raw <= -2147483648.0f) return INT32_MIN;
        return int32_t(raw);
    }

    constexpr int32_t raw() const { return raw_; }
    float toFloat() const { return float(raw_) / 4096.0f; }

    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Fixed(wrap(uint32_t(a.raw_) + uint32_t(b.raw_))); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Fixed(wrap(uint32_t(a.raw_) - uint32_t(b.raw_))); }
    constexpr Fixed operator-() const { return Fixed(wrap(0u - uint32_t(raw_))); }
    constexpr Fixed& operator+=(Fixed b) { return *this = *this + b; }
    constexpr Fixed& operator-=(Fixed b) { return *this = *this - b; }

    // Whole numbers: a + n adds n pixels, a * n and a / n scale the raw value.
    friend constexpr Fixed operator+(Fixed a, int n) { return a + fromInt(n); }
    friend constexpr Fixed operator-(Fixed a, int n) { return a - fromInt(n); }
    friend constexpr Fixed operator*(Fixed a, int n) { return Fixed(wrap(uint32_t(a.raw_) * uint32_t(n))); }
    friend constexpr Fixed operator/(Fixed a, int n) {
        if (n == 0) return Fixed(0);
        if (n == -1) return -a;
        return Fixed(a.raw_ / n);
    }

    friend constexpr bool operator==(Fixed a, Fixed b) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads the 0 the comparison is made against
    friend constexpr auto operator<=>(Fixed a, Fixed b) = default;

private:
    constexpr explicit Fixed(int32_t raw) : raw_(raw) {}
    static constexpr int32_t wrap(uint32_t bits) { return int32_t(bits); }

    int32_t raw_ = 0;
};

// Each factor drops its low 6 bits first, so two values up to about 724.0 multiply inside
// 32 bits.
constexpr Fixed mul(Fixed a, Fixed b) {
    return Fixed::fromRaw(int32_t(uint32_t(a.raw() >> 6) * uint32_t(b.raw() >> 6)));
}

// (a * 4096) / b with a 32-bit intermediate: valid while |a| < 128.0. Division by zero gives 0.
constexpr Fixed div(Fixed a, Fixed b) {
    const int32_t scaled = int32_t(uint32_t(a.raw()) << Fixed::kShift);
    if (b.raw() == 0) return Fixed();
    if (b.raw() == -1) return -Fixed::fromRaw(scaled);
    return Fixed::fromRaw(scaled / b.raw());
}

// Scaling by a configured factor, in floating point, truncated.
inline Fixed scaleBy(Fixed a, float f) { return Fixed::fromRaw(Fixed::truncate(float(a.raw()) * f)); }
inline Fixed divideBy(Fixed a, float f) { return Fixed::fromRaw(Fixed::truncate(float(a.raw()) / f)); }

// Halves go toward plus infinity: -0.5 gives 0, 1.5 gives 2.
constexpr int roundToInt(Fixed a) { return int32_t(uint32_t(a.raw()) + 2048u) >> Fixed::kShift; }
// Toward minus infinity: -0.25 gives -1.
constexpr int floorToInt(Fixed a) { return a.raw() >> Fixed::kShift; }

constexpr Fixed operator""_fx(unsigned long long whole) { return Fixed::fromInt(int32_t(whole)); }

}  // namespace nacre
