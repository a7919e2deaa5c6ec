// The key names of the script format.
#include "core/key_names.h"

#include <charconv>

#include "core/keys.h"

namespace nacre {

namespace {

// Translates between key codes and script names in both directions, sharing one table for the
// named keys and working out letters, digits and bare numbers by arithmetic. For codes 1 to 255,
// the text scriptKeyName() gives is read back by scriptKeyCode() as the same code.
struct KeyName {
    const char* name;
    int key;
};

constexpr KeyName kKeyNames[] = {
    {"lbutton", kKeyLeftButton},  {"rbutton", kKeyRightButton}, {"mbutton", kKeyMiddleButton},
    {"backspace", kKeyBackspace}, {"enter", kKeyEnter},         {"escape", kKeyEscape},
    {"pause", kKeyPause},         {"space", kKeySpace},         {"end", kKeyEnd},
    {"home", kKeyHome},           {"left", kKeyLeft},           {"up", kKeyUp},
    {"right", kKeyRight},         {"down", kKeyDown},           {"delete", kKeyDelete},
    {"joy1", kJoyKeyButton1},     {"joy2", kJoyKeyButton2},     {"joy3", kJoyKeyButton3},
    {"joy4", kJoyKeyButton4},
};

}  // namespace

std::optional<int> scriptKeyCode(std::string_view name) {
    // A single digit names its key; codes are written with two digits or more ("09").
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return kKey0 + (name[0] - '0');
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text must be a number: "12x" goes on to the name search, as does a value too big
    // for an int.
    if (ec == std::errc() && end == name.data() + name.size()) {
        if (number > 0 && number < 256) return number;
        return std::nullopt;
    }
    for (const auto& entry : kKeyNames) {
        if (name == entry.name) return entry.key;
    }
    // Lower case only: "a" gives 65, "A" gives nothing.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return kKeyA + (name[0] - 'a');
    return std::nullopt;
}

std::string scriptKeyName(int key) {
    for (const auto& entry : kKeyNames) {
        if (entry.key == key) return entry.name;
    }
    if (key >= kKeyA && key <= kKeyZ) return std::string(1, char('a' + (key - kKeyA)));
    if (key >= kKey0 && key <= kKey0 + 9) return std::string(1, char(key));
    // The leading zero keeps small codes apart from the digit keys: Tab is written "09" and reads
    // back as 9, while "9" would read as 57.
    return (key < 10 ? "0" : "") + std::to_string(key);
}

std::string keyShownName(int key) {
    std::string name = scriptKeyName(key);
    // A name that starts with a digit, such as "09", stays as it is.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
    return name;
}

}  // namespace nacre
