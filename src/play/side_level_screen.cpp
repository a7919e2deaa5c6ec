#include "play/side_level_screen.h"

#include "game/game_resources.h"
#include "gui/screen_stack.h"

namespace nacre {

bool SideLevelScreen::lastWon = false;

SideLevelScreen::SideLevelScreen(const Profile& saved) : GameScreen(false), saved_(saved) { keepsProfile = true; }

// However the screen goes (closed, or swept away with the stack), the player gets the
// profile back as it was.
SideLevelScreen::~SideLevelScreen() { gProfile = saved_; }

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
    finished = true;
    gProfile = saved_;
    CloseScreen(this);
}

std::unique_ptr<Screen> createSideLevel(const LevelSource& source, int mode) {
    loadGameResources(gProfile.bubbleStyle);
    const Profile saved = gProfile;
    gProfile.mode = mode;
    setLevelSource(&source);
    auto screen = std::make_unique<SideLevelScreen>(saved);
    setLevelSource(nullptr);
    return screen;
}

}  // namespace nacre
