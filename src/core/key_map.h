// The player's keys for the game's actions, kept in "controls.ini" in the user folder, section
// "keys", one "ACTION=KEY" line each with the key named as scripts name it ("fire=enter").
// A key bound to an action stands for the action's own key while a level is played, for the
// keyboard, scripts and recordings alike; keys bound to nothing keep their meaning.
#pragma once

#include <string>

namespace nacre {

constexpr const char* kControlsFile = "controls.ini";

enum KeyAction { kActionFire, kActionSwap, kActionTurnLeft, kActionTurnRight, kActionPause, kActionBack };
constexpr int kKeyActionCount = 6;

struct KeyActionInfo {
    const char* name;  // in the file and the translation ("#ctl_" + name)
    int defaultKey;
    int gameKey;  // what the level hears
};
const KeyActionInfo& keyActionInfo(int action);

class KeyMap {
public:
    KeyMap();
    int key(int action) const { return keys_[action]; }
    // The action holding the key, -1 for none.
    int actionOf(int key) const;
    // Binds the key to the action unless another action holds it; returns that action, or -1
    // when the key is bound.
    int bind(int action, int key);
    // The key the level hears for a pressed key.
    int gameKey(int key) const;

private:
    int keys_[kKeyActionCount];
};

// Reads the file; a file without the section, or that names an unknown key or gives one key
// to two actions, is damaged:
// the defaults stand and one log line says so. A missing file or line reads as the default.
KeyMap loadKeyMap(const char* file = kControlsFile);
// Writes the whole file at once (replaced atomically); false when it did not land.
bool saveKeyMap(const KeyMap& map, const char* file = kControlsFile);

// The map in use, loaded at start.
KeyMap& keyMap();

}  // namespace nacre
