/*
 * Empty bodies: every call here ignores its arguments and does nothing.
 */
#include "screens/hero.h"

namespace nacre {

void HeroLoad() {}
void HeroRelease() {}
void HeroSay(int) {}
void HeroUpdate(int) {}
void HeroDraw() {}
void HeroMouseMove(uint32_t, uint32_t) {}
void HeroSetOffset(int, int) {}

}  // namespace nacre
