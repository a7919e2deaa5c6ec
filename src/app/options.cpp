#include "app/options.h"

namespace nacre {

const char* usageText() {
    return "usage: nacre [options]\n"
           "  --data DIR      read the game's data from DIR\n"
           "  --user DIR      keep settings, profiles and scores in DIR\n"
           "  --script FILE   feed input events from FILE, by update step\n"
           "  --record FILE   write this session's input to FILE in the script format\n"
           "  --fast          run on a virtual clock, as fast as the machine allows\n"
           "  --fps           show the frame rate\n"
           "  --help          show this text\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "option " + arg + " needs a value";
                return false;
            }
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
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--fps") {
            options.showFrameRate = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace nacre
