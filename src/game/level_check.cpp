// The checks of a level's files, in the order the level loader reads them.
#include "game/level_check.h"

#include <cmath>
#include <memory>

#include "core/ini.h"
#include "core/log.h"
#include "core/paths.h"
#include "game/game_state.h"
#include "game/level_config.h"
#include "game/profile.h"
#include "game/track.h"

namespace nacre {

namespace {

constexpr const char* kLevelsFile = "data/levels.ini";

// The INI store's result buffer is shared: keep a copy.
std::string text(const char* file, const char* section, const char* key) { return iniGetString(file, section, key); }

// A track section's file holds a path a chain can roll along: at least two points, spaced
// about one step apart as the format promises (random bytes scan as scattered numbers, and a
// file that ends before its count reads its missing points as zeros, piled on one spot).
bool trackUsable(const std::string& file) {
    if (resolveForRead(file).empty()) return false;
    auto path = std::make_unique<TrackPath>();
    loadTrack(*path, file.c_str(), 0, 0, 1, 1, 480);
    if (path->count < 2 || path->step <= 0) return false;
    const float shortest = 0.5f * float(path->step), longest = 2.0f * float(path->step);
    for (int k = 1; k < path->count; ++k) {
        const Vec2 d = path->points[k] - path->points[k - 1];
        const float length = std::hypot(d.x.toFloat(), d.y.toFloat());
        if (length < shortest || length > longest) return false;
    }
    return true;
}

}  // namespace

LevelCheck checkLevel(int mode, int index) {
    LevelCheck check;
    auto problem = [&check](std::string line, bool fatal) {
        check.problems.push_back(std::move(line));
        if (fatal) check.playable = false;
    };
    if (mode < 0 || mode >= kModeCount || index < 0) {
        problem("no such mode or level", true);
        return check;
    }
    const char* modeFile = kModeFiles[mode];
    const std::string section = std::to_string(index);
    const std::string where = std::string(modeFile) + " level " + std::to_string(index + 1);
    const std::string field = text(modeFile, section.c_str(), "level");
    if (field.empty()) {
        problem(where + ": the file has no section [" + section + "] naming a playfield", true);
        return check;
    }
    if (iniGetInt(modeFile, section.c_str(), "nElem") <= 0) problem(where + ": no pearls (nElem)", true);

    const std::string playfield = std::string(kLevelsFile) + " [" + field + "]";
    const std::string back = text(kLevelsFile, field.c_str(), "back");
    const std::string firstTrack = text(kLevelsFile, field.c_str(), "track0");
    if (back.empty() && firstTrack.empty()) {
        problem(where + ": " + playfield + " is missing: no seabed, gun or track", true);
        return check;
    }
    if (back.empty())
        problem(playfield + ": no seabed picture (back)", false);
    else if (resolveForRead(back).empty())
        problem(playfield + ": the seabed picture " + back + " is missing", false);
    if (text(kLevelsFile, field.c_str(), "xgun").empty() || text(kLevelsFile, field.c_str(), "ygun").empty())
        problem(playfield + ": no gun position (xgun, ygun)", false);

    int usable = 0;
    for (int k = 0; k < kTrackLimit; ++k) {
        const std::string trackSection = text(kLevelsFile, field.c_str(), ("track" + std::to_string(k)).c_str());
        if (trackSection.empty()) break;
        const std::string file = text(kLevelsFile, trackSection.c_str(), "track");
        if (file.empty())
            problem(std::string(kLevelsFile) + " [" + trackSection + "]: no track file", false);
        else if (!trackUsable(file))
            problem("track " + file + " is missing or holds no usable path", false);
        else
            ++usable;
    }
    if (usable == 0) problem(where + ": no track a chain can roll along", true);
    return check;
}

bool levelPlayable(int mode, int index) {
    const LevelCheck check = checkLevel(mode, index);
    for (const std::string& line : check.problems) logWarn("%s", line.c_str());
    if (!check.playable)
        logWarn("%s level %d cannot be played", mode >= 0 && mode < kModeCount ? kModeFiles[mode] : "?", index + 1);
    return check.playable;
}

}  // namespace nacre
