// Vec2: a point or a movement in screen pixels (x to the right, y downwards) as two Fixed.
#pragma once

#include "core/fixed.h"

namespace nacre {

struct Vec2 {
    Fixed x;
    Fixed y;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    friend constexpr Vec2 operator*(Vec2 a, int n) { return {a.x * n, a.y * n}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

constexpr Vec2 mul(Vec2 v, Fixed s) { return {mul(v.x, s), mul(v.y, s)}; }
constexpr Vec2 div(Vec2 v, Fixed s) { return {div(v.x, s), div(v.y, s)}; }

// Scales v to length L (floating point, factor truncated to 12 fractional bits, components
// rounded half away from zero); (0, 0) stays (0, 0).
Vec2 setLength(Vec2 v, Fixed length);

}  // namespace nacre
