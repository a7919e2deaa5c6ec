// The direct start of a level.
#include "play/direct_start.h"

#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "game/level_config.h"
#include "game/profile.h"
#include "game/progress_guard.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"

namespace nacre {

bool levelExists(int mode, int index) {
    return mode >= 0 && mode < kModeCount && index >= 0 &&
           iniGetString(kModeFiles[mode], std::to_string(index).c_str(), "level")[0] != 0;
}

namespace {
// The profiles were loaded at start-up.
bool hasPlayer() { return gProfiles.currentSlot >= 0 && gProfiles.slots[gProfiles.currentSlot].name[0] != 0; }
}  // namespace

bool ensurePlayer() {
    if (hasPlayer()) return true;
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
    // A player made for the start has no progress to lose: it plays as any new player does.
    const bool hadPlayer = hasPlayer();
    if (!ensurePlayer()) return;
    if (hadPlayer) guardSavedProgress(mode);
    gProfile.mode = mode;
    gProfile.level[mode] = level - 1;
    if (!hadPlayer) SaveProfiles();
    SwitchToScreen(createGameScreen(false));
}

}  // namespace nacre
