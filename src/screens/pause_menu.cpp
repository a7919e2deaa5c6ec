// The pause menu: pausing and resuming the game below, the hero's comments and the commands.
#include "screens/pause_menu.h"

#include "game/profile.h"
#include "gfx/draw.h"
#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"
#include "screens/dialogs.h"
#include "screens/help_page.h"
#include "screens/routes.h"

namespace nacre {

namespace {
// Creating the menu pauses the current game and turns the menu fish on; "resume" or Escape undoes
// both and closes the menu. The other commands push a further screen on top, so the game stays
// paused until the player comes back here and resumes. The constructor and the resume branch
// mirror each other and should be changed together.
constexpr FocusPhrase kPhrases[] = {{"resume", 10},  {"abort", 11},  {"help", 31},
                                    {"options", 30}, {"scores", 32}, {"exit", 8}};
constexpr int kHeroPaused = 1;
constexpr int kHeroIdle = 0;
}  // namespace

PauseMenu::PauseMenu(bool overGame) : Screen(kPauseLayout) {
    if (overGame) HeroSay(kHeroPaused);
    // This depends on there being a current game, not on overGame, which only decides whether the
    // hero speaks.
    if (currentGame) currentGame->setPaused(true);
    MenuFishSetEnabled(true);
    for (const char* name : {"menu", "logo", "tagline", "pearl"}) addElement(name, kStateIgnore);
    for (const char* name : {"resume", "abort", "options", "scores", "help", "exit"}) addElement(name, kStateNormal);
    focusElement("resume");
}

void PauseMenu::OnFocusChanged() {
    Screen::OnFocusChanged();
    sayFocusPhrase(kPhrases);
}

int PauseMenu::Draw() {
    if (hidden) return 1;
    if (Sprite* back = images[kStateNormal]) grDrawSprite(0, 0, back, age);
    // The fish come between the picture and the elements, so they swim in front of the background
    // but behind the buttons.
    drawFish();
    drawElements();
    return 1;
}

int PauseMenu::OnCommand(Window* source) {
    if (isElement(source, "resume") || isElement(source, kEscapeElement)) {
        MenuFishSetEnabled(false);
        // Without this the game would stay frozen after the menu has gone.
        if (currentGame) currentGame->setPaused(false);
        HeroSay(kHeroIdle);
        CloseScreen(this);
    } else if (isElement(source, "help")) {
        PushScreen(CreateHelpPage(0, kHelpBrowser));
    } else if (isElement(source, "scores")) {
        OpenHighScores(gProfile.mode);
    } else if (isElement(source, "options")) {
        OpenOptions();
    } else if (isElement(source, "abort")) {
        PushScreen(CreateAbortConfirmation());
    } else if (isElement(source, "exit")) {
        PushScreen(CreateExitConfirmation());
    } else {
        // Commands that match no element here are left to the base class.
        return Screen::OnCommand(source);
    }
    return 1;
}

std::unique_ptr<Screen> CreatePauseMenu(bool overGame) { return std::make_unique<PauseMenu>(overGame); }

}  // namespace nacre
