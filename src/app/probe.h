// The script's probe: what a scripted run can ask the game about itself, written to a file of
// the user directory for the tests and tools that drive the binary.
#pragma once

namespace nacre {

// Four lines: "screen LAYOUT" (the top screen's layout file, "none" without one), "digest HEX"
// (the live game's state digest, "none" without a game), "hero EVENT" (the hero's event) and
// "says TEXT" (the lines of his cloud joined by "|", empty while he shows none).
void writeProbe(const char* file);

}  // namespace nacre
