// How the shipped playfields look in play: no track runs under the HUD's plates, every pearl
// colour stands out from the channel bed it rolls in and from the seabed beside it, and the
// caustics added over a seabed read as light on it rather than a net over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/content_names.h"
#include "core/ini.h"
#include "game/game_state.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/image.h"
#include "gfx/texture_format.h"

namespace nacre {
namespace {

// A picture's pixels as 0xAARRGGBB, rows top first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    uint32_t at(int x, int y) const {
        return argb[size_t(std::clamp(y, 0, height - 1)) * size_t(width) + size_t(std::clamp(x, 0, width - 1))];
    }
};

Pixels readPicture(const std::string& name, bool alpha = false) {
    Pixels p;
    const std::unique_ptr<Image> image = imageLoad(name.c_str());
    if (!image || image->empty()) return p;
    p.width = image->absWidth(), p.height = image->absHeight();
    p.argb.assign(size_t(p.width) * size_t(p.height), 0);
    const PixelDest dest{
        reinterpret_cast<uint8_t*>(p.argb.data()), {0, 0, p.width, p.height}, p.width * 4, &texFormatOf(kFmtA8R8G8B8)};
    if (alpha)
        image->writeAlpha({0, 0, p.width, p.height}, dest);
    else
        image->writeColour({0, 0, p.width, p.height}, dest);
    return p;
}

struct Lab {
    double l, a, b;
};
Lab labOf(double r, double g, double b) {
    const auto linear = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double R = linear(r), G = linear(g), B = linear(b);
    const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.9505, y = 0.2126 * R + 0.7152 * G + 0.0722 * B,
                 z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.089;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
double distance(Lab p, Lab q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// The mean colour of a picture's pixels at distances from..to of a point.
Lab meanAround(const Pixels& p, double cx, double cy, double from, double to) {
    double sum[3] = {}, n = 0;
    for (int y = int(cy - to); y <= int(cy + to); ++y)
        for (int x = int(cx - to); x <= int(cx + to); ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < from || d > to || x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
            const uint32_t c = p.at(x, y);
            sum[0] += c >> 16 & 255, sum[1] += c >> 8 & 255, sum[2] += c & 255, n += 1;
        }
    return n > 0 ? labOf(sum[0] / n, sum[1] / n, sum[2] / n) : Lab{-1000, 0, 0};
}

// A pearl's mid-tone: the mean of its plain picture's opaque middle.
Lab pearlTone(int colour) {
    const std::string dir = std::string("data/bubbles/") + kColourNames[colour] + "/";
    const Pixels colourPixels = readPicture(dir + "pearl0.tga"), alpha = readPicture(dir + "_pearl0.tga", true);
    double sum[3] = {}, n = 0;
    const int side = std::min(colourPixels.width, colourPixels.height);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if ((alpha.at(x, y) >> 24) < 250) continue;
            const uint32_t c = colourPixels.at(x, y);
            sum[0] += c >> 16 & 255, sum[1] += c >> 8 & 255, sum[2] += c & 255, n += 1;
        }
    return labOf(sum[0] / n, sum[1] / n, sum[2] / n);
}

class PlayfieldLook : public test::GameDataTest {
protected:
    // Runs check on every level of every mode, loaded as it is played.
    template <typename Check>
    void forEveryLevel(Check check) {
        for (int mode = 0; mode < kModeCount; ++mode)
            for (int level = 0; iniGetString(kModeFiles[mode], std::to_string(level).c_str(), "level")[0]; ++level) {
                Profile player;
                player.mode = mode;
                player.level[mode] = level;
                GameState g(player);
                g.loadLevel(false);
                const std::string field = iniGetString(kModeFiles[mode], std::to_string(level).c_str(), "level");
                check(g, field, std::string(kModeFiles[mode]) + " level " + std::to_string(level));
            }
    }

    // Visits every point of the level's tracks that shows on the screen (not under a tunnel).
    // skipEnds leaves out the points that near a track's ends, where it comes out of its burrow
    // and drops into its hole.
    template <typename Visit>
    static void visibleTrackPoints(const GameState& g, int every, Visit visit, int skipEnds = 0) {
        for (int t = 0; t < g.trackCount; ++t) {
            const Track& track = g.tracks[t];
            for (int k = skipEnds; k < track.path.count - skipEnds; k += every) {
                const int along = k * track.path.step;
                bool hidden = false;
                for (const Tunnel& tunnel : track.tunnels)
                    hidden = hidden || (tunnel.finish > 0 && along >= tunnel.start - 16 && along <= tunnel.finish + 16);
                const float x = track.path.points[k].x.toFloat(), y = track.path.points[k].y.toFloat();
                if (!hidden && x > -16 && x < 656 && y > -16 && y < 496) visit(x, y);
            }
        }
    }
};

TEST_F(PlayfieldLook, NoTrackRunsUnderTheHudPlates) {
    struct Plate {
        float x0, y0, x1, y1;
    };
    std::vector<Plate> plates;
    for (const char* element : {"top_left", "top_center", "top_right", "bottom_left", "businki"}) {
        const std::string picture = iniGetString("data/interface.ini", element, "ignore");
        if (picture.empty()) continue;
        const std::unique_ptr<Image> image = imageLoad(picture.c_str());
        ASSERT_TRUE(image && !image->empty()) << picture;
        const float x = float(iniGetInt("data/interface.ini", element, "x")),
                    y = float(iniGetInt("data/interface.ini", element, "y"));
        plates.push_back({x, y, x + float(image->absWidth()), y + float(image->absHeight())});
    }
    ASSERT_GE(plates.size(), 4u);
    // A pearl's centre nearer a plate than this has more than its soft edge cut off.
    constexpr float kPearlRadius = 12;
    forEveryLevel([&](const GameState& g, const std::string& field, const std::string& where) {
        int under = 0;
        float worstX = 0, worstY = 0;
        visibleTrackPoints(g, 1, [&](float x, float y) {
            for (const Plate& p : plates)
                if (x > p.x0 - kPearlRadius && x < p.x1 + kPearlRadius && y > p.y0 - kPearlRadius &&
                    y < p.y1 + kPearlRadius && x > 0 && x < 640 && y > 0 && y < 480)
                    ++under, worstX = x, worstY = y;
        });
        EXPECT_EQ(under, 0) << where << " (" << field << ") runs under the HUD at " << worstX << ", " << worstY;
    });
}

// The least colour difference (CIE76) between a pearl's mid-tone and the channel bed under it
// or the seabed beside it. The closest pairs are the black pearl on the trench's silt where the
// water darkens a corner (about 12) and the white pearl on that silt (about 21); a seabed as
// dark as the black pearl gives 4.
constexpr double kLeastPearlContrast = 11;

TEST_F(PlayfieldLook, EveryPearlColourStandsOutFromTheBedAndTheSeabed) {
    Lab pearls[kColourCount];
    for (int c = 0; c < kColourCount; ++c) pearls[c] = pearlTone(c);
    double least[kColourCount];
    std::string leastWhere[kColourCount];
    std::fill(std::begin(least), std::end(least), 1e9);
    forEveryLevel([&](const GameState& g, const std::string& field, const std::string& where) {
        const std::string back = iniGetString("data/levels.ini", field.c_str(), "back");
        const Pixels seabed = readPicture(back);
        ASSERT_EQ(seabed.width, 640) << where << ": " << back;
        visibleTrackPoints(
            g, 12,
            [&](float x, float y) {
                if (x < 12 || x > 628 || y < 12 || y > 468) return;
                const Lab bed = meanAround(seabed, x, y, 0, 9), beside = meanAround(seabed, x, y, 28, 38);
                for (int c = 0; c < kColourCount; ++c)
                    for (const Lab& around : {bed, beside})
                        if (const double d = distance(pearls[c], around); d < least[c]) {
                            least[c] = d;
                            leastWhere[c].assign(where).append(" (").append(back).append(") ");
                            leastWhere[c].append(kColourNames[c]).append(" at ").append(std::to_string(int(x)));
                            leastWhere[c].append(", ").append(std::to_string(int(y)));
                        }
            },
            10);
    });
    for (int c = 0; c < kColourCount; ++c)
        EXPECT_GE(least[c], kLeastPearlContrast) << "least contrast " << least[c] << ": " << leastWhere[c];
}

// The caustics as the game adds them (one frame stretched over square tiles, in blue) over the
// seabed of each theme's first playfield, measured over the rows between the HUD's plates.
TEST_F(PlayfieldLook, TheCausticsAreLightOnTheSeabedNotANet) {
    const Pixels caustic = readPicture("data/gameinterf/caustic2.tga");
    ASSERT_EQ(caustic.width, 128);
    constexpr int kTile = 160, kTop = 34, kBottom = 450;
    for (const char* field : {"field1", "field4", "field13", "field17"}) {
        const Pixels seabed = readPicture(iniGetString("data/levels.ini", field, "back"));
        ASSERT_EQ(seabed.width, 640) << field;
        for (int frame : {0, 11, 23}) {
            double difference = 0, sum[2] = {}, squares[2] = {}, n = 0;
            for (int y = kTop; y < kBottom; ++y)
                for (int x = 0; x < 640; ++x) {
                    const int light =
                        int(caustic.at(x % kTile * 128 / kTile, frame * 128 + y % kTile * 128 / kTile) & 255);
                    const int before = int(seabed.at(x, y) & 255), after = std::min(255, before + light);
                    difference += after - before;
                    sum[0] += before, squares[0] += double(before) * before;
                    sum[1] += after, squares[1] += double(after) * after;
                    n += 1;
                }
            const auto spread = [&](int k) { return std::sqrt(squares[k] / n - (sum[k] / n) * (sum[k] / n)); };
            EXPECT_LE(difference / n, 12) << field << " frame " << frame;
            EXPECT_LE(spread(1) / spread(0), 1.3) << field << " frame " << frame;
        }
    }
}

}  // namespace
}  // namespace nacre
