// The names of the keys as scripts, recordings and the controls file write them: lbutton,
// enter, pause, a..z, 0..9, joy1, ... or the virtual-key number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nacre {

// The virtual-key code of a key name or number; nothing for an unknown name.
std::optional<int> scriptKeyCode(std::string_view name);
// The name the recorder writes for a key code (a name where one exists, else the number).
std::string scriptKeyName(int key);
// The name a player reads: the script's, its first letter a capital ("Enter", "A", "Left").
std::string keyShownName(int key);

}  // namespace nacre
