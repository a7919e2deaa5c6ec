// A level opened from a link or the command line plays beside the player's saved progress:
// until the main menu opens again, the saves of the player's record keep that mode's level,
// lives and score (and, for the adventure, the bought upgrades and stars) as the file holds
// them, and the main menu gets the saved values back. Everything else saves as usual.
#pragma once

#include "game/profile.h"

namespace nacre {

// Guards the current record's progress in mode from here on.
void guardSavedProgress(int mode);
// The record about to be saved into slot takes the guarded values from saved, the record
// the file holds; nothing changes when slot is not guarded.
void keepGuardedProgress(int slot, const Profile& saved, Profile& record);
// Ends the guard: the working copy gets the saved progress back.
void endProgressGuard();

}  // namespace nacre
