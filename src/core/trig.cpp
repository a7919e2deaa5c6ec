// The angle tables and the two floating-point helpers of the fixed-point world: setLength
// and angleFromDelta.
#include "core/trig.h"

#include <cmath>

namespace nacre {

Fixed sinTable[kAngleSteps];
Fixed cosTable[kAngleSteps];

void buildTrigTables() {
    // Slightly below 2 pi / 2048, so entry k lands a little short of k/1024 of a turn; the
    // tables have always been built with this single-precision constant in extended precision.
    constexpr float kStep = 0.0030679591f;
    for (int k = 0; k < kAngleSteps; ++k) {
        sinTable[k] = Fixed();
        cosTable[k] = Fixed();
    }
    for (int k = 0; k < kAngleSteps; ++k) {
        const long double angle = (long double)(2 * k) * (long double)kStep;
        sinTable[k] = Fixed::fromRaw(int32_t(std::sin(angle) * 4096.0L));
        cosTable[k] = Fixed::fromRaw(int32_t(std::cos(angle) * 4096.0L));
    }
}

Fixed angleFromDelta(int dx, int dy) {
    constexpr float kRawPerRadian = 667544.75f;  // 4096 * 1024 / (2 pi) in single precision
    return Fixed::fromRaw(int32_t(std::atan2(double(dx), double(dy)) * double(kRawPerRadian)));
}

Vec2 setLength(Vec2 v, Fixed length) {
    const double x = float(v.x.raw());
    const double y = float(v.y.raw());
    const double len = std::sqrt((x / 4096.0) * (x / 4096.0) + (y / 4096.0) * (y / 4096.0));
    if (len <= 0.0) return {};
    const double factor = double(int32_t(double(length.raw()) / len)) / 4096.0;
    auto scale = [factor](Fixed c) {
        const double product = double(c.raw()) * factor;
        return Fixed::fromRaw(int32_t(product > 0.0 ? product + 0.5 : product - 0.5));
    };
    return {scale(v.x), scale(v.y)};
}

}  // namespace nacre
