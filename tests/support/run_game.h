// Runs the real game binary headless and reports its exit code and standard error.
#pragma once

#include <string>
#include <vector>

namespace nacre::test {

struct GameRun {
    int exitCode = -1;
    std::string errors;  // what the game wrote to standard error
};

class TempDir;

// Runs the game with the build's data directory unless args name another, and the args;
// environment ("NAME=value ...") is set over the headless defaults.
GameRun runGame(const std::vector<std::string>& args, const std::string& environment = "");

// Runs the game fast on the script text, with user as the user directory, and the args.
GameRun runScript(const TempDir& user, const std::string& script, const std::vector<std::string>& args = {},
                  const std::string& environment = "");

}  // namespace nacre::test
