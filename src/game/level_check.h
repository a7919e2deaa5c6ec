// Checking a level's data before it starts: the mode file's section, its playfield in
// "data/levels.ini", the seabed picture, the gun and the track files. A damaged level is
// said aloud, one line a problem; one that cannot be played (no track a chain can roll
// along, no pearls) is not started, so callers test `playable` first.
#pragma once

#include <string>
#include <vector>

namespace nacre {

struct LevelCheck {
    std::vector<std::string> problems;  // what is missing or unusable, one line each
    bool playable = true;               // false: starting the level would show nothing to play
};

// mode 0 to 3, index from 0. Reads the files only; logs nothing.
LevelCheck checkLevel(int mode, int index);

// checkLevel with each problem written to the log; the result says whether it can be played.
bool levelPlayable(int mode, int index);

}  // namespace nacre
