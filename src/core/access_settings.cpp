// The access settings, kept in the player settings file.
#include "core/access_settings.h"

#include "core/player_settings.h"

namespace nacre {

namespace {

constexpr const char* kSection = "access";

AccessSettings gAccess;
// Remembers help used since the last takeAssisted, so switching it off just before a score does
// not hide it.
bool gAssistedSinceScore = false;

}  // namespace

void loadAccessSettings() {
    int motion = 0, speed = 0, aim = 0;
    playerGetInt(kSection, "reduced_motion", motion);
    playerGetInt(kSection, "game_speed", speed);
    playerGetInt(kSection, "aim_guide", aim);
    gAccess.reducedMotion = motion == 1;
    // gameSpeedPercent uses this as an index without checking, so a number from the file outside 0
    // to kGameSpeedCount - 1 becomes 0.
    gAccess.gameSpeed = speed >= 0 && speed < kGameSpeedCount ? speed : 0;
    gAccess.aimGuide = aim == 1;
}

void saveAccessSettings() {
    playerSetInt(kSection, "reduced_motion", gAccess.reducedMotion ? 1 : 0);
    playerSetInt(kSection, "game_speed", gAccess.gameSpeed);
    playerSetInt(kSection, "aim_guide", gAccess.aimGuide ? 1 : 0);
}

AccessSettings& accessSettings() { return gAccess; }

bool reducedMotion() { return gAccess.reducedMotion; }

int gameSpeedPercent() { return kGameSpeeds[gAccess.gameSpeed]; }

// Reduced motion does not count as help.
bool assistOn() { return gAccess.gameSpeed != 0 || gAccess.aimGuide; }

void noteAssistedStep() { gAssistedSinceScore = true; }

bool takeAssisted() {
    // Help switched on now counts even if no step has been noted; clearing the flag starts afresh
    // for the next score.
    const bool assisted = gAssistedSinceScore || assistOn();
    gAssistedSinceScore = false;
    return assisted;
}

int shownShake(int offset) { return gAccess.reducedMotion ? 0 : offset; }

int shownAnimationTime(int time) { return gAccess.reducedMotion ? 0 : time; }

}  // namespace nacre
