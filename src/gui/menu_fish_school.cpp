#include "gui/menu_fish_school.h"

namespace nacre {

void MenuFishSetEnabled(bool) {}

}  // namespace nacre
