/*
 * Reads the window's name, place, size and mode from the game's ini file, replacing unusable
 * values, and writes all but the name back.
 */
#include "app/window_settings.h"

#include "core/ini.h"
#include "core/log.h"

namespace nacre {

namespace {
constexpr const char* kSection = "main";

// The title shows the name; control bytes from a damaged file have no place in it.
std::string printableName(const char* raw) {
    std::string name;
    for (const char* p = raw; *p; ++p) {
        if (static_cast<unsigned char>(*p) >= 32 && *p != 127) name += *p;
    }
    return name;
}
}  // namespace

// Finds the largest whole multiple of the game's size within nine tenths of the usable area, but
// at least 1. For a 640x480 game on 1920x1080, twice fits (960 against 972) and three times does
// not (1920 against 1728), giving 1280x960.
platform::Size firstWindowSize(platform::Size usable) {
    const platform::Size game = platform::kGameSize;
    int scale = 1;
    while (game.width * (scale + 1) * 10 <= usable.width * 9 && game.height * (scale + 1) * 10 <= usable.height * 9)
        ++scale;
    return {game.width * scale, game.height * scale};
}

int centredCoordinate(int position, int displaySize, int windowSize) {
    // Only the window's top left corner is tested, each axis by itself.
    if (position < 0 || position >= displaySize) return (displaySize - windowSize) / 2;
    return position;
}

WindowSettings readWindowSettings(platform::Size display, platform::Size usable) {
    WindowSettings settings;
    settings.name = printableName(iniGetString(kGameIni, kSection, "name"));
    if (settings.name.empty()) {
        logWarn("%s has no window name; using \"Nacre\"", kGameIni);
        settings.name = "Nacre";
    }
    settings.x = iniGetInt(kGameIni, kSection, "x");
    settings.y = iniGetInt(kGameIni, kSection, "y");
    settings.xs = iniGetInt(kGameIni, kSection, "xs");
    settings.ys = iniGetInt(kGameIni, kSection, "ys");
    // One bad dimension replaces both. This precedes the centring, which needs the final size.
    if (settings.xs <= 0 || settings.ys <= 0 || settings.xs > 16384 || settings.ys > 16384) {
        const platform::Size first = firstWindowSize(usable);
        settings.xs = first.width;
        settings.ys = first.height;
    }
    settings.x = centredCoordinate(settings.x, display.width, settings.xs);
    settings.y = centredCoordinate(settings.y, display.height, settings.ys);
    settings.fullScreen = iniGetInt(kGameIni, kSection, "FullScreen") ? 1 : 0;
    return settings;
}

void writeWindowSettings(const WindowSettings& settings) {
    iniSetInt(kGameIni, kSection, "FullScreen", settings.fullScreen);
    iniSetInt(kGameIni, kSection, "x", settings.x);
    iniSetInt(kGameIni, kSection, "y", settings.y);
    iniSetInt(kGameIni, kSection, "xs", settings.xs);
    iniSetInt(kGameIni, kSection, "ys", settings.ys);
}

}  // namespace nacre
