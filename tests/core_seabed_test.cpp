// The seabed painter: the same design paints the same pixels; a track is carved as a channel
// whose bed is darker than the floor beside it, with its wall in shade on the light's side
// and lit on the other; a tunnel's stretch is covered; the wreck and the trench look apart.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/curve_shape.h"
#include "core/seabed_paint.h"

namespace nacre {
namespace {

// A straight track across the screen at y = 240, with a tunnel in its middle.
SeabedDesign straightDesign(SeabedTheme theme) {
    SeabedDesign d;
    d.theme = theme;
    d.seed = 5;
    d.gun = {320, 400};
    SeabedTrack t;
    for (int x = -30; x <= 670; x += kCurveStep) t.points.push_back({double(x), 240});
    t.tunnels = {{400, 480}};
    d.tracks.push_back(t);
    return d;
}

double luminance(const std::vector<uint8_t>& rgb, int x, int y) {
    const size_t i = size_t(y * kSeabedWidth + x) * 3;
    return 0.2126 * rgb[i] + 0.7152 * rgb[i + 1] + 0.0722 * rgb[i + 2];
}

// The mean luminance of a band of rows over the columns left of the tunnel.
double band(const std::vector<uint8_t>& rgb, int y0, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = 20; x < 300; ++x) sum += luminance(rgb, x, y), ++n;
    return sum / n;
}

TEST(Seabed, PaintsTheSamePixelsForTheSameDesign) {
    const SeabedDesign d = straightDesign(SeabedTheme::Reef);
    const std::vector<uint8_t> first = paintSeabed(d);
    ASSERT_EQ(first.size(), size_t(kSeabedWidth * kSeabedHeight * 3));
    EXPECT_EQ(paintSeabed(d), first);
    SeabedDesign other = d;
    other.seed = 6;
    EXPECT_NE(paintSeabed(other), first) << "the seed varies the detail";
}

TEST(Seabed, CarvesTheTrackAsAChannelLitFromTheUpperLeft) {
    for (SeabedTheme theme : {SeabedTheme::Reef, SeabedTheme::Kelp, SeabedTheme::Wreck}) {
        const std::vector<uint8_t> rgb = paintSeabed(straightDesign(theme));
        const double bed = band(rgb, 234, 246), floor = band(rgb, 272, 282);
        EXPECT_LT(bed, floor - 8) << "the bed is darker than the floor, theme " << int(theme);
        // The light comes from above: the upper wall faces away from it, the lower one towards it.
        EXPECT_LT(band(rgb, 223, 227), band(rgb, 253, 257) - 10) << "theme " << int(theme);
    }
}

TEST(Seabed, CoversTheTunnelsStretch) {
    const std::vector<uint8_t> rgb = paintSeabed(straightDesign(SeabedTheme::Reef));
    // The tunnel runs from 400 to 480 pixels along, the track starting at x = -30.
    double covered = 0, open = 0;
    for (int x = 390; x < 430; ++x) covered += luminance(rgb, x, 240) / 40;
    for (int x = 200; x < 240; ++x) open += luminance(rgb, x, 240) / 40;
    EXPECT_GT(std::fabs(covered - open), 15) << "the arch shows over the channel";
}

TEST(Seabed, TheWreckAndTheTrenchLookApart) {
    const auto mean = [](const std::vector<uint8_t>& rgb) {
        double sum[3] = {};
        for (size_t i = 0; i < rgb.size(); ++i) sum[i % 3] += rgb[i];
        const size_t pixels = rgb.size() / 3;
        const double n = double(pixels);
        return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    const auto wreck = mean(paintSeabed(straightDesign(SeabedTheme::Wreck)));
    const auto trench = mean(paintSeabed(straightDesign(SeabedTheme::Trench)));
    EXPECT_GT(std::hypot(wreck[0] - trench[0], wreck[1] - trench[1], wreck[2] - trench[2]), 40);
}

TEST(Seabed, KnowsTheThemesByTheirCurveFileNames) {
    SeabedTheme t{};
    EXPECT_TRUE(seabedThemeNamed("trench", t));
    EXPECT_EQ(t, SeabedTheme::Trench);
    EXPECT_FALSE(seabedThemeNamed("lava", t));
    EXPECT_EQ(t, SeabedTheme::Trench) << "left alone";
}

TEST(Seabed, WritesATgaTheGameLoads) {
    const std::vector<uint8_t> rgb(size_t(kSeabedWidth * kSeabedHeight * 3), 7);
    const std::vector<uint8_t> tga = seabedTga(rgb);
    ASSERT_EQ(tga.size(), 18 + rgb.size());
    EXPECT_EQ(tga[2], 2);
    EXPECT_EQ(tga[12] | tga[13] << 8, kSeabedWidth);
    EXPECT_EQ(tga[14] | tga[15] << 8, kSeabedHeight);
    EXPECT_EQ(tga[16], 24);
}

}  // namespace
}  // namespace nacre
