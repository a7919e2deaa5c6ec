// The direct start of a level.
#include "game/direct_start.h"

#include <cstring>

#include "game/game_screen.h"
#include "game/profile.h"
#include "screens/screen_stack.h"

namespace nacre {

// Uses the current profile, or creates one named "Player" if the slot is unset or nameless,
// stopping if that fails. The level counts from one but is saved from zero before the screen
// opens.
void startLevelDirectly(int mode, int level) {
    LoadProfiles();
    if (gProfiles.currentSlot < 0 || gProfiles.slots[gProfiles.currentSlot].name[0] == 0) {
        gProfile = Profile();
        std::strncpy(gProfile.name, "Player", sizeof gProfile.name - 1);
        if (!CreateProfile()) return;
    }
    gProfile.mode = mode;
    gProfile.level[mode] = level - 1;
    SaveProfiles();
    SwitchToScreen(createGameScreen(false));
}

}  // namespace nacre
