// Where a level's data comes from when it is not one of a mode's own levels: the editor's
// test-play and the levels made in the editor. Their playfields live in the player's own
// levels file, "data/custom_levels.ini" (the shipped data has none), whose sections the level
// loader prefers to those of "data/levels.ini": a saved copy of a shipped playfield replaces
// it wherever it is played, a new one adds to them, and the shipped file is never copied over.
#pragma once

#include <string>

namespace nacre {

constexpr const char* kLevelsFile = "data/levels.ini";
constexpr const char* kCustomLevelsFile = "data/custom_levels.ini";

// A level played from outside the mode files.
struct LevelSource {
    std::string numbersFile;  // the file and section of its numbers (speeds, pearls, colours)
    std::string numbersSection;
    std::string levelsFile;  // a levels file asked before the others (the test-play's); may be empty
    std::string playfield;   // its playfield section
};

// Set while such a level is on the screen; null for the modes' own levels.
void setLevelSource(const LevelSource* source);
const LevelSource* levelSource();

// The levels file that holds a playfield or track section: the level source's own, then the
// player's custom levels, then the shipped ones.
const char* levelsFileFor(const char* section);

}  // namespace nacre
