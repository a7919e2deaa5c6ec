/*
 * Keeps a copy of the level source in force, if one is set, and uses it to choose the levels file
 * for a section.
 */
#include "game/level_source.h"

#include <optional>
#include <string>

#include "core/ini.h"

namespace nacre {
namespace {

std::optional<LevelSource> gSource;

// A playfield section names its first track, a track section its file.
bool hasSection(const char* file, const char* section) {
    return iniGetString(file, section, "track0")[0] != 0 || iniGetString(file, section, "track")[0] != 0;
}

}  // namespace

void setLevelSource(const LevelSource* source) {
    if (source)
        gSource = *source;
    else
        gSource.reset();
}

const LevelSource* levelSource() { return gSource ? &*gSource : nullptr; }

// The result may point into gSource, so it holds only until the next setLevelSource() call.
const char* levelsFileFor(const char* section) {
    if (gSource && !gSource->levelsFile.empty() && hasSection(gSource->levelsFile.c_str(), section))
        return gSource->levelsFile.c_str();
    if (hasSection(kCustomLevelsFile, section)) return kCustomLevelsFile;
    return kLevelsFile;
}

}  // namespace nacre
