/*
 * Runs a level whose win, loss and Escape all end in leave, which keeps the outcome and the points
 * gained since the start in statics before closing the screen, so they can still be read
 * afterwards.
 */
#include "play/side_level_screen.h"

#include "game/game_resources.h"
#include "gui/screen_stack.h"

namespace nacre {

bool SideLevelScreen::lastWon = false;
int SideLevelScreen::lastScore = 0;

SideLevelScreen::SideLevelScreen(const Profile& player, int mode)
    : SideLevelProfile(player, mode), GameScreen(false, playing) {
    keepsProfile = true;
}

int SideLevelScreen::OnCommand(Window* source) {
    if (isElement(source, kEscapeElement)) {
        leave(false);
        return 1;
    }
    return GameScreen::OnCommand(source);
}

void SideLevelScreen::leaveWon(int, int, bool) { leave(true); }

void SideLevelScreen::leaveLost(bool) { leave(false); }

void SideLevelScreen::leave(bool won) {
    lastWon = won;
    lastScore = state.profile.score[state.mode()] - startScore;
    finished = true;
    CloseScreen(this);
}

std::unique_ptr<Screen> createSideLevel(const LevelSource& source, int mode) {
    loadGameResources(gProfile.bubbleStyle);
    // The source is set while the constructor runs and cleared before the screen is returned.
    setLevelSource(&source);
    auto screen = std::make_unique<SideLevelScreen>(gProfile, mode);
    setLevelSource(nullptr);
    return screen;
}

}  // namespace nacre
