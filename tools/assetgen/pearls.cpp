// The pearl image table: for each colour the plain pearl in three styles (glossy, nacre, and
// glossy with the colour's own symbol for colour-blind players), every bonus kind, the bonus
// background, the animated star; plus the shared colour and aquabomb pearls and the upgrade
// badges. Bonus pearls carry a small copy of their colour's symbol. All pictures are 32 by 32
// per frame, under data/bubbles/.
#include <cmath>
#include <string>

#include "generators.h"
#include "palette.h"
#include "typeface.h"

namespace nacre::assetgen {
namespace {

constexpr double kC = 16.0;  // centre of a 32-pixel pearl
constexpr double kR = 14.6;  // pearl radius, leaving room for the outline's antialiasing

void ink(cairo_t* cr, int colour, double alpha = 1.0) { setColour(cr, inkFor(colour), alpha); }

// Fills the current path with the ink over a dark (or light) keyline, for icons on pearls.
void inkPath(cairo_t* cr, int colour, double keyline) {
    // The keyline contrasts with the ink: white around navy on light pearls, near black around
    // white on the others. The caller must have built a path; the fill at the end uses it up.
    const Rgb key = isLightColour(colour) ? hexColour(0xffffff) : hexColour(0x0a1430);
    setColour(cr, key, 0.75);
    cairo_set_line_width(cr, keyline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stroke first, fill second: half of the line falls inside the path and is covered by the ink,
    // so a keyline of 2.2 shows as 1.1 pixels around the icon. The other way round it would eat
    // into the icon.
    cairo_stroke_preserve(cr);
    ink(cr, colour);
    cairo_fill(cr);
}

// Leaves a five-pointed star as the current path for the caller to paint, dropping any path begun
// before. Points alternate between outer and inner, and rotation 0 puts a tip straight up. A turn
// of 2 * pi / 5 gives the same star again.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = rotation - kPi / 2 + i * kPi / 5;
        const double r = (i % 2) ? inner : outer;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The colour's own symbol (style 2), so that no two colours differ by hue alone.
void symbolPath(cairo_t* cr, int colour) {
    // Builds the path only, in the coordinates of a full 32-pixel pearl; callers paint it with
    // inkPath and scale the context for a smaller copy.
    cairo_new_path(cr);
    const double c = kC;
    switch (colour) {
        case kRedPearl:  // triangle
            cairo_move_to(cr, c, c - 7.5);
            cairo_line_to(cr, c + 7.5, c + 5.5);
            cairo_line_to(cr, c - 7.5, c + 5.5);
            cairo_close_path(cr);
            break;
        case kBluePearl:  // water drop
            cairo_move_to(cr, c, c - 8);
            cairo_curve_to(cr, c + 2, c - 4, c + 6.5, c - 0.5, c + 6.5, c + 2.5);
            // The curve before ends at (c + 6.5, c + 2.5), exactly where this arc of radius 6.5
            // starts, and the arc ends where the next curve begins. Change the radius and both
            // curves must follow.
            cairo_arc(cr, c, c + 2.5, 6.5, 0, kPi);
            cairo_curve_to(cr, c - 6.5, c - 0.5, c - 2, c - 4, c, c - 8);
            cairo_close_path(cr);
            break;
        case kGreenPearl:  // square
            roundedRect(cr, c - 6, c - 6, 12, 12, 1.5);
            break;
        case kYellowPearl:  // sun (circle with rays)
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                // The foot of a ray is 5.2 * cos(0.25) = 5.04 from the centre and the disc ends at
                // 4.6, so a thin gap remains in which the keyline shows.
                cairo_move_to(cr, c + 5.2 * std::cos(a - 0.25), c + 5.2 * std::sin(a - 0.25));
                cairo_line_to(cr, c + 8.6 * std::cos(a), c + 8.6 * std::sin(a));
                cairo_line_to(cr, c + 5.2 * std::cos(a + 0.25), c + 5.2 * std::sin(a + 0.25));
                cairo_close_path(cr);
            }
            // Without a new sub-path cairo_arc would draw a line from the last ray to the start of
            // the disc.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c, c, 4.6, 0, 2 * kPi);
            break;
        case kPinkPearl:  // heart
            cairo_move_to(cr, c, c + 7);
            cairo_curve_to(cr, c - 9, c + 1, c - 7, c - 8, c, c - 3.5);
            cairo_curve_to(cr, c + 7, c - 8, c + 9, c + 1, c, c + 7);
            cairo_close_path(cr);
            break;
        case kPurplePearl:  // diamond
            cairo_move_to(cr, c, c - 8);
            cairo_line_to(cr, c + 6, c);
            cairo_line_to(cr, c, c + 8);
            cairo_line_to(cr, c - 6, c);
            cairo_close_path(cr);
            break;
        case kWhitePearl:  // crescent moon
            cairo_arc(cr, c, c, 7, 0.6 * kPi, 1.9 * kPi);
            // The inner circle, moved 3.2 right and 1.8 up, is followed backwards to hollow out
            // the disc. cairo_arc would take the other way round this circle and lose the
            // crescent.
            cairo_arc_negative(cr, c + 3.2, c - 1.8, 5.6, 1.75 * kPi, 0.72 * kPi);
            cairo_close_path(cr);
            break;
        default:  // black: cross
            cairo_move_to(cr, c - 2.5, c - 7);
            cairo_line_to(cr, c + 2.5, c - 7);
            cairo_line_to(cr, c + 2.5, c - 2.5);
            cairo_line_to(cr, c + 7, c - 2.5);
            cairo_line_to(cr, c + 7, c + 2.5);
            cairo_line_to(cr, c + 2.5, c + 2.5);
            cairo_line_to(cr, c + 2.5, c + 7);
            cairo_line_to(cr, c - 2.5, c + 7);
            cairo_line_to(cr, c - 2.5, c + 2.5);
            cairo_line_to(cr, c - 7, c + 2.5);
            cairo_line_to(cr, c - 7, c - 2.5);
            cairo_line_to(cr, c - 2.5, c - 2.5);
            cairo_close_path(cr);
            break;
    }
}

// Style 1: nacre, a paler pearl with a pearlescent sheen: cool and warm tints on opposite
// sides and a bright inner rim.
void nacrePearl(cairo_t* cr, Rgb base) {
    glossySphere(cr, kC, kC, kR, lighten(base, 0.22));
    // The two glows reach far past the pearl: the first is centred 10.6 from the middle with
    // radius 12. The clip cuts them off at the edge, and the restore lifts it again for whatever
    // the caller draws next.
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR - 0.5, 0, 2 * kPi);
    cairo_clip(cr);
    softGlow(cr, kC - 7, kC + 8, 12, hexColour(0x9ffff0), 0.3);
    softGlow(cr, kC + 9, kC - 2, 11, hexColour(0xffb0e8), 0.3);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, {1, 1, 1}, 0.35);
    // Angles from 0.1 to 0.9 pi run through the bottom, so the bright rim lies along the lower
    // edge. Its line covers radii 12.3 to 13.7, inside the clip at 14.1.
    cairo_arc(cr, kC, kC, kR - 1.6, kPi * 0.1, kPi * 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Style 1 is nacre, style 2 adds the symbol, and other values give the plain glossy pearl. The
// colour indexes the palette table unchecked, so it must lie between 0 and kColourCount - 1.
void plainPearl(cairo_t* cr, int colour, int style) {
    const Rgb base = pearlColour(colour);
    if (style == 1) {
        nacrePearl(cr, base);
        return;
    }
    glossySphere(cr, kC, kC, kR, base);
    if (style == 2) {
        symbolPath(cr, colour);
        inkPath(cr, colour, 2.2);
    }
}

void bombBody(cairo_t* cr, double cx, double cy, double r, Rgb body) {
    glossySphere(cr, cx, cy, r, body);
    setColour(cr, hexColour(0x6b4a2a));
    cairo_set_line_width(cr, 2.0);
    // The fuse starts 0.9 r from the centre, inside the ball, so no gap shows. With the icons' r
    // of 7.5 and centre (14.5, 18) it ends at (24.25, 6.75), and the glow of 4.5 around that point
    // stays within the 32 pixels.
    cairo_move_to(cr, cx + r * 0.5, cy - r * 0.75);
    cairo_curve_to(cr, cx + r * 0.9, cy - r * 1.3, cx + r * 1.2, cy - r * 1.1, cx + r * 1.3, cy - r * 1.5);
    cairo_stroke(cr);
    softGlow(cr, cx + r * 1.3, cy - r * 1.5, 4.5, hexColour(0xffd040), 1.0);
    setColour(cr, {1, 1, 0.8});
    cairo_arc(cr, cx + r * 1.3, cy - r * 1.5, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
}

// The bonus icon of a kind, drawn over a pearl of the colour.
void bonusIcon(cairo_t* cr, int colour, int kind, double t) {
    // Expects the pearl to be painted already. Only the star uses t, and a kind without a case
    // leaves the pearl bare.
    switch (kind) {
        case kKindX2:
        case kKindX3:
            labelPath(cr, kind == kKindX2 ? "x2" : "x3", kC - 1.2, kC - 0.8, 14.0, Typeface::SansBold);
            inkPath(cr, colour, 3.0);
            break;
        case kKindHelp: {  // aim help: a crosshair
            cairo_new_path(cr);
            cairo_arc(cr, kC, kC, 6.5, 0, 2 * kPi);
            // These shapes are lines, which inkPath would fill, so the keyline is made by stroking
            // the same path twice: 4.6 dark, then 2.2 in ink, leaving 1.2 pixels of dark on either
            // side. The arrow's arc and the crack work the same way.
            cairo_set_line_width(cr, 4.6);
            setColour(cr, hexColour(0x0a1430), 0.7);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.2);
            ink(cr, colour);
            cairo_stroke(cr);
            for (int i = 0; i < 4; ++i) {
                const double a = i * kPi / 2;
                cairo_move_to(cr, kC + 3.5 * std::cos(a), kC + 3.5 * std::sin(a));
                cairo_line_to(cr, kC + 10.5 * std::cos(a), kC + 10.5 * std::sin(a));
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 4.2);
            setColour(cr, hexColour(0x0a1430), 0.7);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.0);
            ink(cr, colour);
            cairo_stroke(cr);
            break;
        }
        case kKindPause:  // two bars
            cairo_new_path(cr);
            // The bars mirror each other about the centre, from -6.5 to -1.9 and from 1.9 to 6.5.
            // One inkPath call paints both, so roundedRect has to add to the path and not start
            // afresh.
            roundedRect(cr, kC - 6.5, kC - 7, 4.6, 14, 1.2);
            roundedRect(cr, kC + 1.9, kC - 7, 4.6, 14, 1.2);
            inkPath(cr, colour, 2.4);
            break;
        case kKindBack: {  // an arrow turning back
            cairo_new_path(cr);
            cairo_arc(cr, kC + 0.5, kC + 1, 6.2, -kPi * 0.15, kPi * 1.05);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 5.2);
            setColour(cr, hexColour(0x0a1430), 0.7);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.8);
            ink(cr, colour);
            cairo_stroke(cr);
            // The arc ends at about (kC - 5.6, kC), so the head's tip at kC - 5.7 sits straight
            // above it and points up. A change to the arc's radius or end angle has to move this
            // triangle too.
            cairo_move_to(cr, kC - 10, kC - 1);
            cairo_line_to(cr, kC - 5.7, kC - 5.5);
            cairo_line_to(cr, kC - 1.5, kC);
            cairo_close_path(cr);
            inkPath(cr, colour, 2.0);
            break;
        }
        case kKindBomb: bombBody(cr, kC - 1.5, kC + 2, 7.5, hexColour(0x22242c)); break;
        case kKindRocket: {  // the stone shot with its trail
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 3; ++i) {
                // Each streak is fainter than the last, 0.8, 0.6 and 0.4, so each needs a stroke
                // of its own.
                setColour(cr, inkFor(colour), 0.8 - i * 0.2);
                cairo_set_line_width(cr, 2.0);
                cairo_move_to(cr, kC - 10 + i * 1.5, kC + 8 - i * 5);
                cairo_line_to(cr, kC - 4 + i * 1.5, kC + 2 - i * 5);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, kC - 2, kC - 6);
            cairo_line_to(cr, kC + 5, kC - 8);
            cairo_line_to(cr, kC + 9, kC - 2);
            cairo_line_to(cr, kC + 7, kC + 5);
            cairo_line_to(cr, kC, kC + 6);
            cairo_line_to(cr, kC - 4, kC);
            cairo_close_path(cr);
            cairo_pattern_t* rock = cairo_pattern_create_linear(kC - 4, kC - 8, kC + 9, kC + 6);
            addStop(rock, 0, hexColour(0xc9c2b4));
            addStop(rock, 1, hexColour(0x5d574f));
            // setColour replaces the context's source, so the rock gradient is set only after the
            // outline is stroked; set any earlier it would be lost. The star below keeps the same
            // order.
            setColour(cr, hexColour(0x0a1430), 0.8);
            cairo_set_line_width(cr, 2.0);
            cairo_stroke_preserve(cr);
            cairo_set_source(cr, rock);
            cairo_fill(cr);
            cairo_pattern_destroy(rock);
            break;
        }
        case kKindColourBomb: {  // a bomb ringed with every pearl colour
            bombBody(cr, kC - 1.5, kC + 2, 7.5, darken(pearlColour(colour), 0.35));
            for (int i = 0; i < 6; ++i) {
                // Six dots in palette colours 0 to 5 run clockwise from 0.55 pi to 2.05 pi. The
                // gap they leave at the lower right is where generatePearls puts the small symbol.
                const double a = kPi * 0.55 + i * kPi * 0.3;
                setColour(cr, pearlColour(i));
                cairo_arc(cr, kC - 1.5 + 10.5 * std::cos(a), kC + 2 + 10.5 * std::sin(a) * 0.9, 2.1, 0, 2 * kPi);
                cairo_fill(cr);
            }
            break;
        }
        case kKindQuake: {  // a crack across the pearl
            cairo_new_path(cr);
            // Offsets from the pearl's centre, paired by index: six points make five segments. The
            // loop's bound of 6 has to follow the length of both arrays.
            const double xs[] = {-9, -3, -5, 2, 0, 8};
            const double ys[] = {-8, -2, 1, -1, 4, 9};
            cairo_move_to(cr, kC + xs[0], kC + ys[0]);
            for (int i = 1; i < 6; ++i) cairo_line_to(cr, kC + xs[i], kC + ys[i]);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            cairo_set_line_width(cr, 5.0);
            setColour(cr, hexColour(0x0a1430), 0.75);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.6);
            ink(cr, colour);
            cairo_stroke(cr);
            break;
        }
        case kKindStar: {  // turns and twinkles over the animation
            // Runs from 1 at t = 0 down to 0 at t = 0.5 and back, taking the halo's opacity
            // between 0.75 and 0.35 and the tips between 10.3 and 9.5.
            const double pulse = 0.5 + 0.5 * std::cos(2 * kPi * t);
            softGlow(cr, kC, kC, 13, hexColour(0xfff0a0), 0.35 + 0.4 * pulse);
            // Over t from 0 to 1 the star turns a fifth of a circle, which brings it onto itself,
            // so the animation loops without a jump although it never makes a full turn.
            starPath(cr, kC, kC, 9.5 + pulse * 0.8, 4.2, 2 * kPi * t / 5);
            cairo_pattern_t* gold = cairo_pattern_create_linear(kC - 8, kC - 8, kC + 8, kC + 8);
            addStop(gold, 0, hexColour(0xfff6c0));
            addStop(gold, 0.5, hexColour(0xffd23a));
            addStop(gold, 1, hexColour(0xe08a10));
            setColour(cr, hexColour(0x5a2a00), 0.8);
            cairo_set_line_width(cr, 1.8);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_set_source(cr, gold);
            cairo_fill(cr);
            cairo_pattern_destroy(gold);
            // The twinkle circles once at radius 8, starting on the right, and fades with the
            // pulse, so it is invisible at t = 0.5.
            const double a = 2 * kPi * t;
            setColour(cr, {1, 1, 1}, pulse);
            cairo_set_line_width(cr, 1.0);
            cairo_move_to(cr, kC + 8 * std::cos(a) - 3, kC + 8 * std::sin(a));
            cairo_line_to(cr, kC + 8 * std::cos(a) + 3, kC + 8 * std::sin(a));
            cairo_move_to(cr, kC + 8 * std::cos(a), kC + 8 * std::sin(a) - 3);
            cairo_line_to(cr, kC + 8 * std::cos(a), kC + 8 * std::sin(a) + 3);
            cairo_stroke(cr);
            break;
        }
        default: break;
    }
}

void colourPearl(cairo_t* cr, double t) {
    // A rainbow pearl, the same for every colour.
    glossySphere(cr, kC, kC, kR, hexColour(0xffffff));
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR - 0.6, 0, 2 * kPi);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        // Each wedge takes a sixth of the circle plus 0.02 radians, so it laps over the next and
        // no pale seam shows between them. t shifts the whole wheel, one full turn for t = 1.
        const double a0 = 2 * kPi * (i / 6.0 + t), a1 = a0 + 2 * kPi / 6 + 0.02;
        cairo_move_to(cr, kC, kC);
        cairo_arc(cr, kC, kC, kR, a0, a1);
        cairo_close_path(cr);
        setColour(cr, pearlColour(i), 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The wedges cover most of the white sphere's own shading, so light and shadow are laid on
    // again over them: white near the upper left, dark towards the rim.
    cairo_pattern_t* hl = cairo_pattern_create_radial(kC - 4, kC - 5, 0, kC, kC, kR);
    addStop(hl, 0, {1, 1, 1}, 0.8);
    addStop(hl, 0.45, {1, 1, 1}, 0.15);
    addStop(hl, 1, {0, 0, 0.1}, 0.35);
    cairo_set_source(cr, hl);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_fill(cr);
    setColour(cr, {1, 1, 1}, 0.95);
    cairo_arc(cr, kC - 5.5, kC - 6.5, 1.8, 0, 2 * kPi);
    cairo_fill(cr);
}

void aquabomb(cairo_t* cr) {
    soapBubble(cr, kC, kC, kR, 0.1);
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR - 1, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 8, 0, 32);
    addStop(water, 0, hexColour(0x6fd6ff), 0.55);
    addStop(water, 1, hexColour(0x0a4fae), 0.9);
    cairo_set_source(cr, water);
    // The wave is the water's surface, from the left edge at 17 to the right at 16. The rest of
    // the path takes in the picture's lower corners, and the clip trims it to the bubble.
    cairo_move_to(cr, 0, 17);
    cairo_curve_to(cr, 8, 13, 12, 21, 18, 17);
    cairo_curve_to(cr, 24, 13, 28, 19, 32, 16);
    cairo_line_to(cr, 32, 32);
    cairo_line_to(cr, 0, 32);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    // The clip has to end here: the fuse runs out to (kC + 13, kC - 14), 19 pixels from the
    // centre, and would be cut off at the bubble's edge.
    cairo_restore(cr);
    // The fuse and spark mark it as a bomb.
    setColour(cr, hexColour(0xffffff), 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, kC + 6, kC - 9);
    cairo_curve_to(cr, kC + 9, kC - 13, kC + 12, kC - 11, kC + 13, kC - 14);
    cairo_stroke(cr);
    softGlow(cr, kC + 13, kC - 14, 4, hexColour(0x9ff4ff), 1.0);
    setColour(cr, hexColour(0x0a1430), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_stroke(cr);
}

void savePearl(Output& out, const std::string& name, int frames, const std::function<void(cairo_t*, double)>& draw) {
    // Frames are stacked downwards, so a picture of n frames is 32 wide and 32 * n high, while
    // draw always works as if on a single pearl. It is used only during this call, so the callers'
    // lambdas may capture loop variables by reference.
    Canvas canvas(32, 32 * frames);
    canvas.frames(frames, [&](cairo_t* cr, int, double t) { draw(cr, t); });
    savePicture(out, name, canvas);
}

}  // namespace

void generatePearls(Output& out) {
    for (int c = 0; c < kColourCount; ++c) {
        const std::string dir = std::string("bubbles/") + kColourNames[c] + "/";
        for (int style = 0; style < kPearlStyles; ++style) {
            savePearl(out, dir + kKindNames[kKindPlain] + std::to_string(style) + ".tga", 1,
                      [&](cairo_t* cr, double) { plainPearl(cr, c, style); });
        }
        // Starts after the plain kind, already saved above in its styles. Shared kinds look alike
        // in every colour and get no picture per colour; the colour and aquabomb pearls are
        // written once, after this loop, straight into bubbles/.
        for (int kind = kKindPlain + 1; kind < kImageKinds; ++kind) {
            if (isSharedKind(kind)) continue;
            const int frames = kind == kKindStar ? kStarFrames : 1;
            savePearl(out, dir + kKindNames[kind] + ".tga", frames, [&](cairo_t* cr, double t) {
                glossySphere(
                    cr, kC, kC, kR,
                    kind == kKindBomb || kind == kKindColourBomb ? lighten(pearlColour(c), 0.1) : pearlColour(c));
                // The icon goes over the pearl and the symbol over both, in this order, so the
                // symbol stays readable whatever the icon covers.
                bonusIcon(cr, c, kind, t);
                // A small copy of the colour's symbol, so bonus pearls too can be matched
                // without telling hues apart.
                cairo_save(cr);
                // Read from the last step back: the symbol's centre kC moves to the origin,
                // shrinks to 0.4 and goes to (24.5, 24.5). The triangle's corner 7.5 to the right
                // thus ends 3 pixels to the right.
                cairo_translate(cr, 24.5, 24.5);
                cairo_scale(cr, 0.4, 0.4);
                cairo_translate(cr, -kC, -kC);
                symbolPath(cr, c);
                // The line width is scaled as well, so 4.0 becomes 1.6 pixels here, of which 0.8
                // shows outside the symbol.
                inkPath(cr, c, 4.0);
                cairo_restore(cr);
            });
        }
        // The bonus background: a halo of the colour that the glow pulses over.
        savePearl(out, dir + kPearlBackName + ".tga", 1, [&](cairo_t* cr, double) {
            softGlow(cr, kC, kC, 16, lighten(pearlColour(c), 0.35), 0.9);
            cairo_set_line_width(cr, 2.0);
            setColour(cr, lighten(pearlColour(c), 0.6), 0.8);
            // The ring covers radii 13.8 to 15.8, so it stands 1.2 pixels clear of a pearl of
            // radius 14.6 and still fits the picture.
            cairo_arc(cr, kC, kC, 14.8, 0, 2 * kPi);
            cairo_stroke(cr);
        });
    }
    savePearl(out, std::string("bubbles/") + kKindNames[kKindColour] + ".tga", 1,
              [](cairo_t* cr, double) { colourPearl(cr, 0.0); });
    savePearl(out, std::string("bubbles/") + kKindNames[kKindAquabomb] + ".tga", 1,
              [](cairo_t* cr, double) { aquabomb(cr); });
    // Upgrade badges: one to three gold pips along the pearl's lower rim.
    for (int level = 1; level <= 3; ++level) {
        savePearl(out, "bubbles/bonusup" + std::to_string(level) + ".tga", 1, [&](cairo_t* cr, double) {
            for (int i = 0; i < level; ++i) {
                // pi / 2 is the lowest point, and the pips spread evenly about it: one sits at 0,
                // two at -0.275 and 0.275, three at -0.55, 0 and 0.55 radians from there.
                const double a = kPi / 2 + (i - (level - 1) / 2.0) * 0.55;
                const double x = kC + 12.5 * std::cos(a), y = kC + 12.0 * std::sin(a);
                starPath(cr, x, y, 4.6, 2.0, 0);
                setColour(cr, hexColour(0x4a2200), 0.9);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke_preserve(cr);
                setColour(cr, hexColour(0xffd23a));
                cairo_fill(cr);
            }
        });
    }
}

}  // namespace nacre::assetgen
