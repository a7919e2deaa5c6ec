// The resume screen's elements, the hero's comments and the three ways on.
#include "screens/resume_screen.h"

#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"
#include "screens/main_menu.h"
#include "screens/routes.h"

namespace nacre {

namespace {
// Offers the three ways on from a game in progress and starts with the focus on "continue". Both
// starting over and continuing first check that the level can be played; if it cannot, this screen
// stays open. Escape does the same as "return".
constexpr FocusPhrase kPhrases[] = {{"start", 4}, {"continue", 10}, {"return", 21}};
constexpr int kHeroPaused = 1;
}  // namespace

ResumeScreen::ResumeScreen() : Screen(kResumeLayout) {
    addElement("menu", kStateIgnore);
    for (const char* name : {"start", "continue", "return"}) addElement(name, kStateNormal);
    addElement("cexit", kStateIgnore);
    focusElement("continue");
    HeroSay(kHeroPaused);
}

void ResumeScreen::OnFocusChanged() {
    Screen::OnFocusChanged();
    sayFocusPhrase(kPhrases);
}

int ResumeScreen::OnCommand(Window* source) {
    if (isElement(source, "start")) {
        // False skips the help page that would otherwise come before the first level.
        StartModeAfresh(false);
    } else if (isElement(source, "continue")) {
        if (!NextLevelCanStart()) return 1;
        // The fish are turned off only after the check, so a refused level leaves the screen as it
        // was.
        MenuFishSetEnabled(false);
        SwitchToScreen(createGameScreen(false));
    } else if (isElement(source, "return") || isElement(source, kEscapeElement)) {
        CloseScreen(this, CreateMainMenu(false));
    }
    return 1;
}

std::unique_ptr<Screen> CreateResumeScreen() { return std::make_unique<ResumeScreen>(); }

}  // namespace nacre
