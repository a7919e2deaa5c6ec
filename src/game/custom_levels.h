// The playfields made in the level editor, as the game keeps them in the player's folder: a
// curve file "data/curves/NAME.curve" (the editor reads it back), one track file a track, the
// playfield's sections in the custom levels file and a level section "level_NAME" with the
// numbers it is played with (those of the mode's level chosen in the editor). The test-play
// writes the same to scratch names of its own, so nothing unsaved reaches the saved levels.
// Every file is written whole and atomically.
#pragma once

#include <string>
#include <vector>

#include "core/curve_shape.h"
#include "game/level_source.h"

namespace nacre {

// false with the reason when a file could not be written (what was written before stays).
bool saveCustomLevel(const Playfield& field, const std::vector<CurvePolyline>& tracks, int mode, int levelIndex,
                     std::string& error);
// The source to test-play the playfield from, with the numbers of the mode's level.
bool writeTestPlayfield(const Playfield& field, const std::vector<CurvePolyline>& tracks, int mode, int levelIndex,
                        LevelSource& source);
// Today's level (see game/daily_level.h) in the player's folder, with an endless level's numbers.
bool writeDailyPlayfield(const Playfield& field, const std::vector<CurvePolyline>& tracks, int levelIndex,
                         LevelSource& source);
// The source of the last today's level written.
LevelSource dailyLevelSource();

// The saved custom levels by name, in file order.
std::vector<std::string> customLevels();
LevelSource customLevelSource(const std::string& name);

// The curve file of a playfield: the player's own copy first, then the shipped one. Warnings
// go to the log; false when neither exists.
bool loadPlayfield(const std::string& name, Playfield& field);

}  // namespace nacre
