// The boss of a level: glides along its own track and fires rings of pearls into the chains.
#pragma once

#include "core/vec2.h"

namespace nacre {

struct Boss {
    char name[64] = {};
    Vec2 target;
    int state = 0;
};

// Reads the boss of that name and turns it to face target.
void bossLoad(Boss& boss, const char* name, Vec2 target);

}  // namespace nacre
