// Painters of the sea creatures and scenery shared by the stage pictures and the map.
#include "sea_life.h"

#include <cmath>

#include "palette.h"

namespace nacre::assetgen {

namespace {

// Adds an ellipse to the current path by drawing a unit circle under a scale. The scale is undone
// before returning, so a later stroke has an even width. Callers start a new path first, or cairo
// would join the ellipse to the old point with a line. Neither radius may be zero, since cairo
// rejects a matrix that cannot be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A friendly eye: white, a dark pupil looking ahead and a glint.
void eye(cairo_t* cr, double x, double y, double r) {
    // Drops any leftover path, which the arc would otherwise be joined to. The pupil reaches 0.25r
    // + 0.6r = 0.85r, so it stays inside the white, and the glint lies wholly on the pupil.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.25, y, r * 0.6, 0, 2 * kPi);
    setColour(cr, hexColour(0x0a1020));
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.05, y - r * 0.3, r * 0.22, 0, 2 * kPi);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
}

// Fills the current path from light at top to dark at bottom, then outlines it and uses it up. The
// outline takes whatever line width the caller has set. Both heights are in the current
// coordinates, so inside a rotated context the shading turns with the shape.
void shadedFill(cairo_t* cr, double top, double bottom, Rgb c) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(g, 0, lighten(c, 0.35));
    addStop(g, 0.5, c);
    addStop(g, 1, darken(c, 0.35));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(c, 0.6), 0.9);
    cairo_stroke(cr);
}

}  // namespace

void seaFish(cairo_t* cr, double cx, double cy, double length, Rgb body, Rgb fin, bool stripes, double phase) {
    const double wag = std::sin(2 * kPi * phase), half = length / 2, h = length * 0.3;
    // Keeps the outline visible on small fish: below a length of 32 the width stays at 0.8.
    cairo_set_line_width(cr, std::max(0.8, length / 40));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half * 0.8, cy);
    // Both tail tips shift by the same amount while the root at 0.8 half-lengths stays still, so
    // the tail swings without leaving the body.
    cairo_line_to(cr, cx - half * 1.25, cy - h * 0.9 + wag * h * 0.3);
    cairo_curve_to(cr, cx - half * 1.1, cy, cx - half * 1.1, cy, cx - half * 1.25, cy + h * 0.9 + wag * h * 0.3);
    cairo_close_path(cr);
    setColour(cr, fin);
    cairo_fill_preserve(cr);
    setColour(cr, darken(fin, 0.5), 0.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half * 0.3, cy - h * 0.8);
    cairo_curve_to(cr, cx - half * 0.1, cy - h * 1.6, cx + half * 0.3, cy - h * 1.4, cx + half * 0.3, cy - h * 0.8);
    cairo_close_path(cr);
    setColour(cr, fin, 0.95);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, half, h);
    shadedFill(cr, cy - h, cy + h, body);
    if (stripes) {
        setColour(cr, {1, 1, 1}, 0.85);
        cairo_set_line_width(cr, length / 14);
        for (int k = 0; k < 2; ++k) {
            // The stripes sit at -0.15 and +0.25 half-lengths, where the body is still over 0.96h
            // high, so their ends at 0.9h lie inside it without clipping.
            const double x = cx - half * 0.15 + k * half * 0.4;
            cairo_move_to(cr, x, cy - h * 0.9);
            cairo_curve_to(cr, x + half * 0.1, cy - h * 0.3, x + half * 0.1, cy + h * 0.3, x, cy + h * 0.9);
        }
        cairo_stroke(cr);
    }
    eye(cr, cx + half * 0.55, cy - h * 0.2, h * 0.32);
}

void seaCrab(cairo_t* cr, double cx, double cy, double size, Rgb shell, double phase) {
    // Sizes are fractions of s, half the given size. The claws move by at most 0.08s.
    const double s = size / 2, lift = std::sin(2 * kPi * phase) * s * 0.08;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.12);
    // Set up for the legs and arms of the first side; the end of the loop sets the same colour and
    // width again, because drawing a claw changes both.
    setColour(cr, darken(shell, 0.2));
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, cx + side * s * 0.5, cy + s * 0.1 + k * s * 0.12);
            cairo_line_to(cr, cx + side * s * (0.95 + k * 0.08), cy + s * 0.45 + k * s * 0.1);
        }
        cairo_stroke(cr);
        // Claws raised in greeting.
        cairo_move_to(cr, cx + side * s * 0.5, cy - s * 0.1);
        // Multiplying by side makes one claw rise while the other sinks.
        cairo_line_to(cr, cx + side * s * 0.85, cy - s * 0.6 + lift * side);
        cairo_stroke(cr);
        cairo_new_path(cr);
        ellipse(cr, cx + side * s * 0.9, cy - s * 0.75 + lift * side, s * 0.22, s * 0.18);
        cairo_set_line_width(cr, s * 0.05);
        shadedFill(cr, cy - s, cy - s * 0.5, shell);
        cairo_set_line_width(cr, s * 0.12);
        setColour(cr, darken(shell, 0.2));
    }
    cairo_new_path(cr);
    // The shell comes after the limbs because they start inside its outline, and it hides their
    // inner ends.
    ellipse(cr, cx, cy + s * 0.1, s * 0.62, s * 0.42);
    cairo_set_line_width(cr, s * 0.05);
    shadedFill(cr, cy - s * 0.3, cy + s * 0.5, shell);
    for (int side = -1; side <= 1; side += 2) {
        // The colour is set for each stalk, since eye() leaves white as the current colour.
        setColour(cr, darken(shell, 0.3));
        cairo_set_line_width(cr, s * 0.06);
        cairo_move_to(cr, cx + side * s * 0.18, cy - s * 0.2);
        cairo_line_to(cr, cx + side * s * 0.22, cy - s * 0.42);
        cairo_stroke(cr);
        eye(cr, cx + side * s * 0.22, cy - s * 0.46, s * 0.1);
    }
    setColour(cr, darken(shell, 0.55));
    cairo_set_line_width(cr, s * 0.04);
    // Cairo's y axis points down, so angles between 0 and pi trace the lower half of the circle,
    // which makes a smile.
    cairo_arc(cr, cx, cy + s * 0.05, s * 0.16, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
}

void seaJelly(cairo_t* cr, double cx, double cy, double size, Rgb bell, double phase, double glow) {
    // The bell is widened by pulse and flattened by the same factor, so its area stays constant:
    // 1.06 times as wide goes with about 0.94 times as high.
    const double s = size / 2, pulse = 1 + 0.06 * std::sin(2 * kPi * phase);
    // The glow is painted first so that it lies behind the animal; zero or less leaves it out.
    if (glow > 0) softGlow(cr, cx, cy, size * 1.1, lighten(bell, 0.3), glow);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.07);
    for (int k = 0; k < 5; ++k) {
        const double x = cx - s * 0.6 + k * s * 0.3;
        cairo_move_to(cr, x, cy);
        for (int j = 1; j <= 6; ++j) {
            const double y = cy + j * s * 0.22;
            // The sway depends on j, which bends each tentacle along its length, and on k, which
            // keeps the five from moving in step. They hang to 1.32s below the centre, beyond the
            // size given.
            cairo_line_to(cr, x + std::sin(j * 1.3 + phase * 2 * kPi + k) * s * 0.12, y);
        }
        setColour(cr, lighten(bell, 0.4), 0.7);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The bell's upper half is an arc of a unit circle and its rim a curve back to the start. The
    // path keeps its shape once the scale is undone, and the gradient below is then given in
    // ordinary coordinates.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s * pulse, s * 0.8 / pulse);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_curve_to(cr, 0.6, 0.2, -0.6, 0.2, -1, 0);
    cairo_restore(cr);
    // The inner centre sits up and to the left of the outer one, which puts the highlight on that
    // side.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - s * 0.3, cy - s * 0.5, 0, cx, cy - s * 0.3, s);
    addStop(g, 0, lighten(bell, 0.7), 0.95);
    addStop(g, 1, bell, 0.7);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    eye(cr, cx - s * 0.25, cy - s * 0.3, s * 0.1);
    eye(cr, cx + s * 0.25, cy - s * 0.3, s * 0.1);
}

void seaOctopus(cairo_t* cr, double cx, double cy, double size, Rgb skin, double phase) {
    const double s = size / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 6; ++k) {
        // The angles run from 0.15 pi to 0.85 pi, so the six arms fan out evenly below the head,
        // mirrored left and right.
        const double a = kPi * (0.15 + k * 0.14);
        // The offset k puts each arm at a different point of the swing. The curl moves only the
        // far half of the curve; the root stays under the head.
        const double curl = std::sin(2 * kPi * phase + k) * s * 0.25;
        cairo_move_to(cr, cx + std::cos(a) * s * 0.3, cy + s * 0.3);
        cairo_curve_to(cr, cx + std::cos(a) * s * 0.9, cy + s * 0.6, cx + std::cos(a) * s * 1.1 + curl, cy + s * 0.95,
                       cx + std::cos(a) * s * 0.8 + curl, cy + s * 1.05);
        cairo_set_line_width(cr, s * 0.2);
        setColour(cr, darken(skin, 0.15));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // Drawn after the arms to cover their roots, which start 0.3s below the centre.
    ellipse(cr, cx, cy - s * 0.05, s * 0.62, s * 0.58);
    cairo_set_line_width(cr, s * 0.05);
    shadedFill(cr, cy - s * 0.6, cy + s * 0.5, skin);
    for (int k = 0; k < 4; ++k) {
        // The four spots alternate between two heights as k is even or odd.
        cairo_arc(cr, cx - s * 0.3 + k * s * 0.2, cy - s * 0.38 + (k % 2) * s * 0.1, s * 0.05, 0, 2 * kPi);
        setColour(cr, lighten(skin, 0.5), 0.7);
        cairo_fill(cr);
    }
    eye(cr, cx - s * 0.22, cy + s * 0.05, s * 0.14);
    eye(cr, cx + s * 0.22, cy + s * 0.05, s * 0.14);
    setColour(cr, darken(skin, 0.6));
    cairo_set_line_width(cr, s * 0.05);
    cairo_arc(cr, cx, cy + s * 0.22, s * 0.1, 0.15 * kPi, 0.85 * kPi);
    cairo_stroke(cr);
}

void seaShark(cairo_t* cr, double cx, double cy, double length, double phase) {
    // The height follows from the length, so the shark keeps its proportions at any size.
    const double half = length / 2, h = length * 0.17, wag = std::sin(2 * kPi * phase) * h * 0.35;
    const Rgb back = hexColour(0x6f8fa8), belly = hexColour(0xe8f0f4);
    cairo_set_line_width(cr, length / 80);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half * 0.7, cy);
    cairo_line_to(cr, cx - half * 1.15, cy - h * 1.5 + wag);
    // The notch of the tail moves 0.3 times as far as the tips and the root not at all, so the fin
    // bends as it swings.
    cairo_line_to(cr, cx - half * 0.95, cy + wag * 0.3);
    cairo_line_to(cr, cx - half * 1.1, cy + h * 1.0 + wag);
    cairo_close_path(cr);
    shadedFill(cr, cy - h, cy + h, back);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half * 0.1, cy - h * 0.8);
    cairo_line_to(cr, cx - half * 0.3, cy - h * 2.0);
    cairo_line_to(cr, cx + half * 0.2, cy - h * 0.8);
    cairo_close_path(cr);
    shadedFill(cr, cy - h * 2, cy - h * 0.8, back);
    cairo_new_path(cr);
    // The body is drawn after the tail and back fin and covers where they join it.
    cairo_move_to(cr, cx - half * 0.8, cy);
    cairo_curve_to(cr, cx - half * 0.3, cy - h * 1.3, cx + half * 0.6, cy - h * 1.2, cx + half, cy + h * 0.1);
    cairo_curve_to(cr, cx + half * 0.6, cy + h * 1.1, cx - half * 0.3, cy + h * 1.0, cx - half * 0.8, cy);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - h, 0, cy + h);
    addStop(g, 0, back);
    // The two colours change between 0.55 and 0.62 of the height, from 0.1h to 0.24h below the
    // centre, which gives a narrow edge between back and belly instead of a long blend.
    addStop(g, 0.55, back);
    addStop(g, 0.62, belly);
    addStop(g, 1, belly);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(back, 0.6), 0.9);
    cairo_stroke(cr);
    // A toothless grin: this shark is a friend.
    setColour(cr, darken(back, 0.6));
    cairo_set_line_width(cr, length / 70);
    cairo_move_to(cr, cx + half * 0.55, cy + h * 0.4);
    cairo_curve_to(cr, cx + half * 0.65, cy + h * 0.6, cx + half * 0.8, cy + h * 0.55, cx + half * 0.88, cy + h * 0.3);
    cairo_stroke(cr);
    eye(cr, cx + half * 0.62, cy - h * 0.3, h * 0.22);
}

void seaTurtle(cairo_t* cr, double cx, double cy, double size, double phase) {
    // Swings the flippers by up to 0.35 radians to either side of their resting angles.
    const double s = size / 2, paddle = std::sin(2 * kPi * phase) * 0.35;
    const Rgb skin = hexColour(0x8fc46a), shell = hexColour(0x5a8a3a);
    cairo_set_line_width(cr, s * 0.04);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + s * 0.25, cy + side * s * 0.35);
        // Multiplying by side mirrors the angle for the other flipper. The front pair adds paddle
        // and the rear pair subtracts it, so they stroke against each other.
        cairo_rotate(cr, side * (0.6 + paddle));
        cairo_new_path(cr);
        ellipse(cr, s * 0.25, 0, s * 0.35, s * 0.12);
        // These heights are measured from the flipper's own axis, because the context is still
        // moved and turned here.
        shadedFill(cr, -s * 0.12, s * 0.12, skin);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, cx - s * 0.45, cy + side * s * 0.3);
        cairo_rotate(cr, side * (2.4 - paddle));
        cairo_new_path(cr);
        ellipse(cr, s * 0.12, 0, s * 0.18, s * 0.08);
        shadedFill(cr, -s * 0.1, s * 0.1, skin);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, cx + s * 0.72, cy, s * 0.22, s * 0.17);
    shadedFill(cr, cy - s * 0.17, cy + s * 0.17, skin);
    eye(cr, cx + s * 0.8, cy - s * 0.05, s * 0.06);
    cairo_new_path(cr);
    // The shell goes on after the flippers and head, hiding their inner ends.
    ellipse(cr, cx, cy, s * 0.6, s * 0.45);
    shadedFill(cr, cy - s * 0.45, cy + s * 0.45, shell);
    setColour(cr, lighten(shell, 0.35), 0.8);
    cairo_set_line_width(cr, s * 0.035);
    for (int k = -1; k <= 1; ++k) {
        cairo_new_path(cr);
        // Centres 0.3s apart with a radius of 0.15s make the three rings just touch.
        cairo_arc(cr, cx + k * s * 0.3, cy, s * 0.15, 0, 2 * kPi);
        cairo_stroke(cr);
    }
}

void seaWater(cairo_t* cr, int width, int height, Rgb top, Rgb mid, Rgb bottom) {
    (void)width;
    // The colour varies with height only, so the width is not needed. cairo_paint covers the whole
    // surface, so this belongs before anything else in the picture.
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, height);
    addStop(water, 0, top);
    addStop(water, 0.45, mid);
    addStop(water, 1, bottom);
    cairo_set_source(cr, water);
    cairo_paint(cr);
    cairo_pattern_destroy(water);
}

void seaLightShafts(cairo_t* cr, int width, int height, uint32_t seed, int count, double alpha) {
    Scatter rng{seed};
    for (int i = 0; i < count; ++i) {
        // Each shaft takes three numbers from the sequence, in this order. The same seed repeats
        // the picture, and an extra draw here would move all the later shafts.
        const double x = rng.next() * width, w = 30 + rng.next() * 60, lean = 60 + rng.next() * 90;
        cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, 0, height * 0.9);
        addStop(ray, 0, kFoam, alpha);
        addStop(ray, 1, kFoam, 0.0);
        cairo_set_source(cr, ray);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        // The lower edge is 2w wide against w at the top, so the beam spreads as it leans to the
        // right. It ends at the height where its gradient reaches zero, which avoids a hard edge.
        cairo_line_to(cr, x + w * 2 + lean, height * 0.9);
        cairo_line_to(cr, x + lean, height * 0.9);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(ray);
    }
}

void seaSand(cairo_t* cr, int width, int height, double base, Rgb near, Rgb far, uint32_t seed) {
    cairo_pattern_t* sand = cairo_pattern_create_linear(0, base, 0, height);
    addStop(sand, 0, far);
    addStop(sand, 1, near);
    cairo_set_source(cr, sand);
    cairo_move_to(cr, 0, height);
    for (int x = 0; x <= width; x += 16) {
        // The two waves add up to at most 9 + 5 = 14, so the surface stays within 14 of base. The
        // seed shifts them against each other.
        cairo_line_to(cr, x, base + 9 * std::sin(x * 0.017 + seed) + 5 * std::sin(x * 0.051 + seed * 0.3));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(sand);
    // Ripples and pebbles.
    Scatter rng{seed * 7 + 3};
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 30; ++i) {
        // Starting 14 below base puts the ripples under the deepest dip of the surface. The height
        // must therefore exceed base + 14.
        const double x = rng.next() * width, y = base + 14 + rng.next() * (height - base - 14);
        setColour(cr, lighten(far, 0.3), 0.35);
        cairo_move_to(cr, x - 12, y);
        cairo_curve_to(cr, x - 4, y - 3, x + 4, y - 3, x + 12, y);
        cairo_stroke(cr);
    }
}

void seaKelp(cairo_t* cr, double x, double base, double height, double sway, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5, base);
    // Up one edge to the tip, then down the other. The foot stays in place, the middle moves by
    // sway and the tip by 1.4 times as much, so the plant bends instead of sliding.
    cairo_curve_to(cr, x - 12 + sway, base - height * 0.35, x + 9 + sway, base - height * 0.7, x + sway * 1.4,
                   base - height);
    cairo_curve_to(cr, x + 12 + sway, base - height * 0.7, x - 3 + sway, base - height * 0.35, x + 6, base);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 10, 0, x + 10, 0);
    addStop(g, 0, darken(colour, 0.25));
    addStop(g, 0.5, lighten(colour, 0.2));
    addStop(g, 1, darken(colour, 0.3));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void seaRock(cairo_t* cr, double cx, double base, double w, double h, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, base);
    // Both curves meet at the top with their control points level with it, so the peak is rounded,
    // slightly right of the centre. The foot is flat and w wide.
    cairo_curve_to(cr, cx - w / 2, base - h * 0.8, cx - w * 0.2, base - h, cx + w * 0.05, base - h);
    cairo_curve_to(cr, cx + w * 0.35, base - h, cx + w / 2, base - h * 0.6, cx + w / 2, base);
    cairo_close_path(cr);
    // The gradient runs from the upper left corner to the lower right, so the rock is lit from the
    // upper left.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, base - h, cx + w / 2, base);
    addStop(g, 0, lighten(colour, 0.25));
    addStop(g, 1, darken(colour, 0.45));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void seaBubbles(cairo_t* cr, int width, int height, uint32_t seed, int count, double maxRadius) {
    Scatter rng{seed};
    for (int i = 0; i < count; ++i) {
        const double x = rng.next() * width, y = rng.next() * height;
        // The random part is added to 1.5, so a bubble does not shrink to nothing.
        soapBubble(cr, x, y, 1.5 + rng.next() * maxRadius, rng.next(), 0.7);
    }
}

// Darkens the edges of what is already painted, so it goes on after the scene. At 640 by 480 the
// centre is clear out to 168 pixels and full strength is reached at 480; the corners, 400 away,
// get about 0.74 of it.
void seaVignette(cairo_t* cr, int width, int height, double strength) {
    cairo_pattern_t* v =
        cairo_pattern_create_radial(width / 2.0, height / 2.0, height * 0.35, width / 2.0, height / 2.0, width * 0.75);
    addStop(v, 0, kDeepSea, 0.0);
    addStop(v, 1, kDeepSea, strength);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

}  // namespace nacre::assetgen
