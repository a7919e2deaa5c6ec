// Writing the editor's playfields for the game and reading them back.
#include "game/custom_levels.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/content_names.h"
#include "core/file.h"
#include "core/ini.h"
#include "core/ini_scan.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/seabed_paint.h"

namespace nacre {
namespace {

constexpr const char* kTestPlayName = "testplay";
constexpr const char* kDailyName = "daily";

// The level numbers a custom level takes from the mode's level it was made with.
constexpr const char* kNumberKeys[] = {
    "TimeGamePlay", "nElem",       "nShot",        "nStar",      "VelocityStartMin", "VelocityStartMax",
    "vMinStart",    "vMaxStart",   "vMinFinish",   "vMaxFinish", "BonusStart",       "BonusFinish",
    "BonusTrack",   "BubbleStart", "BubbleFinish", "fgun"};

// A track or curve of the user's that is there but cannot be read whole is not replaced.
bool writeWhole(const std::string& name, const std::string& text) {
    std::vector<uint8_t> old;
    const auto own = existingInUserDir(name);
    if (!own.empty() && fileReadWhole(own.c_str(), old, kTrackReadLimit) == WholeRead::Unreadable) return false;
    return fileWriteAll(name.c_str(), text.data(), int(text.size())) == int(text.size());
}

std::string num(double v) { return std::to_string(int(std::lround(v))); }

// The seabed of a playfield as drawn (mirror 0) or of a mirrored use ('x' left to right, 'y'
// upside down): its theme's floor and props with the tracks carved in, as the shipped
// playfields have it.
bool writeSeabed(const std::string& file, const Playfield& f, const std::vector<CurvePolyline>& tracks, char mirror) {
    const auto placed = [mirror](CurvePoint p) {
        return CurvePoint{mirror == 'x' ? kSeabedWidth - p.x : p.x, mirror == 'y' ? kSeabedHeight - p.y : p.y};
    };
    SeabedDesign design;
    if (!seabedThemeNamed(f.theme, design.theme)) design.theme = SeabedTheme::Reef;
    design.seed = uint32_t(f.seabed) + (mirror ? 1u : 0u);
    design.gun = placed(f.gun);
    for (size_t k = 0; k < f.tracks.size() && k < tracks.size(); ++k) {
        SeabedTrack& t = design.tracks.emplace_back();
        for (CurvePoint p : tracks[k]) t.points.push_back(placed(p));
        t.tunnels = f.tracks[k].tunnels;
    }
    const std::vector<uint8_t> tga = seabedTga(paintSeabed(design));
    return fileWriteAll(file.c_str(), tga.data(), int(tga.size())) == int(tga.size());
}

// The playfield's sections, edited into the image of a levels file: track files and track
// sections get the names the caller gives.
void editPlayfield(IniImage& image, const std::string& section, const Playfield& f, const std::string& seabed,
                   const std::vector<std::string>& trackSections, const std::vector<std::string>& trackFiles) {
    iniEditImage(image, section, "back", seabed);
    iniEditImage(image, section, "xgun", num(f.gun.x));
    iniEditImage(image, section, "ygun", num(f.gun.y));
    for (size_t k = 0; k < 3; ++k)
        iniEditImage(image, section, "track" + std::to_string(k), k < trackSections.size() ? trackSections[k] : "");
    for (size_t k = 0; k < trackSections.size(); ++k) {
        const CurveTrack& t = f.tracks[k];
        const std::string& s = trackSections[k];
        iniEditImage(image, s, "track", trackFiles[k]);
        iniEditImage(image, s, "xFinish", num(t.finish.x));
        iniEditImage(image, s, "yFinish", num(t.finish.y));
        iniEditImage(image, s, "xsFinish", "1");
        iniEditImage(image, s, "ysFinish", "1");
        for (size_t i = 0; i < size_t(kCurveMaxTunnels); ++i) {
            const bool used = i < t.tunnels.size();
            iniEditImage(image, s, "LayerStart" + std::to_string(i), std::to_string(used ? t.tunnels[i].from : 0));
            iniEditImage(image, s, "LayerFinish" + std::to_string(i), std::to_string(used ? t.tunnels[i].to : 0));
        }
    }
}

void editNumbers(IniImage& image, const std::string& section, int mode, int levelIndex) {
    const char* modeFile = kModeFiles[mode >= 0 && mode < kModeCount ? mode : kModeEndless];
    const std::string from = std::to_string(levelIndex);
    for (const char* key : kNumberKeys) iniEditImage(image, section, key, iniGetString(modeFile, from.c_str(), key));
    iniEditImage(image, "multicolors", "nShotsElem", iniGetString(modeFile, "multicolors", "nShotsElem"));
}

// Writes the files of one playfield under the given names (its seabeds are seabedBase + ".tga",
// + "x.tga" and + "y.tga" for the mirrored uses); the levels file last, so a level never names
// a track or a seabed that is not there yet.
bool writePlayfield(const char* levelsFile, const std::string& section, const std::string& numbersSection,
                    const Playfield& f, const std::vector<CurvePolyline>& tracks, const std::string& trackPrefix,
                    const std::string& trackFolder, const std::string& seabedBase, int mode, int levelIndex,
                    std::string& error) {
    std::vector<std::string> sections, files;
    for (size_t k = 0; k < f.tracks.size() && k < tracks.size(); ++k) {
        const std::string name = trackPrefix.empty() ? f.tracks[k].name : trackPrefix + std::to_string(k);
        const std::string file = std::string(trackFolder).append("/").append(name).append(".trk");
        if (!writeWhole(file, trackFileText(tracks[k]))) {
            error = "cannot write " + file;
            return false;
        }
        sections.push_back("trk_" + name);
        files.push_back(file);
    }
    // The mirrored uses of a shipped playfield (its "x" and "y" sections) play the new tracks
    // too, each on its mirrored seabed.
    std::vector<char> uses{0};
    uses.insert(uses.end(), f.mirrors.begin(), f.mirrors.end());
    std::vector<std::string> seabeds;
    for (char mirror : uses) {
        seabeds.push_back(seabedBase + (mirror ? std::string(1, mirror) : "") + ".tga");
        if (!writeSeabed(seabeds.back(), f, tracks, mirror)) {
            error = "cannot write " + seabeds.back();
            return false;
        }
    }
    // The mode file's numbers are read before the store holds the levels file's image.
    IniImage numbers;
    editNumbers(numbers, numbersSection, mode, levelIndex);
    const bool written = iniEditFile(levelsFile, [&](IniImage& image) {
        for (size_t u = 0; u < uses.size(); ++u)
            editPlayfield(image, uses[u] ? section + uses[u] : section, f, seabeds[u], sections, files);
        for (const char* key : kNumberKeys)
            iniEditImage(image, numbersSection, key, iniFindValue(numbers, numbersSection, key));
        iniEditImage(image, "multicolors", "nShotsElem", iniFindValue(numbers, "multicolors", "nShotsElem"));
        iniEditImage(image, numbersSection, "level", section);
    });
    if (!written) {
        error = std::string("cannot write ") + levelsFile;
        return false;
    }
    // The store caches what it read: the new text must be what the next level reads.
    iniFreeCache();
    return true;
}

// The shipped playfield that has a track of that name, other than the one being saved: its
// track file and section would be overwritten for every level that plays it.
std::string shippedOwner(const std::string& track, const std::string& field) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir() / "curves", ec)) {
        if (entry.path().extension() != ".curve" || entry.path().stem() == field) continue;
        std::vector<uint8_t> bytes;
        if (fileReadAll(entry.path().c_str(), bytes, kTrackReadLimit) == 0) continue;
        const CurveParse p =
            parseCurveFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "");
        for (const CurveTrack& t : p.field.tracks)
            if (t.name == track) return entry.path().stem().string();
    }
    return {};
}

}  // namespace

bool saveCustomLevel(const Playfield& f, const std::vector<CurvePolyline>& tracks, int mode, int levelIndex,
                     std::string& error) {
    if (!curveNameValid(f.name)) {
        error = "the playfield's name must be letters, digits and _";
        return false;
    }
    for (const CurveTrack& t : f.tracks)
        if (const std::string owner = shippedOwner(t.name, f.name); !owner.empty()) {
            error = "the track name " + t.name + " belongs to " + owner + "; rename it in the curve file";
            return false;
        }
    const std::string curve = "data/curves/" + f.name + ".curve";
    if (!writeWhole(curve, writeCurveFile(f))) {
        error = "cannot write " + curve;
        return false;
    }
    return writePlayfield(kCustomLevelsFile, f.name, "level_" + f.name, f, tracks, "", "data/tracks",
                          "data/levels/custom_" + f.name, mode, levelIndex, error);
}

namespace {

// A playfield played as drawn from a levels file of its own in the folder, its files named
// after it: the test-play's and today's level.
bool writeOwnPlayfield(const char* what, const std::string& name, const std::string& folder, const Playfield& f,
                       const std::vector<CurvePolyline>& tracks, int mode, int levelIndex, LevelSource& source) {
    std::string error;
    Playfield played = f;
    played.mirrors.clear();
    const std::string file = folder + "/" + name + ".ini";
    if (!writePlayfield(file.c_str(), name, "level", played, tracks, name + "_", folder, folder + "/" + name, mode,
                        levelIndex, error)) {
        logWarn("%s: %s", what, error.c_str());
        return false;
    }
    source = {file, "level", file, name};
    return true;
}

}  // namespace

bool writeTestPlayfield(const Playfield& f, const std::vector<CurvePolyline>& tracks, int mode, int levelIndex,
                        LevelSource& source) {
    return writeOwnPlayfield("test-play", kTestPlayName, "data/editor", f, tracks, mode, levelIndex, source);
}

bool writeDailyPlayfield(const Playfield& f, const std::vector<CurvePolyline>& tracks, int levelIndex,
                         LevelSource& source) {
    return writeOwnPlayfield("today's level", kDailyName, "data/daily", f, tracks, kModeEndless, levelIndex, source);
}

LevelSource dailyLevelSource() {
    const std::string file = std::string("data/daily/") + kDailyName + ".ini";
    return {file, "level", file, kDailyName};
}

std::vector<std::string> customLevels() {
    static char names[65536];
    iniListSections(kCustomLevelsFile, names, sizeof names);
    std::vector<std::string> out;
    for (const char* n = names; *n; n += std::char_traits<char>::length(n) + 1)
        if (std::string_view(n).starts_with("level_") && curveNameValid(n + 6)) out.emplace_back(n + 6);
    return out;
}

LevelSource customLevelSource(const std::string& name) { return {kCustomLevelsFile, "level_" + name, "", name}; }

bool loadPlayfield(const std::string& name, Playfield& field) {
    if (!curveNameValid(name)) return false;
    const std::string file = "data/curves/" + name + ".curve";
    std::vector<uint8_t> bytes;
    if (fileReadAll(file.c_str(), bytes, kTrackReadLimit) == 0) return false;
    const CurveLoad load =
        loadCurves(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name + ".curve");
    for (const std::string& w : load.warnings) logWarn("%s", w.c_str());
    field = load.field;
    if (field.name.empty()) field.name = name;
    return !field.tracks.empty();
}

}  // namespace nacre
