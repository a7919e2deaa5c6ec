// The main menu: its elements, the focus on the player's mode, the hero's comments and the
// commands.
#include "screens/main_menu.h"

#include <string>

#include "game/profile.h"
#include "game/progress_guard.h"
#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/screen_stack.h"
#include "screens/dialogs.h"
#include "screens/help_page.h"
#include "screens/hero_load.h"
#include "screens/menu_widgets.h"
#include "screens/profile_screen.h"
#include "screens/routes.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// Builds the main menu and turns its elements' commands into screens or a game start. The
// constructor picks the layout, adds the elements, and focuses the button of the mode held in
// gProfile. Choosing a mode button writes that mode back to gProfile before anything opens, so the
// next menu built focuses it again. Draw and OnCommand share the hero's offset: one sets it for
// this screen, the other clears it.
bool gLinkShown = false;

// By mode number.
constexpr const char* kModeButtons[kModeCount] = {"adventure", "puzzle", "strategy", "endless"};

// Each element is paired with the number of the phrase the hero says when it gets the focus.
constexpr FocusPhrase kPhrases[] = {{"adventure", 15}, {"strategy", 12}, {"puzzle", 13},
                                    {"endless", 14},   {"options", 30},  {"help", 31},
                                    {"scores", 32},    {"exit", 8},      {"player", 41}};

constexpr int kHeroOffsetX = -204, kHeroOffsetY = -4;

}  // namespace

// Just the fact that a link exists is kept here. The constructor reads it to pick the layout, so a
// menu already built does not change.
void SetPublisherLink(const std::string& text, const std::string& url) { gLinkShown = !text.empty() || !url.empty(); }

MainMenu::MainMenu(bool greet) : Screen(gLinkShown ? kMainLinkLayout : kMainLayout) {
    // A level opened directly is over: the player's own progress is what the menu goes on with.
    endProgressGuard();
    MenuFishSetEnabled(true);
    for (const char* name : {"menu", "logo", "tagline", "pearl"}) addElement(name, kStateIgnore);
    // This order differs from kModeButtons, where puzzle comes before strategy. Commands match by
    // name, so the mode number comes from that array and not from the order here.
    for (const char* name : {"adventure", "strategy", "puzzle", "endless"})
        addElement(std::make_unique<ModeButton>(), name, kStateNormal);
    for (const char* name : {"player", "options", "scores", "help", "exit"}) addElement(name, kStateNormal);
    // The creatures only sway: the keys and the pointer pass them by.
    for (const char* name : {"animon4", "animon3", "animon2", "animon1"})
        addElement(std::make_unique<MenuCreature>(), name, kStateIgnore);
    addElement("strbestscore", kStateIgnore);
    // The reads of gProfile stay below endProgressGuard, so that they show the player's own
    // progress.
    if (Window* best = addElement("bestscore", kStateIgnore)) best->SetText(std::to_string(gProfile.bestScore).c_str());
    // A mode out of range would index past kModeButtons; the focus then goes to adventure.
    const int mode = gProfile.mode >= 0 && gProfile.mode < kModeCount ? gProfile.mode : kModeAdventure;
    focusElement(kModeButtons[mode]);
    musicPlay("menu");
    if (greet) {
        HeroSetPlayerName(gProfile.name);
        HeroSay(kHeroEventGreet);
    }
}

void MainMenu::OnFocusChanged() {
    Screen::OnFocusChanged();
    if (hero().event == kHeroEventGreet) return;  // the greeting plays out
    sayFocusPhrase(kPhrases);
}

int MainMenu::Draw() {
    // Set again on each draw, because OnCommand clears it even when the menu stays open under a
    // dialog.
    HeroSetOffset(kHeroOffsetX, kHeroOffsetY);
    return Screen::Draw();
}

int MainMenu::OnCommand(Window* source) {
    HeroSetOffset(0, 0);
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (!isElement(source, kModeButtons[mode])) continue;
        // Stored first, since neither call below is passed the mode.
        gProfile.mode = mode;
        if (mode == kModeEndless) {
            OpenEndlessSelection();
        } else {
            StartSelectedMode();
        }
        return 1;
    }
    if (isElement(source, "options")) {
        OpenOptions();
    } else if (isElement(source, "scores")) {
        // Opens on the mode last stored in the profile, which need not be the button focused
        // before.
        OpenHighScores(gProfile.mode);
    } else if (isElement(source, "help")) {
        PushScreen(CreateHelpPage(0, kHelpBrowser));
    } else if (isElement(source, "exit") || isElement(source, kEscapeElement)) {
        PushScreen(CreateExitConfirmation());
    } else if (isElement(source, "player")) {
        PushScreen(CreateProfileScreen());
    } else {
        return Screen::OnCommand(source);
    }
    return 1;
}

std::unique_ptr<Screen> CreateMainMenu(bool greet) { return std::make_unique<MainMenu>(greet); }

}  // namespace nacre
