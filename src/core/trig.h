// Angles in 1/1024 of a turn (0 points down the screen, 256 right) and the two lookup tables
// that turn them into directions without trigonometry during play.
#pragma once

#include "core/vec2.h"

namespace nacre {

constexpr int kAngleSteps = 1024;

// Filled once by buildTrigTables before any game runs; read-only afterwards.
extern Fixed sinTable[kAngleSteps];
extern Fixed cosTable[kAngleSteps];
void buildTrigTables();

// (sin, cos) of the angle rounded to a whole table entry; any angle wraps into the table.
inline Vec2 dirFromAngle(Fixed angle) {
    const int i = roundToInt(angle) & (kAngleSteps - 1);
    return {sinTable[i], cosTable[i]};
}

// Angle of an integer pixel offset, between -512.0 and 512.0.
Fixed angleFromDelta(int dx, int dy);

}  // namespace nacre
