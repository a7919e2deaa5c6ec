// The house palette: the eight pearl colours in the order of core/content_names.h, and the UI colours
// (deep sea blues, warm sand and gold) shared by every generator.
#pragma once

#include "canvas.h"
#include "core/content_names.h"

namespace nacre::assetgen {

inline Rgb pearlColour(int c) {
    static const unsigned values[kColourCount] = {0xe0303a, 0x2f74e6, 0x2fb84a, 0xf5c928,
                                                  0xf27ac0, 0x8a4ad0, 0xe8eef2, 0x3a3d4a};
    return hexColour(values[c]);
}

// Icons and symbols on a pearl: light on dark pearls, deep navy on the light ones.
inline bool isLightColour(int c) { return c == kYellowPearl || c == kWhitePearl; }
inline Rgb inkFor(int c) { return isLightColour(c) ? hexColour(0x14204a) : hexColour(0xffffff); }

inline const Rgb kDeepSea = hexColour(0x06183a);
inline const Rgb kSea = hexColour(0x0d3a6e);
inline const Rgb kFoam = hexColour(0xcfefff);
inline const Rgb kSand = hexColour(0xf3dca6);
inline const Rgb kGold = hexColour(0xf6b73c);
inline const Rgb kCoral = hexColour(0xf26b4f);

}  // namespace nacre::assetgen
