#include "support/run_game.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace nacre::test {

namespace {
std::string quoted(const std::string& arg) {
    std::string out = "'";
    for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
}  // namespace

GameRun runGame(const std::vector<std::string>& args, const std::string& environment) {
    TempDir scratch;
    const auto errors = scratch / "stderr.txt";
    // Leaks are checked inside the test programs; in the game binary the leak checker would
    // only see what the unloaded GL driver kept, under no name it could be told to skip.
    // Mesa's software rasteriser would start a thread per processor in every game the suite
    // runs side by side; one is enough for a 640x480 frame.
    std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
        "LP_NUM_THREADS=${LP_NUM_THREADS:-1} " + environment + " " +
        quoted(NACRE_GAME_BINARY);
    bool dataGiven = false;
    for (const auto& arg : args) dataGiven = dataGiven || arg == "--data";
    if (!dataGiven) command += " --data " + quoted(NACRE_BUILD_DATA_DIR);
    for (const auto& arg : args) command += " " + quoted(arg);
    command += " </dev/null >/dev/null 2>" + quoted(errors.string());

    GameRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::ostringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

GameRun runScript(const TempDir& user, const std::string& script, const std::vector<std::string>& args,
                  const std::string& environment) {
    user.write("script.txt", script);
    std::vector<std::string> all = {"--user", user.path().string(), "--fast", "--script", (user / "script.txt").string()};
    all.insert(all.end(), args.begin(), args.end());
    return runGame(all, environment);
}

}  // namespace nacre::test
