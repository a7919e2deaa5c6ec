// Drawing the hero from a pose: six lower tentacles behind, the glossy head with its spots,
// eyes, cheeks and mouth, the two gesturing arms in front, the prop in the left arm's grip and
// a few bubbles. Body coordinates have their origin at the base of the head, centred.
#include "hero_body.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "typeface.h"

namespace nacre::assetgen {
namespace {

constexpr double kBaseX = kHeroFrameW / 2.0;
// With no bob, lean or squash the head spans body y -64 to 0, so it fills frame rows 22 to 86 and
// leaves the 58 rows below for the tentacles.
constexpr double kBaseY = 86;
constexpr double kHeadY = -32, kHeadRx = 31, kHeadRy = 32;

struct Pt {
    double x, y;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double s) { return {a.x * s, a.y * s}; }
Pt lerpPt(Pt a, Pt b, double t) { return a + (b - a) * t; }

// The four weights sum to 1, so t = 0 gives exactly c[0] and t = 1 exactly c[3]; c[1] and c[2]
// only pull the curve towards themselves.
Pt bezier(const Pt c[4], double t) {
    const double u = 1 - t;
    return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) + c[3] * (t * t * t);
}

// The skin runs from coral through the pearl colours and back to coral as hue goes 0 to 1.
Rgb skin(double hue) {
    static const Rgb stops[] = {hexColour(0xf2735e), hexColour(0x3f86ea), hexColour(0x3cc25a),
                                hexColour(0xf5c928), hexColour(0x9a5ad8), hexColour(0xf2735e)};
    const double at = std::clamp(hue, 0.0, 1.0) * 5;
    // Six stops make five spans. A hue of 0.5 gives at = 2.5, halfway between stops 2 and 3. A hue
    // of 1 gives at = 5, and without the cap at 4 the lookup of i + 1 would read past the table.
    const int i = std::min(4, static_cast<int>(at));
    return mix(stops[i], stops[i + 1], at - i);
}

// A tapering limb along a cubic curve, with a darker rim and pale suckers on its inner side.
void limb(cairo_t* cr, const Pt c[4], double w0, double w1, Rgb colour, bool suckers, double suckerSide) {
    constexpr int kSteps = 26;
    Pt left[kSteps + 1], right[kSteps + 1];
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Pt p = bezier(c, t);
        // The direction comes from two nearby curve points rather than a derivative. The clamps
        // make it one-sided at the ends, and the floor on len keeps coinciding points from
        // dividing by zero.
        const Pt q = bezier(c, std::min(1.0, t + 0.01)) - bezier(c, std::max(0.0, t - 0.01));
        const double len = std::max(1e-6, std::hypot(q.x, q.y));
        // A quarter turn of the direction: for a limb running straight down, (0, 1) becomes (-1,
        // 0), so left[] holds the edge on the left of the screen.
        const Pt n{-q.y / len, q.x / len};
        const double w = (w0 + (w1 - w0) * t) / 2;
        left[i] = p + n * w;
        right[i] = p - n * w;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    const Pt tip = bezier(c, 1);
    cairo_arc(cr, tip.x, tip.y, w1 / 2, 0, 2 * kPi);
    cairo_move_to(cr, right[kSteps].x, right[kSteps].y);
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_line_to(cr, left[0].x, left[0].y);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* g = cairo_pattern_create_linear(c[0].x, c[0].y, tip.x, tip.y);
    addStop(g, 0, colour);
    addStop(g, 1, lighten(colour, 0.18));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern from cairo_set_source, so this only gives
    // up ours.
    cairo_pattern_destroy(g);
    setColour(cr, darken(colour, 0.45), 0.85);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (!suckers) return;
    for (int k = 1; k <= 4; ++k) {
        // Suckers sit at t = 0.45, 0.6, 0.75 and 0.9, which pick edge samples 11, 15, 19 and 23,
        // while their radii shrink from 1.3 to 0.7 with the taper.
        const double t = 0.3 + 0.15 * k;
        const int i = static_cast<int>(t * kSteps);
        const Pt side = suckerSide > 0 ? left[i] : right[i];
        const Pt mid = bezier(c, t);
        const Pt at = lerpPt(mid, side, 0.55);
        setColour(cr, lighten(colour, 0.55), 0.9);
        cairo_arc(cr, at.x, at.y, 1.5 - 0.2 * k, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void lowerTentacles(cairo_t* cr, const Pose& p, Rgb colour) {
    constexpr double kBases[6] = {-20, -12, -4, 4, 12, 20};
    // Drawn from the outside in, so the middle ones lie in front.
    constexpr int kOrder[6] = {0, 5, 1, 4, 2, 3};
    for (const int k : kOrder) {
        const double bx = kBases[k];
        const double side = bx < 0 ? -1 : 1;
        // k / 6 puts each tentacle at its own point of the wave. Subtracting the wave's value at
        // sway 0 makes every offset zero there and at each whole turn, so a clip that ends on a
        // whole turn joins up with its start. At sway 0.25, tentacle 0 moves by +swayAmount and
        // tentacle 3 by -swayAmount.
        const double wiggle = p.swayAmount * (std::sin(2 * kPi * (p.sway + k / 6.0)) - std::sin(2 * kPi * k / 6.0));
        const double tipX = bx * 2.0 + side * 4 + wiggle;
        const double tipY = 46 - std::fabs(bx) * 0.45;
        // The root and the first control point ignore the wiggle, the next takes half and the tip
        // all of it, so the limb swings from a fixed root. The outermost tips reach x = 44, y = 37
        // at rest, the middle ones x = 12, y = 44.2.
        const Pt c[4] = {{bx, -6}, {bx * 1.1, 14}, {bx * 1.6 + wiggle * 0.5, 36}, {tipX, tipY}};
        const bool inner = std::fabs(bx) < 10;
        limb(cr, c, 11, 2.2, inner ? colour : darken(colour, 0.12), true, -side);
        // The curled tip.
        setColour(cr, lighten(colour, 0.1));
        cairo_arc(cr, tipX + side * 1.5, tipY - 1.2, 1.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// At this height the unsquashed head is about 23.4 wide on either side, so the arms start at its
// outline. The shoulders do not move with squash.
Pt shoulder(bool left) { return {left ? -23.0 : 23.0, -11}; }

// Turns an Arm into the four control points that limb takes. tipX is mirrored for the left arm, so
// equal values give symmetrical arms and a positive tipX reaches outwards on both sides.
void armCurve(const Arm& a, bool left, Pt c[4]) {
    const double sx = left ? -1 : 1;
    const Pt p0 = shoulder(left);
    const Pt p3 = p0 + Pt{sx * a.tipX, a.tipY};
    const Pt d = p3 - p0;
    const double len = std::max(1e-6, std::hypot(d.x, d.y));
    Pt n{d.y / len, -d.x / len};
    // For a level arm n.x is 0 and the 0.3 term decides, choosing up. A negative bend turns the
    // bow the other way.
    if (n.x * sx - n.y * 0.3 < 0) n = n * -1;  // the bow goes outwards (or up)
    // mid is a guide for the control points, not a point on the curve. With the shares 0.75 and
    // 0.6 the curve's middle bulges by 3/8 * 1.35, about half of bend: the resting arm's 7 moves
    // it some 3.5 pixels.
    const Pt mid = lerpPt(p0, p3, 0.5) + n * a.bend;
    c[0] = p0;
    c[1] = lerpPt(p0, mid, 0.75);
    c[2] = lerpPt(p3, mid, 0.6);
    c[3] = p3;
}

void eyes(cairo_t* cr, const Pose& p, Rgb colour) {
    for (const double side : {-1.0, 1.0}) {
        const double ex = side * 12, ey = kHeadY + 8;
        // A hard switch at 0.5 with no blend between the two shapes; past it blink and the look
        // direction have no effect.
        if (p.happy > 0.5) {
            // Squeezed shut with joy: two arcs.
            setColour(cr, hexColour(0x2a1020));
            cairo_set_line_width(cr, 2.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_arc(cr, ex, ey + 4, 6.5, kPi * 1.15, kPi * 1.85);
            cairo_stroke(cr);
            continue;
        }
        const double open = 1 - std::clamp(p.blink, 0.0, 1.0);
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        // The floor keeps a shut eye visible as a thin slit and keeps the scale from reaching
        // zero, which would put the cairo context into an error state.
        cairo_scale(cr, 1, std::max(0.08, open));
        cairo_arc(cr, 0, 0, 9.5, 0, 2 * kPi);
        // Restoring before the stroke keeps the ellipse in the path but gives the pen back its
        // even width; stroked under the scale, the rim would thin out as the eye closes.
        cairo_restore(cr);
        setColour(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        setColour(cr, darken(colour, 0.5), 0.9);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        // Nearly shut eyes show no iris. Above this limit open itself can serve as the iris scale,
        // so iris and glints flatten together with the lid.
        if (open < 0.3) continue;
        const double px = ex + p.lookX * 3.2, py = ey + 1.5 + p.lookY * 3.2;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 1, open);
        cairo_pattern_t* iris = cairo_pattern_create_radial(-1, -1, 0.5, 0, 0, 5.8);
        addStop(iris, 0, hexColour(0x3a6ab0));
        addStop(iris, 0.55, hexColour(0x1a2a5a));
        addStop(iris, 1, hexColour(0x0a1020));
        cairo_arc(cr, 0, 0, 5.8, 0, 2 * kPi);
        cairo_set_source(cr, iris);
        cairo_fill(cr);
        cairo_pattern_destroy(iris);
        setColour(cr, {1, 1, 1}, 0.95);
        cairo_arc(cr, -2, -2.2, 1.9, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, 2, 1.8, 0.8, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void face(cairo_t* cr, const Pose& p, Rgb colour) {
    // Cheeks.
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 21, kHeadY + 21);
        cairo_scale(cr, 5.5, 3.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, hexColour(0xff5a8a), 0.35);
        cairo_fill(cr);
    }
    eyes(cr, p, colour);
    // Mouth: a smile that opens into a round "oh" as he talks or laughs.
    const double my = kHeadY + 23, open = std::clamp(p.mouth, 0.0, 1.0);
    const Rgb ink = hexColour(0x4a1020);
    // Below this opening the mouth is a stroked arc. With y pointing down, angles 0.2 pi to 0.8 pi
    // are the lower part of the circle, hence a smile.
    if (open < 0.08) {
        setColour(cr, ink);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_arc(cr, 0, my - 3, 5, kPi * 0.2, kPi * 0.8);
        cairo_stroke(cr);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, 0, my);
    cairo_scale(cr, 4.5 + open * 1.5, 1 + open * 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setColour(cr, ink);
    cairo_fill(cr);
    cairo_save(cr);
    // The tongue sinks and grows with the mouth but stays above its lower edge: fully open, it
    // ends 4.3 below my and the mouth 5.
    cairo_translate(cr, 0, my + open * 2.2);
    cairo_scale(cr, 3 + open, 0.5 + open * 1.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setColour(cr, hexColour(0xff7a90));
    cairo_fill(cr);
}

void head(cairo_t* cr, const Pose& p, Rgb colour) {
    cairo_save(cr);
    // Centre and vertical radius shrink by the same factor, so the chin stays at y = 0 where the
    // tentacles join. A squash of 0.9 gives a centre of -28.8 and radii of about 34.1 by 28.8.
    // squash must stay strictly between 0 and 2, since either end makes one scale zero.
    cairo_translate(cr, 0, kHeadY * p.squash);
    cairo_scale(cr, kHeadRx * (2 - p.squash), kHeadRy * p.squash);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-11, kHeadY - 14, 3, 0, kHeadY, 38);
    addStop(g, 0, lighten(colour, 0.45));
    addStop(g, 0.6, colour);
    addStop(g, 1, darken(colour, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(colour, 0.5), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Freckles on the crown and a soft highlight: the house gloss.
    const double kSpots[][3] = {{13, -52, 3.6}, {20, -42, 2.4}, {-15, -55, 2.2}, {5, -60, 1.8}};
    for (const auto& s : kSpots) {
        setColour(cr, lighten(colour, 0.35), 0.55);
        cairo_arc(cr, s[0], s[1] * p.squash, s[2], 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, -11, (kHeadY - 17) * p.squash);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 9, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setColour(cr, {1, 1, 1}, 0.42);
    cairo_fill(cr);
    cairo_save(cr);
    // The face is shifted, not scaled, so eyes and mouth keep their shape: a squash of 0.9 lowers
    // it by 1 pixel.
    cairo_translate(cr, 0, (1 - p.squash) * 10);
    face(cr, p, colour);
    cairo_restore(cr);
}

void gear(cairo_t* cr, double spin) {
    cairo_save(cr);
    cairo_rotate(cr, spin);
    cairo_new_path(cr);
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double a = 2 * kPi * i / (kTeeth * 4);
        // Four points per tooth, 32 in all: two on the outer radius 11, then two on the inner
        // radius 8.
        const double r = (i % 4 < 2) ? 11 : 8;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Running against the direction of the teeth makes the windings cancel, which leaves the hub
    // open under the winding fill rule. The new sub-path avoids a line from the rim to the hub.
    cairo_arc_negative(cr, 0, 0, 3.2, 2 * kPi, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(-10, -10, 10, 10);
    addStop(g, 0, lighten(kGold, 0.45));
    addStop(g, 1, darken(kGold, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(kGold, 0.6));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void trophy(cairo_t* cr, double phase) {
    cairo_pattern_t* g = cairo_pattern_create_linear(-9, 0, 9, 0);
    addStop(g, 0, darken(kGold, 0.2));
    addStop(g, 0.4, lighten(kGold, 0.5));
    addStop(g, 1, darken(kGold, 0.35));
    cairo_set_line_width(cr, 2);
    // cairo joins the two handle arcs with a straight line at y = -10. The cup has to be painted
    // after them to cover it.
    cairo_arc(cr, -9, -6, 4, kPi * 0.5, kPi * 1.5);
    cairo_arc(cr, 9, -6, 4, -kPi * 0.5, kPi * 0.5);
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    cairo_move_to(cr, -9, -12);
    cairo_line_to(cr, 9, -12);
    cairo_curve_to(cr, 9, 0, 4, 2, 2, 3);
    cairo_line_to(cr, 2, 8);
    cairo_line_to(cr, 6, 11);
    cairo_line_to(cr, -6, 11);
    cairo_line_to(cr, -2, 8);
    cairo_line_to(cr, -2, 3);
    cairo_curve_to(cr, -4, 2, -9, 0, -9, -12);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(kGold, 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // A sparkle that travels round the rim.
    const double sx = -6 + 12 * phase, glow = std::sin(kPi * phase);
    softGlow(cr, sx, -11, 6, {1, 1, 0.85}, 0.9 * glow);
}

void hanky(cairo_t* cr, double phase) {
    // One flutter per unit of phase. The corners at (0, 0) and (0, 4) take no share of w, so the
    // cloth stays put in the grip.
    const double w = std::sin(2 * kPi * phase);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -8 + w * 2, 14, -4 - w * 3, 22, -10 + w * 4);
    cairo_curve_to(cr, 20, -2 + w * 3, 22, 6 + w * 2, 20, 12 + w * 2);
    cairo_curve_to(cr, 12, 8 - w * 2, 6, 12 + w, 0, 4);
    cairo_close_path(cr);
    setColour(cr, {1, 1, 1}, 0.95);
    cairo_fill_preserve(cr);
    setColour(cr, hexColour(0x7aa8d0));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void nameCard(cairo_t* cr, double written) {
    // There is no save here; the restore at the end of prop undoes this turn.
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -17, -11, 34, 22, 3);
    setColour(cr, kSand);
    cairo_fill_preserve(cr);
    setColour(cr, darken(kSand, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The name being written: a loopy line that grows.
    cairo_new_path(cr);
    // Whole steps of one radian along the loops: written = 0.5 draws up to i = 20, the middle of
    // the card, and 0 leaves a single point with no line.
    const int n = static_cast<int>(40 * std::clamp(written, 0.0, 1.0));
    for (int i = 0; i <= n; ++i) {
        const double t = i / 40.0;
        cairo_line_to(cr, -12 + 24 * t + 2 * std::sin(t * 40), 1 + 3 * std::cos(t * 40));
    }
    setColour(cr, hexColour(0x1a3a8a));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// propPhase means something different for each prop: pulse, shimmer, sparkle position, flutter or
// share of the name written. Only the gear uses propSpin. The early return also keeps a zero scale
// away from cairo.
void prop(cairo_t* cr, const Pose& p, Pt at) {
    if (p.prop == Prop::None || p.propScale <= 0.01) return;
    cairo_save(cr);
    cairo_translate(cr, at.x + p.propX, at.y + p.propY);
    cairo_scale(cr, 1.35 * p.propScale, 1.35 * p.propScale);
    switch (p.prop) {
        case Prop::Pearl:
            softGlow(cr, 0, 0, 18, {1, 0.95, 0.8}, 0.35 + 0.3 * std::sin(2 * kPi * p.propPhase));
            glossySphere(cr, 0, 0, 8.5, hexColour(0xf4eee6));
            break;
        case Prop::Gear: gear(cr, p.propSpin); break;
        case Prop::Question:
            soapBubble(cr, 0, 0, 12, p.propPhase);
            setColour(cr, hexColour(0x14306a));
            centredLabel(cr, "?", 0, 0, 15, Typeface::SansBold, 1.5);
            break;
        case Prop::Trophy: trophy(cr, p.propPhase); break;
        case Prop::Hanky: hanky(cr, p.propPhase); break;
        case Prop::NameCard: nameCard(cr, p.propPhase); break;
        case Prop::None: break;
    }
    cairo_restore(cr);
}

}  // namespace

// The side does not matter because armCurve does the mirroring.
Arm restArm(bool) { return {14, 42, 7}; }

// t is not clamped, so values outside 0 to 1 overshoot the two arms.
Arm lerp(const Arm& a, const Arm& b, double t) {
    return {a.tipX + (b.tipX - a.tipX) * t, a.tipY + (b.tipY - a.tipY) * t, a.bend + (b.bend - a.bend) * t};
}

void drawHero(cairo_t* cr, const Pose& p) {
    const Rgb colour = skin(p.hue);
    cairo_save(cr);
    cairo_translate(cr, kBaseX, kBaseY + p.bob);
    cairo_rotate(cr, p.lean);
    lowerTentacles(cr, p, darken(colour, 0.08));
    head(cr, p, colour);
    Pt tip{};
    // The left arm goes first so its tip is known, but the prop waits until both arms are drawn
    // and so lies over them.
    for (const bool left : {true, false}) {
        Pt c[4];
        armCurve(left ? p.left : p.right, left, c);
        limb(cr, c, 12, 3.6, lighten(colour, 0.06), true, left ? 1 : -1);
        if (left) tip = c[3];
    }
    prop(cr, p, tip);
    cairo_restore(cr);
    // Bubbles are placed in frame coordinates, after the restore, so they do not follow bob or
    // lean. Their x also sets the phase, which makes bubbles side by side look different.
    for (const Bubble& b : p.bubbles) soapBubble(cr, b.x, b.y, b.r, b.x * 0.03, b.alpha);
}

}  // namespace nacre::assetgen
