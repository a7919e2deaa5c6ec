// The game screen's input: the pause button rule, aiming, turning, firing, swapping, Escape,
// and the typed-word cheats.
#include "core/file.h"
#include "core/typed_words.h"
#include "game/bonus.h"
#include "game/fish.h"
#include "game/flow.h"
#include "game/game_sound.h"
#include "game/messages.h"
#include "game/profile.h"
#include "gfx/cursors.h"
#include "platform/touch.h"
#include "play/game_screen.h"
#include "play/play_routes.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// The kinds that the selection words place, in the order of the words.
struct KindWord {
    const char* word;
    int kind;
};
constexpr KindWord kKindWords[] = {{"rock", kKindRocket}, {"x2", kKindX2},       {"x3", kKindX3},
                                   {"help", kKindHelp},   {"pause", kKindPause}, {"color", kKindColour},
                                   {"back", kKindBack},   {"bomb", kKindBomb},   {"bcol", kKindColourBomb},
                                   {"quake", kKindQuake}, {"star", kKindStar}};

// Fires the effect of a kind as if a pearl of it had been destroyed at the gun.
void fireKind(GameState& game, int kind, int colour) {
    const int p = game.allocPearl();
    // A negative index means that no pearl could be allocated; the effect is then dropped.
    if (p < 0) return;
    Pearl& pearl = game.pearls[p];
    pearl = Pearl();
    pearl.setKind(kind);
    pearl.setColour(colour);
    pearl.pos = {Fixed::fromInt(game.gunX), Fixed::fromInt(game.gunY)};
    // The effect works from the slot's index, so the slot is emptied only after it returns.
    bonusEffect(game, p);
    game.pearls[p].empty();
}

}  // namespace

bool GameScreen::inOpening() const { return state.openingTimer.isRunning(state.now) && !state.openingOver(); }

void GameScreen::openPauseMenu() {
    if (const auto open = playRoutes().openPauseMenu) open();
}

// Clearing shown makes Draw return at once. The touch layer is told on both pausing and resuming,
// but the rolling sound and the cursor change only on pausing; resuming does not restore them
// here.
void GameScreen::setPaused(bool paused) {
    shown = !paused;
    platform::touchPlayfield(shown, state.gunX, state.gunY);
    if (!paused) return;
    rollingSoundStop();
    cursorSpriteIndex = kCursorMenus;
}

void GameScreen::fire() {
    // A changed start time is the sign that the command really began a shot; a command that leaves
    // it alone does not scare the fish.
    const int32_t before = state.shotTimer.start;
    state.fireCommand();
    if (state.shotTimer.start != before) gameFish().ScareFish();
}

int GameScreen::OnMouseMove(int, uint32_t pos) {
    const int px = packedX(pos), py = packedY(pos);
    for (int i = 0; Window* w = child(i); ++i) {
        if (w->state == kStateIgnore || w->hidden) continue;
        const bool over = w->HitTest(px, py);
        // Only normal and active children change here, so a pressed one keeps its state while the
        // pointer moves on or off it.
        if (over && w->state == kStateNormal) {
            w->SetState(kStateActive);
            SetFocus(i, 1);
        } else if (!over && w->state == kStateActive) {
            w->SetState(kStateNormal);
        }
    }
    // The gun follows the pointer even while it is over a child.
    state.aimAt(px, py);
    return 1;
}

int GameScreen::OnKeyDown(int key, uint32_t data) {
    if (age == 0) return 1;
    // An active pause button takes the press, whichever key it is, so a click on it does not also
    // fire the gun. The menu waits for the release in OnKeyUp.
    if (pauseButton_ && pauseButton_->state == kStateActive) {
        pauseButton_->SetState(kStatePress);
        return 1;
    }
    // This comes before the switch, so even a key without a use of its own hides the opening's
    // messages.
    if (inOpening()) hideMessages(state);
    switch (key) {
        case kKeyUp:
        case kKeyDown: return 1;
        case kKeyLeft:
        case kKeyRight: state.arrowDown(key == kKeyLeft); return 1;
        case kKeyEnter: fire(); return 1;
        case kKeyLeftButton:
            // For a mouse button data holds the packed pointer position, and a click outside the
            // screen does not fire. Enter has no such test.
            if (HitTest(packedX(data), packedY(data))) fire();
            return 1;
        case kKeyRightButton:
        case kKeyA:
            if (state.isPlaying()) state.swapGunPearls();
            return 1;
        default: return Screen::OnKeyDown(key, data);
    }
}

int GameScreen::OnKeyUp(int key, uint32_t data) {
    if (age == 0) return 1;
    // Second half of the press begun in OnKeyDown: the button goes back to active before the menu
    // opens, so it is not left pressed underneath.
    if (pauseButton_ && pauseButton_->state == kStatePress) {
        pauseButton_->SetState(kStateActive);
        openPauseMenu();
        return 1;
    }
    switch (key) {
        case kKeyUp:
        case kKeyDown: return 1;
        case kKeyLeft:
        case kKeyRight: state.arrowUp(key == kKeyLeft); return 1;
        case kKeyHome: SetFocus(0, 1); return 1;
        case kKeyEnd: SetFocus(childCount() - 1, -1); return 1;
        default: return Screen::OnKeyUp(key, data);
    }
}

int GameScreen::OnCommand(Window* source) {
    if (source && strCompareNoCase(source->id, kEscapeElement) == 0) {
        openPauseMenu();
        return 1;
    }
    return 0;
}

int GameScreen::OnChar(int code, uint32_t) {
    if (age == 0) return 1;
    cheat(code);
    return 1;
}

// The first match ends the chain, so pback and phelp are tried before selectKindWord tries back
// and help. The word debug toggles the debug mode, while the selection words only turn it on.
void GameScreen::cheat(int code) {
    GameState& g = state;
    const int m = g.mode();
    if (typedWordMatch("pwin")) {
        levelUp(g);
    } else if (typedWordMatch("pdefeat")) {
        defeat(g);
    } else if (typedWordMatch("pscore")) {
        g.addScore(1000);
    } else if (typedWordMatch("paquabomb")) {
        gamePlay("aquabomb");
        g.current.setKind(kKindAquabomb);
    } else if (typedWordMatch("pback")) {
        fireKind(g, kKindBack, 0);
    } else if (typedWordMatch("phelp")) {
        fireKind(g, kKindHelp, 0);
    } else if (typedWordMatch("pcolorbomb")) {
        fireKind(g, kKindColourBomb, code);
    } else if (typedWordMatch("debug")) {
        g.debugMode = !g.debugMode;
    } else if (selectKindWord()) {
        g.debugMode = true;
    } else if (typedWordMatch("aqwab")) {
        g.debugMode = true;
        g.current.setKind(kKindAquabomb);
    } else if (typedWordMatch("sts10")) {
        state.profile.stars() += 15;
    } else if (typedWordMatch("lastlev")) {
        state.profile.level[m] = 38;
    }
}

bool GameScreen::selectKindWord() {
    for (const KindWord& w : kKindWords) {
        if (!typedWordMatch(w.word)) continue;
        // At most one kind stays selected: typing x2 and then x3 leaves only kKindX3 set. Without
        // a match the earlier selection stays.
        for (bool& selected : state.cheatKinds) selected = false;
        state.cheatKinds[w.kind] = true;
        return true;
    }
    return false;
}

}  // namespace nacre
