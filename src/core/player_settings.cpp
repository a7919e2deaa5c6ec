// The player settings operations: the INI store pointed at the one settings file.
#include "core/player_settings.h"

#include "core/ini.h"

namespace nacre {

void playerGetInt(const char* section, const char* key, int& out) {
    out = iniGetInt(kPlayerSettingsFile, section, key);
}

void playerGetString(const char* section, const char* key, char* buffer, int capacity) {
    // With no room for even the closing zero nothing is written, so the caller's buffer keeps its
    // old content.
    if (!buffer || capacity <= 0) return;
    const char* value = iniGetString(kPlayerSettingsFile, section, key);
    int i = 0;
    // Stopping at capacity - 1 reserves the place of the zero: capacity 4 turns "12345" into
    // "123", and capacity 1 gives an empty string.
    for (; i < capacity - 1 && value[i]; ++i) buffer[i] = value[i];
    buffer[i] = 0;
}

void playerSetInt(const char* section, const char* key, int value) {
    iniSetInt(kPlayerSettingsFile, section, key, value);
}

void playerSetString(const char* section, const char* key, const char* value) {
    iniSetString(kPlayerSettingsFile, section, key, value);
}

}  // namespace nacre
