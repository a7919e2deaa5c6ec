// Finds the data directory and the user directory when the command line names none.
#pragma once

#include <filesystem>

namespace nacre {

// The build's data/ next to the binary, else the installed share/nacre, else ./data.
std::filesystem::path defaultDataDir();
// $XDG_DATA_HOME/nacre, else ~/.local/share/nacre.
std::filesystem::path defaultUserDir();

}  // namespace nacre
