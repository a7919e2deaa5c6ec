// The win of the adventure's last level: the ceremony plays the finale's music under the
// congratulations while the restored pearl rises, where any other level counts its bonus.
#include <gtest/gtest.h>

#include <string>

#include "game/flow.h"
#include "play/game_screen.h"
#include "screens_between_fixture.h"
#include "snd/sound_system.h"

namespace nacre {
namespace {

class FinalWin : public test::BetweenScreensTest {
protected:
    // The music playing or coming next, by its id.
    static std::string music() {
        std::lock_guard lock(soundLock());
        const SoundState& s = soundState();
        const Sound* m = s.nextMusic ? s.nextMusic : s.currentMusic;
        return m ? m->id : "";
    }
    // Wins the adventure level and runs the screen until its win sequence is under way.
    void winLevel(int level) {
        gProfile.mode = kModeAdventure;
        gProfile.level[kModeAdventure] = level;
        show(createGameScreen(false));
        ASSERT_NE(currentGame, nullptr);
        levelUp(currentGame->state);
        for (int i = 0; i < 400 && currentGame && currentGame->state.now < currentGame->state.winTimer.start + 600; ++i)
            step();
        ASSERT_NE(currentGame, nullptr);
    }
};

TEST_F(FinalWin, TheLastLevelsWinIsACeremonyToTheFinale) {
    winLevel(39);
    EXPECT_TRUE(finalWinRunning(currentGame->state));
    EXPECT_NE(music().find("finale"), std::string::npos) << music();
    EXPECT_FALSE(currentGame->FindChild("you_win")->hidden);
}

TEST_F(FinalWin, AnyOtherLevelsWinCountsItsBonusToTheGamesMusic) {
    winLevel(5);
    EXPECT_FALSE(finalWinRunning(currentGame->state));
    EXPECT_EQ(music().find("finale"), std::string::npos) << music();
    EXPECT_TRUE(currentGame->FindChild("you_win")->hidden);
}

}  // namespace
}  // namespace nacre
