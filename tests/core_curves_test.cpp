// Curve files: the shipped playfields make exactly the track files the game has always
// played, every file survives a write and a read, bad files warn and keep what they can, and
// every kind of shape resamples to points exactly one step apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/curve_file.h"
#include "core/curve_shape.h"
#include "core/ini_scan.h"

namespace nacre {
namespace {

// Binary mode keeps line endings as they are on disk, which the byte hashes need. A file that
// cannot be opened gives an empty string and no error here, so it shows up later as a wrong hash
// or a missing value.
std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The bytes are taken as unsigned char because a signed one above 127 would extend its sign into
// the upper bits of h and change the hash. The multiplication wraps modulo 2^64, which unsigned
// arithmetic allows.
uint64_t fnv1a(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// The track files as the playfields were first tuned: levels, bot reports and replays all
// rest on these bytes.
const std::map<std::string, uint64_t> kShippedTracks = {
    {"arms_a", 0x4b77b317a9b49e7cull},
    {"arms_b", 0x402b1486f74ad5bbull},
    {"boss1", 0x4c4760d25712d9b9ull},
    {"boss2", 0xa9ddfceb5ebdfa3full},
    {"boss3", 0xf9111fab4728e274ull},
    {"boss4", 0x75b7de8158c12eecull},
    {"bosspath_field10", 0x0d17e0774e00b162ull},
    {"bosspath_field11", 0xc77b51f384288803ull},
    {"bosspath_field12", 0x723c24d35fe464f4ull},
    {"bosspath_field16", 0x3b57707569c24b06ull},
    {"bosspath_field18", 0x7b3e8b1accf48a1full},
    {"bosspath_field7", 0xdb873d6557380570ull},
    {"bosspath_field8", 0x5c16309757ce637eull},
    {"bosspath_field9", 0x6a3ec657849b0558ull},
    {"caves", 0xb5b79051ba541e19ull},
    {"columns", 0xfa1df218e6d472cfull},
    {"comb_a", 0x64060a2cb2a82b23ull},
    {"comb_b", 0xf55ffa6027ac0af3ull},
    {"comb_c", 0xef1b5d3ff63b5d28ull},
    {"cross_a", 0x1409dd774b4d8b89ull},
    {"cross_b", 0xba15f27d48d74f60ull},
    {"crossing", 0x47b37d8764b94dc1ull},
    {"descent_a", 0x14418656ce5f733eull},
    {"descent_b", 0x2c9eed51e56addd1ull},
    {"horseshoe", 0xeecd37cbdb66681eull},
    {"lane_a", 0xe0fb66c329084700ull},
    {"lane_b", 0xfda348efd7860fbcull},
    {"lane_c", 0xb1a3e3951d907fc7ull},
    {"loop", 0x4819c30f143e2acfull},
    {"pincer_a", 0xfbb787e58d660094ull},
    {"pincer_b", 0x7ddf5df851a4e94aull},
    {"scurve", 0xee262d9733b39b9eull},
    {"serpent_a", 0x76b6c8f726bea729ull},
    {"serpent_b", 0x16f2d22c118659a6ull},
    {"spiral", 0xfce7fab045ca9f92ull},
    {"square", 0x7e0b88a3fe86dd02ull},
    {"triad_a", 0x77c116b11573d8fcull},
    {"triad_b", 0xe1eac82efb78988cull},
    {"triad_c", 0xa3b899edea9fe771ull},
    {"tunnel", 0xb2f8d009a2ce8a11ull},
    {"twin_a", 0xb522f93cd2f31404ull},
    {"twin_b", 0xb9468df0d5b68837ull},
    {"whirl_a", 0xad98ff3339a572b0ull},
    {"whirl_b", 0x0dbdf915aa29e25dull},
    {"whirl_c", 0xd973a0bec92f6219ull},
    {"zigzag", 0xf5000216a0a600c2ull},
};

// The key is the file's stem, which the levels test uses as a section name in levels.ini. The map
// sorts by it, so the tests run in the same order whatever order the directory gives. Each entry
// of the folder is read as a curve file.
std::map<std::string, CurveLoad> shippedCurves() {
    std::map<std::string, CurveLoad> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(NACRE_BUILD_DATA_DIR) + "/curves"))
        out[e.path().stem().string()] = loadCurves(readText(e.path()), e.path().filename().string());
    return out;
}

TEST(Curves, ShippedFilesMakeTheTrackFilesByteForByte) {
    std::map<std::string, uint64_t> made;
    for (const auto& [name, load] : shippedCurves()) {
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(load.warnings.empty()) << name << ": " << load.warnings.front();
        // load.tracks holds the sampled points and load.field.tracks the descriptions; index i
        // means the same track in both. Names are shared across playfields here, so a second track
        // of the same name would overwrite the first.
        for (size_t i = 0; i < load.tracks.size(); ++i)
            made[load.field.tracks[i].name] = fnv1a(trackFileText(load.tracks[i]));
    }
    // Comparing whole maps also catches a track that is missing or one that was added without a
    // hash in the table.
    EXPECT_EQ(made, kShippedTracks);
    // The build's own files came out of the generator, which shares this code.
    for (const auto& [name, hash] : kShippedTracks)
        EXPECT_EQ(fnv1a(readText(std::string(NACRE_BUILD_DATA_DIR) + "/tracks/" + name + ".trk")), hash) << name;
}

// The levels file repeats the gun and the finish shells; the two must not drift apart.
TEST(Curves, ShippedFilesAgreeWithTheLevelsFile) {
    const std::string levels = readText(std::string(NACRE_BUILD_DATA_DIR) + "/levels.ini");
    // std::stod throws when the value does not start with a number, so such an entry fails the
    // whole test by exception instead of one comparison.
    auto number = [&](const std::string& section, const char* key) {
        return std::stod(std::string(iniFindValue(levels, section, key)));
    };
    for (const auto& [name, load] : shippedCurves()) {
        if (load.field.theme.empty()) continue;
        // The comparison is exact, without a tolerance: 320 and 320.0 agree, 320 and 320.01 do
        // not.
        EXPECT_EQ(number(name, "xgun"), load.field.gun.x) << name;
        EXPECT_EQ(number(name, "ygun"), load.field.gun.y) << name;
        for (const CurveTrack& t : load.field.tracks) {
            // This has to come before the finish is compared, and being an ASSERT it ends the test
            // for the remaining playfields too.
            ASSERT_TRUE(t.hasFinish) << t.name;
            EXPECT_EQ(number("trk_" + t.name, "xFinish"), t.finish.x) << t.name;
            EXPECT_EQ(number("trk_" + t.name, "yFinish"), t.finish.y) << t.name;
        }
    }
}

TEST(Curves, WritingAndReadingGivesTheSamePlayfield) {
    for (const auto& [name, load] : shippedCurves()) {
        // Only the parsed description is compared, not the sampled points. Since load.field itself
        // came from a file, a difference means the writer dropped or rounded something, or wrote
        // what the parser reads differently.
        const CurveParse again = parseCurveFile(writeCurveFile(load.field), name);
        EXPECT_TRUE(again.warnings.empty()) << name;
        EXPECT_EQ(again.field, load.field) << name;
    }
}

TEST(Curves, EveryKindResamplesToExactSteps) {
    // The texts pick awkward input for each kind: a start left of the screen, a corner point given
    // twice (a segment of length zero, which has no direction), a squeezed and flipped spiral, and
    // a wave run in reverse.
    const char* const kinds[] = {
        "track t spline\npoint -30 100\npoint 200 60\npoint 400 300\npoint 300 400\n",
        "track t corners\ncorner 40\npoint 20 20\npoint 600 20\npoint 600 20\npoint 600 400\npoint 100 400\n",
        "track t spiral\ncentre 320 240\nradii 250 60\nstart 45\nturns 1.75\nscale 1 0.8\nflip xy\n",
        "track t wave\naxis y\nline 300\nrange -30 400 0.5\namplitude 40\nperiod 30\nphase 1\nreverse\n",
    };
    for (const char* text : kinds) {
        const CurveLoad load = loadCurves(text, "t");
        ASSERT_EQ(load.tracks.size(), 1u) << text;
        const CurvePolyline& p = load.tracks[0];
        // Without a minimum, a track of one point or none would pass, since the loop below would
        // have nothing to measure.
        ASSERT_GT(p.size(), 50u) << text;
        // The distance is the straight line between neighbours, not the length along the curve, so
        // it must hold across bends as well.
        for (size_t k = 1; k < p.size(); ++k)
            ASSERT_NEAR(std::hypot(p[k].x - p[k - 1].x, p[k].y - p[k - 1].y), kCurveStep, 1e-9) << text << k;
    }
}

// Bad files: each warns (the text names what is wrong) and keeps what it can.
TEST(Curves, BadFilesWarnAndKeepWhatTheyCan) {
    // tracksKept tells a bad line from a bad track. With points 10, 99999 and 300 only the middle
    // one is dropped, two remain and the track stays; with a single point the track goes. A spiral
    // or wave stays even when its only setting is refused, and of four tracks the first three are
    // kept.
    struct Case {
        const char* text;
        const char* warning;
        size_t tracksKept;
    } cases[] = {
        {"track a spline\npoint 10 10\n", "needs at least 2 points", 0},
        {"track a spline\npoint 10 10\npoint 99999 10\npoint 300 10\n", "out of range", 1},
        {"track a spline\npoint 10 ten\npoint 20 20\npoint 300 10\n", "is not a number", 1},
        {"track a spline\npoint 10 10 10\npoint 20 20\npoint 300 10\n", "wants 2 numbers", 1},
        {"track ../../etc spline\npoint 0 0\npoint 100 0\n", "letters, digits and _", 0},
        {"track a blob\npoint 0 0\npoint 100 0\n", "unknown kind", 0},
        {"track a spiral\nturns 0\n", "out of range", 1},
        {"track a wave\nperiod 0\n", "period must not be 0", 1},
        {"track a wave\nrange 100 0 1\n", "range wants from <= to", 1},
        {"track a spline\npoint 0 0\npoint 100 0\ntunnel 50 20\n", "tunnel must end after", 1},
        {"track a spline\npoint 0 0\npoint 100 0\nwobble 3\n", "unknown keyword", 1},
        {"gun 1e400 3\ntrack a spline\npoint 0 0\npoint 100 0\n", "is not a number", 1},
        {"", "no usable track", 0},
        {"track a spiral\ntrack b spiral\ntrack c spiral\ntrack d spiral\n", "at most 3 tracks", 3},
        {"track a spiral\ntrack a spiral\n", "named twice", 1},
        // A figure of eight: the second pass crosses the first in open water.
        {"track a spline\npoint 100 100\npoint 300 300\npoint 500 300\npoint 500 100\npoint 300 100\npoint 100 300\n",
         "crosses itself outside a tunnel", 1},
        {"track a spline\npoint 100 240\npoint 700 240\npoint 700 100\n", "leaves the screen", 1},
        {"gun 320 240\ntrack a spline\npoint 0 240\npoint 290 240\n", "ends too near the gun", 1},
        {"track a spiral\nradii 230 10\nturns 10\n", "the rest is cut", 1},
    };
    for (const Case& c : cases) {
        const CurveLoad load = loadCurves(c.text, "bad.curve");
        // The warnings are joined so that the expected text may stand in any of them; further
        // warnings do not fail the case.
        std::string all;
        for (const std::string& w : load.warnings) all += w + "\n";
        EXPECT_NE(all.find(c.warning), std::string::npos) << c.text << "\ngave:\n" << all;
        EXPECT_EQ(load.field.tracks.size(), c.tracksKept) << c.text;
        EXPECT_EQ(load.tracks.size(), load.field.tracks.size());
        // The cap matters most for the last case: ten turns at a mean radius of 120 make a path of
        // about 7,540 pixels, and its points must still stop at the limit.
        for (const CurvePolyline& p : load.tracks) EXPECT_LE(p.size(), size_t(kCurveTrackPoints));
    }
}

TEST(Curves, ACrossingUnderATunnelIsFine) {
    const std::string eight =
        "track a spline\npoint 100 100\npoint 300 300\npoint 500 300\npoint 500 100\npoint 300 100\npoint 100 300\n";
    const CurveLoad open = loadCurves(eight, "eight");
    const std::vector<SelfCrossing> x = selfCrossings(open.tracks[0]);
    ASSERT_EQ(x.size(), 1u);
    // The crossing lies on both passes.
    for (int d : {x[0].first, x[0].second}) {
        // The crossing's two places are pixels along the track, and points lie one step apart, so
        // dividing by the step gives an index. It rounds down, so the point can lie up to a step
        // before the crossing, hence the tolerance below.
        const CurvePoint p = open.tracks[0][size_t(d / kCurveStep)];
        EXPECT_LE(std::hypot(p.x - x[0].at.x, p.y - x[0].at.y), kCurveStep);
    }
    // Only the second pass is covered, 40 pixels to each side: a crossing at 900 would give
    // "tunnel 860 940". The line is appended after the points, so it belongs to the same track,
    // and one covered pass must be enough to silence the warning.
    const std::string covered =
        eight + "tunnel " + std::to_string(x[0].second - 40) + " " + std::to_string(x[0].second + 40) + "\n";
    EXPECT_TRUE(loadCurves(covered, "eight").warnings.empty());
}

}  // namespace
}  // namespace nacre
