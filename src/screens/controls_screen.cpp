// The controls screen.
#include "screens/controls_screen.h"

#include <string>

#include "core/key_map.h"
#include "core/key_names.h"
#include "core/keys.h"
#include "core/text.h"
#include "gui/screen_elements.h"
#include "gui/screen_stack.h"

namespace nacre {

namespace {

// Lists every action with its key and rebinds one at a time. Choosing a row sets waiting_, the
// next key press goes to keyMap() instead of the screen, and showKeys() then rewrites all rows
// from the map. An action's name builds both its row's element name here and its translation
// reference below.
std::string actionRow(int action) { return std::string("key_") + keyActionInfo(action).name; }

std::string translationOf(int action) { return std::string("#ctl_") + keyActionInfo(action).name; }

}  // namespace

ControlsScreen::ControlsScreen() : Screen(kControlsLayout) {
    addElement("menu", kStateIgnore);
    addElement("logo", kStateIgnore);
    for (int a = 0; a < kKeyActionCount; ++a) {
        addElement(actionRow(a).c_str(), kStateNormal);
        addElement(("str" + actionRow(a)).c_str(), kStateIgnore);
    }
    addElement("status", kStateIgnore);
    addElement("back", kStateNormal);
    addElement("defaults", kStateNormal);
    showKeys();
    focusElement("back");
}

void ControlsScreen::showKeys() {
    for (int a = 0; a < kKeyActionCount; ++a) {
        Window* row = FindChild(actionRow(a).c_str());
        if (!row) continue;
        // The waiting row shows a question mark in place of its key.
        row->SetText(a == waiting_ ? "?" : keyShownName(keyMap().key(a)).c_str());
    }
}

// With an action of 0 or more, that action's translated name follows the message after a space;
// the default -1 adds nothing.
void ControlsScreen::say(const char* reference, int action) {
    Window* status = FindChild("status");
    if (!status) return;
    std::u16string text = iniTranslate(reference);
    if (action >= 0) text += std::u16string(u" ") + iniTranslate(translationOf(action).c_str());
    status->SetText16(text.c_str());
}

int ControlsScreen::OnKeyDown(int key, uint32_t data) {
    if (waiting_ < 0) return Screen::OnKeyDown(key, data);
    // Remembered even for Escape, so that OnKeyUp swallows this key's release and the base screen
    // does not act on it.
    keyTaken_ = key;
    const int action = waiting_;
    // Cleared before showKeys(), which would otherwise still draw the question mark.
    waiting_ = -1;
    if (key == kKeyEscape) {
        say("#ctl_cancelled");
    } else if (const int holder = keyMap().bind(action, key); holder >= 0) {
        say("#ctl_taken", holder);
    } else {
        saveKeyMap(keyMap());
        say("");
    }
    showKeys();
    return 1;
}

int ControlsScreen::OnKeyUp(int key, uint32_t data) {
    if (key == keyTaken_) {
        keyTaken_ = 0;
        return 1;
    }
    // During a wait, releases stop here too, such as that of a key held since before the row was
    // chosen.
    if (waiting_ >= 0) return 1;
    return Screen::OnKeyUp(key, data);
}

int ControlsScreen::OnCommand(Window* source) {
    if (!source) return 0;
    for (int a = 0; a < kKeyActionCount; ++a) {
        if (!isElement(source, actionRow(a).c_str())) continue;
        // Choosing another row during a wait simply moves the wait to it.
        waiting_ = a;
        say("#ctl_press");
        showKeys();
        return 1;
    }
    if (isElement(source, "defaults")) {
        keyMap() = KeyMap();
        saveKeyMap(keyMap());
        say("");
        showKeys();
    } else if (isElement(source, "back") || isElement(source, kEscapeElement)) {
        CloseScreen(this);
    } else {
        return 0;
    }
    return 1;
}

std::unique_ptr<Screen> CreateControlsScreen() { return std::make_unique<ControlsScreen>(); }

}  // namespace nacre
