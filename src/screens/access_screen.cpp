// The assists screen.
#include "screens/access_screen.h"

#include <algorithm>

#include "core/access_settings.h"
#include "gui/screen_elements.h"
#include "gui/screen_stack.h"
#include "screens/controls_screen.h"

namespace nacre {

namespace {

// Shows the shared access settings in selectors and writes each change straight back. The
// constructor sets the entries from accessSettings(); OnCommand stores the one selector that
// changed in the same object and saves it, while the ways out of the screen return before the
// save.
constexpr FocusPhrase kFocusPhrases[] = {{"back", 28}};

}  // namespace

AccessScreen::AccessScreen() : Screen(kAccessLayout) {
    addElement("menu", kStateIgnore);
    addElement("logo", kStateIgnore);
    for (const char* control : {"motion", "speed", "aim", "controls", "back"}) addElement(control, kStateNormal);
    for (const char* label : {"strmotion", "strspeed", "straim"}) addElement(label, kStateIgnore);
    const AccessSettings& access = accessSettings();
    // Entry 1 means on and entry 0 off; OnCommand reads the entries by the same rule, so the two
    // must change together.
    selectEntry(FindChild("motion"), access.reducedMotion ? 1 : 0);
    selectEntry(FindChild("speed"), access.gameSpeed);
    selectEntry(FindChild("aim"), access.aimGuide ? 1 : 0);
    focusElement("back");
}

int AccessScreen::OnCommand(Window* source) {
    if (!source) return 0;
    AccessSettings& access = accessSettings();
    if (isElement(source, "motion")) {
        access.reducedMotion = selectedEntry(source) == 1;
    } else if (isElement(source, "speed")) {
        // The clamp keeps the stored speed a valid index: -1 becomes 0, and kGameSpeedCount
        // becomes the last speed.
        access.gameSpeed = std::clamp(selectedEntry(source), 0, kGameSpeedCount - 1);
    } else if (isElement(source, "aim")) {
        access.aimGuide = selectedEntry(source) == 1;
    } else if (isElement(source, "controls")) {
        PushScreen(CreateControlsScreen());
        return 1;
    } else if (isElement(source, "back") || isElement(source, kEscapeElement)) {
        CloseScreen(this);
        return 1;
    } else {
        // An unknown source leaves here, so nothing is saved for it.
        return 0;
    }
    saveAccessSettings();
    return 1;
}

void AccessScreen::OnFocusChanged() {
    Screen::OnFocusChanged();
    sayFocusPhrase(kFocusPhrases);
}

std::unique_ptr<Screen> CreateAccessScreen() { return std::make_unique<AccessScreen>(); }

}  // namespace nacre
