// The playfields as the generator sees them: read from the curve files of data/curves/, each
// track resampled by the game's own curve code so that its points lie exactly one step apart,
// with the stretches that run under rock.
#pragma once

#include <string>
#include <vector>

#include "core/curve_shape.h"

namespace nacre::assetgen {

using Pt = CurvePoint;
using Curve = CurvePolyline;
using TunnelSpan = TunnelRange;

constexpr int kTrackStep = kCurveStep;

struct TrackDef {
    std::string name;
    Curve points;  // resampled, kTrackStep apart
    std::vector<TunnelSpan> tunnels;
};

struct FieldDef {
    Playfield field;
    std::vector<TrackDef> tracks;
};

// Every curve file of the folder, in name order with numbers compared as numbers. A file
// with any warning stops the generator: shipped playfields must load cleanly.
std::vector<FieldDef> loadFields(const std::string& folder);

// Distance from p to the nearest point of the curve.
double distanceTo(const Curve& c, Pt p);

}  // namespace nacre::assetgen
