// Levels made in the editor, in the normal game: the endless selection offers a saved one and
// plays it on the real game screen beside the player's progress, and a saved copy of a
// shipped playfield takes its place in the shipped levels.
#include <gtest/gtest.h>

#include "core/curve_shape.h"
#include "core/file.h"
#include "core/ini.h"
#include "core/ini_scan.h"
#include "core/paths.h"
#include "editor/level_editor.h"
#include "game/bot.h"
#include "game/custom_levels.h"
#include "game/daily_level.h"
#include "game/flow.h"
#include "gfx/sprite.h"
#include "play/game_screen.h"
#include "play/side_level_screen.h"
#include "screens/endless_select.h"
#include "screens/high_scores.h"
#include "screens/scores_screen.h"
#include "screens_between_fixture.h"

namespace nacre {
namespace {

// Levels go through the real save path into the user directory and come back through the screens
// that start games, so the checks read `currentGame->state` and `gProfile` instead of the saver's
// own data. Where a test saves a level, it does so before building the screen that is to offer or
// play it.
class CustomLevelsTest : public test::BetweenScreensTest {
protected:
    // Computes one polyline per track, in the order of `f.tracks`, and files the level under the
    // endless mode. A failed ASSERT in here leaves only this helper; the calling test runs on,
    // with its failure already recorded.
    void save(const Playfield& f) {
        std::vector<CurvePolyline> tracks;
        for (const CurveTrack& t : f.tracks) tracks.push_back(trackPoints(t));
        std::string error;
        ASSERT_TRUE(saveCustomLevel(f, tracks, kModeEndless, 0, error)) << error;
    }
};

TEST_F(CustomLevelsTest, TheEndlessSelectionPlaysASavedLevelAndLeavesTheProgressAlone) {
    Playfield f = newPlayfield("reefrun");
    f.gun = {300, 320};
    save(f);
    gProfile.mode = kModeEndless;
    // Level 4 and score 1234 are marks: the same numbers have to be found at the end, after a
    // whole level has been won in between.
    gProfile.level[kModeEndless] = 4;
    gProfile.score[kModeEndless] = 1234;
    show(CreateEndlessSelect(false));
    Window* mine = top()->FindChild("mine");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(std::u16string(mine->text), u"My level: reefrun");

    // The command goes straight to the screen and not through `send`, so the closed screens have
    // to be collected by hand before the next step.
    top()->OnCommand(mine);
    collectClosedScreens();
    step();
    ASSERT_NE(currentGame, nullptr);
    const GameState& g = currentGame->state;
    EXPECT_EQ(g.trackCount, 1);
    // The path in play has to hold as many points as the track's shape yields, so no point is lost
    // or added between saving and loading.
    EXPECT_EQ(g.tracks[0].path.count, int(trackPoints(f.tracks[0]).size()));
    EXPECT_EQ(g.gunX, 300);
    EXPECT_EQ(g.gunY, 320);
    EXPECT_FALSE(g.drawsGrooves) << "its seabed was painted with the track carved in";
    ASSERT_NE(g.background, nullptr) << "the painted seabed";
    EXPECT_EQ(g.background->width, 640);
    // Only the low byte is compared with the alpha mode; other bits of the sprite's mode do not
    // matter here.
    EXPECT_EQ(grSpriteMode(g.background) & 0xFF, kAlphaNone) << "opaque: the kept backdrop stands in for it";

    // Wins at once without a shot. The loop then runs the win sequence until the game screen is
    // gone, and its limit turns a level that never ends into a failed check instead of a hang.
    levelUp(currentGame->state);
    for (int i = 0; i < 2000 && currentGame; ++i) step();
    EXPECT_EQ(currentGame, nullptr) << "the won level hands back";
    EXPECT_EQ(topLayout(), kEndlessSelectLayout);
    EXPECT_TRUE(SideLevelScreen::lastWon);
    EXPECT_EQ(gProfile.level[kModeEndless], 4);
    EXPECT_EQ(gProfile.score[kModeEndless], 1234);
    EXPECT_EQ(gProfile.mode, kModeEndless);
}

// Today's level from the endless selection: made on the first press (a bar while it is made),
// then played on the real game screen beside the progress; the bot at the controls does as
// well as in the trial that chose the level.
TEST_F(CustomLevelsTest, TodaysLevelIsMadeThenPlayedBesideTheProgress) {
    gProfile.mode = kModeEndless;
    gProfile.difficulty = 1;
    gProfile.level[kModeEndless] = 4;
    gProfile.score[kModeEndless] = 1234;
    show(CreateEndlessSelect(false));
    Window* daily = top()->FindChild("daily");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(std::u16string(daily->text), u"Today's level");
    top()->OnCommand(daily);
    // The level is made over several steps, so the game does not exist right after the command;
    // the loop stops at the first step that has one.
    for (int i = 0; i < 2000 && !currentGame; ++i) step();
    ASSERT_NE(currentGame, nullptr) << "made and started";
    EXPECT_EQ(currentGame->state.trackCount >= 1, true);
    // A second maker for the same day is ready without a single step, which shows that the
    // finished level was stored.
    DailyMaker made(today());
    ASSERT_TRUE(made.ready()) << "kept for the rest of the day";

    Bot bot;
    int32_t playedMs = 0;
    int lastSeenScore = 0;
    for (int i = 0; i < 10000 && currentGame; ++i) {
        // Both values are copied before each step because the step that ends the level also clears
        // `currentGame`; afterwards there is no state left to ask.
        playedMs = currentGame->state.now;
        lastSeenScore = currentGame->state.profile.score[kModeEndless];
        GameState& g = currentGame->state;
        if (BotShot shot; !g.isWon() && !g.isLost() && bot.decide(g, {}, nullptr, shot)) {
            // The swap comes before the shot, since it decides which pearl the gun fires.
            if (shot.swap) g.swapGunPearls();
            g.aimAt(shot.x, shot.y);
            g.fireCommand();
        }
        step();
    }
    EXPECT_EQ(currentGame, nullptr) << "the level ends and hands back";
    EXPECT_TRUE(SideLevelScreen::lastWon) << "the bot wins it as it did in the trial";
    // The score made in the level, not the endless progress's, goes into the day's table.
    ASSERT_EQ(topLayout(), kScoresLayout) << "today's table, the new row in it";
    // The cast is unchecked and relies on the layout asserted just above.
    EXPECT_EQ(static_cast<ScoresScreen*>(top())->mode, kDailyScoresPage);
    const HighScoreRow& best = ReadDailyScores(today().text()).rows[0];
    EXPECT_EQ(std::string(best.name), "Nerys");
    EXPECT_EQ(best.score, SideLevelScreen::lastScore);
    EXPECT_GT(best.score, 0);
    // The level's running score starts from the progress's 1234, so a last seen 5234 would have to
    // enter the table as 4000.
    EXPECT_EQ(best.score, lastSeenScore - 1234);
    top()->OnCommand(top()->FindChild("back"));
    collectClosedScreens();
    EXPECT_EQ(topLayout(), kEndlessSelectLayout);
    EXPECT_GE(playedMs, kDailyMinTimeMs - 5000) << "near the trial's level time";
    EXPECT_EQ(gProfile.level[kModeEndless], 4);
    EXPECT_EQ(gProfile.score[kModeEndless], 1234);
}

TEST_F(CustomLevelsTest, ASavedShippedPlayfieldReplacesItInTheShippedLevels) {
    Playfield field1;
    ASSERT_TRUE(loadPlayfield("field1", field1));
    field1.gun = {250, 200};
    save(field1);
    gProfile.mode = kModeEndless;
    gProfile.level[kModeEndless] = 1;  // endless level 2 plays field1
    show(createGameScreen(false));
    ASSERT_NE(currentGame, nullptr);
    EXPECT_EQ(currentGame->state.gunX, 250);
    EXPECT_EQ(currentGame->state.gunY, 200);
    EXPECT_EQ(currentGame->state.trackCount, 1);
    EXPECT_FALSE(currentGame->state.drawsGrooves);
}

TEST_F(CustomLevelsTest, ASavedShippedPlayfieldReplacesItsMirroredUsesToo) {
    Playfield field7;
    ASSERT_TRUE(loadPlayfield("field7", field7));
    // The checks below depend on this shipped data: one mirrored use, flipped in y only.
    ASSERT_EQ(field7.mirrors, std::vector<char>{'y'});
    field7.gun = {300, 200};
    save(field7);
    gProfile.mode = kModeAdventure;
    gProfile.level[kModeAdventure] = 7;  // adventure level 8 plays field7 upside down
    show(createGameScreen(false));
    ASSERT_NE(currentGame, nullptr);
    EXPECT_EQ(currentGame->state.gunX, 300);
    // The flip runs over the 480 rows of the picture: y 200 becomes 280, while x stays 300.
    EXPECT_EQ(currentGame->state.gunY, 480 - 200);
    EXPECT_FALSE(currentGame->state.drawsGrooves) << "the new tracks are carved into a seabed of their own";
    // Each use has its seabed, the mirrored one painted with the mirrored tracks.
    std::vector<uint8_t> drawn, mirrored;
    // 640 * 480 * 3 is 921,600 bytes, the pixels alone at three bytes each; with its header the
    // file has to be larger.
    ASSERT_GT(fileReadAll("data/levels/custom_field7.tga", drawn), 640 * 480 * 3);
    ASSERT_GT(fileReadAll("data/levels/custom_field7y.tga", mirrored), 640 * 480 * 3);
    EXPECT_NE(drawn, mirrored);
}

TEST_F(CustomLevelsTest, AnOldSavedLevelOnAPlainSeabedStillHasItsGroovesDrawn) {
    Playfield f = newPlayfield("oldrun");
    save(f);
    // As the editor saved playfields before it painted their seabeds.
    IniImage image;
    std::vector<uint8_t> bytes;
    fileReadAll(kCustomLevelsFile, bytes);
    image.assign(bytes.begin(), bytes.end());
    // Only the picture's entry changes; the tracks and the gun stay as saved. With a seabed that
    // has no track carved in, the game has to draw the grooves itself.
    iniEditImage(image, "oldrun", "back", "data\\levels\\plain_reef.jpg");
    ASSERT_EQ(fileWriteAll(kCustomLevelsFile, image.data(), int(image.size())), int(image.size()));
    // The file was rewritten as raw bytes, so cached values from before the edit are dropped
    // before the level is read again.
    iniFreeCache();
    setLevelSource(nullptr);
    const LevelSource source = customLevelSource("oldrun");
    // The source is passed by address, and the reset at the end of the test comes while this local
    // is still in scope.
    setLevelSource(&source);
    gProfile.mode = kModeEndless;
    show(createGameScreen(false));
    ASSERT_NE(currentGame, nullptr);
    EXPECT_TRUE(currentGame->state.drawsGrooves);
    setLevelSource(nullptr);
}

TEST_F(CustomLevelsTest, ANewPlayfieldCannotTakeTheNameOfAShippedTrack) {
    Playfield f = newPlayfield("mine");
    f.tracks[0].name = "spiral";  // field1's track
    std::string error;
    // Called directly because the `save` helper asserts success. The playfield's name is free, so
    // the track's name alone causes the refusal, and the message has to name the playfield that
    // owns it.
    EXPECT_FALSE(saveCustomLevel(f, {trackPoints(f.tracks[0])}, kModeEndless, 0, error));
    EXPECT_NE(error.find("field1"), std::string::npos) << error;
    EXPECT_TRUE(resolveForRead("data/tracks/spiral.trk").string().starts_with(dataDir().string()))
        << "the shipped track is still the one read";
    // A refused save leaves nothing behind, not even an entry without its track.
    EXPECT_TRUE(customLevels().empty());
}

}  // namespace
}  // namespace nacre
