#include "support/run_game.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace nacre::test {

namespace {
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

std::string shellQuoted(const std::string& arg) {
    std::string out = "'";
    for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

GameRun runProgram(const ProgramSetup& setup, const std::vector<std::string>& args) {
    TempDir scratch;
    const auto errors = scratch / "stderr.txt";
    const auto output = scratch / "stdout.txt";
    std::string command;
    if (!setup.directory.empty()) command += "cd " + shellQuoted(setup.directory) + " && ";
    // Leaks are checked inside the test programs; in the game binary the leak checker would
    // only see what the unloaded GL driver kept, under no name it could be told to skip.
    // Mesa's software rasteriser draws on the game's own thread. Its worker threads (22.x) can
    // still be unlocking a fence that the main thread has already seen signalled and freed: the
    // heap is then corrupted, about once in a few hundred games on a loaded machine. A 640x480
    // frame needs no second core anyway.
    command +=
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
        "LP_NUM_THREADS=${LP_NUM_THREADS:-0} " +
        setup.environment + " " + shellQuoted(setup.binary);
    for (const auto& arg : args) command += " " + shellQuoted(arg);
    command += " </dev/null >" + shellQuoted(output.string()) + " 2>" + shellQuoted(errors.string());

    GameRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readText(errors);
    run.output = readText(output);
    return run;
}

GameRun runGame(const std::vector<std::string>& args, const std::string& environment) {
    bool dataGiven = false;
    for (const auto& arg : args) dataGiven = dataGiven || arg == "--data";
    std::vector<std::string> all;
    if (!dataGiven) all = {"--data", NACRE_BUILD_DATA_DIR};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram({NACRE_GAME_BINARY, "", environment}, all);
}

GameRun runScript(const TempDir& user, const std::string& script, const std::vector<std::string>& args,
                  const std::string& environment) {
    user.write("script.txt", script);
    std::vector<std::string> all = {"--user", user.path().string(), "--fast", "--script",
                                    (user / "script.txt").string()};
    all.insert(all.end(), args.begin(), args.end());
    return runGame(all, environment);
}

}  // namespace nacre::test
