// Which picture a pearl shows at a given age: a new bonus pearl blinks between its plain and
// its bonus picture for two seconds, shows the bonus steadily, and blinks again from the
// eighteenth second on as its bonus is about to expire (stars in puzzle mode never expire).
#pragma once

#include <cstdint>

#include "game/level_config.h"

namespace nacre {

constexpr int32_t kBonusSettleMs = 2000;
constexpr int32_t kBonusWarnMs = 18000;

// The kind whose picture the pearl shows: its own, or 0 for the plain picture.
inline int shownKind(int kind, int32_t age, bool puzzleStar) {
    if (kind == kKindPlain || kind == kKindColour || kind == kKindMulticolour) return kind;
    const bool blinking = age <= kBonusSettleMs || (age >= kBonusWarnMs && !puzzleStar);
    if (!blinking) return kind;
    const int32_t phase = ((age % 500) + 500) % 500;
    return phase < 250 ? kKindPlain : kind;
}

}  // namespace nacre
