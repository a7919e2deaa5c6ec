// The seabed pictures behind the playfields, one theme per adventure stage: the water and
// sand, the theme's own detail placed clear of the tracks and the gun, the grooves the pearls
// roll in, the hollows at their ends and the rock or timbers over their tunnels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output.h"
#include "tracks.h"

namespace nacre::assetgen {

enum class Theme { Reef, Kelp, Wreck, Trench };

struct SeabedPlan {
    std::string picture;  // under data/levels/, without ".jpg"
    Theme theme = Theme::Reef;
    uint32_t seed = 1;  // varies the detail, so no two playfields look alike
    std::vector<const TrackDef*> tracks;
    Pt gun;
    int axes = 0;  // mirrored copies: 1 left to right, 2 upside down
};

void drawSeabed(Output& out, const SeabedPlan& plan);

}  // namespace nacre::assetgen
