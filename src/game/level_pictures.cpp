// Loading and giving back a level's own pictures.
#include "game/level_pictures.h"

#include "game/game_draw.h"

namespace nacre {

// Keeps a list of the sprites loaded for one level, so that each successful load is given back
// once, when release() runs or the object is destroyed.
LevelPictures::~LevelPictures() { release(); }

Sprite* LevelPictures::load(const char* name) {
    Sprite* s = gameLoadSprite(name);
    if (s) held_.push_back(s);
    return s;
}

Sprite* LevelPictures::loadAnimated(const char* name, int cycle, int frames) {
    Sprite* s = load(name);
    if (frames > 1) gameSetAnimation(s, cycle, frames);
    return s;
}

void LevelPictures::release() {
    for (Sprite* s : held_) gameReleaseSprite(s);
    held_.clear();
}

}  // namespace nacre
