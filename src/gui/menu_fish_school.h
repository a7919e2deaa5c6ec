// The fish school that swims about the menus while a screen switches it on.
// TEMPORARY: the switch is in place and does nothing until the school is built.
#pragma once

namespace nacre {

void MenuFishSetEnabled(bool on);

}  // namespace nacre
