// The four bosses, seen from above with their front at the bottom of the frame (the game turns
// them to face the gun): a crab, a pufferfish, an octopus and a jellyfish. Each has a swimming
// loop and an attack that winds up to the moment its ring of pearls leaves.
#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

// Frame side in pixels, frames in a strip, and the middle of a frame (64). The painters place
// things at fixed pixel distances from kC, so a larger kSize would give more margin, not larger
// bosses.
constexpr int kSize = 128;
constexpr int kFrames = 8;
constexpr double kC = kSize / 2.0;

// Adds an ellipse to the path and leaves painting to the caller. The scale is undone before
// returning, so a later stroke has an even width instead of a stretched one. Both radii must be
// non-zero, since cairo rejects a zero scale, and the path should be empty, or a line will join
// the ellipse to it.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A lit body: light from the top left, dark rim, a soft gloss.
void fillBody(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, double alpha = 1.0) {
    ellipse(cr, cx, cy, rx, ry);
    // The bright centre sits up and to the left of the middle. The gradient is circular and
    // reaches its dark end at the larger radius, so on the 34x27 crab shell the top and bottom
    // edges stay lighter than the sides.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 1, cx, cy, std::max(rx, ry));
    addStop(p, 0, lighten(base, 0.45), alpha);
    addStop(p, 0.6, base, alpha);
    addStop(p, 1, darken(base, 0.45), alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, darken(base, 0.6), 0.8 * alpha);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The gloss is a flat ellipse laid over the finished body. It follows alpha like the other
    // parts, so a translucent body gets a fainter one.
    ellipse(cr, cx - rx * 0.3, cy - ry * 0.45, rx * 0.35, ry * 0.18);
    setColour(cr, {1, 1, 1}, 0.3 * alpha);
    cairo_fill(cr);
}

// A friendly eye looking towards the front (down).
void eye(cairo_t* cr, double x, double y, double r) {
    setColour(cr, {1, 1, 1});
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill_preserve(cr);
    setColour(cr, hexColour(0x0a1020), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    setColour(cr, hexColour(0x0a1020));
    // The pupil is moved 0.3 r towards the front. With its radius of 0.55 r it reaches 0.85 r and
    // so stays inside the white.
    cairo_arc(cr, x, y + r * 0.3, r * 0.55, 0, 2 * kPi);
    cairo_fill(cr);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_arc(cr, x - r * 0.2, y + r * 0.05, r * 0.2, 0, 2 * kPi);
    cairo_fill(cr);
}

// Draws a bent limb from (x0, y0) to (x2, y2). The point (x1, y1) serves as both control points,
// so it pulls the curve towards itself but the limb does not pass through it. Round caps stay set
// on the context afterwards.
void strokeLimb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double width, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
    setColour(cr, darken(c, 0.5));
    cairo_set_line_width(cr, width + 2);
    // The same path is stroked twice, dark and 2 pixels wider first, which leaves a 1 pixel dark
    // edge on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// charge: 0 while swimming; 0..1 over an attack.
using BossPainter = std::function<void(cairo_t*, double phase, double charge)>;

// Legs and claws are painted before the shell so that it hides where they join. Movement comes
// from sines of a full turn of phase, which have the same value at phase 0 and 1 and so loop
// without a jump.
void crab(cairo_t* cr, double phase, double charge) {
    const Rgb shell = hexColour(0xe8553a), claw = hexColour(0xf27a4a);
    softGlow(cr, kC, kC + 10, 56, hexColour(0xffb040), 0.6 * charge);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 3; ++k) {
            // The offset of 1.7 per leg makes the legs move one after another. Both sides use the
            // same value, so left and right stay mirrored.
            const double wig = std::sin(2 * kPi * phase + k * 1.7) * 5;
            const double y = kC - 12 + k * 11;
            strokeLimb(cr, kC + side * 26, y, kC + side * 44, y - 8 + wig, kC + side * 54, y + 8 + wig, 4.5, claw);
        }
        // Claw arm and pincer: raised, spread and opening wide as the attack winds up.
        const double open = 0.25 + 0.75 * charge + 0.08 * std::sin(2 * kPi * phase);
        // While swimming the claw is 30 pixels to the side of the centre and 38 in front of it; at
        // full charge it is at 46 and 32.
        const double hx = kC + side * (30 + 16 * charge), hy = kC + 38 - 6 * charge;
        strokeLimb(cr, kC + side * 18, kC + 14, kC + side * 34, kC + 22, hx, hy, 6, claw);
        for (int jaw = -1; jaw <= 1; jaw += 2) {
            cairo_save(cr);
            cairo_translate(cr, hx, hy);
            // The two jaws turn in opposite directions about the end of the arm. The angle is
            // about 0.25 radians when swimming and about 1 at full charge, give or take 0.08.
            cairo_rotate(cr, jaw * open * side);
            ellipse(cr, 0, 9, 5, 11);
            cairo_restore(cr);
            setColour(cr, claw);
            cairo_fill_preserve(cr);
            setColour(cr, darken(claw, 0.55));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    fillBody(cr, kC, kC, 34, 27, shell);
    for (int k = 0; k < 5; ++k) {
        setColour(cr, lighten(shell, 0.5), 0.55);
        cairo_arc(cr, kC - 18 + k * 9, kC - 10 + (k % 2) * 6, 2.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
    eye(cr, kC - 9, kC + 20, 5.5);
    eye(cr, kC + 9, kC + 20, 5.5);
}

void puffer(cairo_t* cr, double phase, double charge) {
    const Rgb body = hexColour(0xf5c64a), fin = hexColour(0x7fd0e0);
    // The radius grows from 30 to 44 with the charge, and the other parts are placed from it. At
    // its largest, 45.2, the spine tips reach 56.2 pixels from the centre, still inside the 64 of
    // the half frame.
    const double r = 30 + 14 * charge + 1.2 * std::sin(2 * kPi * phase);
    softGlow(cr, kC, kC, r + 16, hexColour(0xfff0a0), 0.3 * charge);
    for (int side = -1; side <= 1; side += 2) {
        // Half a turn between the sides makes one fin rise while the other sinks.
        const double flap = std::sin(2 * kPi * phase + (side > 0 ? kPi : 0)) * 6;
        cairo_move_to(cr, kC + side * (r - 4), kC - 2);
        cairo_curve_to(cr, kC + side * (r + 14), kC - 14 + flap, kC + side * (r + 16), kC + 8 + flap,
                       kC + side * (r - 3), kC + 8);
        cairo_close_path(cr);
        setColour(cr, fin, 0.9);
        cairo_fill(cr);
    }
    // Tail fin at the back (top).
    const double sway = std::sin(2 * kPi * phase) * 7;
    cairo_move_to(cr, kC - 4, kC - r + 4);
    cairo_line_to(cr, kC - 12 + sway, kC - r - 14);
    cairo_line_to(cr, kC + 12 + sway, kC - r - 14);
    cairo_line_to(cr, kC + 4, kC - r + 4);
    cairo_close_path(cr);
    setColour(cr, fin, 0.95);
    cairo_fill(cr);
    // Spines rise as it puffs up.
    const int spines = 18;
    // Eighteen thin triangles, 20 degrees apart. Their bases lie 2 pixels inside the radius, where
    // the body painted next covers them; uncharged, the tips stand out by just 2 pixels.
    for (int k = 0; k < spines; ++k) {
        const double a = 2 * kPi * k / spines;
        const double inner = r - 2, outer = r + 2 + 9 * charge;
        cairo_move_to(cr, kC + std::cos(a - 0.08) * inner, kC + std::sin(a - 0.08) * inner);
        cairo_line_to(cr, kC + std::cos(a) * outer, kC + std::sin(a) * outer);
        cairo_line_to(cr, kC + std::cos(a + 0.08) * inner, kC + std::sin(a + 0.08) * inner);
        setColour(cr, hexColour(0xb8892a));
        cairo_fill(cr);
    }
    fillBody(cr, kC, kC, r, r, body);
    for (int k = 0; k < 7; ++k) {
        const double a = 2 * kPi * k / 7 + 0.4;
        setColour(cr, hexColour(0x9a6a22), 0.5);
        cairo_arc(cr, kC + std::cos(a) * r * 0.55, kC - 4 + std::sin(a) * r * 0.4, 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    ellipse(cr, kC, kC + r * 0.55, r * 0.55, r * 0.3);
    setColour(cr, hexColour(0xfff6d8), 0.8);
    cairo_fill(cr);
    eye(cr, kC - r * 0.45, kC + r * 0.3, 6.5);
    eye(cr, kC + r * 0.45, kC + r * 0.3, 6.5);
    // A small round mouth at the front.
    setColour(cr, hexColour(0x7a3a2a));
    cairo_arc(cr, kC, kC + r * 0.72, 3 + 3 * charge, 0, 2 * kPi);
    cairo_fill(cr);
}

void octopus(cairo_t* cr, double phase, double charge) {
    const Rgb skin = hexColour(0x9a5ad8);
    softGlow(cr, kC, kC + 14, 54, hexColour(0xd0a0ff), 0.35 * charge);
    const double spread = 0.55 + 0.5 * charge;
    for (int k = 0; k < 8; ++k) {
        // The arms fan out around straight down, the front of the boss, with k = 0 and k = 7 at
        // the two ends. The outermost are 49.5 degrees from the middle when swimming and 94.5 at
        // full charge, slightly past sideways.
        const double base = kPi / 2 + (k - 3.5) / 3.5 * spread * kPi / 2;
        const double wave = std::sin(2 * kPi * phase + k * 0.9) * 0.25;
        // The bend and the tip swing in opposite directions, which makes the arm curl instead of
        // turning stiffly.
        const double a1 = base + wave, a2 = base - wave;
        const double x0 = kC + std::cos(base) * 16, y0 = kC + 4 + std::sin(base) * 12;
        const double x1 = kC + std::cos(a1) * 36, y1 = kC + 4 + std::sin(a1) * 34;
        const double x2 = kC + std::cos(a2) * 56, y2 = kC + 4 + std::sin(a2) * 54;
        strokeLimb(cr, x0, y0, x1, y1, x2, y2, 7 - k % 2, lighten(skin, 0.1));
        setColour(cr, lighten(skin, 0.6), 0.5 + 0.5 * charge);
        cairo_arc(cr, (x1 + x2) / 2, (y1 + y2) / 2, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
    }
    fillBody(cr, kC, kC - 10 + std::sin(2 * kPi * phase) * 1.5, 28, 32, skin);
    for (int k = 0; k < 4; ++k) {
        setColour(cr, lighten(skin, 0.45), 0.5);
        cairo_arc(cr, kC - 10 + k * 7, kC - 24 + (k % 2) * 5, 2.4, 0, 2 * kPi);
        cairo_fill(cr);
    }
    eye(cr, kC - 10, kC + 8, 6);
    eye(cr, kC + 10, kC + 8, 6);
}

void jellyfish(cairo_t* cr, double phase, double charge) {
    const Rgb bell = hexColour(0xf08ad8), rim = hexColour(0x8af0ff);
    const double pulse = std::sin(2 * kPi * phase);
    // The bell pulses by 3 pixels around 38 and draws in to around 32 as the attack charges,
    // unlike the pufferfish, which swells.
    const double r = 38 + 3 * pulse - 6 * charge;
    softGlow(cr, kC, kC, r + 22, rim, 0.2 + 0.5 * charge);
    // Frilled rim around the bell.
    const int frills = 16;
    for (int k = 0; k < frills; ++k) {
        // Over one loop the rim turns by 0.4 radians, almost exactly the 0.393 between two of the
        // 16 frills. Each ends up near its neighbour's starting place, so the loop closes without
        // a visible jump; a different frill count needs a different factor.
        const double a = 2 * kPi * k / frills + phase * 0.4;
        setColour(cr, rim, 0.55 + 0.3 * charge);
        cairo_arc(cr, kC + std::cos(a) * (r + 3), kC + std::sin(a) * (r + 3), 6 + 2 * charge, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // An opacity of 0.82 lets the glow and the inner edge of the frills show through the bell.
    fillBody(cr, kC, kC, r, r, bell, 0.82);
    // Four rounded shapes inside the bell and a glowing heart.
    for (int k = 0; k < 4; ++k) {
        const double a = kPi / 4 + k * kPi / 2 + phase * 0.3;
        ellipse(cr, kC + std::cos(a) * r * 0.38, kC + std::sin(a) * r * 0.38, 9, 6);
        setColour(cr, hexColour(0xffe0f6), 0.7);
        cairo_fill(cr);
    }
    // The heart is painted over the bell and its shapes but before the eyes, which would otherwise
    // be washed out by it.
    softGlow(cr, kC, kC, 14 + 6 * charge, {1, 1, 1}, 0.6 + 0.4 * charge);
    eye(cr, kC - 9, kC + 12, 5);
    eye(cr, kC + 9, kC + 12, 5);
}

// Ties the start of a boss's file names to the painter used for both of its strips.
struct BossLook {
    const char* name;
    BossPainter paint;
};

void saveBoss(Output& out, const BossLook& look) {
    Canvas move(kSize, kSize * kFrames);
    // Eight 128x128 frames in one strip, with t as the phase and the charge held at 0.
    move.frames(kFrames, [&](cairo_t* cr, int, double t) { look.paint(cr, t, 0.0); });
    savePicture(out, std::string("boss/") + look.name + "_move.tga", move);
    Canvas attack(kSize, kSize * kFrames);
    // The charge follows a quarter sine, quick at first and then easing: about 0.22 in frame 0 and
    // 1 in frame 6. Frame 7 drops to 0.4 for the release.
    attack.frames(kFrames, [&](cairo_t* cr, int i, double t) {
        // Winds up over the first frames and lets go in the last.
        const double charge = i == kFrames - 1 ? 0.4 : std::sin(kPi / 2 * double(i + 1) / (kFrames - 1));
        look.paint(cr, t, charge);
    });
    savePicture(out, std::string("boss/") + look.name + "_attack.tga", attack);
}

}  // namespace

// Writes a move and an attack strip for each boss, such as boss/boss1_move.tga and
// boss/boss1_attack.tga. The pairs here decide which creature goes under which name.
void generateBosses(Output& out) {
    saveBoss(out, {"boss1", crab});
    saveBoss(out, {"boss2", puffer});
    saveBoss(out, {"boss3", octopus});
    saveBoss(out, {"boss4", jellyfish});
}

}  // namespace nacre::assetgen
