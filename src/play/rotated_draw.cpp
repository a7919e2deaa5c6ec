// The turned quad shared by every rotated sprite of the game screen.
#include "play/rotated_draw.h"

#include "gfx/draw.h"

namespace nacre {

void drawTurned(uint32_t mode, Sprite* sprite, float cx, float cy, float ux, float uy, float hw, float hh,
                uint32_t colour, int time) {
    if (!sprite) return;
    // Across the heading: the heading turned a quarter clockwise on screen (y grows down).
    const float vx = -uy, vy = ux;
    const GrPoint corners[4] = {
        {cx - ux * hw - vx * hh, cy - uy * hw - vy * hh},
        {cx + ux * hw - vx * hh, cy + uy * hw - vy * hh},
        {cx + ux * hw + vx * hh, cy + uy * hw + vy * hh},
        {cx - ux * hw + vx * hh, cy - uy * hw + vy * hh},
    };
    const float w = float(sprite->width), h = float(sprite->frameHeight);
    const GrPoint source[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const uint32_t diffuse[4] = {colour, colour, colour, colour};
    const uint32_t specular[4] = {};
    grDrawQuad(mode, corners, sprite, source, diffuse, specular, time);
}

}  // namespace nacre
