// One way of moving through the menus: Escape goes back (or answers "No") on every screen and
// question, a question that undoes something opens on "No" so that a stray Enter keeps what
// it asks about, and the arrows walk only what can be used, never a label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/player_settings.h"
#include "screens/access_screen.h"
#include "screens/controls_screen.h"
#include "screens/dialogs.h"
#include "screens/endless_select.h"
#include "screens/help_page.h"
#include "screens/high_scores.h"
#include "screens/level_up.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/name_entry.h"
#include "screens/options_screen.h"
#include "screens/pause_menu.h"
#include "screens/profile_screen.h"
#include "screens/resume_screen.h"
#include "screens/scores_screen.h"
#include "screens_between_fixture.h"

namespace nacre {
namespace {

// Opens screens and questions one at a time, sends them Escape, arrows, Tab or Enter, and reads
// which layout is then on top or which element has the focus. The tables hold factories rather
// than screens, so open() can build a fresh one for each case after emptying the stack. The
// profile table and the scores are not reset between the cases of a test, which lets the checks
// after a loop tell whether an answer in it deleted or cleared something. SetUp therefore stores
// two profiles and one score to lose.
class KeysTest : public test::BetweenScreensTest {
protected:
    void SetUp() override {
        BetweenScreensTest::SetUp();
        copyName(gProfiles.slots[0].name, sizeof gProfiles.slots[0].name, "Nerys");
        copyName(gProfiles.slots[1].name, sizeof gProfiles.slots[1].name, "Tamsin");
        gProfiles.profileCount = 2;
        gProfiles.currentSlot = 0;
        // Table "0" keeps a row's score under its number and the name under the number with an s;
        // ReadHighScores(0) gives this one back as rows[0] with 500.
        playerSetInt("0", "0", 500);
        playerSetString("0", "0s", "Nerys");
    }
    void TearDown() override {
        // The screens are closed and collected while the profiles they were opened on are still
        // there; the table is emptied after them.
        SwitchToScreen(nullptr);
        collectClosedScreens();
        gProfiles = ProfileTable();
        BetweenScreensTest::TearDown();
    }
    // The screen alone, or over a main menu when it is one that menus push.
    void open(const std::function<std::unique_ptr<Screen>()>& make, bool overMenu) {
        SwitchToScreen(overMenu ? CreateMainMenu(false) : nullptr);
        collectClosedScreens();
        if (overMenu) {
            // A push keeps the menu underneath for Escape to come back to; a screen opened alone
            // has nothing under it, so the layout expected after Escape has to be opened anew.
            PushScreen(make());
        } else {
            SwitchToScreen(make());
        }
        collectClosedScreens();
        // One update before a test taps a key, as a screen not yet updated can swallow the
        // release.
        step();
    }
    std::string focused() {
        // No screen and no focus both read as "(none)", so a comparison fails with a readable word
        // instead of following a null pointer.
        const Window* w = top() ? top()->focusedChild() : nullptr;
        return w ? std::string(w->id) : std::string("(none)");
    }
};

TEST_F(KeysTest, EscapeGoesBackOnEveryScreenAndQuestion) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<Screen>()> make;
        bool overMenu;
        const char* after;  // the top screen's layout after Escape
    } cases[] = {
        {"options", [] { return CreateOptionsScreen(); }, true, kMainLayout},
        {"assists", [] { return CreateAccessScreen(); }, true, kMainLayout},
        {"controls", [] { return CreateControlsScreen(); }, true, kMainLayout},
        {"help", [] { return CreateHelpPage(2, kHelpBrowser); }, true, kMainLayout},
        {"high scores over the menu", [] { return CreateScoresScreen(0, -1); }, true, kMainLayout},
        {"high scores after a game", [] { return CreateScoresScreen(0, 0); }, false, kMainLayout},
        {"a mode's page", [] { return CreateHelpPage(0, kModePuzzle); }, false, kMainLayout},
        {"players", [] { return CreateProfileScreen(); }, false, kMainLayout},
        {"new player", [] { return CreateNameEntry(); }, false, kProfileLayout},
        {"endless levels", [] { return CreateEndlessSelect(false); }, true, kMainLayout},
        {"resume", [] { return CreateResumeScreen(); }, false, kMainLayout},
        {"exit", [] { return CreateExitConfirmation(); }, true, kMainLayout},
        {"leave the game", [] { return CreateAbortConfirmation(); }, true, kMainLayout},
        {"delete a player", [] { return CreateDeleteConfirmation(1); }, false, kProfileLayout},
        {"clear a table", [] { return CreateClearConfirmation(0); }, false, kScoresLayout},
        {"level up", [] { return CreateLevelUpScreen(60000, 10); }, false, kPauseLayout},
        {"map", [] { return CreateMapScreen(); }, false, kPauseLayout},
    };
    for (const auto& c : cases) {
        open(c.make, c.overMenu);
        const std::string before = topLayout();
        tap(kKeyEscape);
        EXPECT_EQ(topLayout(), c.after) << c.name << " (" << before << ")";
    }
    // The delete and clear questions were among the cases, so two profiles and 500 points left
    // mean that Escape answered No to both.
    EXPECT_EQ(gProfiles.profileCount, 2) << "Escape deleted a player";
    EXPECT_EQ(ReadHighScores(0).rows[0].score, 500) << "Escape cleared the table";
}

TEST_F(KeysTest, QuestionsThatUndoSomethingOpenOnNoAndLeftReachesYes) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<Screen>()> make;
        const char* afterYes;
    } cases[] = {
        {"exit", [] { return CreateExitConfirmation(); }, "data/exit.ini"},
        {"leave the game", [] { return CreateAbortConfirmation(); }, kMainLayout},
        {"delete a player", [] { return CreateDeleteConfirmation(1); }, kProfileLayout},
        {"clear a table", [] { return CreateClearConfirmation(0); }, kScoresLayout},
    };
    for (const auto& c : cases) {
        open(c.make, true);
        EXPECT_EQ(focused(), "no") << c.name;
        // "no" is the last answer, and a focus that wrapped round would land on "yes" for the
        // Enter below.
        tap(kKeyRight);
        EXPECT_EQ(focused(), "no") << c.name << ": Right stays on the last answer";
        tap(kKeyEnter);
        EXPECT_NE(topLayout(), "data/exit.ini") << c.name << ": Enter on the opening focus said yes";
        // Enter has answered the first question, so the Left and Enter pair needs a new one.
        open(c.make, true);
        tap(kKeyLeft);
        EXPECT_EQ(focused(), "yes") << c.name;
        tap(kKeyEnter);
        EXPECT_EQ(topLayout(), c.afterYes) << c.name;
    }
    EXPECT_EQ(gProfiles.profileCount, 1) << "the second Enter deleted the player";
    EXPECT_EQ(ReadHighScores(0).rows[0].score, 0) << "the second Enter cleared the table";
}

TEST_F(KeysTest, TheArrowsAndTabWalkOnlyWhatCanBeUsed) {
    // The level-up screen's captions ("Bonuses of the next level" among them) are labels.
    open([] { return CreateLevelUpScreen(60000, 10); }, false);
    for (int i = 0; i < 12; ++i) {
        // With no focus the active state is compared with itself and passes; a focused element has
        // to be in that state.
        EXPECT_EQ(top()->focusedChild() ? top()->focusedChild()->state : kStateActive, kStateActive) << focused();
        EXPECT_NE(focused(), "new_bonus");
        tap(i < 6 ? kKeyDown : kKeyUp);
    }
    // Tab walks forward as Down does: from the pause menu's first button to its second.
    open([] { return CreatePauseMenu(false); }, true);
    EXPECT_EQ(focused(), "resume");
    tap(kKeyTab);
    EXPECT_EQ(focused(), "abort");
    // Enter acts on the focused button, so the question's layout shows that Tab moved the focus
    // itself.
    tap(kKeyEnter);
    EXPECT_EQ(topLayout(), kAbortLayout);
}

}  // namespace
}  // namespace nacre
