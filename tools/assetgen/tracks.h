// The track shapes of the playfields: curves in screen pixels (y down), resampled so that
// consecutive points lie exactly one step apart, each with the stretches that run under rock.
#pragma once

#include <string>
#include <vector>

namespace nacre::assetgen {

struct Pt {
    double x = 0, y = 0;
};
using Curve = std::vector<Pt>;

constexpr int kTrackStep = 4;

// A stretch of a track hidden under rock, in pixels along the track.
struct TunnelSpan {
    int from = 0, to = 0;
};

struct TrackDef {
    std::string name;
    Curve points;  // resampled, kTrackStep apart
    std::vector<TunnelSpan> tunnels;
};

// Every track of every playfield, by name.
std::vector<TrackDef> buildTracks();
const TrackDef& trackNamed(const std::vector<TrackDef>& tracks, const std::string& name);

// Distance from p to the nearest point of the curve.
double distanceTo(const Curve& c, Pt p);

}  // namespace nacre::assetgen
