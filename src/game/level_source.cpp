#include "game/level_source.h"

#include <optional>
#include <string>

#include "core/file.h"
#include "core/ini.h"

namespace nacre {
namespace {

std::optional<LevelSource> gSource;

bool hasSection(const char* file, const char* section) {
    char names[8192];
    iniListSections(file, names, sizeof names);
    for (const char* n = names; *n; n += std::char_traits<char>::length(n) + 1)
        if (strCompareNoCase(n, section) == 0) return true;
    return false;
}

}  // namespace

void setLevelSource(const LevelSource* source) {
    if (source)
        gSource = *source;
    else
        gSource.reset();
}

const LevelSource* levelSource() { return gSource ? &*gSource : nullptr; }

const char* levelsFileFor(const char* section) {
    if (gSource && !gSource->levelsFile.empty() && hasSection(gSource->levelsFile.c_str(), section))
        return gSource->levelsFile.c_str();
    if (hasSection(kCustomLevelsFile, section)) return kCustomLevelsFile;
    return kLevelsFile;
}

}  // namespace nacre
