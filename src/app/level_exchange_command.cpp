/*
 * Carries out the export request and then the import request, so an export that fails ends the
 * program before the import is tried. Results go to standard output and failures to standard
 * error, which keeps a printed share code free of messages.
 */
#include "app/level_exchange_command.h"

#include <cstdio>
#include <string>

#include "core/content_names.h"
#include "editor/level_exchange.h"

namespace nacre {

bool runLevelExchange(const Options& options, int& exitCode) {
    // exitCode is left untouched here, since the caller goes on to start the game.
    if (options.exportField.empty() && options.importCode.empty()) return false;
    std::string error;
    if (!options.exportField.empty()) {
        // The editor tries a playfield with endless level 1 unless told otherwise.
        const int mode = options.playMode >= 0 ? options.playMode : kModeEndless;
        // --play counts levels from 1 and the export from 0: --play puzzle 3 gives mode 1 and
        // level 2.
        const int level = options.playMode >= 0 ? options.playLevel - 1 : 0;
        std::string code;
        if (!exportPlayfield(options.exportField, mode, level, code, error)) {
            std::fprintf(stderr, "nacre: --export: %s\n", error.c_str());
            exitCode = 2;
            return true;
        }
        std::printf("%s\n", code.c_str());
    }
    if (!options.importCode.empty()) {
        std::string name;
        if (!importPlayfield(options.importCode, name, error)) {
            std::fprintf(stderr, "nacre: --import: %s; nothing was saved\n", error.c_str());
            exitCode = 2;
            return true;
        }
        std::printf("imported %s: play it from the endless selection (My level) or open it with --edit %s\n",
                    name.c_str(), name.c_str());
    }
    exitCode = 0;
    return true;
}

}  // namespace nacre
