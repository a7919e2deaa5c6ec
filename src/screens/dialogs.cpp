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
    focusElement("no");  // every question here undoes something: a stray Enter keeps it
}

bool ConfirmDialog::answersNo(Window* source) { return isElement(source, "no") || isElement(source, kEscapeElement); }

int ConfirmDialog::OnKeyUp(int key, uint32_t data) {
    if (age != 0) {
        // "yes" stands left, "no" right: the arrows point at them rather than walk round.
        if (key == kKeyLeft) focusElement("yes");
        if (key == kKeyRight) focusElement("no");
    }
    return Screen::OnKeyUp(key, data);
}

int AbortConfirmation::OnCommand(Window* source) {
    if (isElement(source, "yes")) {
        // What the abandoned level brought goes, as the question promises.
        if (currentGame) currentGame->giveBackLevelProgress();
        SaveProfiles();
        SwitchToScreen(CreateMainMenu(false));
    } else if (answersNo(source)) {
        CloseScreen(this);
    }
    return 1;
}

int ExitConfirmation::OnCommand(Window* source) {
    if (isElement(source, "yes")) {
        SwitchToScreen(CreateExitScreen());
    } else if (answersNo(source)) {
        CloseScreen(this);
    }
    return 1;
}

std::unique_ptr<Screen> CreateAbortConfirmation() { return std::make_unique<AbortConfirmation>(); }
std::unique_ptr<Screen> CreateExitConfirmation() { return std::make_unique<ExitConfirmation>(); }

}  // namespace nacre
