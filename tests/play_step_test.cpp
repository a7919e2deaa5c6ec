// The step the game screen runs, on the first adventure level of the shipped data: every part
// of the step acts (leaving one out fails here), the opening's announcements leave without
// the messages the player earned, and drawing 0, 1 or 3 frames a step gives the same game, as
// does drawing with reduced motion and the aim guide assist.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/access_settings.h"
#include "core/keys.h"
#include "core/typed_words.h"
#include "game/fish.h"
#include "game/flow.h"
#include "game/game_resources.h"
#include "game/game_sound.h"
#include "game/messages.h"
#include "game/profile.h"
#include "game/state_digest.h"
#include "game_data_fixture.h"
#include "gfx/cursors.h"
#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/sprite.h"
#include "gui/fonts.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"
#include "play_screen_fixture.h"

namespace nacre {
namespace {

// The sound names reported since the last clear. A function-local static lets the watcher lambda
// in SetUp, which captures nothing, write to the list the tests read.
std::vector<std::string>& heard() {
    static std::vector<std::string> names;
    return names;
}
// Counts exact matches by content: each comparison adds 1 or 0, so a longer name that only
// contains the given one is not counted.
int timesHeard(const char* name) {
    int n = 0;
    for (const std::string& s : heard()) n += s == name;
    return n;
}

class StepTest : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        grLoadSpriteLibrary("data/bubbles/bubbles.ini");
        createRootWindow();
        // The list is static and outlives each test, so it is emptied before the watcher goes in.
        // Otherwise counts from an earlier test would carry over.
        heard().clear();
        setGameSoundWatcher([](const char* name) { heard().push_back(name); });
    }
    void TearDown() override {
        // The watcher goes first, so nothing that sounds during the teardown is recorded. The
        // screen is then closed before the root window and the game resources are taken down.
        setGameSoundWatcher(nullptr);
        SwitchToScreen(nullptr);
        collectClosedScreens();
        destroyRootWindow();
        releaseGameResources();
        grFreeSpriteLibrary("data/bubbles/bubbles.ini");
        typedCharsClear();
        GameDataTest::TearDown();
    }
    GameScreen& open() { return test::openFirstLevel(kModeAdventure); }
    // Steps until the level's clock reaches t (or the level hands over).
    static void runTo(GameScreen& screen, int32_t t) {
        // The address is kept so that the loop can ask whether this screen is still the current
        // game before it reads the clock. The order of the two conditions matters: after a
        // hand-over the screen's state must not be read. A caller can therefore come back before t
        // is reached.
        GameScreen* const live = &screen;
        while (currentGame == live && screen.state.now < t) screen.Update(25);
    }
    // Each character enters the typed-word buffer before the screen hears of it, so the handler
    // already finds the word complete when its last letter arrives.
    static void type(GameScreen& screen, const char* word) {
        for (const char* c = word; *c; ++c) {
            typedCharPush(*c);
            screen.OnChar(*c, 0);
        }
    }
    static void press(GameScreen& screen, int key, int x = 320, int y = 100) {
        screen.OnKeyDown(key, packPosition(x, y));
        screen.OnKeyUp(key, packPosition(x, y));
    }
    // The panel entry showing the text, or null.
    static const MessageEntry* shownEntry(const GameScreen& screen, const char16_t* text) {
        // Returns the first match in entry order. The pointer leads into the screen's own entries,
        // so a test can keep it and watch the same entry change over later steps, but not past the
        // screen's life.
        for (int i = 0; i < kMessageEntries; ++i) {
            const MessageEntry& e = screen.messages.entry(i);
            if (e.shown() && std::u16string(e.text) == text) return &e;
        }
        return nullptr;
    }
    // The element must exist in the HUD layout, as the result of FindChild is used without a null
    // check.
    static const char16_t* hudText(GameScreen& screen, const char* element) { return screen.FindChild(element)->text; }
};

TEST_F(StepTest, EveryPartOfTheStepActs) {
    GameScreen& screen = open();
    GameState& g = screen.state;
    // A planted value: the check below passes only if the step itself writes the index.
    cursorSpriteIndex = 99;
    screen.Update(25);
    EXPECT_EQ(g.glowPulse, 15) << "the glow pulse";
    EXPECT_EQ(cursorSpriteIndex, g.current.colour) << "the cursor";

    runTo(screen, 1025);
    const MessageEntry* ready = shownEntry(screen, hudText(screen, "ready"));
    ASSERT_NE(ready, nullptr) << "the opening's announcement";
    EXPECT_NE(shownEntry(screen, hudText(screen, "get")), nullptr);
    runTo(screen, 1200);
    EXPECT_TRUE(ready->holding()) << "the messages' update";
    EXPECT_EQ(ready->posX, ready->x);

    runTo(screen, kPreviewLength + 50);
    EXPECT_NE(shownEntry(screen, hudText(screen, "o")), nullptr) << "the end of the preview";
    // The entry must still be on its way out here, because shownEntry finds only shown entries.
    // That is why the clock stops just 50 past the preview.
    EXPECT_FALSE(shownEntry(screen, hudText(screen, "ready"))->holding()) << "sends the first pair away";
    EXPECT_GE(timesHeard("open"), 1) << "the finish shell opens as the marker nears the end";
    EXPECT_EQ(g.tracks[0].shellFrame, 0) << "and closes once the preview has run past it";
    runTo(screen, 7000);
    EXPECT_GT(g.spawned, 0) << "play: the pearls enter";
    Sprite* fishSprite = grLoadSprite("data\\beerka\\smallfish.tga");
    gameFish().StartFish(fishSprite);
    // Copied by value, since the fish moves in place. Any change in position, state or timer
    // counts as movement, so a fish that happens to keep its place still passes through its timer.
    const Fish fishBefore = gameFish().fish[0];
    runTo(screen, 7500);
    const Fish fishAfter = gameFish().fish[0];
    gameFish().StopFish();
    grReleaseSprite(fishSprite);
    EXPECT_TRUE(fishAfter.x != fishBefore.x || fishAfter.y != fishBefore.y || fishAfter.state != fishBefore.state ||
                fishAfter.timer != fishBefore.timer)
        << "the ambient fish";

    runTo(screen, kOpeningLength + 100);
    const Fixed before = g.gunAngle;
    // The key is held across exactly one step, because the turn happens in Update and not in the
    // key handler.
    screen.OnKeyDown(kKeyLeft, 0);
    screen.Update(25);
    screen.OnKeyUp(kKeyLeft, 0);
    EXPECT_NE(g.gunAngle, before) << "the keys turn the gun";

    // Firing takes two steps: after the first the animation is at frame 1 and nothing has sounded,
    // and the second brings the shot's sound.
    press(screen, kKeyEnter);
    screen.Update(25);
    EXPECT_EQ(g.gunAnim, 1) << "the gun's animation";
    EXPECT_EQ(timesHeard("shot"), 0);
    screen.Update(25);
    EXPECT_EQ(timesHeard("shot"), 1) << "the fire command completes";

    g.current.setKind(kKindX2);
    // The clock is read before the step because the stamp is set 2000 behind that earlier value:
    // with 30000 on the clock before the step, the stamp becomes 28000.
    const int32_t at = g.now;
    screen.Update(25);
    EXPECT_EQ(g.current.stamp, at - 2000) << "a bonus in the gun does not blink";

    type(screen, "pwin");
    const int32_t won = g.now;
    runTo(screen, won + 2100);
    EXPECT_NE(g.winTimer.start, Interval::kNever) << "the win follows the level-up";
    // The win timer's start is known only once the level-up has led to the win, so this target can
    // be worked out only after the check above.
    runTo(screen, g.winTimer.start + 700);
    EXPECT_GT(g.levelBonus, 0) << "the win counts the free track";
}

TEST_F(StepTest, TheDefeatSwallowsTheChainsAndIsAnnounced) {
    GameScreen& screen = open();
    GameState& g = screen.state;
    press(screen, kKeyLeftButton);  // skips the preview
    runTo(screen, 10000);
    const int before = pearlsOnTracks(g);
    // Enough pearls must be out for the later drop in their number to mean something.
    ASSERT_GT(before, 5);
    type(screen, "pdefeat");
    // The cheat word starts the defeat timer, so its start is read only after typing. Both checks
    // are timed from there and not from the level's clock.
    runTo(screen, g.defeatTimer.start + 1025);
    EXPECT_NE(shownEntry(screen, hudText(screen, "left_life")), nullptr) << "the defeat's announcement";
    runTo(screen, g.defeatTimer.start + 3000);
    EXPECT_LT(pearlsOnTracks(g), before) << "the defeat sequence";
    EXPECT_GE(timesHeard("move_forward"), 1);
}

TEST_F(StepTest, ATwoDigitLivesCountKeepsTheDefeatLineSpacedAndCentred) {
    // The measurements below need the real fonts, which the fixture does not load.
    loadFonts();
    GameScreen& screen = open();
    GameState& g = screen.state;
    // Set after opening, since openFirstLevel resets the profile to three lives.
    gProfile.lives[kModeAdventure] = 12;
    press(screen, kKeyLeftButton);
    runTo(screen, 10000);
    type(screen, "pdefeat");
    runTo(screen, g.defeatTimer.start + 1200);
    std::u16string count = hudText(screen, "you_have");
    count.replace(count.find(u"%d"), 2, u"11");  // what the HUD shows once this loss is paid
    const MessageEntry* l = shownEntry(screen, count.c_str());
    const MessageEntry* r = shownEntry(screen, hudText(screen, "left_life"));
    ASSERT_TRUE(l && r);
    ASSERT_TRUE(l->holding() && r->holding());
    // The text begins at the entry's position plus its own offset, and the measured width gives
    // its right edge. The gap between the two entries is then the right one's start less this
    // edge.
    const int lRight = l->posX + l->textX + grTextWidth(fontLevel, l->text, kMessageTextLimit);
    const int rLeft = r->posX + r->textX, rRight = rLeft + grTextWidth(fontLevel, r->text, kMessageTextLimit);
    EXPECT_NEAR(rLeft - lRight, fontLevel->spaceAdvance, 1) << "one space between the count and its words";
    // On a 640-wide screen a centred line has equal margins, so its left and right edges add up to
    // 640, as 200 and 440 do. A tolerance of 2 on the sum allows the centre to be 1 pixel off.
    EXPECT_NEAR(l->posX + l->textX + rRight, 640, 2) << "centred";
    SwitchToScreen(nullptr);
    collectClosedScreens();
    releaseFonts();
}

TEST_F(StepTest, TheDefeatNamesTheLivesTheHudShowsAfterTheLoss) {
    // The wording follows what remains after the loss: 3 lives give a line with the number 2,
    // while 2, 1 and 0 lives each have a fixed pair of elements with no number to fill in.
    const struct {
        int livesBefore;
        const char* left;
        const char* right;
        const char16_t* count;  // the left element's "%d" filled in, or none
    } cases[] = {
        {3, "you_have", "left_life", u"2"},
        {2, "last", "life_left", nullptr},
        {1, "no_life", "left_life", nullptr},
        {0, "game", "over", nullptr},
    };
    for (const auto& c : cases) {
        GameScreen& screen = open();
        GameState& g = screen.state;
        gProfile.lives[kModeAdventure] = c.livesBefore;
        press(screen, kKeyLeftButton);
        runTo(screen, 10000);
        type(screen, "pdefeat");
        runTo(screen, g.defeatTimer.start + 1200);
        std::u16string left = hudText(screen, c.left);
        if (c.count) left.replace(left.find(u"%d"), 2, c.count);
        EXPECT_NE(shownEntry(screen, left.c_str()), nullptr) << c.livesBefore << " lives before the loss";
        EXPECT_NE(shownEntry(screen, hudText(screen, c.right)), nullptr) << c.livesBefore << " lives before the loss";
        // Each case closes its screen before the next one opens, so that currentGame and the
        // profile start afresh.
        SwitchToScreen(nullptr);
        collectClosedScreens();
    }
}

TEST_F(StepTest, TheOpeningsAnnouncementsLeaveWithoutWhatThePlayerEarned) {
    GameScreen& screen = open();
    GameState& g = screen.state;
    // Both messages go up at 400 past the opening and are looked at 150 later. The earned one
    // takes 250 to enter, so it must still be entering.
    runTo(screen, kOpeningLength + 400);
    // A shot's collapse puts up its message just before the opening is tidied away.
    showMessage(g, {"data\\gameinterf\\mob.tga",
                    "data\\gameinterf\\mobLastic.tga",
                    u"Best shot!",
                    250,
                    {640, 440},
                    1500,
                    {400, 440},
                    100,
                    {640, 440}});
    // This one enters in 150 and would then hold for 5600, so by its own times it would be holding
    // at the check. If it is neither entering nor holding, its Opening group has sent it away.
    showMessage(g, {nullptr,
                    nullptr,
                    u"still opening",
                    150,
                    {690, 224},
                    5600,
                    {300, 224},
                    100,
                    {690, 224},
                    MessageGroup::Opening});
    runTo(screen, kOpeningLength + 550);
    const MessageEntry* earned = shownEntry(screen, u"Best shot!");
    ASSERT_NE(earned, nullptr);
    EXPECT_TRUE(earned->entering());
    const MessageEntry* opening = shownEntry(screen, u"still opening");
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->entering() || opening->holding()) << "the opening's announcements leave";
    // The time is the start at 400, the 250 of entering and 1450 of the 1500 hold, so the message
    // is checked 50 before it is due to leave.
    runTo(screen, kOpeningLength + 400 + 250 + 1450);
    EXPECT_TRUE(earned->holding()) << "an earned message holds its full time";
}

// The same inputs at the same steps, with a number of frames drawn after each step.
struct Played {
    uint64_t digests = 0;
    int score = 0;
    std::vector<std::string> sounds;
};

TEST_F(StepTest, DrawingZeroOneOrThreeFramesAStepGivesTheSameGame) {
    // Plays one scripted game from a fresh level. The inputs depend on the step number alone, so
    // runs can differ only through the drawing or the settings.
    auto play = [this](int framesPerStep) {
        heard().clear();
        GameScreen& screen = open();
        uint64_t digests = 0;  // of every step, not just the last
        for (int step = 0; step < 1400 && currentGame == &screen; ++step) {
            // The first click comes at step 340, the first multiple of 20 from 330 on, and then
            // every 20 steps. The aim moves 0.62 radians each time round an ellipse about (320,
            // 240), which keeps x within 100 to 540 and y within 70 to 410.
            if (step >= 330 && step % 20 == 0) {
                const double a = step * 0.031;
                const int x = int(320 + 220 * std::cos(a)), y = int(240 + 170 * std::sin(a));
                screen.OnMouseMove(0, packPosition(x, y));
                press(screen, kKeyLeftButton, x, y);
            }
            screen.Update(25);
            for (int f = 0; f < framesPerStep; ++f) screen.Draw();
            // Multiplying before mixing in the new digest makes the result depend on the order of
            // the steps, so a difference that later heals still shows.
            digests = digests * 1099511628211ull ^ stateDigest(screen.state);
        }
        // Score and sounds are copied before the screen closes, since the next run resets the
        // profile and clears the list.
        Played out{digests, gProfile.score[kModeAdventure], heard()};
        SwitchToScreen(nullptr);
        collectClosedScreens();
        return out;
    };
    const Played drawn = play(1);
    // Without this, runs in which nothing happened would also agree and the comparison would prove
    // nothing.
    EXPECT_GT(drawn.score, 0) << "the script really plays";
    for (int frames : {0, 3}) {
        const Played other = play(frames);
        EXPECT_EQ(other.digests, drawn.digests) << frames << " frames a step";
        EXPECT_EQ(other.score, drawn.score) << frames << " frames a step";
        EXPECT_EQ(other.sounds, drawn.sounds) << frames << " frames a step";
    }
    accessSettings().reducedMotion = accessSettings().aimGuide = true;
    const Played eased = play(1);
    // The settings are global and this fixture's TearDown does not reset them, so they are put
    // back here before later tests run.
    accessSettings() = AccessSettings();
    EXPECT_EQ(eased.digests, drawn.digests) << "reduced motion and the aim guide";
    EXPECT_EQ(eased.score, drawn.score);
}

}  // namespace
}  // namespace nacre
