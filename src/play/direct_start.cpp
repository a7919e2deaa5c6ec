// The direct start of a level.
#include "play/direct_start.h"

#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "game/level_config.h"
#include "game/profile.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"

namespace nacre {

bool levelExists(int mode, int index) {
    return mode >= 0 && mode < kModeCount && index >= 0 &&
           iniGetString(kModeFiles[mode], std::to_string(index).c_str(), "level")[0] != 0;
}

bool ensurePlayer() {
    // The profiles were loaded at start-up.
    if (gProfiles.currentSlot >= 0 && gProfiles.slots[gProfiles.currentSlot].name[0] != 0) return true;
    gProfile = Profile();
    std::strncpy(gProfile.name, "Player", sizeof gProfile.name - 1);
    return CreateProfile();
}

void startLevelDirectly(int mode, int level) {
    if (!levelExists(mode, level - 1)) {
        logWarn("--play: %s has no level %d; the game starts as usual",
                mode >= 0 && mode < kModeCount ? kModeFiles[mode] : "?", level);
        return;
    }
    if (!ensurePlayer()) return;
    gProfile.mode = mode;
    gProfile.level[mode] = level - 1;
    SaveProfiles();
    SwitchToScreen(createGameScreen(false));
}

}  // namespace nacre
