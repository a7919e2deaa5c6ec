// Playfields passed between players as share codes. Export reads a playfield as the editor
// opens it (the player's copy first, then the shipped one). Import takes a code as outside
// input: it is saved as the editor's "W" saves, under its own name, only when it decodes whole,
// names a level the editor can try it with, and its playfield passes the editor's checks
// without a warning; otherwise nothing is written.
#pragma once

#include <string>
#include <string_view>

namespace nacre {

// The code of the playfield, tried with the mode's level (from 0); false with the reason.
bool exportPlayfield(const std::string& name, int mode, int levelIndex, std::string& code, std::string& error);
// Saves the code's playfield as a level of the player's; its name on success, else the reason.
bool importPlayfield(std::string_view code, std::string& name, std::string& error);

}  // namespace nacre
