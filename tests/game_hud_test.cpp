// The message panel (entry choice, the ninth-message limit, the three phases and their
// sounds) and the pearl picture rule (a fresh or expiring bonus blinks).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_sound.h"
#include "game/message_panel.h"
#include "game/pearl_rule.h"

namespace nacre {
namespace {

std::vector<std::string> gHeard;
void hear(const char* name) { gHeard.emplace_back(name); }

class MessagePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        gHeard.clear();
        setGameSoundWatcher(hear);
    }
    void TearDown() override { setGameSoundWatcher(nullptr); }
    bool show(int hold = 1000) {
        return panel.show({nullptr, nullptr, u"Combo!", 100, {640, 400}, hold, {400, 300}, 50, {700, 300}});
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) panel.update();
    }
    MessagePanel panel;
};

TEST_F(MessagePanelTest, NineMessagesAtMostTheTenthIsDropped) {
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(show()) << i;
    EXPECT_FALSE(show());
    EXPECT_EQ(panel.shownCount(), 9);
    EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "ShowMessage"), 9);
    // An entry that is leaving is reused at once.
    panel.hideAll();
    run(1);
    EXPECT_TRUE(show());
    EXPECT_EQ(panel.entry(0).entering(), true);
}

TEST_F(MessagePanelTest, AMessageSlidesInHoldsAndSlidesOutToItsEndPoint) {
    ASSERT_TRUE(show(200));
    const MessageEntry& e = panel.entry(0);
    EXPECT_EQ(e.posX, 640);
    run(2);  // 50 of 100 ms in
    EXPECT_EQ(e.posX, 520);
    EXPECT_EQ(e.posY, 350);
    run(3);  // the in phase ended: holding at the place
    EXPECT_TRUE(e.holding());
    EXPECT_EQ(e.posX, 400);
    EXPECT_EQ(e.posY, 300);
    run(9);  // 200 ms of hold, then the way out starts with its sound
    EXPECT_TRUE(e.out.isRunning(e.clock));
    EXPECT_EQ(gHeard.back(), "HideMessage");
    run(4);
    EXPECT_FALSE(e.shown());
    EXPECT_EQ(e.posX, 700);
    EXPECT_EQ(std::u16string(e.text), u"Combo!");
}

TEST_F(MessagePanelTest, HidingCutsTheHoldShortAndLongTextsAreCut) {
    ASSERT_TRUE(show(100000));
    run(10);
    ASSERT_TRUE(panel.entry(0).holding());
    panel.hideAll();
    run(1);
    EXPECT_FALSE(panel.entry(0).holding());
    EXPECT_EQ(gHeard.back(), "HideMessage");
    run(3);
    EXPECT_FALSE(panel.entry(0).shown());

    std::u16string longText(100, u'x');
    ASSERT_TRUE(panel.show({nullptr, nullptr, longText.c_str(), 10, {0, 0}, 10, {0, 0}, 10, {0, 0}}));
    EXPECT_EQ(std::u16string(panel.entry(0).text).size(), size_t(kMessageTextLimit));
}

TEST(PearlRule, ABonusBlinksWhenNewAndWhenAboutToExpire) {
    const struct {
        int kind;
        int32_t age;
        bool puzzleStar;
        int shown;
    } cases[] = {
        {kKindBomb, 1000, false, kKindPlain},  // first quarter of a half second: plain
        {kKindBomb, 1300, false, kKindBomb},   // second quarter: the bonus
        {kKindBomb, 2000, false, kKindPlain},  // the last blink at the end of two seconds
        {kKindBomb, 2100, false, kKindBomb},   // settled: the bonus steadily
        {kKindBomb, 17999, false, kKindBomb},
        {kKindBomb, 18100, false, kKindPlain},  // expiring: blinking again
        {kKindStar, 18100, true, kKindStar},    // puzzle stars never expire
        {kKindStar, 100, true, kKindPlain},     // but they blink when new
        {kKindPlain, 100, false, kKindPlain},
        {kKindColour, 100, false, kKindColour},  // the colour pearl never blinks
        {kKindMulticolour, 100, false, kKindMulticolour},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownKind(c.kind, c.age, c.puzzleStar), c.shown) << "kind " << c.kind << " at " << c.age;
}

}  // namespace
}  // namespace nacre
