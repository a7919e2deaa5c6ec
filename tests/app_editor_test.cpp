// The level editor in the real binary, driven by a script as a designer would use it: a new
// playfield gets a point added, one moved and one removed, the removal undone and redone and
// undone again, then it is saved and test-played and Escape brings the editor back. The saved
// curve loads, its track file has a point every 4 pixels, and the bot plays the saved level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/curve_shape.h"
#include "editor/level_editor.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

bool hasPoint(const CurveTrack& t, CurvePoint p) {
    for (CurvePoint q : t.points)
        if (q == p) return true;
    return false;
}

TEST(Editor, AScriptedSessionEditsSavesAndTestPlaysANewPlayfield) {
    test::TempDir user;
    const Playfield fresh = newPlayfield("mylevel1");
    const CurveTrack& before = fresh.tracks[0];
    ASSERT_TRUE(hasPoint(before, {580, 120}) && hasPoint(before, {250, 160}));
    // A spot on the curve between its second and third points, for the double click.
    const CurvePoint on = trackPoints(before)[110];
    const int x = int(std::lround(on.x)), y = int(std::lround(on.y));
    std::ostringstream script;
    script << "5 mouse 300 300\n"
           << "10 click " << x << " " << y << "\n11 click " << x << " " << y << "\n"
           << "14 mouse 580 120\n15 down lbutton\n16 mouse 590 130\n17 mouse 600 140\n18 up lbutton\n"
           << "20 mouse 250 160\n21 down rbutton\n22 up rbutton\n"
           << "24 down z\n25 up z\n26 down y\n27 up y\n28 down z\n29 up z\n"
           << "30 down w\n31 up w\n"
           << "32 down p\n33 up p\n"
           << "80 probe playing.txt\n"
           << "90 down escape\n91 up escape\n"
           << "95 probe back.txt\n"
           << "96 quit\n";
    const auto run = test::runScript(user, script.str(), {"--edit", "new"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(user.read("playing.txt").find("screen data\\interface.ini"), std::string::npos)
        << user.read("playing.txt");
    EXPECT_EQ(user.read("playing.txt").find("digest none"), std::string::npos);
    EXPECT_NE(user.read("back.txt").find("screen data/editor.ini"), std::string::npos) << user.read("back.txt");

    const CurveLoad saved = loadCurves(user.read("curves/mylevel1.curve"), "mylevel1.curve");
    ASSERT_EQ(saved.field.tracks.size(), 1u);
    const CurveTrack& after = saved.field.tracks[0];
    EXPECT_EQ(after.points.size(), before.points.size() + 1) << "one added; the removal undone";
    EXPECT_TRUE(hasPoint(after, {600, 140})) << "the moved point";
    EXPECT_FALSE(hasPoint(after, {580, 120}));
    EXPECT_TRUE(hasPoint(after, {250, 160})) << "the removed point came back";
    EXPECT_TRUE(hasPoint(after, {std::round(on.x / 10) * 10, std::round(on.y / 10) * 10})) << "the added point";

    // The track file: its count, then points exactly 4 pixels apart, the one the editor made.
    std::istringstream track(user.read("tracks/mylevel1.trk"));
    int count = 0, step = 0;
    track >> count >> step;
    EXPECT_EQ(step, 4);
    EXPECT_EQ(size_t(count), saved.tracks[0].size());
    double px = 0, py = 0;
    for (int k = 0; k < count; ++k) {
        double tx = 0, ty = 0;
        ASSERT_TRUE(track >> tx >> ty) << k;
        if (k > 0) {
            ASSERT_NEAR(std::hypot(tx - px, ty - py), 4.0, 1e-3) << k;
        }
        px = tx, py = ty;
    }
    EXPECT_NE(user.read("custom_levels.ini").find("[level_mylevel1]"), std::string::npos);

    // The saved level, test-played by the bot: one report line.
    const auto bot = test::runGame({"--user", user.path().string(), "--fast", "--autoplay", "--edit", "mylevel1"});
    ASSERT_EQ(bot.exitCode, 0) << bot.errors;
    EXPECT_EQ(bot.output.rfind("endless,1,", 0), 0u) << bot.output;
}

// Escape and F2 (a new playfield) ask first while the playfield has unsaved changes: Escape
// answers "stay", Enter "leave them"; once saved, both go at once.
TEST(Editor, UnsavedWorkIsLeftOnlyAfterAQuestion) {
    test::TempDir user;
    std::ostringstream script;
    script << "5 mouse 300 300\n8 down g\n9 up g\n"                     // the gun moves: a change
           << "12 down escape\n13 up escape\n14 probe asked.txt\n"      // the question
           << "16 down escape\n17 up escape\n"                          // stay
           << "20 down 113\n21 up 113\n22 down escape\n23 up escape\n"  // F2, stay
           << "26 down w\n27 up w\n"                                    // saved as mylevel1
           << "30 down 113\n31 up 113\n"                                // at once: mylevel2
           << "34 mouse 200 200\n35 down g\n36 up g\n"
           << "38 down escape\n39 up escape\n40 down enter\n41 up enter\n"  // leave them
           << "60 probe after.txt\n70 quit\n";
    const auto run = test::runScript(user, script.str(), {"--edit", "new"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(user.read("asked.txt").find("screen data/editor.ini"), std::string::npos) << "Escape left at once";
    const CurveLoad saved = loadCurves(user.read("curves/mylevel1.curve"), "mylevel1.curve");
    EXPECT_EQ(saved.field.gun, (CurvePoint{300, 300})) << "the first playfield, kept through Escape and F2";
    EXPECT_FALSE(std::filesystem::exists(user / "curves/mylevel2.curve"));
    EXPECT_FALSE(std::filesystem::exists(user / "after.txt")) << "Enter on the question leaves the editor";
}

// E puts the code of the playfield as it stands (unsaved, tried with the level chosen) on the
// clipboard; O imports the clipboard's code and opens the editor on it, and refuses it with the
// reason once a playfield of that name exists. Offscreen, SDL keeps the clipboard in the program.
TEST(Editor, ThePlayfieldsCodeIsCopiedAndImportedFromTheClipboard) {
    test::TempDir user;
    std::ostringstream script;
    script << "5 mouse 300 300\n8 down g\n9 up g\n"     // a change, not saved
           << "10 down 34\n11 up 34\n"                  // PgDn: endless level 2
           << "12 down e\n13 up e\n"                    // copied
           << "13 mouse 200 200\n14 down g\n14 up g\n"  // changed after the copy
           << "15 down o\n15 up o\n"                    // imported: the question first
           << "16 down enter\n17 up enter\n"            // leave the unsaved one for it
           << "22 probe opened.txt\n"
           << "24 down o\n25 up o\n26 down w\n27 up w\n30 quit\n";  // refused; the imported one saved
    const auto run = test::runScript(user, script.str(), {"--edit", "new"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string log = user.read("gerr.log") + run.errors;
    const size_t code = log.find("copied: NACRE1-");
    ASSERT_NE(code, std::string::npos) << log;
    EXPECT_NE(log.find("editor: imported mylevel1"), std::string::npos) << log;
    EXPECT_NE(log.find("not imported: you already have a playfield named mylevel1"), std::string::npos) << log;
    EXPECT_NE(user.read("opened.txt").find("screen data/editor.ini"), std::string::npos) << user.read("opened.txt");

    const CurveLoad saved = loadCurves(user.read("curves/mylevel1.curve"), "mylevel1.curve");
    EXPECT_TRUE(saved.warnings.empty());
    EXPECT_EQ(saved.field.gun, (CurvePoint{300, 300})) << "the editor on the playfield as it was at E";
    const std::string levels = user.read("custom_levels.ini");
    EXPECT_NE(levels.find("[level_mylevel1]"), std::string::npos) << levels;
}

TEST(Editor, AnUnknownPlayfieldIsRefusedBeforeTheWindowOpens) {
    test::TempDir user;
    for (const char* name : {"nosuchfield", "../../etc/passwd"}) {
        const auto run = test::runGame({"--user", user.path().string(), "--edit", name});
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_NE(run.errors.find("no playfield named"), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace nacre
