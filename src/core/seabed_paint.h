// The seabed behind a playfield, painted from its description: a height field (dunes or rock
// shelves, sand ripples, the theme's props in three depths, the channels carved along the
// tracks, the arches over their tunnels and the holes at their ends) lit by one light from the
// upper left, with soft shadows, water colour in the distance and light shafts from the
// surface. The asset generator paints the shipped playfields with it and the level editor
// the players' own, so both look alike. A pure function of its input: the same description
// gives the same pixels.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/curve_file.h"

namespace nacre {

constexpr int kSeabedWidth = 640, kSeabedHeight = 480;

enum class SeabedTheme { Reef, Kelp, Wreck, Trench };

// The theme of a curve file's name ("reef", "kelp", "wreck", "trench"); false for others.
bool seabedThemeNamed(std::string_view name, SeabedTheme& theme);

struct SeabedTrack {
    std::vector<CurvePoint> points;  // in picture space, kCurveStep apart
    std::vector<TunnelRange> tunnels;
};

struct SeabedDesign {
    SeabedTheme theme = SeabedTheme::Reef;
    uint32_t seed = 1;  // varies the detail, so no two playfields look alike
    std::vector<SeabedTrack> tracks;
    CurvePoint gun{320, 240};
};

// kSeabedWidth x kSeabedHeight pixels, 8-bit red, green and blue, rows top first.
std::vector<uint8_t> paintSeabed(const SeabedDesign& design);

// The uncompressed 24-bit TGA file of such pixels, as the game loads seabeds.
std::vector<uint8_t> seabedTga(const std::vector<uint8_t>& rgb);

}  // namespace nacre
