// Graphics calls of the gameplay. The graphics layer is merged separately; until then sprites
// load as absent and lines are not drawn.
#include "game/game_draw.h"

namespace nacre {

Sprite* gameLoadSprite(const char*) { return nullptr; }

void gameReleaseSprite(Sprite*) {}

void gameSpriteSize(const Sprite*, int& width, int& height) {
    width = 0;
    height = 0;
}

void gameDrawLine(int, int, int, int, uint32_t) {}

}  // namespace nacre
