// The creatures and scenery of the in-between screens' illustrations: friendly fish, a crab,
// jellyfish, an octopus, a shark and a turtle, and the pieces of an undersea scene (water,
// light shafts, sand, kelp, rocks, bubbles). Creatures face right, centred on (cx, cy);
// phase 0..1 is one stroke of a fin or tentacle.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "scenery.h"

namespace nacre::assetgen {

void seaFish(cairo_t* cr, double cx, double cy, double length, Rgb body, Rgb fin, bool stripes, double phase);
void seaCrab(cairo_t* cr, double cx, double cy, double size, Rgb shell, double phase);
void seaJelly(cairo_t* cr, double cx, double cy, double size, Rgb bell, double phase, double glow);
void seaOctopus(cairo_t* cr, double cx, double cy, double size, Rgb skin, double phase);
void seaShark(cairo_t* cr, double cx, double cy, double length, double phase);
void seaTurtle(cairo_t* cr, double cx, double cy, double size, double phase);

// Vertical water gradient from top to bottom through mid (at 45 %).
void seaWater(cairo_t* cr, int width, int height, Rgb top, Rgb mid, Rgb bottom);
void seaLightShafts(cairo_t* cr, int width, int height, uint32_t seed, int count, double alpha);
// Sand from y base down, with a gently rolling edge.
void seaSand(cairo_t* cr, int width, int height, double base, Rgb near, Rgb far, uint32_t seed);
void seaKelp(cairo_t* cr, double x, double base, double height, double sway, Rgb colour);
void seaRock(cairo_t* cr, double cx, double base, double w, double h, Rgb colour);
void seaBubbles(cairo_t* cr, int width, int height, uint32_t seed, int count, double maxRadius);
// Darkens the edges so the middle of the picture draws the eye.
void seaVignette(cairo_t* cr, int width, int height, double strength);

}  // namespace nacre::assetgen
