// The names that tie the content to the code: the pearl colours, the pearl kinds, the game
// modes. The game builds its sprite and file names from them, the asset generator writes its
// pictures under them and the tests check both against the sprite libraries, so a rename here
// reaches every side at once. Header only: the asset generator uses it without the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace nacre {

enum PearlColour : uint8_t {
    kRedPearl = 0,
    kBluePearl = 1,
    kGreenPearl = 2,
    kYellowPearl = 3,
    kPinkPearl = 4,
    kPurplePearl = 5,
    kWhitePearl = 6,
    kBlackPearl = 7,
};
inline constexpr int kColourCount = 8;
inline constexpr const char* kColourNames[kColourCount] = {"red",  "blue", "green", "yellow",
                                                           "pink", "purp", "white", "black"};

enum PearlKind : uint8_t {
    kKindPlain = 0,
    kKindX2 = 1,
    kKindX3 = 2,
    kKindHelp = 3,
    kKindPause = 4,
    kKindColour = 5,
    kKindBack = 6,
    kKindBomb = 7,
    kKindRocket = 8,
    kKindColourBomb = 9,
    kKindQuake = 10,
    kKindStar = 11,
    kKindAquabomb = 12,
    kKindStone = 14,
    kKindMulticolour = 15,
};

inline constexpr int kImageKinds = 13;  // kinds with their own pearl image: 0 to 12
inline constexpr const char* kKindNames[kImageKinds] = {"pearl",      "x2",   "x3",      "help",   "pause",
                                                        "color",      "back", "bomb",    "rocket", "colorbomb",
                                                        "earthquake", "star", "aquabomb"};
inline constexpr int kPearlStyles = 3;                 // the plain pearl's looks: glossy, nacre, with a symbol
inline constexpr int kStarFrames = 17;                 // the star pearl is animated
inline constexpr const char* kPearlBackName = "bfon";  // the halo behind a bonus pearl

// The kinds drawn alike for every colour.
constexpr bool isSharedKind(int kind) { return kind == kKindColour || kind == kKindAquabomb; }

enum GameMode : int32_t { kModeAdventure = 0, kModePuzzle = 1, kModeStrategy = 2, kModeEndless = 3 };
inline constexpr int kModeCount = 4;
inline constexpr const char* kModeNames[kModeCount] = {"adventure", "puzzle", "strategy", "endless"};
inline constexpr const char* kModeFiles[kModeCount] = {"data/adventure.ini", "data/puzzle.ini", "data/strategy.ini",
                                                       "data/endless.ini"};

// Each mode's file is named after the mode: "data/<name>.ini".
constexpr bool modeFilesFollowModeNames() {
    for (int m = 0; m < kModeCount; ++m) {
        std::string_view file = kModeFiles[m];
        const std::string_view name = kModeNames[m];
        if (!file.starts_with("data/")) return false;
        file.remove_prefix(5);
        if (!file.starts_with(name) || file.substr(name.size()) != ".ini") return false;
    }
    return true;
}
static_assert(modeFilesFollowModeNames());

// The sprite library name of the image of a colour and kind (0 to 12) in a pearl style:
// "red_pearl0", "blue_bomb", or the shared "color"; empty for a kind without an image.
inline void pearlImageName(int colour, int kind, int style, char* out, size_t capacity) {
    const char* c = kColourNames[colour & 7];
    if (kind == kKindPlain) {
        std::snprintf(out, capacity, "%s_%s%d", c, kKindNames[kKindPlain], style);
    } else if (isSharedKind(kind)) {
        std::snprintf(out, capacity, "%s", kKindNames[kind]);
    } else if (kind > 0 && kind < kImageKinds) {
        std::snprintf(out, capacity, "%s_%s", c, kKindNames[kind]);
    } else if (capacity > 0) {
        out[0] = 0;
    }
}

// The sprite library name of a colour's bonus halo: "red_bfon".
inline void pearlBackName(int colour, char* out, size_t capacity) {
    std::snprintf(out, capacity, "%s_%s", kColourNames[colour & 7], kPearlBackName);
}

// The browser's compact content (assetgen phone) keeps a large picture as JPEG and a sound as
// Ogg Vorbis, under the name the game asks for with that extension instead: "gun/stop.jpg"
// for "gun/stop.tga", "snd/shot.ogg" for "snd/shot.wav". Empty for a name without one.
inline std::string compactContentName(std::string_view name) {
    if (name.size() < 4) return {};
    std::string ending(name.substr(name.size() - 4));
    for (char& c : ending) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const char* other = ending == ".tga" ? ".jpg" : ending == ".wav" ? ".ogg" : nullptr;
    if (!other) return {};
    return std::string(name.substr(0, name.size() - 4)) + other;
}

}  // namespace nacre
