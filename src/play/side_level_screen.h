// A level played beside the player's progress: the editor's test-play and the custom levels
// of the endless selection. It is the real game screen running the real level step, pushed
// over the screen that started it; when the level ends (won, lost, or Escape) it closes and
// that screen is on top again, exactly as it was. The player's profile comes out unchanged.
#pragma once

#include <memory>

#include "game/level_source.h"
#include "game/profile.h"
#include "play/game_screen.h"

namespace nacre {

class SideLevelScreen : public GameScreen {
public:
    // saved: the profile as it was before the level, put back when it ends.
    explicit SideLevelScreen(const Profile& saved);
    ~SideLevelScreen() override;

    int OnCommand(Window* source) override;
    void leaveWon(int playTimeMs, int bestShot, bool stage) override;
    void leaveLost(bool retry) override;

    // How the last side level ended: true when it was won.
    static bool lastWon;

private:
    void leave(bool won);
    Profile saved_;
};

// Loads the game's resources and builds the screen; the caller pushes it.
std::unique_ptr<Screen> createSideLevel(const LevelSource& source, int mode);

}  // namespace nacre
