// Export and import of share codes against the player's and the shipped playfields.
#include "editor/level_exchange.h"

#include "core/content_names.h"
#include "core/curve_file.h"
#include "core/curve_shape.h"
#include "core/paths.h"
#include "editor/share_code.h"
#include "game/custom_levels.h"
#include "play/direct_start.h"

namespace nacre {

namespace {

// The modes whose levels' numbers the editor tries a playfield with.
bool editorMode(int mode) { return mode == kModeAdventure || mode == kModePuzzle || mode == kModeEndless; }

// The overload with an error code does not throw; a path that cannot be examined counts as absent.
bool isThere(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool shippedPlayfield(const std::string& name) { return isThere(dataDir() / "curves" / (name + ".curve")); }
bool playersPlayfield(const std::string& name) { return isThere(userDir() / "curves" / (name + ".curve")); }
// A track file of the player's that the code's track would write over.
bool playersTrack(const std::string& name) { return isThere(userDir() / "tracks" / (name + ".trk")); }

}  // namespace

// Either code or error is set, never both. The text is written anew from the loaded playfield, not
// copied from its file.
bool exportPlayfield(const std::string& name, int mode, int levelIndex, std::string& code, std::string& error) {
    Playfield field;
    // The name is checked first, so an invalid one never gets as far as the loader.
    if (!curveNameValid(name) || !loadPlayfield(name, field)) {
        error = "there is no playfield named " + name;
        return false;
    }
    if (!editorMode(mode) || !levelExists(mode, levelIndex)) {
        error = "there is no such level to try the playfield with";
        return false;
    }
    code = encodeShareCode({writeCurveFile(field), mode, levelIndex});
    return true;
}

// Saving comes last, after every check, and name is set only once it has succeeded.
bool importPlayfield(std::string_view code, std::string& name, std::string& error) {
    SharedLevel level;
    if (!decodeShareCode(code, level, error)) return false;
    if (!editorMode(level.mode) || !levelExists(level.mode, level.levelIndex)) {
        error = "the code names a level the game does not have";
        return false;
    }
    const CurveLoad load = loadCurves(level.curveText, "share code");
    // A single warning is enough to refuse the code, though the player is shown only the first.
    if (!load.warnings.empty()) {
        error = "the code's playfield does not pass the checks: " + load.warnings.front();
        return false;
    }
    if (load.field.tracks.empty() || load.field.theme.empty()) {
        error = "the code holds no playfield";
        return false;
    }
    const std::string& field = load.field.name;
    // The name comes out of the code and becomes part of file paths below, so it has to pass
    // before the lookups.
    if (!curveNameValid(field)) {
        error = "the code's playfield has no usable name";
        return false;
    }
    if (shippedPlayfield(field)) {
        error = field + " is a playfield of the game; only playfields made in the editor can be imported";
        return false;
    }
    // An existing playfield is never overwritten, even by a code with the same contents.
    if (playersPlayfield(field)) {
        error = "you already have a playfield named " + field;
        return false;
    }
    // Track files go by the track's own name, so a playfield with a new name can still collide
    // with one.
    for (const CurveTrack& t : load.field.tracks)
        if (playersTrack(t.name)) {
            error = "the code's track " + t.name + " would replace a track of one of your playfields";
            return false;
        }
    if (!saveCustomLevel(load.field, load.tracks, level.mode, level.levelIndex, error)) return false;
    name = field;
    return true;
}

}  // namespace nacre
