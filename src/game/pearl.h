// Pearl: every ball of a level, on a track, in flight, being inserted or in the gun. Pool
// pearls are linked into chains by signed 16-bit pool indices, -1 for none.
#pragma once

#include <cstdint>

#include "core/vec2.h"

namespace nacre {

constexpr int kPearlPool = 250;
constexpr int16_t kNoPearl = -1;
constexpr int kPearlSize = 32;
// The space a pearl takes along its track.
constexpr Fixed kPearlDiameter = Fixed::fromInt(kPearlSize);

enum PearlState : uint8_t {
    kPearlFree = 0,
    kPearlOnTrack = 1,
    kPearlFlying = 2,
    kPearlInserting = 3,
    kPearlDying = 4,
};

struct Pearl {
    Vec2 pos;
    Vec2 dir;
    Fixed dist;
    Fixed vel;
    // The flag word's fields, kept to their widths: state 3 bits, colour 3, track 2, kind 5.
    uint8_t state = kPearlFree;
    uint8_t colour = 0;
    bool visible = true;
    uint8_t track = 0;
    uint8_t kind = 0;
    int16_t prev = kNoPearl;
    int16_t next = kNoPearl;
    int32_t stamp = 0;
    uint8_t size = kPearlSize;

    void setColour(int c) { colour = uint8_t(c & 7); }
    void setKind(int k) { kind = uint8_t(k & 31); }
    // Empty: free, colour and kind 0, visible, full size, stamp 0 (links and motion kept).
    void empty() {
        state = kPearlFree;
        colour = 0;
        kind = 0;
        track = 0;
        visible = true;
        size = kPearlSize;
        stamp = 0;
    }
};

}  // namespace nacre
