/*
 * Turns the argument list into an Options value in one pass from left to right, stopping at the
 * first argument it cannot use. Options with one value share a small lambda that moves the loop
 * index past the value, and --play has its own parser for its two values. When an option is
 * repeated, the later value replaces the earlier one. Only the form of the arguments is judged
 * here; whether folders, levels and playfields exist is checked later by the caller.
 */
#include "app/options.h"

#include <cstdlib>

#include "app/renderer_choice.h"
#include "core/content_names.h"

namespace nacre {

namespace {

// "adventure, puzzle, strategy or endless".
std::string modeChoices() {
    std::string out;
    // The separator goes before each name: nothing before the first, " or " before the last, and a
    // comma before those between. With four modes the separators are "", ", ", ", " and " or ".
    for (int m = 0; m < kModeCount; ++m)
        out += (m == 0 ? "" : m + 1 < kModeCount ? ", " : " or ") + std::string(kModeNames[m]);
    return out;
}

// --play MODE LEVEL, with i on "--play"; moves i past the two values.
bool parsePlay(const std::vector<std::string>& args, size_t& i, Options& options, std::string& error) {
    // Both i + 1 and i + 2 must be valid indexes. With i at 0, three arguments are enough and two
    // are refused.
    if (i + 2 >= args.size()) {
        error = "option --play needs a mode and a level";
        return false;
    }
    const std::string& mode = args[i + 1];
    const std::string& level = args[i + 2];
    // Cleared first, so that a second --play with an unknown mode is refused and does not keep the
    // mode of the first.
    options.playMode = -1;
    for (int m = 0; m < kModeCount; ++m)
        if (mode == kModeNames[m]) options.playMode = m;
    if (options.playMode < 0) {
        error = "--play: unknown mode '" + mode + "' (" + modeChoices() + ")";
        return false;
    }
    char* end = nullptr;
    const long n = std::strtol(level.c_str(), &end, 10);
    // The end pointer must have reached the closing zero, so "12x" is refused. A number too large
    // for a long comes back from strtol as the largest or smallest long and fails the range test.
    // The limit of 1000 is only a bound on the form; requestProblem finds out whether the mode has
    // that level.
    if (level.empty() || *end != 0 || n < 1 || n > 1000) {
        error = "--play: the level must be a number from 1 to 1000, not '" + level + "'";
        return false;
    }
    options.playLevel = int(n);
    // Leaves i on the level; the increment of the caller's loop then moves to the next option.
    i += 2;
    return true;
}

}  // namespace

// The mode is used as an index without a check, so callers test for -1 (no --play) first.
const char* playModeName(int mode) { return kModeNames[mode]; }

const char* usageText() {
    return "usage: nacre [options]\n"
           "  --data DIR      read the game's data from DIR\n"
           "  --user DIR      keep settings, profiles and scores in DIR\n"
           "  --script FILE   feed input events from FILE, by update step\n"
           "  --record FILE   write this session's input to FILE in the script format\n"
           "  --fast          run on a virtual clock, as fast as the machine allows\n"
           "  --fps           show the frame rate\n"
           "  --lang CODE     show the texts in that language (de German, en English); without it\n"
           "                  the environment's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
           "  --autoplay      the bot plays the level; at its end one report line goes to standard\n"
           "                  output and the game ends\n"
           "  --play MODE LEVEL  open that level at once (MODE adventure, puzzle, strategy or endless;\n"
           "                  LEVEL from 1); the player's saved progress in that mode stays as it is\n"
           "  --edit FIELD    open the level editor on a playfield (field1 ... or one of yours; new:\n"
           "                  a new one); --play then names the level it is tried with, and with\n"
           "                  --autoplay the bot test-plays it\n"
           "  --export FIELD  print the share code of a playfield (shipped or yours), tried with\n"
           "                  endless level 1 or the level --play names\n"
           "  --import CODE   save the playfield of a share code as one of yours\n"
           "  --renderer NAME draw with OpenGL (gl), on the processor without OpenGL (software),\n"
           "                  or with what suits the machine (auto, the default; it asks again)\n"
           "  -h, --help      show this text\n"
           "  --version       show the version\n";
}

// NACRE_VERSION has to be a string literal, since it is joined with its neighbours at compile
// time.
const char* versionText() { return "nacre " NACRE_VERSION "\n"; }

// A help or version option only sets its flag and the pass goes on, so a later unknown option
// still makes the whole command line fail.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current one as the value, whatever it looks like. An empty
        // value is refused because an empty string in Options means that the option was not given.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            // arg was bound to the option's name before this increment, so it goes on naming the
            // option and not the value.
            into = args[++i];
            return true;
        };
        if (arg == "--data") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--user") {
            if (!value(options.userDir)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(options.scriptFile)) return std::nullopt;
        } else if (arg == "--record") {
            if (!value(options.recordFile)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(options.language)) return std::nullopt;
        } else if (arg == "--play") {
            if (!parsePlay(args, i, options, error)) return std::nullopt;
        } else if (arg == "--edit") {
            if (!value(options.editField)) return std::nullopt;
        } else if (arg == "--export") {
            if (!value(options.exportField)) return std::nullopt;
        } else if (arg == "--import") {
            if (!value(options.importCode)) return std::nullopt;
        } else if (arg == "--renderer") {
            std::string name;
            if (!value(name)) return std::nullopt;
            // An explicit "auto" is stored as a value and so differs from no option at all, which
            // leaves the choice to game.ini.
            options.renderer = rendererNamed(name);
            if (!options.renderer) {
                error = "unknown renderer '" + name + "' (gl, software or auto)";
                return std::nullopt;
            }
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--fps") {
            options.showFrameRate = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace nacre
