// Sprites drawn as a square or rectangle turned along a heading: pearls along their track,
// strategy fish along their course, the gun along its angle, ambient fish along their swim.
#pragma once

#include <cstdint>

namespace nacre {

class Sprite;

// The whole frame at time, centred at (cx, cy), its x axis along (ux, uy) (a unit vector),
// half extents hw along it and hh across it; colour is the vertex colour of all corners.
void drawTurned(uint32_t mode, Sprite* sprite, float cx, float cy, float ux, float uy, float hw, float hh,
                uint32_t colour, int time);

}  // namespace nacre
