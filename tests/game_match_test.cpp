// Matching and scoring: runs of three, the dying pearl that ends a walk, multipliers, combo
// and aquabomb reward, the many-pearl sound, the gun's colour refresh, the wider match modes
// and popping.
#include <algorithm>
#include <string>

#include "game/messages.h"
#include "game_level_fixture.h"

namespace nacre {
namespace {

using test::LevelFixture;

class MatchTest : public LevelFixture {
protected:
    std::unique_ptr<GameState> level() {
        writeSimpleLevel();
        auto g = load();
        // A known clock value lets the tests check time stamps and the dying time exactly.
        g->now = 10000;
        // The profile outlives each GameState, so without this reset the points would add up over
        // the passes of a loop.
        player.score[kModeEndless] = 0;
        return g;
    }
    // Touching pearls from distance 100 on, one per colour given.
    static std::vector<int> chain(GameState& g, std::initializer_list<int> colours, int from = 100) {
        // Pearls 32 pixels apart count as touching. Each put adds a new front, so ids runs from
        // the head of the list forwards, and a different start distance makes a separate group.
        std::vector<int> ids;
        for (int c : colours) ids.push_back(put(g, 0, Fixed::fromInt(from + 32 * int(ids.size())), c));
        return ids;
    }
};

TEST_F(MatchTest, ARedShotBesideTwoRedsCollapsesThree) {
    for (int difficulty : {0, 1, 2}) {
        player.difficulty = difficulty;
        auto g = level();
        const std::vector<int> ids = chain(*g, {1, 0, 0});
        // Set well ahead of the reds at 132 and 164, this pearl shows that the collapse does not
        // reach across the gap.
        const int green = put(*g, 0, 300_fx, 2);
        const int s = g->allocPearl();
        g->pearls[s].state = kPearlFlying;
        g->pearls[s].setColour(0);
        // The shot is 8 pixels ahead of the pearl it hits, at 164, and 20 pixels off the line, so
        // it joins in front and completes the three reds.
        g->pearls[s].pos = {Fixed::fromInt(172), 220_fx};
        g->insertShot(s, ids[2]);
        // A pearl is worth 5, 10 or 15 points by difficulty, so the run gives 15, 30 or 45.
        const int points = 3 * (5 + 5 * difficulty);
        EXPECT_EQ(player.score[kModeEndless], points) << difficulty;
        EXPECT_EQ(g->bestShot, points);
        for (int p : {ids[1], ids[2], s}) EXPECT_EQ(g->pearls[p].state, kPearlDying) << p;
        EXPECT_EQ(g->pearls[ids[0]].state, kPearlOnTrack);
        EXPECT_EQ(g->pearls[green].state, kPearlOnTrack);
        EXPECT_EQ(g->streak, 1);
        // The heard sounds are not cleared between passes, so the count grows by one with each
        // difficulty.
        EXPECT_EQ(timesHeard("collapse"), difficulty + 1);
    }
}

TEST_F(MatchTest, AShotThatCollapsesNothingEndsTheStreak) {
    auto g = level();
    const std::vector<int> ids = chain(*g, {0, 1});
    g->streak = 2;
    g->shotPending = true;
    const int s = g->allocPearl();
    g->pearls[s].state = kPearlFlying;
    g->pearls[s].setColour(0);
    // At 90 the shot lands behind the red at 100, making a run of two, which is too short to
    // collapse.
    g->pearls[s].pos = {Fixed::fromInt(90), 220_fx};
    g->insertShot(s, ids[0]);
    EXPECT_EQ(g->streak, 0);
    EXPECT_FALSE(g->shotPending);
    EXPECT_EQ(player.score[kModeEndless], 0);
    EXPECT_EQ(g->pearls[s].state, kPearlOnTrack);
}

TEST_F(MatchTest, ADyingPearlStopsTheWalk) {
    auto g = level();
    const std::vector<int> ids = chain(*g, {0, 0, 0});
    g->popPearl(ids[1]);
    ASSERT_EQ(g->pearls[ids[1]].state, kPearlDying);
    EXPECT_TRUE(g->checkMatch(ids[0], MatchMode::Run));
    // Ten points are the worth of one pearl at difficulty 1: only the tested pearl goes, and the
    // walk does not pass the dying one to reach ids[2].
    EXPECT_EQ(player.score[kModeEndless], 10);
    EXPECT_EQ(g->pearls[ids[0]].state, kPearlDying);
    EXPECT_EQ(g->pearls[ids[2]].state, kPearlOnTrack);
    EXPECT_FALSE(g->checkMatch(ids[1], MatchMode::Run));  // a dying pearl matches nothing itself
}

TEST_F(MatchTest, TheLastMultiplierInTheRunWins) {
    struct Case {
        int first;
        int last;
        int multiplier;
    };
    // Multipliers do not combine: x3 followed by x2 doubles the 30 points to 60, and does not give
    // 180. The pearl nearest the front decides.
    for (const Case& c : {Case{kKindX3, kKindX2, 2}, Case{kKindX2, kKindX3, 3}, Case{kKindPlain, kKindX3, 3}}) {
        auto g = level();
        const std::vector<int> ids = chain(*g, {0, 0, 0});
        g->pearls[ids[0]].setKind(c.first);
        g->pearls[ids[2]].setKind(c.last);
        EXPECT_TRUE(g->checkMatch(ids[1], MatchMode::Run));
        EXPECT_EQ(player.score[kModeEndless], 30 * c.multiplier) << c.first << " " << c.last;
    }
    EXPECT_GE(timesHeard("bonus_2"), 1);
    EXPECT_GE(timesHeard("bonus_3"), 1);
}

TEST_F(MatchTest, TheFourthCollapseOfAShotLoadsAnAquabomb) {
    for (int loadedKind : {int(kKindPlain), int(kKindMulticolour)}) {
        heard().clear();
        auto g = level();
        g->current.setKind(loadedKind);
        g->reloadGun();
        // The kind is set again after reloading, so the test does not depend on what reloadGun
        // leaves in the gun.
        g->current.setKind(loadedKind);
        g->shotPending = true;
        for (int collapse = 0; collapse < 4; ++collapse) {
            // Groups start at 100, 300, 500 and 700 and are 96 pixels long, so they never touch.
            // Each has its own colour, which also keeps the runs apart.
            const std::vector<int> ids = chain(*g, {collapse, collapse, collapse}, 100 + 200 * collapse);
            EXPECT_TRUE(g->checkMatch(ids[0], MatchMode::Run));
            // No combo text for the first collapse; the second shows one and resolves the shot.
            EXPECT_EQ(g->shotPending, collapse == 0) << collapse;
        }
        // The reward replaces a plain pearl and sets combo back to 0. A special pearl already
        // loaded is kept, and combo stays at 4. The streak counts four collapses in both cases.
        if (loadedKind == kKindPlain) {
            EXPECT_EQ(g->current.kind, kKindAquabomb);
            EXPECT_EQ(g->combo, 0);
            EXPECT_EQ(timesHeard("aquabomb"), 1);
        } else {
            EXPECT_EQ(g->current.kind, kKindMulticolour);
            EXPECT_EQ(g->combo, 4);
            EXPECT_EQ(timesHeard("aquabomb"), 0);
        }
        EXPECT_EQ(g->streak, 4);
    }
}

TEST_F(MatchTest, TenPearlsPlayManyballInsteadOfCollapse) {
    for (int run : {9, 10}) {
        heard().clear();
        auto g = level();
        std::vector<int> ids;
        ids.reserve(run);
        for (int i = 0; i < run; ++i) ids.push_back(put(*g, 0, Fixed::fromInt(100 + 32 * i), 3));
        // Testing a pearl inside the run makes the walk go both ways; popCount must still count
        // each pearl once.
        EXPECT_TRUE(g->checkMatch(ids[4], MatchMode::Run));
        EXPECT_EQ(g->popCount, run);
        EXPECT_EQ(timesHeard("manyball"), run >= 10 ? 1 : 0) << run;
        EXPECT_EQ(timesHeard("collapse"), run >= 10 ? 0 : 1) << run;
    }
}

TEST_F(MatchTest, TheGunTakesTheLowestColourLeftWhenItsOwnIsGone) {
    auto g = level();
    const std::vector<int> ids = chain(*g, {0, 0, 0, 5, 2});
    g->current.setColour(0);
    g->nextPearl.setColour(5);
    EXPECT_TRUE(g->checkMatch(ids[0], MatchMode::Run));
    // The collapsed reds are still linked while they die but no longer count as colours left. Of 5
    // and 2 the lower one is taken, while the next pearl keeps 5 because that colour is still on
    // the track.
    EXPECT_EQ(g->current.colour, 2);
    EXPECT_EQ(g->nextPearl.colour, 5);
}

TEST_F(MatchTest, WiderModesTakeTheRunsOnBothSides) {
    struct Case {
        int mode;
        int tested;
        std::vector<int> gone;
    };
    // Indexes into the chain 1, 1, 0, 0, 2, 3, 3. Mode 2 takes the lone pearl at 4 together with
    // the pairs on both sides of it, 2 to 6; mode 3 takes nothing even when a pair is tested.
    const Case cases[] = {
        {1, 2, {0, 1, 2, 3}},  // a pair of reds with the blue run behind and the red run ahead
        {1, 4, {}},            // no neighbour of its colour: nothing
        {2, 4, {2, 3, 4, 5, 6}},
        {3, 2, {}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh level, since pearls popped by the one before would still be
        // dying on the chain.
        auto g = level();
        const std::vector<int> ids = chain(*g, {1, 1, 0, 0, 2, 3, 3});
        // The return value must be true exactly when pearls go.
        EXPECT_EQ(g->checkMatch(ids[c.tested], MatchMode(c.mode)), !c.gone.empty()) << c.mode;
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), int(i)) != c.gone.end();
            EXPECT_EQ(g->pearls[ids[i]].state, gone ? kPearlDying : kPearlOnTrack) << c.mode << " " << i;
        }
    }
}

TEST_F(MatchTest, MulticolouredPearlCollapsesOnlyOnceSeated) {
    auto g = level();
    const std::vector<int> ids = chain(*g, {1, 2, 3});
    g->pearls[ids[1]].setKind(kKindMulticolour);
    g->pearls[ids[1]].state = kPearlInserting;
    g->shotPending = true;
    // While the pearl is still being inserted, the check fails but already resolves the pending
    // shot. Once it is on the track, it takes both neighbours although their colours, 1 and 3,
    // differ.
    EXPECT_FALSE(g->checkMatch(ids[1], MatchMode::Run));
    EXPECT_FALSE(g->shotPending);
    g->pearls[ids[1]].state = kPearlOnTrack;
    EXPECT_TRUE(g->checkMatch(ids[1], MatchMode::Run));
    for (int p : ids) EXPECT_EQ(g->pearls[p].state, kPearlDying);
}

TEST_F(MatchTest, PoppedPearlsLeaveTheChainAfter250ms) {
    auto g = level();
    const std::vector<int> ids = chain(*g, {0, 1});
    g->pearls[ids[0]].setKind(kKindBomb);
    g->popPearl(ids[0]);
    EXPECT_EQ(g->pearls[ids[0]].kind, kKindPlain);
    EXPECT_EQ(g->pearls[ids[0]].stamp, 10000);
    // The dying time counts from the stamp of 10000. At 225 ms the pearl still heads the chain; at
    // exactly 250 it is freed, and its neighbour becomes the head with no link back.
    g->updatePearlsOnTrack(10225);
    EXPECT_EQ(g->tracks[0].head, ids[0]);
    g->updatePearlsOnTrack(10250);
    EXPECT_EQ(g->pearls[ids[0]].state, kPearlFree);
    EXPECT_EQ(g->tracks[0].head, ids[1]);
    EXPECT_EQ(g->pearls[ids[1]].prev, kNoPearl);

    const int flying = g->allocPearl();
    g->pearls[flying].state = kPearlFlying;
    g->popPearl(flying);  // off the chains a pearl goes at once
    EXPECT_EQ(g->pearls[flying].state, kPearlFree);
}

TEST_F(MatchTest, AFreedPearlMatchesNothingThroughItsOldLinks) {
    auto g = level();
    const std::vector<int> ids = chain(*g, {0, 0, 0});
    // At 196 this red touches the one at 164. Following its old link back would find a run of
    // three more reds, so the check has to reject the pearl itself.
    const int gone = put(*g, 0, 196_fx, 0);
    g->unlinkPearl(gone);  // keeps its own links, as a shot taken by a collapse does
    EXPECT_FALSE(g->checkMatch(gone, MatchMode::Run));
    for (int p : ids) EXPECT_EQ(g->pearls[p].state, kPearlOnTrack);
}

TEST_F(MatchTest, CollapseTextsComeFromTheTranslationTable) {
    // A value starting with # is looked up among the keys above the sections. The 40 letters are
    // cut to the 32 that a combo text holds, and a missing key such as Combo1 leaves an empty
    // text.
    data_.write("translation.ini", "#long=" + std::string(40, 'z') +
                                       "\n[game]\nCombo0=Combo!\nCombo3=#long\nBonus7=Bomb\nBestShot=Best shot\n"
                                       "In_a_row=In a row\n");
    iniFreeCache();
    loadGameTexts();
    EXPECT_EQ(std::u16string(gGameTexts.combo[0]), u"Combo!");
    EXPECT_EQ(std::u16string(gGameTexts.combo[1]), u"");
    EXPECT_EQ(std::u16string(gGameTexts.combo[3]), std::u16string(32, u'z'));
    EXPECT_EQ(std::u16string(gGameTexts.bonus[7]), u"Bomb");
    EXPECT_EQ(std::u16string(gGameTexts.inARow), u"In a row");
    EXPECT_EQ(std::u16string(gGameTexts.bestShot), u"Best shot");
    // The texts are global, so they are reset here to keep them out of other tests.
    gGameTexts = GameTexts();
}

}  // namespace
}  // namespace nacre
