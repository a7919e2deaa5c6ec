/*
 * Remembers one slot and mode, and copies that mode's progress from the table's record over the
 * record being saved and, when the guard ends, over gProfile.
 */
#include "game/progress_guard.h"

#include <algorithm>
#include <iterator>

namespace nacre {

namespace {

struct Guard {
    int slot = -1;
    int mode = -1;
};
Guard gGuard;

void copyProgress(int mode, const Profile& from, Profile& to) {
    to.level[mode] = from.level[mode];
    to.lives[mode] = from.lives[mode];
    to.score[mode] = from.score[mode];
    to.mode = from.mode;
    if (mode == kModeAdventure) std::copy(std::begin(from.upgrades), std::end(from.upgrades), std::begin(to.upgrades));
}

}  // namespace

void guardSavedProgress(int mode) {
    if (mode < 0 || mode >= kModeCount || gProfiles.currentSlot < 0) return;
    gGuard = {gProfiles.currentSlot, mode};
}

void keepGuardedProgress(int slot, const Profile& saved, Profile& record) {
    // An idle guard holds slot -1, which no valid slot matches.
    if (slot == gGuard.slot) copyProgress(gGuard.mode, saved, record);
}

void endProgressGuard() {
    if (gGuard.slot < 0) return;
    // After a change of player gProfile belongs to another slot, so it stays untouched.
    if (gGuard.slot == gProfiles.currentSlot) copyProgress(gGuard.mode, gProfiles.slots[gGuard.slot], gProfile);
    gGuard = Guard();
}

}  // namespace nacre
