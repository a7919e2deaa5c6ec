// The house scenery shared by the screens' pictures: the undersea backdrop with light
// shafts, reef, sand, weed, coral and bubbles; the gold title lettering; the game's logo.
#include "scenery.h"

#include <cmath>

#include "palette.h"

namespace nacre::assetgen {

// A pane of frosted sea glass with a gold rim: the panels behind every menu's buttons.
void glassPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The same outline is filled and then stroked, so the path has to survive the fill. The rim
    // straddles the edge, and half its width of 3 lies outside the given box.
    roundedRect(cr, x, y, w, h, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(g, 0, hexColour(0x1c5a8e), 0.82);
    addStop(g, 1, hexColour(0x061a3c), 0.9);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, kGold, 0.95);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A faint sheen inset by 6 on each side, hence w - 12; a panel must be wider than that for the
    // sheen to have any width.
    roundedRect(cr, x + 6, y + 6, w - 12, h * 0.35, radius * 0.7);
    setColour(cr, kFoam, 0.08);
    cairo_fill(cr);
}

namespace {

// Traces one closed blade, up its left edge to the tip and back down the right. The root stays put
// while the control points move by sway and the tip by 1.4 times as much: with height 100 and sway
// 10 the tip lies at x + 14, 100 above base.
void seaweed(cairo_t* cr, double x, double base, double height, double sway, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 4, base);
    cairo_curve_to(cr, x - 10 + sway, base - height * 0.35, x + 8 + sway, base - height * 0.7, x + sway * 1.4,
                   base - height);
    cairo_curve_to(cr, x + 10 + sway, base - height * 0.7, x - 4 + sway, base - height * 0.35, x + 5, base);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

}  // namespace

// Layers are painted back to front, each over the last, so their order matters. One generator
// feeds the shafts, then the weed, then the bubbles: an extra draw in one shifts all those after
// it. Reef and sand use the seed directly as a wave phase instead. The cairo state is not saved,
// so the round line cap set for the coral remains set on return.
void undersea(cairo_t* cr, int width, int height, uint32_t seed, double dusk) {
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, height);
    addStop(water, 0, mix(hexColour(0x3aa6d0), hexColour(0x2a5a8a), dusk));
    addStop(water, 0.45, mix(kSea, hexColour(0x1a2a5a), dusk));
    addStop(water, 1, kDeepSea);
    cairo_set_source(cr, water);
    cairo_paint(cr);
    cairo_pattern_destroy(water);

    // Shafts of light from the surface.
    Scatter rng{seed};
    for (int i = 0; i < 7; ++i) {
        // A shaft slants right and doubles in width on its way down: with w 60 and lean 120 it
        // spans x to x + 60 at the surface and x + 120 to x + 240 at its foot.
        const double x = rng.next() * width, w = 30 + rng.next() * 60, lean = 80 + rng.next() * 80;
        cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, 0, height * 0.9);
        addStop(ray, 0, kFoam, 0.22);
        // Reaches zero opacity exactly where the shape ends, so the foot shows no hard edge.
        addStop(ray, 1, kFoam, 0.0);
        cairo_set_source(cr, ray);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_line_to(cr, x + w + lean + w, height * 0.9);
        cairo_line_to(cr, x + lean, height * 0.9);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(ray);
    }
    // Rippling surface glow.
    softGlow(cr, width * 0.5, -height * 0.2, height * 0.7, kFoam, 0.35);

    // Far reef silhouettes, then the sand, then near plants.
    setColour(cr, mix(hexColour(0x0e3a66), kDeepSea, 0.3), 0.9);
    cairo_move_to(cr, 0, height);
    // The closing line runs from the last crest point to the bottom right corner. A width of 640
    // is a multiple of 16 and ends flush; at 650 the last point would be at 640 and the edge would
    // slope down from there.
    for (int x = 0; x <= width; x += 16) {
        const double y = height * 0.72 - 30 * std::sin(x * 0.013 + seed) - 18 * std::sin(x * 0.041);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The gradient starts above the crest: at height 480 it begins at 393.6, while the sand's edge
    // moves between about 403 and 423.
    cairo_pattern_t* sand = cairo_pattern_create_linear(0, height * 0.82, 0, height);
    addStop(sand, 0, mix(hexColour(0xc9a86a), kSea, 0.45));
    addStop(sand, 1, mix(hexColour(0x8a6a3a), kDeepSea, 0.5));
    cairo_set_source(cr, sand);
    cairo_move_to(cr, 0, height);
    for (int x = 0; x <= width; x += 20) cairo_line_to(cr, x, height * 0.86 + 10 * std::sin(x * 0.02 + seed * 0.5));
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(sand);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.next() * width;
        const double h = 60 + rng.next() * 120;
        const Rgb c = mix(hexColour(0x1f7a4a), hexColour(0x0b3a3a), rng.next());
        // Rooted 4 below the picture's edge so that the blade's flat base stays out of sight.
        seaweed(cr, x, height + 4, h, (rng.next() - 0.5) * 30, c);
    }
    // Coral fans at the corners in warm colours.
    for (int side = 0; side < 2; ++side) {
        const double bx = side ? width - 60 : 60;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int k = 0; k < 9; ++k) {
            // Branch 4 points straight up, since y grows downwards, and ends 110 above the bottom;
            // the outer ones lean 0.88 radians either way.
            const double a = -kPi / 2 + (k - 4) * 0.22;
            setColour(cr, mix(kCoral, hexColour(0xff9f7a), k / 8.0), 0.85);
            cairo_set_line_width(cr, 5 - k % 3);
            cairo_move_to(cr, bx, height);
            cairo_curve_to(cr, bx + 20 * std::cos(a), height - 40, bx + 70 * std::cos(a), height + 90 * std::sin(a),
                           bx + 90 * std::cos(a), height + 110 * std::sin(a));
            cairo_stroke(cr);
        }
    }
    // Rising bubbles.
    for (int i = 0; i < 40; ++i) {
        const double x = rng.next() * width, y = rng.next() * height * 0.9;
        soapBubble(cr, x, y, 2 + rng.next() * 7, rng.next(), 0.7);
    }
    // Vignette.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(width / 2.0, height / 2.0, height * 0.35, width / 2.0, height / 2.0, width * 0.75);
    // Clear within 0.35 of the height from the centre, then darkening outwards. At 640 by 480 the
    // radii are 168 and 480, and a corner, 400 away, gets about 0.48 opacity.
    addStop(v, 0, kDeepSea, 0.0);
    addStop(v, 1, kDeepSea, 0.65);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// Warm gold lettering with a deep outline and a soft glow behind.
void titleText(cairo_t* cr, const char* text, double x, double y, double size, Typeface face) {
    // The font must be set before measuring, as the extents depend on it.
    useTypeface(cr, face, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the inked box rather than the advance width or the baseline. With an ink height of
    // 60 and a y bearing of -58 the baseline falls at y + 28, so the ink runs from y - 30 to y +
    // 30.
    const double left = x - e.width / 2 - e.x_bearing, base = y - e.height / 2 - e.y_bearing;
    // A flat glow that fades out well inside a logo-sized picture.
    cairo_save(cr);
    // Moving the origin first makes the squash act about the text's centre; the restore keeps it
    // off the lettering.
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.42);
    softGlow(cr, 0, 0, e.width * 0.6, hexColour(0x6fd0ff), 0.35);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, left + 2, base + 3);
    cairo_text_path(cr, text);
    setColour(cr, hexColour(0x020a1c), 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, hexColour(0x0a1f44));
    cairo_set_line_width(cr, size * 0.12);
    // Stroked before the gold goes on, with the path kept for that fill. The fill covers the inner
    // half of the stroke, so at size 84 about 5 of its 10 units remain visible around the letters.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y - e.height / 2, 0, y + e.height / 2);
    addStop(gold, 0, hexColour(0xfff6d8));
    addStop(gold, 0.45, hexColour(0xffd66a));
    addStop(gold, 0.55, hexColour(0xf0a830));
    addStop(gold, 1, hexColour(0xc46a18));
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
}

void logo(cairo_t* cr, double cx, double cy, double scale) {
    // Three pearls arc over the name.
    for (int i = 0; i < 3; ++i) {
        // The angles are 225, 270 and 315 degrees, the upper side as y grows downwards. At scale 1
        // the pearls sit near (-106, -38), (0, -70) and (106, -38) from the centre.
        const double a = kPi * (1.25 + i * 0.25);
        glossySphere(cr, cx + 150 * scale * std::cos(a), cy + 40 * scale + 110 * scale * std::sin(a), 15 * scale,
                     pearlColour(i == 0   ? 0
                                 : i == 1 ? 3
                                          : 1));
    }
    // The tagline under the name is a text of the tables, which the screens write there.
    titleText(cr, "NACRE", cx, cy + 18 * scale, 84 * scale, Typeface::SerifBold);
}

}  // namespace nacre::assetgen
