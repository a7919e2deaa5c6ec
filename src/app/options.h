// The command line of the game binary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gfx/device.h"

namespace nacre {

struct Options {
    std::string dataDir;         // --data DIR; empty: next to the binary, or the installed share folder
    std::string userDir;         // --user DIR; empty: $XDG_DATA_HOME/nacre
    std::string scriptFile;      // --script FILE: input events by update step
    std::string recordFile;      // --record FILE: writes this session's input in the script format
    bool fast = false;           // --fast: virtual clock, each tick advances exactly one step
    bool showFrameRate = false;  // --fps: the frame-rate overlay
    bool autoplay = false;       // --autoplay: the bot plays the level and the game ends after it
    int playMode = -1;           // --play MODE LEVEL: 0 adventure, 1 puzzle, 2 strategy, 3 endless; -1: none
    int playLevel = 0;           // its level, from 1
    std::string editField;       // --edit FIELD: the level editor on that playfield ("new": a new one)
    std::string exportField;     // --export FIELD: prints the playfield's share code, exit 0
    std::string importCode;      // --import CODE: saves the code's playfield as one of the player's, exit 0
    std::string language;        // --lang CODE: the language of the texts ("de", "en"); empty: the environment's
    std::optional<GrRenderer> renderer;  // --renderer gl|software|auto; nothing: game.ini's choice
    bool help = false;                   // --help, -h: the usage text, exit 0
    bool version = false;                // --version: the version, exit 0
};

// The options, or nothing with a message in error (the caller exits with code 2).
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();
// The --play name of a mode 0 to 3.
const char* playModeName(int mode);
// "nacre VERSION", one line.
const char* versionText();

}  // namespace nacre
