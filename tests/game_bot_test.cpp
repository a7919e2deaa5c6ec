// The bot's choices on a small still chain: a straight track along y = 240 (x = distance),
// the gun below it at (320, 400), no pushing and no pearls entering, so that every outcome
// comes from the shot alone. Each choice is then played through the same gun commands the
// screen sends and levelStep.
#include <gtest/gtest.h>

#include <vector>

#include "game/bot.h"
#include "game/level_step.h"
#include "game_level_fixture.h"

namespace nacre {
namespace {

class BotTest : public test::LevelFixture {
protected:
    // colours from the rear of the chain (distance 100) to its front, 32 pixels apart.
    std::unique_ptr<GameState> still(const std::vector<int>& colours, int current, int next) {
        writeSimpleLevel(kModeEndless, "nElem=" + std::to_string(colours.size()));
        auto g = load();
        for (size_t i = 0; i < colours.size(); ++i) put(*g, 0, Fixed::fromInt(100 + 32 * int(i)), colours[i]);
        g->spawned = g->config.nElem;
        g->openingTimer.restart(g->now - kOpeningLength, kOpeningLength);  // the opening is over
        g->now = 1000;
        g->current.setColour(current);
        g->nextPearl.setColour(next);
        return g;
    }

    static std::vector<int> coloursLeft(const GameState& g) {
        std::vector<int> left;
        for (int p = g.tracks[0].head; p >= 0; p = g.pearls[p].next) left.push_back(g.pearls[p].colour);
        return left;
    }

    static void play(GameState& g, const BotShot& shot) {
        if (shot.swap) g.swapGunPearls();
        g.aimAt(shot.x, shot.y);
        g.fireCommand();
        for (int s = 0; s < 80; ++s) levelStep(g);
    }

    Bot bot;
};

TEST_F(BotTest, PicksTheShotThatCollapses) {
    const struct {
        const char* what;
        std::vector<int> chain;
        int current, next;
        bool swap;
        std::vector<int> left;  // the chain after the shot, rear to front
    } cases[] = {
        {"the loaded pearl meets its pair", {0, 1, 1, 2, 3, 0, 2, 3}, 1, 0, false, {0, 2, 3, 0, 2, 3}},
        {"only the next pearl has a pair: swap first",
         {0, 1, 2, 2, 0, 1, 3, 3, 0, 1},
         4,
         3,
         true,
         {0, 1, 2, 2, 0, 1, 0, 1}},
        // Both pairs collapse the same; the one nearer the hole leaves the chain further from it.
        {"of two pairs, the one nearer the hole",
         {2, 2, 0, 1, 0, 1, 0, 1, 2, 2},
         2,
         2,
         false,
         {2, 2, 0, 1, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        auto g = still(c.chain, c.current, c.next);
        BotShot shot;
        ASSERT_TRUE(bot.decide(*g, {}, nullptr, shot)) << c.what;
        EXPECT_EQ(shot.swap, c.swap) << c.what;
        play(*g, shot);
        EXPECT_EQ(coloursLeft(*g), c.left) << c.what;
    }
}

TEST_F(BotTest, PrefersTheCollapseThatSetsOffAReaction) {
    // The rear pair of 2s, once gone, lets the 3s meet and go too; the front pair (nearer the
    // hole) would only take itself.
    auto g = still({0, 3, 3, 2, 2, 3, 1, 0, 1, 2, 2, 0}, 2, 2);
    BotShot shot;
    ASSERT_TRUE(bot.decide(*g, {}, nullptr, shot));
    play(*g, shot);
    const std::vector<int> left = coloursLeft(*g);
    ASSERT_GE(left.size(), 3u);
    EXPECT_EQ(std::vector<int>(left.end() - 3, left.end()), (std::vector<int>{2, 2, 0})) << "the front pair stays";
    EXPECT_LE(left.size(), 12u - 5u) << "the reaction took more than the pair";
}

TEST_F(BotTest, AsksOnlyWhenTheGunWouldFireAndLeavesTheGameUntouched) {
    auto g = still({0, 1, 1, 2, 3, 3, 0, 2}, 1, 3);
    const int score = player.score[kModeEndless];
    const int32_t now = g->now;
    BotShot shot;
    ASSERT_TRUE(bot.decide(*g, {}, nullptr, shot));
    EXPECT_EQ(g->now, now);
    EXPECT_EQ(coloursLeft(*g), (std::vector<int>{0, 1, 1, 2, 3, 3, 0, 2}));
    EXPECT_EQ(player.score[kModeEndless], score);
    EXPECT_TRUE(heard().empty()) << heard().front();

    // Fired: the bot waits exactly as long as the refire guard holds the gun.
    g->aimAt(shot.x, shot.y);
    g->fireCommand();
    for (int s = 0; s < 40; ++s) {
        levelStep(*g);
        Profile probePlayer;
        auto probe = std::make_unique<GameState>(probePlayer);
        probe->copyForTrial(*g);
        probe->fireCommand();
        const bool gunFree = probe->shotTimer.start != g->shotTimer.start;
        EXPECT_EQ(bot.decide(*g, {}, nullptr, shot), gunFree) << "step " << s;
    }
}

TEST_F(BotTest, KeepsThePointerOffButtonsAndFreesStrategyTargets) {
    // Every pearl of one colour but a pair far from a target and a pair beside it.
    auto g = still({0, 0, 1, 2, 1, 2, 3, 3, 1, 2}, 0, 3);
    const BotTarget target{{Fixed::fromInt(100 + 32 * 7), 240_fx}};
    BotShot shot;
    ASSERT_TRUE(bot.decide(
        *g, {target}, [](int x, int) { return x < 200; }, shot));
    EXPECT_GE(shot.x, 200);
    EXPECT_TRUE(shot.swap) << "the pair beside the target, with the next pearl";
}

}  // namespace
}  // namespace nacre
