// A level played beside the player's progress: the editor's test-play and the custom levels
// of the endless selection. It is the real game screen running the real level step, pushed
// over the screen that started it; when the level ends (won, lost, or Escape) it closes and
// that screen is on top again, exactly as it was. It plays for a copy of the player's profile
// of its own, so the player's comes out unchanged.
#pragma once

#include <memory>

#include "game/level_source.h"
#include "game/profile.h"
#include "play/game_screen.h"

namespace nacre {

// The profile a side level plays for, in a base built before the game screen that is given it.
struct SideLevelProfile {
    SideLevelProfile(const Profile& player, int mode) : playing(player), startScore(player.score[mode]) {
        playing.mode = mode;
    }
    Profile playing;
    int startScore;  // the mode's score the copy starts with: the level's own is what it gains
};

class SideLevelScreen : private SideLevelProfile, public GameScreen {
public:
    // The player's profile on the mode's numbers; the level source is already set.
    SideLevelScreen(const Profile& player, int mode);

    int OnCommand(Window* source) override;
    void leaveWon(int playTimeMs, int bestShot, bool stage) override;
    void leaveLost(bool retry) override;

    // How the last side level ended: true when it was won, and the score made in it.
    static bool lastWon;
    static int lastScore;

private:
    void leave(bool won);
};

// Loads the game's resources and builds the screen; the caller pushes it.
std::unique_ptr<Screen> createSideLevel(const LevelSource& source, int mode);

}  // namespace nacre
