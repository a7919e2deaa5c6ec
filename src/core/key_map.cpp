// The key map and its file.
#include "core/key_map.h"

#include <cstring>
#include <vector>

#include "core/file.h"
#include "core/ini.h"
#include "core/key_names.h"
#include "core/keys.h"
#include "core/log.h"

namespace nacre {

namespace {

// Keeps a one-to-one table from game actions to keys, reads and writes it as text, and translates
// pressed keys for the level. Loading starts from the default table and binds the file's lines
// over it in action order; one refused line discards the whole result. Key presses go the other
// way, searching the table for the key.
constexpr const char* kSection = "keys";
constexpr int kKeyP = kKeyA + ('p' - 'a');

// Rows are indexed by KeyAction, so their order must follow the enum. Pause is the row whose
// default key, P, differs from what the level hears, Escape.
constexpr KeyActionInfo kActions[kKeyActionCount] = {
    {"fire", kKeyEnter, kKeyEnter},  {"swap", kKeyA, kKeyA},       {"left", kKeyLeft, kKeyLeft},
    {"right", kKeyRight, kKeyRight}, {"pause", kKeyP, kKeyEscape}, {"back", kKeyEscape, kKeyEscape},
};

KeyMap gKeyMap;

// True when the file holds a "keys" section, or nothing at all.
bool hasKeysOrNothing(const char* file) {
    std::vector<uint8_t> bytes;
    if (fileReadAll(file, bytes, 1 << 16) == 0) return true;
    char names[1024] = {};
    iniListSections(file, names, int(sizeof names));
    // Names lie end to end, each closed by a zero; an empty one ends the list.
    for (const char* name = names; *name; name += std::strlen(name) + 1)
        if (strCompareNoCase(name, kSection) == 0) return true;
    return false;
}

}  // namespace

const KeyActionInfo& keyActionInfo(int action) { return kActions[action]; }

KeyMap::KeyMap() {
    for (int a = 0; a < kKeyActionCount; ++a) keys_[a] = kActions[a].defaultKey;
}

int KeyMap::actionOf(int key) const {
    for (int a = 0; a < kKeyActionCount; ++a)
        if (keys_[a] == key) return a;
    return -1;
}

int KeyMap::bind(int action, int key) {
    const int holder = actionOf(key);
    // Binding an action to the key it already has passes. Refusing other holders keeps the keys
    // unique, so actionOf() has one answer.
    if (holder >= 0 && holder != action) return holder;
    keys_[action] = key;
    return -1;
}

int KeyMap::gameKey(int key) const {
    const int action = actionOf(key);
    return action >= 0 ? kActions[action].gameKey : key;
}

KeyMap loadKeyMap(const char* file) {
    KeyMap map;
    if (!hasKeysOrNothing(file)) {
        logWarn("%s has no [keys] section; the default keys are used", file);
        return map;
    }
    for (int a = 0; a < kKeyActionCount; ++a) {
        const std::string name = iniGetString(file, kSection, kActions[a].name);
        if (name.empty()) continue;
        const auto key = scriptKeyCode(name);
        // An unreadable name takes the action's own index, so both failures are non-negative and
        // share the path below.
        const int refused = key ? map.bind(a, *key) : a;
        if (refused < 0) continue;
        logWarn("%s: %s=%s %s; the default keys are used", file, kActions[a].name, name.c_str(),
                key ? "is a key taken by another action" : "names no key");
        // A fresh map, because map may already hold earlier lines.
        return KeyMap();
    }
    return map;
}

bool saveKeyMap(const KeyMap& map, const char* file) {
    std::string text = "[keys]\r\n";
    for (int a = 0; a < kKeyActionCount; ++a)
        text += std::string(kActions[a].name) + "=" + scriptKeyName(map.key(a)) + "\r\n";
    return iniEditFile(file, [&](std::string& image) { image = text; });
}

KeyMap& keyMap() { return gKeyMap; }

}  // namespace nacre
