// Track paths: the evenly spaced polyline a chain rolls along, addressed by the distance from
// its start, and the two small screen-point formats (point lists, point-pair lists).
#pragma once

#include <cstdint>

#include "core/vec2.h"

namespace nacre {

constexpr int kTrackPointLimit = 1000;

struct TrackPath {
    Vec2 points[kTrackPointLimit];
    Vec2 dirs[kTrackPointLimit];
    int16_t count = 0;
    int16_t step = 0;

    // Point and heading at distance d; false (outputs untouched) when d is negative or at or
    // beyond the usable length (count - 1) * step.
    bool positionAt(Fixed d, Vec2& pos, Vec2& dir) const {
        if (step <= 0 || d.raw() < 0) return false;
        const int i = (d.raw() / step) >> Fixed::kShift;
        if (i >= count - 1) return false;
        const Fixed t = Fixed::fromRaw((d.raw() - step * i * Fixed::kOne) / step);
        pos = mul(points[i + 1] - points[i], t) + points[i];
        dir = mul(dirs[i + 1] - dirs[i], t) + dirs[i];
        return true;
    }
    // One step beyond the last point, in pixels: where a chain front means the end.
    int trackLength() const { return step * count; }
    // The polyline in opaque red, each end at its whole pixel plus (dx, dy).
    void drawTrack(int dx, int dy) const;
};

// Reads a track file; y is flipped by height and the mul/off factors mirror the track.
// A missing file leaves an empty path; more than 1000 points stop at 1000.
void loadTrack(TrackPath& track, const char* path, int xoff, int yoff, int xmul, int ymul, int height);

struct PointList {
    static constexpr int kLimit = 40;
    Vec2 points[kLimit + 1];
    int16_t count = 0;
};

struct PointPairList {
    static constexpr int kLimit = 20;
    Vec2 points[kLimit + 1];
    Vec2 vectors[kLimit + 1];
    int16_t count = 0;
};

void loadPointList(PointList& list, const char* path, int xmul, int ymul, int height);
void loadPointPairList(PointPairList& list, const char* path, int xmul, int ymul, int height);

}  // namespace nacre
