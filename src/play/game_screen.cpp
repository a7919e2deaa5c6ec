// The game screen's construction with its HUD, the HUD and route operations the level calls,
// and the update step.
#include "play/game_screen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/file.h"
#include "core/text.h"
#include "game/fish.h"
#include "game/game_resources.h"
#include "game/level_check.h"
#include "game/level_step.h"
#include "game/profile.h"
#include "gfx/cursors.h"
#include "gfx/device.h"
#include "gfx/sprite.h"
#include "gui/fonts.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "platform/touch.h"
#include "play/play_routes.h"

namespace nacre {

// Builds a level's screen and ties it to the level's state in both directions. The level reaches
// the HUD and the next screen through state.host, while Update runs the level and passes its
// cursor and gun position on. createGameScreen loads the shared resources before constructing the
// screen, because the constructor takes the shell's size from them. currentGame points to the
// screen constructed last and is null once that one is destroyed.
GameScreen* currentGame = nullptr;

namespace {

// One row of the HUD table. The hidden flag is only the starting value: addHud hides more by mode,
// and hudShow changes it during play.
struct HudElement {
    const char* name;
    int state;
    int select;
    bool hidden;
};

// The HUD in its adding (and drawing) order.
constexpr HudElement kHud[] = {
    {"top_left", kStateIgnore, -1, false},  {"top_center", kStateIgnore, -1, false},
    {"top_right", kStateIgnore, -1, false}, {"bottom_left", kStateIgnore, -1, false},
    {"menu", kStateNormal, -1, false},      {"scores", kStateIgnore, 1, false},
    {"level", kStateIgnore, 1, false},      {"lev", kStateIgnore, 1, false},
    {"stars", kStateIgnore, 1, false},      {"starssprite", kStateIgnore, -1, false},
    {"aqwaSmall", kStateIgnore, -1, false}, {"businki", kStateIgnore, -1, false},
    {"bar", kStateIgnore, 2, false},        {"getready_table", kStateIgnore, -1, true},
    {"bonus", kStateIgnore, 2, true},       {"bonusNumber", kStateIgnore, 2, true},
    {"bonustitle", kStateIgnore, 2, true},  {"lives_icon", kStateIgnore, -1, false},
    {"lives", kStateIgnore, 2, false},      {"progress", kStateIgnore, 2, false},
    {"g", kStateIgnore, -1, true},          {"o", kStateIgnore, -1, true},
    {"get", kStateIgnore, -1, true},        {"ready", kStateIgnore, -1, true},
    {"game", kStateIgnore, -1, true},       {"over", kStateIgnore, -1, true},
    {"you_have", kStateIgnore, -1, true},   {"left_life", kStateIgnore, -1, true},
    {"last", kStateIgnore, -1, true},       {"life_left", kStateIgnore, -1, true},
    {"no_life", kStateIgnore, -1, true},    {"leve", kStateIgnore, -1, true},
    {"lup", kStateIgnore, -1, true},        {"congr", kStateIgnore, -1, true},
    {"you_win", kStateIgnore, -1, true},    {"save", kStateIgnore, -1, true},
    {"fish", kStateIgnore, -1, true},
};

}  // namespace

// atLevelStart_ copies the profile before the body runs, so it holds the values from before
// loadLevel.
GameScreen::GameScreen(bool retry, Profile& playing)
    : Screen(kInterfaceLayout), state(playing), atLevelStart_(playing) {
    addHud();
    state.debugMode = false;
    // Set after addHud and before loadLevel, so a call made by the level while it loads finds a
    // host whose HUD elements exist.
    state.host = this;
    int w = 0, h = 0;
    if (Sprite* shell = gameResources().shell) {
        w = shell->width;
        h = shell->frameHeight;
    }
    state.shellWidth = w;
    state.shellHeight = h;
    state.loadLevel(retry);
    GameScreen::hudSetText("scores", std::to_string(state.profile.score[state.mode()]).c_str());
    HeroSay(kHeroEventHide);  // the host leaves the playfield to the player
    shown = true;
    currentGame = this;
    grWatchPresentGaps(49);  // the gaps between the first 50 frames: any hitch of the opening
}

GameScreen::~GameScreen() {
    cursorSpriteIndex = kCursorMenus;
    platform::touchPlayfield(false);
    // Released while the host is still set, so anything the level calls on its way out still
    // reaches a whole screen.
    state.releaseLevel();
    state.host = nullptr;  // this screen is going: nothing more may reach it
    // The next screen may be constructed before this one is destroyed and has then put itself
    // here; clearing without the test would lose it.
    if (currentGame == this) currentGame = nullptr;
    targets.clear();
}

// Restores the arrays for every mode, not just the one played. The method can be const because
// state.profile refers to a profile outside the screen, and that profile is what changes.
void GameScreen::giveBackLevelProgress() const {
    const Profile& was = atLevelStart_;
    std::copy(std::begin(was.lives), std::end(was.lives), state.profile.lives);
    std::copy(std::begin(was.score), std::end(was.score), state.profile.score);
    std::copy(std::begin(was.upgrades), std::end(was.upgrades), state.profile.upgrades);
}

void GameScreen::addHud() {
    const int m = state.profile.mode;
    for (const HudElement& e : kHud) {
        Window* w = addElement(e.name, e.state, e.select);
        // An element that could not be added is skipped; the calls by name below then find nothing
        // and do nothing.
        if (!w) continue;
        w->hidden = e.hidden;
        if (strCompareNoCase(e.name, "menu") == 0) pauseButton_ = w;
    }
    char text[16];
    // Level indices count from 0 and are shown from 1. The 16 characters hold any 32-bit number,
    // at most 11 with its sign, and the closing zero.
    std::snprintf(text, sizeof text, "%d", state.profile.level[m] + 1);
    hudSetText("level", text);
    std::snprintf(text, sizeof text, "%d", state.profile.lives[m]);
    hudSetText("lives", text);
    hudSetValue("bar", 0.9f);
    // Lives belong to adventure alone, and progress to strategy and endless, which lose the stars
    // and the bar. Puzzle therefore shows stars and bar but neither lives nor progress.
    if (m != kModeAdventure)
        for (const char* name : {"lives", "lives_icon"}) hudShow(name, false);
    if (m != kModeStrategy && m != kModeEndless) hudShow("progress", false);
    if (m == kModeStrategy || m == kModeEndless)
        for (const char* name : {"stars", "starssprite", "bar"}) hudShow(name, false);
}

// A null text clears the element, and a name the HUD lacks is ignored.
void GameScreen::hudSetText(const char* element, const char* text) {
    if (Window* w = FindChild(element)) w->SetText16(decodeUtf8(text ? text : "").c_str());
}

void GameScreen::hudSetValue(const char* element, float value) {
    if (Window* w = FindChild(element)) w->SetValue(value);
}

void GameScreen::hudShow(const char* element, bool visible) {
    if (Window* w = FindChild(element)) w->hidden = !visible;
}

// The text is not copied: the pointer leads into the window, so use it before the element's text
// changes or the screen goes. On false the outputs keep their old values.
bool GameScreen::hudElement(const char* element, const char16_t*& text, int& x, int& y) {
    Window* w = FindChild(element);
    if (!w) return false;
    text = w->text;
    x = w->x;
    y = w->y;
    return true;
}

// Gives the picture of the normal state, whatever state the element is in.
bool GameScreen::hudPicture(const char* element, Sprite*& image, int& x, int& y) {
    Window* w = FindChild(element);
    if (!w) return false;
    image = w->images[kStateNormal];
    x = w->x;
    y = w->y;
    return true;
}

const Font* GameScreen::levelFont() const { return fontLevel; }

// The fish advance by a fixed 25 ms, the length of one level step, not by the time given to
// Update.
void GameScreen::ambientFishStep() { gameFish().UpdateFish(25); }

// Without a route set for this ending nothing is switched and the screen stays; leaveLost does the
// same.
void GameScreen::leaveWon(int playTimeMs, int bestShot, bool stage) {
    if (const auto next = playRoutes().afterLevel) SwitchToScreen(next(playTimeMs, bestShot, stage));
}

void GameScreen::leaveLost(bool retry) {
    const auto next = retry ? playRoutes().afterLostLife : playRoutes().afterGameOver;
    if (next) SwitchToScreen(next());
}

// One call is one level step whatever ms says, so the pace of the level is the pace of the calls.
// Cursor and gun are read after the step so that both show its result.
int GameScreen::Update(int ms) {
    levelStep(state);
    cursorSpriteIndex = state.cursor;
    platform::touchPlayfield(shown, state.gunX, state.gunY);
    return Screen::Update(ms);
}

// Resources and level both come from gProfile, so its mode, level and bubble style must be set
// before the call.
std::unique_ptr<Screen> createGameScreen(bool retry) {
    loadGameResources(gProfile.bubbleStyle);
    levelPlayable(gProfile.mode, gProfile.level[gProfile.mode]);  // logs what the level's data lacks
    auto screen = std::make_unique<GameScreen>(retry);
    // The pictures of the level's first frame decode together now, on several threads, instead
    // of one by one as that frame reaches them.
    grBeginGather();
    // This drawing must stay between the two gather calls, as it is what names the pictures to
    // decode.
    screen->Draw();
    grEndGather();
    return screen;
}

}  // namespace nacre
