// The publisher's overrides, kept in the settings store under one key: the display mode and
// the link shown on the main menu.
#pragma once

#include <string>

namespace nacre {

constexpr const char* kPublisherKey = "Software\\Quillmont\\Vostrell";

struct PublisherSettings {
    int fullScreen = -1;   // 0 or 1 forces the display mode; -1: game.ini decides
    std::string linkText;  // only read when "ShowLink" is 1
    std::string linkUrl;

    // The display mode to start in, given the one game.ini asked for.
    int displayMode(int fromGameIni) const { return fullScreen == 0 || fullScreen == 1 ? fullScreen : fromGameIni; }
};

PublisherSettings readPublisherSettings();

}  // namespace nacre
