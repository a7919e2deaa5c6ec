// The seabed pictures behind the playfields, painted by the game's own seabed painter (the
// level editor paints the players' playfields with it too) and saved as the game loads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/seabed_paint.h"
#include "output.h"
#include "tracks.h"

namespace nacre::assetgen {

struct SeabedPlan {
    std::string picture;  // under data/levels/, without ".jpg"
    SeabedTheme theme = SeabedTheme::Reef;
    uint32_t seed = 1;  // varies the detail, so no two playfields look alike
    std::vector<const TrackDef*> tracks;
    Pt gun;
    int axes = 0;  // mirrored copies: 1 left to right, 2 upside down
};

void drawSeabed(Output& out, const SeabedPlan& plan);

}  // namespace nacre::assetgen
