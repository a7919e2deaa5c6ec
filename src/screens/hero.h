// The hero: the animated host who stands in a corner of the menus and comments on them.
// TEMPORARY: the calls are in place and do nothing until the hero is built.
#pragma once

#include <cstdint>

namespace nacre {

void HeroLoad();
void HeroRelease();
// Starts an event of the hero's table; nothing when it is the event being played.
void HeroSay(int event);
void HeroUpdate(int ms);
void HeroDraw();
void HeroMouseMove(uint32_t buttons, uint32_t pos);
// The display offset that screens set: the main menu's (-204, -4), the others (0, 0).
void HeroSetOffset(int x, int y);

}  // namespace nacre
