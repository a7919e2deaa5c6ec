// The requests of the command line that cannot be met, found before the window opens: a
// data folder that is not there, a user folder that is a file or cannot be made or written, a
// script that is a folder, a level the mode lacks or cannot play, a screenshot into a folder
// that does not exist, a screenshot or probe outside the user folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"

namespace nacre {

// Checks what needs no data first; empty when everything can be done, else the one line to
// print. Run before the data and user folders are set (the level check reads the data).
std::string commandLineProblem(const Options& options);

// With the data and user folders set: the user folder (made here when it is not there yet),
// the --play level and the script's outputs.
std::string requestProblem(const Options& options, const std::vector<ScriptEvent>& script);

}  // namespace nacre
