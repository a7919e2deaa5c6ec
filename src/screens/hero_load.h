// The hero's content: font, cloud, phrases and clips, loaded at start-up between steps of the
// loading bar (which is why it lives with the loading screen) and released at shut-down.
#pragma once

#include "gui/hero.h"

namespace nacre {

// The key names of section "hero"; line n of a phrase is the key name followed by the digit n.
extern const char* const kHeroPhraseKeys[kHeroPhraseCount];

void HeroLoad();
void HeroRelease();
// The second line of the greeting: the name of the player just chosen (8-bit characters).
void HeroSetPlayerName(const char* name);

}  // namespace nacre
