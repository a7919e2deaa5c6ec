// Curve shapes made into tracks: each kind drawn as a dense polyline, resampled so that
// consecutive points lie exactly kCurveStep pixels apart (the game never resamples), written
// in the track file format; and the checks a designer wants to hear about: a track that
// crosses itself outside a tunnel, leaves the screen, ends too near the gun, or runs too long.
// Shared by the asset generator and the level editor, so both make the same bytes.
#pragma once

#include <string>
#include <vector>

#include "core/curve_file.h"

namespace nacre {

constexpr int kCurveStep = 4;
constexpr int kCurveTrackPoints = 1000;  // the most a track file may hold
// A track whose end comes nearer the gun than this leaves no room to shoot at it.
constexpr double kCurveGunClearance = 56;

using CurvePolyline = std::vector<CurvePoint>;

// The shape as a dense polyline (flip applied), from the track's start to its end.
CurvePolyline denseShape(const CurveTrack& track);
// Points exactly kCurveStep apart along the dense polyline, at most kCurveTrackPoints.
CurvePolyline resampleShape(const CurvePolyline& dense);
inline CurvePolyline trackPoints(const CurveTrack& track) { return resampleShape(denseShape(track)); }

// The track file: "COUNT STEP" and one "x y" line a point, y measured upwards.
std::string trackFileText(const CurvePolyline& points);

// Length in pixels along the resampled track.
inline int trackLengthOf(const CurvePolyline& points) {
    return points.empty() ? 0 : int(points.size() - 1) * kCurveStep;
}

// Where a track crosses itself: the distances along it of both passes.
struct SelfCrossing {
    int first = 0, second = 0;
    CurvePoint at;
};
std::vector<SelfCrossing> selfCrossings(const CurvePolyline& points);

// Warnings about one track of a playfield, each naming the track.
std::vector<std::string> checkTrack(const CurveTrack& track, const CurvePolyline& points, CurvePoint gun);

struct CurveLoad {
    Playfield field;
    std::vector<CurvePolyline> tracks;  // resampled, one per field.tracks
    std::vector<std::string> warnings;
};
// Parses, resamples and checks a curve file.
CurveLoad loadCurves(std::string_view text, std::string_view origin);

}  // namespace nacre
