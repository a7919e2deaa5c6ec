// The player settings file "data/pro/player.ini": the high-score and shop screens keep their
// values there, in sections and keys of their own choosing. A missing file reads as empty;
// the first write creates it, and every write rewrites it.
#pragma once

namespace nacre {

constexpr const char* kPlayerSettingsFile = "data/pro/player.ini";

// Stores the value read as an integer, 0 when missing.
void playerGetInt(const char* section, const char* key, int& out);
// Copies at most capacity - 1 characters of the value into buffer and ends it with a zero.
void playerGetString(const char* section, const char* key, char* buffer, int capacity);
void playerSetInt(const char* section, const char* key, int value);
void playerSetString(const char* section, const char* key, const char* value);

}  // namespace nacre
