// The last 31 characters typed, for developer words ("grdbgout") and the game's cheat words.
#pragma once

namespace nacre {

// Appends the low 8 bits of the character; the oldest of the 31 drops out at the front.
void typedCharPush(int character);
// True when the last typed characters spell word (1 to 31 characters); letters a to z match
// either case. A match does not clear the buffer.
bool typedWordMatch(const char* word);
// Empties the buffer (tests, and a fresh start).
void typedCharsClear();

}  // namespace nacre
