// Finds the data directory and the user directory when the command line names none, and
// the folder the player's screenshots go to.
#pragma once

#include <filesystem>

namespace nacre {

// The build's data/ next to the binary, else the installed share/nacre, else ./data.
std::filesystem::path defaultDataDir();
// $XDG_DATA_HOME/nacre, else ~/.local/share/nacre.
std::filesystem::path defaultUserDir();
// The player's pictures folder: XDG_PICTURES_DIR of the environment, else of
// $XDG_CONFIG_HOME/user-dirs.dirs (a "$HOME/..." or absolute value), else ~/Pictures.
std::filesystem::path picturesDir();

}  // namespace nacre
