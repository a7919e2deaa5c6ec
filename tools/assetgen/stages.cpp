// The stage pictures of the adventure (data/image/stage0.jpg .. stage6.jpg): the dive into the
// shallows, the kelp forest, the sunken ship, the lantern abyss, the pearl palace, the lost
// game swallowed by the whirlpool and the restored great pearl at the end. The lower part of
// each picture stays calm: the story board and its text lie over it.
#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "palette.h"
#include "sea_life.h"

namespace nacre::assetgen {
namespace {

// Size of each stage picture, shared by the scenes and by the canvas that generateStages hands
// them. The scenes place most things by fixed coordinates, such as 320 for the middle, so changing
// these two numbers would not rescale the drawings.
constexpr int kW = 640, kH = 480;

// Steps evenly from the first point to the last while a sine sways x by up to 25 pixels and the
// radius runs from r0 to r1. The count must be at least 2, because the step divides by count - 1.
// The seed shifts both the sway and the colour sequence, and must not be negative or the colour
// index could be too.
void pearlTrail(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double r0, double r1, int seed) {
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        // The sway is not zero at the end: with seed 0 and x1 = 470, t = 1 gives 470 + 25 *
        // sin(6), about 463.
        const double x = x0 + (x1 - x0) * t + 25 * std::sin(t * 6 + seed);
        const double y = y0 + (y1 - y0) * t;
        glossySphere(cr, x, y, r0 + (r1 - r0) * t, pearlColour((i + seed) % 6));
    }
}

void shallows(cairo_t* cr) {
    seaWater(cr, kW, kH, hexColour(0x7fd8f0), hexColour(0x2a90c8), hexColour(0x0d3a6e));
    seaLightShafts(cr, kW, kH, 3, 8, 0.3);
    softGlow(cr, 320, -60, 300, kFoam, 0.45);
    seaSand(cr, kW, kH, 300, hexColour(0xb89a60), hexColour(0xf0dca0), 2);
    Scatter rng{11};
    for (int i = 0; i < 10; ++i) {
        seaKelp(cr, rng.next() * kW, 330, 60 + rng.next() * 80, (rng.next() - 0.5) * 30, hexColour(0x3aa85a));
    }
    seaRock(cr, 90, 320, 150, 70, hexColour(0x6a7a8a));
    seaRock(cr, 560, 318, 120, 55, hexColour(0x5a6a7a));
    // The pearls lead down and away: where the adventure goes.
    pearlTrail(cr, 120, 40, 470, 270, 11, 15, 7, 0);
    seaTurtle(cr, 240, 150, 140, 0.2);
    seaFish(cr, 470, 90, 46, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.3);
    seaFish(cr, 530, 120, 34, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.7);
    seaBubbles(cr, kW, 300, 5, 40, 6);
}

void kelpForest(cairo_t* cr) {
    seaWater(cr, kW, kH, hexColour(0x4ab8a0), hexColour(0x1a6a60), hexColour(0x08302e));
    seaLightShafts(cr, kW, kH, 17, 6, 0.22);
    seaSand(cr, kW, kH, 310, hexColour(0x6a5a38), hexColour(0xa89a6a), 4);
    Scatter rng{23};
    for (int layer = 0; layer < 3; ++layer) {
        // The divisor is 2.0 so that the layers get weights 0, 0.5 and 1; integer division would
        // give 0, 0 and 1.
        const Rgb c = mix(hexColour(0x0a3a2a), hexColour(0x4ac060), layer / 2.0);
        for (int i = 0; i < 9; ++i) {
            const double x = rng.next() * kW;
            // Later layers start from a smaller base: with a draw of 0.5 the three layers pass
            // 270, 230 and 190 here.
            seaKelp(cr, x, 340, 200 + rng.next() * 140 - layer * 40, (rng.next() - 0.5) * 50, c);
        }
        // The pearls go in after the second layer's kelp and before the third's, so the last kelp
        // can cover them. They draw from the same rng, so changing their number also changes the
        // third layer.
        if (layer == 1) {
            for (int i = 0; i < 7; ++i) {
                const double x = 60 + rng.next() * 520, y = 60 + rng.next() * 220;
                softGlow(cr, x, y, 22, kFoam, 0.35);
                glossySphere(cr, x, y, 9, pearlColour(i % 6));
            }
        }
    }
    seaCrab(cr, 450, 300, 90, kCoral, 0.25);
    seaFish(cr, 170, 180, 60, hexColour(0xf5d030), hexColour(0x30a0f0), false, 0.4);
    seaBubbles(cr, kW, 320, 9, 35, 5);
}

void sunkenShip(cairo_t* cr) {
    seaWater(cr, kW, kH, hexColour(0x3a7ab0), hexColour(0x14406e), hexColour(0x061a38));
    seaLightShafts(cr, kW, kH, 29, 5, 0.2);
    seaSand(cr, kW, kH, 300, hexColour(0x5a4a30), hexColour(0x9a8a60), 6);
    // The wreck lies on its side, a mast leaning across the light.
    cairo_save(cr);
    // Moving first and turning second makes the wreck turn about (300, 250), by about 7 degrees
    // with its right end up. The hull, planks, portholes and mast below use coordinates relative
    // to that point.
    cairo_translate(cr, 300, 250);
    cairo_rotate(cr, -0.12);
    cairo_new_path(cr);
    cairo_move_to(cr, -230, -40);
    cairo_line_to(cr, 200, -50);
    cairo_curve_to(cr, 240, -40, 230, 30, 170, 60);
    cairo_line_to(cr, -190, 60);
    cairo_curve_to(cr, -230, 40, -240, 0, -230, -40);
    cairo_close_path(cr);
    // The gradient is set while the turn is in force, so the shading tilts with the hull; -50 to
    // 60 spans the hull's height.
    cairo_pattern_t* hull = cairo_pattern_create_linear(0, -50, 0, 60);
    addStop(hull, 0, hexColour(0x7a5a3a));
    addStop(hull, 1, hexColour(0x2a1a10));
    cairo_set_source(cr, hull);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from its
    // creation.
    cairo_pattern_destroy(hull);
    setColour(cr, hexColour(0x1a100a), 0.6);
    cairo_set_line_width(cr, 2);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, -220, -25 + k * 22);
        cairo_line_to(cr, 210, -35 + k * 22);
    }
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, -150 + k * 90, -10, 9, 0, 2 * kPi);
        setColour(cr, hexColour(0x0a0a14));
        // Filling inside the loop also clears the path; otherwise a line would join each porthole
        // to the next.
        cairo_fill(cr);
    }
    setColour(cr, hexColour(0x4a3422));
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, -20, -50);
    cairo_line_to(cr, 60, -230);
    cairo_stroke(cr);
    // Ends the shift and tilt; the chest, pearls and fish that follow are placed in plain picture
    // coordinates.
    cairo_restore(cr);
    // The open chest spills pearls.
    cairo_new_path(cr);
    roundedRect(cr, 430, 270, 110, 60, 6);
    setColour(cr, hexColour(0x8a5a2a));
    cairo_fill(cr);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    // The fill used up the first outline, so it is built again for the gold edge.
    roundedRect(cr, 430, 270, 110, 60, 6);
    cairo_stroke(cr);
    softGlow(cr, 485, 268, 80, kGold, 0.5);
    for (int i = 0; i < 9; ++i) {
        // Five pearls to a row, the lower row first: i = 7 gives column 2, row 1, so it lands at
        // (485, 248).
        const int column = i % 5, row = i / 5;
        glossySphere(cr, 445 + column * 20, 262 - row * 14, 9, pearlColour(i % 6));
    }
    seaFish(cr, 150, 110, 54, hexColour(0x9a5ad0), hexColour(0xf27ac0), true, 0.6);
    seaFish(cr, 560, 160, 40, hexColour(0x30c0c0), hexColour(0x2080a0), false, 0.1);
    seaBubbles(cr, kW, 300, 13, 30, 5);
}

void lanternAbyss(cairo_t* cr) {
    seaWater(cr, kW, kH, hexColour(0x102a5a), hexColour(0x081838), hexColour(0x02060f));
    Scatter rng{41};
    for (int i = 0; i < 70; ++i) {
        const double x = rng.next() * kW, y = rng.next() * 330;
        softGlow(cr, x, y, 2 + rng.next() * 4, hexColour(0x9fe8ff), 0.5);
    }
    seaRock(cr, 100, 340, 260, 160, hexColour(0x1a2440));
    seaRock(cr, 560, 340, 220, 120, hexColour(0x141c34));
    seaJelly(cr, 180, 120, 80, hexColour(0xc070f0), 0.1, 0.35);
    seaJelly(cr, 470, 90, 60, hexColour(0x60d0f0), 0.5, 0.35);
    seaJelly(cr, 560, 200, 44, hexColour(0xf080c0), 0.8, 0.3);
    seaOctopus(cr, 330, 230, 120, hexColour(0xe0604a), 0.3);
    // The octopus holds up a glowing pearl like a lantern.
    softGlow(cr, 400, 180, 70, hexColour(0xfff2c0), 0.6);
    glossySphere(cr, 400, 180, 14, pearlColour(6));
    seaBubbles(cr, kW, 330, 19, 18, 4);
}

void pearlPalace(cairo_t* cr) {
    seaWater(cr, kW, kH, hexColour(0x4aa0e0), hexColour(0x1a5aa0), hexColour(0x0a2048));
    seaLightShafts(cr, kW, kH, 53, 7, 0.3);
    softGlow(cr, 320, 160, 260, kGold, 0.4);
    seaSand(cr, kW, kH, 320, hexColour(0x8a7a50), hexColour(0xe0cc90), 8);
    // Towers of shell with domed pearl tops.
    const double towers[][3] = {{180, 120, 46}, {250, 80, 56}, {320, 40, 70}, {390, 80, 56}, {460, 120, 46}};
    for (const auto& t : towers) {
        const double x = t[0], top = t[1], w = t[2];
        cairo_new_path(cr);
        // The wall starts half a width below the top, leaving room for the dome. The middle
        // tower's wall runs from y = 75 to 330, and its sphere of radius 35 centred at 75 reaches
        // up to 40.
        cairo_rectangle(cr, x - w / 2, top + w / 2, w, 330 - top - w / 2);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
        addStop(g, 0, hexColour(0xd8c8e8));
        addStop(g, 0.5, hexColour(0xfff8f0));
        addStop(g, 1, hexColour(0xa898c0));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        glossySphere(cr, x, top + w / 2, w / 2, hexColour(0xf0e0ff));
        cairo_new_path(cr);
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, the
        // door's arch. In the middle tower it has radius 14 around y = 152, and the door ends at y
        // = 201.
        cairo_arc(cr, x, top + w * 1.6, w * 0.2, kPi, 2 * kPi);
        cairo_line_to(cr, x + w * 0.2, top + w * 2.3);
        cairo_line_to(cr, x - w * 0.2, top + w * 2.3);
        cairo_close_path(cr);
        setColour(cr, hexColour(0x3a2a6a), 0.8);
        cairo_fill(cr);
    }
    // Painted after the towers, this row from x = 150 to 491 runs across their feet.
    for (int i = 0; i < 12; ++i) glossySphere(cr, 150 + i * 31, 326, 10, pearlColour(i % 6));
    seaShark(cr, 540, 110, 150, 0.3);
    seaFish(cr, 90, 200, 46, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.5);
    seaBubbles(cr, kW, 320, 31, 40, 6);
}

void lostGame(cairo_t* cr) {
    seaWater(cr, kW, kH, hexColour(0x3a3050), hexColour(0x1a1428), hexColour(0x05040a));
    // The whirlpool draws the last pearls down into the dark.
    for (int ring = 12; ring >= 1; --ring) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 320, 190);
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, 0, 0, ring * 22, 0, 2 * kPi);
        // The flattening is undone before the stroke: the path stays an ellipse, but the line
        // keeps an even width of 7 instead of thinning at top and bottom.
        cairo_restore(cr);
        setColour(cr, mix(hexColour(0x05040a), hexColour(0x6a5a8a), ring / 12.0), 0.55);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 14; ++i) {
        // The pearls spiral inwards, the radius falling from 250 to 42 and the size from 12 to
        // 4.2. The centre and the 0.45 squash repeat those of the rings and must change with them.
        // From i = 16 on the radius would turn negative.
        const double a = i * 0.7, r = 250 - i * 16;
        glossySphere(cr, 320 + r * std::cos(a), 190 + 0.45 * r * std::sin(a), 12 - i * 0.6,
                     mix(pearlColour(i % 6), hexColour(0x403850), 0.45));
    }
    // The turtle watches, sad, from a rock.
    seaRock(cr, 120, 340, 200, 90, hexColour(0x2a2a3a));
    seaTurtle(cr, 130, 240, 110, 0.0);
    seaBubbles(cr, kW, 330, 61, 12, 4);
}

void greatPearl(cairo_t* cr) {
    seaWater(cr, kW, kH, hexColour(0x8fe0ff), hexColour(0x3aa0e0), hexColour(0x0d3a6e));
    seaLightShafts(cr, kW, kH, 67, 10, 0.35);
    softGlow(cr, 320, 170, 300, hexColour(0xfff6d8), 0.6);
    seaSand(cr, kW, kH, 310, hexColour(0xb89a60), hexColour(0xf0dca0), 10);
    // The open clam and the great pearl, home again.
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 290);
    cairo_curve_to(cr, 200, 350, 440, 350, 440, 290);
    cairo_close_path(cr);
    setColour(cr, hexColour(0xe8c8d8));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 280);
    // The curve only leans towards its control points: the lid's top lies at y = 160, not 120.
    cairo_curve_to(cr, 190, 120, 450, 120, 440, 280);
    cairo_close_path(cr);
    cairo_pattern_t* lid = cairo_pattern_create_linear(0, 130, 0, 280);
    addStop(lid, 0, hexColour(0xfff0f6));
    addStop(lid, 1, hexColour(0xc8a0c0));
    cairo_set_source(cr, lid);
    cairo_fill(cr);
    cairo_pattern_destroy(lid);
    softGlow(cr, 320, 260, 110, hexColour(0xffffff), 0.7);
    // Painted after both shells and the glow, the pearl spans the 10-pixel gap between lid and
    // bowl at the middle.
    glossySphere(cr, 320, 262, 46, hexColour(0xf4f0ff));
    seaTurtle(cr, 110, 140, 110, 0.4);
    seaCrab(cr, 520, 300, 70, kCoral, 0.5);
    seaJelly(cr, 540, 110, 50, hexColour(0xc070f0), 0.2, 0.25);
    seaShark(cr, 470, 60, 110, 0.7);
    seaOctopus(cr, 130, 290, 70, hexColour(0xe0604a), 0.6);
    seaFish(cr, 250, 70, 40, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.2);
    seaFish(cr, 400, 90, 34, hexColour(0x30c0c0), hexColour(0x2080a0), false, 0.6);
    seaBubbles(cr, kW, 320, 71, 60, 7);
}

}  // namespace

void generateStages(Output& out) {
    // The position in this list is the number in the file name, so reordering the scenes renames
    // their pictures. The loop's 7 must match the length of the list.
    const std::function<void(cairo_t*)> scenes[] = {shallows,    kelpForest, sunkenShip, lanternAbyss,
                                                    pearlPalace, lostGame,   greatPearl};
    for (int i = 0; i < 7; ++i) {
        // A new canvas for each scene keeps colours, line widths and paths from carrying over into
        // the next.
        Canvas picture(kW, kH);
        scenes[i](picture.cr());
        // The vignette goes on last so that it lies over the whole finished scene.
        seaVignette(picture.cr(), kW, kH, 0.5);
        savePicture(out, "image/stage" + std::to_string(i) + ".jpg", picture, false);
    }
}

}  // namespace nacre::assetgen
