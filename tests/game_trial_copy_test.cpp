// A copy of a level's state plays on exactly as the original: made in the middle of a busy
// boss level and given the same inputs, it keeps the original's digest step for step. A field
// the copy left behind (or shared with the original) shows here as the first step that differs.
#include <cstdint>

#include "game/boss.h"
#include "game/game_state.h"
#include "game/level_step.h"
#include "game/profile.h"
#include "game/state_digest.h"
#include "game_data_fixture.h"

namespace nacre {
namespace {

class TrialCopyTest : public test::GameDataTest {};

// The same pseudo-random aims, shots and swaps for every game it is given.
struct ScriptedPlayer {
    uint32_t seed = 11;
    void act(GameState& g, int step) {
        seed = seed * 1103515245u + 12345u;
        if (step % 4 == 0) g.aimAt(int(seed >> 8) % 640, int(seed >> 20) % 420);
        if (step % 9 == 0) g.fireCommand();
        if (step % 61 == 30) g.swapGunPearls();
    }
};

TEST_F(TrialCopyTest, ACopyMadeMidLevelStaysInLockstepWithTheOriginal) {
    Profile player;
    player.mode = kModeAdventure;
    player.level[kModeAdventure] = 9;  // the first boss
    player.difficulty = 3;             // the fastest chains, so the board is full
    for (int& lives : player.lives) lives = 3;
    ResetUpgrades(player);
    GameState original(player);
    original.shellWidth = original.shellHeight = 64;
    original.loadLevel(false);
    ASSERT_TRUE(original.boss.has_value());

    ScriptedPlayer input;
    int step = 0;
    for (; step < 800; ++step) {
        input.act(original, step);
        levelStep(original);
    }
    ASSERT_FALSE(original.isLost());

    Profile copysPlayer;
    GameState copy(copysPlayer);
    copy.copyForTrial(original);
    EXPECT_EQ(copysPlayer.score[kModeAdventure], player.score[kModeAdventure]) << "the copy plays for its own record";
    ScriptedPlayer copysInput = input;
    int bossAttacks = 0;
    for (int i = 0; i < 2000; ++i, ++step) {
        ASSERT_EQ(stateDigest(copy), stateDigest(original)) << "step " << step;
        input.act(original, step);
        copysInput.act(copy, step);
        const int bossMode = original.boss ? int(original.boss->mode) : int(kBossNone);
        levelStep(original);
        levelStep(copy);
        bossAttacks += bossMode != kBossAttack && original.boss && original.boss->mode == kBossAttack;
    }
    EXPECT_EQ(stateDigest(copy), stateDigest(original));
    EXPECT_GT(bossAttacks, 0) << "the boss took part";
    EXPECT_NE(player.score[kModeAdventure], 0) << "shots scored";
    EXPECT_EQ(copysPlayer.score[kModeAdventure], player.score[kModeAdventure]);
}

}  // namespace
}  // namespace nacre
