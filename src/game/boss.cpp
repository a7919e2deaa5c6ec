// Loading a boss by name.
#include "game/boss.h"

#include <cstdio>

namespace nacre {

void bossLoad(Boss& boss, const char* name, Vec2 target) {
    std::snprintf(boss.name, sizeof boss.name, "%s", name);
    boss.target = target;
    // Filled by the boss work: its own file gives the path, pictures and firing pattern.
}

}  // namespace nacre
