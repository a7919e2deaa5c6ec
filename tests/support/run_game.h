// Runs the real game binary headless and reports its exit code, standard error and output.
#pragma once

#include <string>
#include <vector>

namespace nacre::test {

struct GameRun {
    int exitCode = -1;
    std::string errors;  // what the game wrote to standard error
    std::string output;  // what it wrote to standard output
};

class TempDir;

// Runs the game with the build's data directory unless args name another, and the args;
// environment ("NAME=value ...") is set over the headless defaults.
GameRun runGame(const std::vector<std::string>& args, const std::string& environment = "");

// Another copy of the game (an installed one): no --data added, started in directory with
// the environment assignments given ("HOME=/x XDG_DATA_HOME=/y") on top of the headless drivers.
struct ProgramSetup {
    std::string binary;
    std::string directory;
    std::string environment;
};
GameRun runProgram(const ProgramSetup& setup, const std::vector<std::string>& args);

// Single-quotes an argument for the shell.
std::string shellQuoted(const std::string& arg);

// Runs the game fast on the script text, with user as the user directory, and the args.
GameRun runScript(const TempDir& user, const std::string& script, const std::vector<std::string>& args = {},
                  const std::string& environment = "");

}  // namespace nacre::test
