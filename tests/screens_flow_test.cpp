// The flow of a game through its screens on the shipped layouts: what leaving a game gives
// back, what the end of a game saves, the releases a screen acts on, the hero's greeting and
// farewell, the keys on the profile screen, the name entry's bytes and the endless results.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gui/hero.h"
#include "gui/scroll_bar.h"
#include "play/game_screen.h"
#include "screens/dialogs.h"
#include "screens/level_up.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/pause_menu.h"
#include "screens/profile_list.h"
#include "screens/profile_screen.h"
#include "screens/routes.h"
#include "screens/scores_screen.h"
#include "screens/stage_picture.h"
#include "screens_between_fixture.h"

namespace nacre {
namespace {

class FlowTest : public test::BetweenScreensTest {
protected:
    void SetUp() override {
        BetweenScreensTest::SetUp();
        gProfiles = ProfileTable();
        gProfiles.currentSlot = 0;
        gProfiles.profileCount = 1;
        gProfiles.slots[0] = gProfile;
        hero().event = kHeroEventHide;
    }
    void TearDown() override {
        gProfiles = ProfileTable();
        hero().event = kHeroEventHide;
        BetweenScreensTest::TearDown();
    }
    Profile savedSlot(int slot) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(fileReadWhole("profile.dat", bytes, 1 << 20), WholeRead::Read);
        if (bytes.size() < size_t(kProfileBytes) * size_t(slot + 1)) return Profile();
        return decodeProfile(bytes.data() + size_t(slot) * kProfileBytes);
    }
    void keyUp(int key) {
        send([&](RootWindow& r) { r.OnKeyUp(key, 0); });
        step();
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) send([&](RootWindow& r) { r.OnChar(uint8_t(*c), 0); });
    }
    std::string focusedId() {
        const Window* w = top();
        while (w && w->focusedChild()) w = w->focusedChild();
        return w ? w->id : "(none)";
    }
};

// "Leave this game" keeps what the player had when the level began: the points, stars and
// lives the abandoned level brought go, in memory and on disk.
TEST_F(FlowTest, LeavingAGameGivesBackWhatTheLevelBrought) {
    gProfile.mode = kModeAdventure;
    gProfile.level[kModeAdventure] = 3;
    gProfile.score[kModeAdventure] = 1234;
    gProfile.stars() = 5;
    show(createGameScreen(false));
    gProfile.score[kModeAdventure] += 1000;
    gProfile.stars() += 15;
    gProfile.lives[kModeAdventure] += 1;
    PushScreen(CreatePauseMenu(true));
    step();
    clickOn("abort");
    clickOn("yes");
    ASSERT_EQ(topLayout(), kMainLayout);
    for (const Profile& p : {gProfile, savedSlot(0)}) {
        EXPECT_EQ(p.score[kModeAdventure], 1234);
        EXPECT_EQ(p.stars(), 5);
        EXPECT_EQ(p.lives[kModeAdventure], 3);
        EXPECT_EQ(p.level[kModeAdventure], 3);
    }
}

// The end of a game is on disk at once: a run killed on the table cannot enter it again.
TEST_F(FlowTest, TheEndOfAGameIsSaved) {
    gProfile.mode = kModeAdventure;
    gProfile.level[kModeAdventure] = 27;
    gProfile.lives[kModeAdventure] = -1;
    gProfile.score[kModeAdventure] = 2500;
    SwitchToScreen(ScreenAfterGame(true));
    collectClosedScreens();
    const Profile saved = savedSlot(0);
    EXPECT_EQ(saved.score[kModeAdventure], 0);
    EXPECT_EQ(saved.lives[kModeAdventure], 3);
    EXPECT_EQ(saved.level[kModeAdventure], 20);
}

// A story picture goes on only at a release whose press it saw: the click that cut the
// previous screen short ends on it and must not skip it.
TEST_F(FlowTest, AStoryPictureTakesNoReleaseItDidNotSeePressed) {
    for (const int key : {int(kKeyLeftButton), int(kKeyEnter), int(kKeySpace)}) {
        gProfile.mode = kModeAdventure;
        gProfile.level[kModeAdventure] = 10;
        show(CreateStagePicture(10));
        const std::string picture = topLayout();
        keyUp(key);
        EXPECT_EQ(topLayout(), picture) << "key " << key;
        tap(key);
        EXPECT_NE(topLayout(), picture) << "key " << key;
    }
}

TEST_F(FlowTest, TheGreetingPlaysOutAndTheExitScreenSilencesTheHero) {
    show(CreateMainMenu(true));
    ASSERT_EQ(hero().event, kHeroEventGreet);
    tap(kKeyDown);
    Window* options = top()->FindChild("options");
    ASSERT_NE(options, nullptr);
    send([&](RootWindow& r) { r.OnMouseMove(0, packPosition(options->x + 4, options->y + 4)); });
    step(8);
    EXPECT_EQ(hero().event, kHeroEventGreet) << "a focus comment cut the greeting";

    HeroSay(21);
    show(CreateExitScreen());
    EXPECT_EQ(hero().event, kHeroEventHide);
}

// With no player left the keys still reach "new", and Escape leads there too; Home and End
// in a full list stop on its rows.
TEST_F(FlowTest, TheKeysLeaveAnEmptyPlayerListAndStayOnTheRowsOfAFullOne) {
    gProfiles = ProfileTable();
    gProfile = Profile();
    show(CreateProfileScreen());
    for (const int key : {int(kKeyDown), int(kKeyUp), int(kKeyHome), int(kKeyEnd)}) {
        CloseScreen(top(), CreateProfileScreen());
        collectClosedScreens();
        step();
        tap(key);
        EXPECT_NE(top()->focusedChild(), top()->FindChild("list")) << "key " << key << " stayed in the empty list";
    }
    tap(kKeyEscape);
    EXPECT_EQ(topLayout(), kNameLayout);

    for (int i = 0; i < kProfileSlots; ++i) {
        std::snprintf(gProfiles.slots[i].name, sizeof gProfiles.slots[i].name, "P%02d", i);
    }
    gProfiles.profileCount = kProfileSlots;
    gProfiles.currentSlot = 10;
    gProfile = gProfiles.slots[10];
    SwitchToScreen(CreateProfileScreen());
    step();
    auto* list = static_cast<ProfileList*>(top()->FindChild("list"));
    ASSERT_NE(list, nullptr);
    tap(kKeyHome);
    EXPECT_EQ(focusedId(), "item0");
    EXPECT_EQ(list->topSlot, 0) << "Home shows the first player";
    tap(kKeyDown);
    EXPECT_EQ(focusedId(), "item1") << "Down after Home walks the rows";
    tap(kKeyEnd);
    EXPECT_EQ(focusedId(), std::string("item") + std::to_string(list->maxShow - 1));
    EXPECT_EQ(list->topSlot, kProfileSlots - list->maxShow) << "End shows the last player";
}

TEST_F(FlowTest, TheNameEntryRefusesTheBytesTheLoaderWouldWipe) {
    gProfiles = ProfileTable();
    gProfile = Profile();
    show(CreateNameEntry());
    type("Ka\x7fi\x1f");
    tap(kKeyEnter);
    ASSERT_EQ(topLayout(), kMainLayout);
    EXPECT_STREQ(gProfile.name, "Kai");
}

// A table of players named P00 to P(count - 1), the given one current.
void makePlayers(int count, int current) {
    gProfiles = ProfileTable();
    for (int i = 0; i < count; ++i) {
        std::snprintf(gProfiles.slots[i].name, sizeof gProfiles.slots[i].name, "P%02d", i);
        gProfiles.slots[i].upgrades[12] = 144;
    }
    gProfiles.profileCount = count;
    gProfiles.currentSlot = current;
    gProfile = gProfiles.slots[current];
}

TEST_F(FlowTest, TheNameEntryKeepsTwelveCharactersRefusesNoneAndEscapeMakesNobody) {
    makePlayers(2, 1);
    show(CreateNameEntry());
    tap(kKeyEnter);
    EXPECT_EQ(topLayout(), kNameLayout) << "no name, nobody made";
    EXPECT_EQ(gProfiles.profileCount, 2);
    type("Abcdefghijklmnop");
    tap(kKeyEscape);
    EXPECT_EQ(topLayout(), kNameLayout) << "Escape makes nobody";
    EXPECT_EQ(gProfiles.profileCount, 2);
    tap(kKeyEnter);
    ASSERT_EQ(topLayout(), kMainLayout);
    EXPECT_STREQ(gProfile.name, "Abcdefghijkl");
    EXPECT_EQ(gProfiles.profileCount, 3);
}

TEST_F(FlowTest, TheDeleteQuestionsNoAndEscapeKeepThePlayer) {
    for (const int answer : {0, int(kKeyEscape)}) {
        makePlayers(3, 1);
        show(CreateProfileScreen());
        clickOn("delete");
        ASSERT_EQ(topLayout(), kDeleteLayout);
        if (answer) {
            tap(answer);
        } else {
            clickOn("no");
        }
        EXPECT_EQ(topLayout(), kProfileLayout) << (answer ? "Escape" : "no");
        EXPECT_EQ(gProfiles.profileCount, 3);
        EXPECT_STREQ(gProfiles.slots[1].name, "P01");
    }
}

// Up above the first player and Down below the last leave the list for the buttons; the list
// neither scrolls past its ends nor takes the keys back.
TEST_F(FlowTest, TheKeysLeaveTheListAtItsEnds) {
    const struct {
        int current;
        int key;
        const char* lands;
    } cases[] = {{0, kKeyUp, "new"}, {15, kKeyDown, "ok"}, {2, kKeyUp, "new"}, {1, kKeyDown, "ok"}};
    for (const auto& c : cases) {
        makePlayers(c.current == 2 ? 3 : c.current == 1 ? 2 : 16, c.current);
        show(CreateProfileScreen());
        auto* list = static_cast<ProfileList*>(top()->FindChild("list"));
        ASSERT_NE(list, nullptr);
        if (c.key == kKeyUp) tap(kKeyHome);
        if (c.key == kKeyDown) tap(kKeyEnd);
        const int topSlot = list->topSlot;
        tap(c.key);
        EXPECT_EQ(focusedId(), c.lands) << "player " << c.current << " key " << c.key;
        EXPECT_EQ(list->topSlot, topSlot) << "the list scrolled past its end";
    }
}

// The scroll bar's up arrow shows the players above, its down arrow those below.
TEST_F(FlowTest, TheScrollArrowsScrollTheirWay) {
    makePlayers(16, 8);
    show(CreateProfileScreen());
    auto* list = static_cast<ProfileList*>(top()->FindChild("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->scrollBar, nullptr);
    ASSERT_FALSE(list->scrollBar->hidden);
    const int start = list->topSlot;
    for (const auto& [arrow, by] : {std::pair{list->scrollBar->upArrow.get(), -1},
                                    {list->scrollBar->downArrow.get(), 1},
                                    {list->scrollBar->downArrow.get(), 1}}) {
        ASSERT_NE(arrow, nullptr);
        const int before = list->topSlot;
        click(arrow->x + arrow->width / 2, arrow->y + arrow->height / 2);
        EXPECT_EQ(list->topSlot, before + by) << "from " << start;
    }
}

// Choosing another player first saves what the previous one did; the profile screen stands
// over the main menu.
TEST_F(FlowTest, ASwitchSavesThePreviousPlayerAndTheProfileScreenIsPushed) {
    makePlayers(3, 0);
    gProfile.score[kModeAdventure] = 4321;
    show(CreateMainMenu(false));
    clickOn("player");
    ASSERT_EQ(topLayout(), kProfileLayout);
    EXPECT_EQ(screenCount(), 2) << "pushed over the menu";
    tap(kKeyDown);
    tap(kKeyDown);
    ASSERT_EQ(focusedId(), "item2");
    tap(kKeyEnter);
    EXPECT_EQ(gProfiles.currentSlot, 2);
    EXPECT_EQ(gProfiles.slots[0].score[kModeAdventure], 4321);
    EXPECT_EQ(savedSlot(0).score[kModeAdventure], 4321);
}

TEST_F(FlowTest, LeftAndRightMoveBetweenYesAndNo) {
    show(CreateMainMenu(false));
    PushScreen(CreateExitConfirmation());
    step();
    EXPECT_EQ(focusedId(), "yes");
    const struct {
        int key;
        const char* lands;
    } moves[] = {{kKeyRight, "no"}, {kKeyLeft, "yes"}, {kKeyRight, "no"}, {kKeyRight, "yes"}};
    for (const auto& m : moves) {
        tap(m.key);
        EXPECT_EQ(focusedId(), m.lands) << m.key;
    }
}

TEST_F(FlowTest, TheMainMenuFocusesThePlayersModeAndThePauseMenuSpeaksOfItsFocus) {
    const char* buttons[] = {"adventure", "puzzle", "strategy", "endless"};
    for (int mode = 0; mode < kModeCount; ++mode) {
        gProfile.mode = mode;
        show(CreateMainMenu(false));
        EXPECT_EQ(focusedId(), buttons[mode]);
    }
    const struct {
        const char* element;
        int event;
    } comments[] = {{"abort", 11}, {"help", 31}, {"options", 30}, {"scores", 32}, {"exit", 8}, {"resume", 10}};
    PushScreen(CreatePauseMenu(false));
    step();
    for (const auto& c : comments) {
        Window* w = top()->FindChild(c.element);
        ASSERT_NE(w, nullptr) << c.element;
        send([&](RootWindow& r) { r.OnMouseMove(0, packPosition(w->x + w->width / 2, w->y + w->height / 2)); });
        EXPECT_EQ(hero().event, c.event) << c.element;
    }
}

// In endless the results count the levels won in this game, not the index of the level.
TEST_F(FlowTest, EndlessResultsCountTheLevelsWonInThisGame) {
    gProfile.mode = kModeEndless;
    gProfile.helpPending[kModeEndless] = 0;
    gProfile.level[kModeEndless] = 7;
    ASSERT_TRUE(StartSelectedMode());
    step();
    gProfile.level[kModeEndless] = 8;  // the level is won
    show(ScreenAfterLevel(1000, 3, false));
    ASSERT_EQ(topLayout(), kLevelUpLayout);
    EXPECT_EQ(test::text8(*top()->FindChild("level")), "1");
}

}  // namespace
}  // namespace nacre
