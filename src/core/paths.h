// Where the game's file names go on disk. Names are the game's own ("data/x.ini",
// "data\\snd\\y.wav", "game.ini"): a backslash is a separator and a leading "data/" is
// dropped, so the data directory and the user directory both mirror the game's data folder.
// Reads look in the user directory first, then in the data directory, and when neither holds
// the exact name, for a name that differs only in letter case. Writes go to the user
// directory only. An absolute name is used as it stands.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nacre {

void setDataDir(const std::filesystem::path& dir);
void setUserDir(const std::filesystem::path& dir);
const std::filesystem::path& dataDir();
const std::filesystem::path& userDir();

// The name relative to either root: separators made '/', a leading "data/" and "./" dropped.
std::string relativeGameName(std::string_view name);

// Where a read of the name finds its file (user directory, then data directory, exact names
// before names differing in case); empty when neither holds it.
std::filesystem::path resolveForRead(std::string_view name);

// The data directory's copy of the name alone (as resolveForRead finds it there); empty when
// it has none.
std::filesystem::path resolveShipped(std::string_view name);

// Whatever the user directory holds at exactly the name, a file or not (a folder in a file's
// place); empty when nothing is there.
std::filesystem::path existingInUserDir(std::string_view name);

// Where a write of the name goes; creates the folders on the way.
std::filesystem::path resolveForWrite(std::string_view name);

}  // namespace nacre
