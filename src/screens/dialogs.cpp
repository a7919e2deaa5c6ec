// The confirmation frame and the abort and exit confirmations.
#include "screens/dialogs.h"

#include "game/profile.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"

namespace nacre {

ConfirmDialog::ConfirmDialog(const char* layoutFile) : Screen(layoutFile) {
    addElement("menu", kStateIgnore);
    addElement("yes", kStateNormal);
    addElement("no", kStateNormal);
    for (const char* name : {"line1", "line2", "line3"}) addElement(name, kStateIgnore);
    focusElement("yes");
}

int ConfirmDialog::OnKeyUp(int key, uint32_t data) {
    if (age != 0) {
        if (key == kKeyLeft) SetFocus(focus - 1, -1);
        if (key == kKeyRight) SetFocus(focus + 1, 1);
    }
    return Screen::OnKeyUp(key, data);
}

int AbortConfirmation::OnCommand(Window* source) {
    if (isElement(source, "yes")) {
        // What the abandoned level brought goes, as the question promises.
        if (currentGame) currentGame->giveBackLevelProgress();
        SaveProfiles();
        SwitchToScreen(CreateMainMenu(false));
    } else if (isElement(source, "no")) {
        CloseScreen(this);
    }
    return 1;
}

int ExitConfirmation::OnCommand(Window* source) {
    if (isElement(source, "yes")) {
        SwitchToScreen(CreateExitScreen());
    } else if (isElement(source, "no")) {
        CloseScreen(this);
    }
    return 1;
}

std::unique_ptr<Screen> CreateAbortConfirmation() { return std::make_unique<AbortConfirmation>(); }
std::unique_ptr<Screen> CreateExitConfirmation() { return std::make_unique<ExitConfirmation>(); }

}  // namespace nacre
