// Graphics calls of the gameplay, onto the graphics layer's sprites and lines.
#include "game/game_draw.h"

#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace nacre {

Sprite* gameLoadSprite(const char* name) { return grLoadSprite(name); }

void gameReleaseSprite(Sprite* sprite) { grReleaseSprite(sprite); }

void gameSetAnimation(Sprite* sprite, int cycleTime, int frameCount) {
    grSetSpriteAnimation(sprite, cycleTime, frameCount);
}

void gameDrawLine(int x0, int y0, int x1, int y1, uint32_t argb) { grDrawLine(x0, y0, x1, y1, argb); }

}  // namespace nacre
