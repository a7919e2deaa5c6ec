// Starting a level directly (--play MODE LEVEL, the page's ?play=), for level designers, links
// and tests: the current player (a new one named "Player" when there is none) is put on that
// mode and level, and the level opens on a game screen that replaces whatever the stack holds.
// An existing player's saved progress in that mode stays as it is (see game/progress_guard.h);
// a high score is entered as usual.
#pragma once

namespace nacre {

// mode 0 to 3; level from 1. A level the mode file lacks is reported and nothing changes.
void startLevelDirectly(int mode, int level);

// A current player for a game started from the command line: the one there is, or a new one
// named "Player". false when none could be made.
bool ensurePlayer();

// The mode file has a section for the level index (from 0).
bool levelExists(int mode, int index);

}  // namespace nacre
