// The house scenery shared by the screens' pictures (see scenery.cpp).
#pragma once

#include <cstdint>

#include "canvas.h"
#include "typeface.h"

namespace nacre::assetgen {

// The sea from the surface to the sand, seeded; dusk 0 is noon, 1 nightfall.
void undersea(cairo_t* cr, int width, int height, uint32_t seed, double dusk);
// Warm gold lettering with a deep outline and a soft glow behind, centred on (x, y).
void titleText(cairo_t* cr, const char* text, double x, double y, double size, Typeface face);
// The game's name under an arc of three pearls, centred on (cx, cy); 1.0 is 420 by 220.
void logo(cairo_t* cr, double cx, double cy, double scale);

}  // namespace nacre::assetgen
