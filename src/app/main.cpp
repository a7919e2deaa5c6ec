// The game binary: reads the command line, finds its folders, loads a script if asked, and
// hands over to the shell.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "app/directories.h"
#include "app/language.h"
#include "app/level_exchange_command.h"
#include "app/options.h"
#include "app/request_check.h"
#include "app/script.h"
#include "app/shell.h"
#include "core/paths.h"
#include "platform/heap_policy.h"

// The order of the steps matters: the command line is checked first, then the script is parsed,
// then the folders are set, and only then come the checks that read from those folders. A refused
// request ends with code 2.
int main(int argc, char** argv) {
    using namespace nacre;
    platform::useFixedHeapThresholds();
    std::string error;
    const auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nacre: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(versionText(), stdout);
        return 0;
    }

    // This comes before the script is opened, so a folder named as the script is refused here and
    // not read as a file.
    if (const std::string problem = commandLineProblem(*options); !problem.empty()) {
        std::fprintf(stderr, "nacre: %s\n", problem.c_str());
        return 2;
    }

    std::vector<ScriptEvent> script;
    if (!options->scriptFile.empty()) {
        std::ifstream in(options->scriptFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "nacre: cannot read the script %s\n", options->scriptFile.c_str());
            return 2;
        }
        // One byte past the cap tells a script that is too long (or a device that never ends).
        std::string text(kScriptByteLimit + 1, 0);
        in.read(text.data(), std::streamsize(text.size()));
        // A file shorter than the buffer ends the read early, and gcount tells how many bytes
        // arrived. Without the resize the parser would get the zero bytes that fill the rest.
        text.resize(size_t(in.gcount()));
        if (text.size() > kScriptByteLimit) {
            std::fprintf(stderr, "nacre: the script %s is longer than %zu bytes\n", options->scriptFile.c_str(),
                         kScriptByteLimit);
            return 2;
        }
        if (!parseScript(text, script, error)) {
            std::fprintf(stderr, "nacre: %s: %s\n", options->scriptFile.c_str(), error.c_str());
            return 2;
        }
    }

    const std::filesystem::path data =
        options->dataDir.empty() ? defaultDataDir() : std::filesystem::path(options->dataDir);
    std::error_code ec;
    // A folder named with --data was already checked above, so this mostly concerns the default
    // folder. It is only a warning, and the start goes on.
    if (!std::filesystem::is_directory(data, ec)) {
        std::fprintf(stderr, "nacre: the data directory %s cannot be read; the game runs without its content\n",
                     data.c_str());
    }
    setDataDir(data);
    setUserDir(options->userDir.empty() ? defaultUserDir() : std::filesystem::path(options->userDir));
    chooseTextLanguage(options->language, [](const char* name) { return std::getenv(name); });
    // Needs both folders set, because it resolves playfields and output names through them. It
    // also reads the script, which is moved into the shell further down.
    if (const std::string problem = requestProblem(*options, script); !problem.empty()) {
        std::fprintf(stderr, "nacre: %s\n", problem.c_str());
        return 2;
    }
    // By now a level named with --play has passed its check, so an export never sees a level that
    // cannot be played.
    if (int exitCode = 0; runLevelExchange(*options, exitCode)) return exitCode;

    Shell shell(*options, std::move(script));
    return shell.run();
}
