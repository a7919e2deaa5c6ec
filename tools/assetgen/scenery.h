// The house scenery shared by the screens' pictures (see scenery.cpp).
#pragma once

#include <cstdint>

#include "canvas.h"
#include "core/rng.h"
#include "typeface.h"

namespace nacre::assetgen {

// Scattering bubbles, plants and creatures: the game's generator, seeded per picture, as a
// fraction from 0 to 1.
struct Scatter {
    explicit Scatter(uint32_t seed) : rng{int32_t(seed)} {}
    double next() { return rng.next() / 32768.0; }
    Rng rng;
};

// A pane of frosted sea glass with a gold rim: the panels behind every menu's buttons.
void glassPanel(cairo_t* cr, double x, double y, double w, double h, double radius);

// The sea from the surface to the sand, seeded; dusk 0 is noon, 1 nightfall.
void undersea(cairo_t* cr, int width, int height, uint32_t seed, double dusk);
// Warm gold lettering with a deep outline and a soft glow behind, centred on (x, y).
void titleText(cairo_t* cr, const char* text, double x, double y, double size, Typeface face);
// The game's name under an arc of three pearls, centred on (cx, cy); 1.0 is 420 by 220.
void logo(cairo_t* cr, double cx, double cy, double scale);

}  // namespace nacre::assetgen
