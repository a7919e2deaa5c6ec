// The props of each theme, built from domes, rods and rings so that the one light shades them
// as it shades the floor. Each kind is scattered in three depths: far ones small and faded,
// mid ones on the floor, near ones larger and darker at the screen's edges.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/seabed_canvas.h"

namespace nacre::seabed {
namespace {

constexpr float kPi = 3.14159265f;

using Prop = std::function<void(Canvas&, float x, float y, float s)>;

// Angles are in radians and y grows down the picture, so -kPi / 2 points up the screen: polar(100,
// 200, -kPi / 2, 10) is about (100, 190). The props that grow upward rely on this.
CurvePoint polar(float x, float y, float angle, float r) { return {x + std::cos(angle) * r, y + std::sin(angle) * r}; }

// An oriented box with rounded edges: planks, timbers, basalt tops.
void slab(Canvas& c, float cx, float cy, float angle, float len, float width, float thick, Colour col) {
    // (ux, uy) runs along the slab. However it is turned, no corner lies further from the centre
    // on either axis than half the length plus half the width, so a square of that reach holds
    // every turn.
    const float ux = std::cos(angle), uy = std::sin(angle), reach = len / 2 + width / 2;
    for (int y = std::max(0, int(cy - reach)); y <= std::min(Canvas::H - 1, int(cy + reach)); ++y)
        for (int x = std::max(0, int(cx - reach)); x <= std::min(Canvas::W - 1, int(cx + reach)); ++x) {
            // Pixel offset from the centre. Clamping the loops to the canvas clips a slab that
            // hangs over the border, which near props often do.
            const float px = float(x) - cx, py = float(y) - cy;
            // Distances along and across the slab as fractions of its half sizes: 0 on the centre
            // line, 1 at the edge. Both divide by a size, so len and width must be above zero.
            const float a = std::fabs(px * ux + py * uy) / (len / 2), b = std::fabs(-px * uy + py * ux) / (width / 2);
            if (a >= 1 || b >= 1) continue;
            // (1 - a) * len is twice the distance in pixels to the nearer end, so the rounding is
            // finished 1.5 pixels in from any side, whatever the size. With width 10 and b = 0.7
            // the term is 3 and edge is 1; with b = 0.9 it is 1, edge is a third and the height
            // 0.58 of thick.
            const float edge = std::min(1.0f, std::min((1 - a) * len, (1 - b) * width) / 3);
            // Tone varies by 6% either way, with a period of about 7 pixels along the slab. As b
            // is a distance without sign, the bands bend alike on both sides of the centre line.
            const float grain = 0.06f * std::sin((px * ux + py * uy) * 0.9f + b * 3);
            // The height counts from the canvas's base, so the prop must have been planted first.
            // Where something higher already stands, the slab does not show.
            c.raise(x, y, thick * std::sqrt(edge), scaled(col, 1 + grain));
        }
}

// Branches splitting as they rise from the floor.
void branch(Canvas& c, CurvePoint at, float angle, float len, float r, float lift, Colour col, int depth) {
    // Each call draws one rod and then calls itself twice until depth reaches 0. Starting at depth
    // 3 gives 1 + 2 + 4 + 8 = 15 rods and 8 pale tips.
    const CurvePoint end = polar(float(at.x), float(at.y), angle, len);
    c.rod(at, end, r, r * 0.8f, col, lift);
    if (depth == 0) {
        c.dome(float(end.x), float(end.y), r * 1.1f, r * 1.1f, r * 1.1f, mix(col, hex(0xffffff), 0.25f));
        return;
    }
    // One child turns to each side by 0.3 to 0.6 radians. Children start higher by 0.7 of the
    // parent's radius, so they stand out over it. The first child's whole subtree takes its random
    // numbers before the second's.
    for (int k = 0; k < 2; ++k)
        branch(c, end, angle + (k ? 1.0f : -1.0f) * c.rnd.range(0.3f, 0.6f), len * 0.75f, r * 0.78f, lift + r * 0.7f,
               col, depth - 1);
}

// Five tapering arms 72 degrees apart round a low dome, with one random turn for the whole star
// and a small one for each arm. arm and width are sizes at the mid depth and are multiplied by s
// here.
void star(Canvas& c, float x, float y, float s, Colour col, float arm, float width) {
    const float turn = c.rnd.range(0, 2 * kPi);
    c.dome(x, y, width * s, width * s, width * s * 0.8f, col);
    for (int k = 0; k < 5; ++k) {
        const float a = turn + float(k) * 2 * kPi / 5;
        c.rod({x, y}, polar(x, y, a + c.rnd.range(-0.1f, 0.1f), arm * s), width * s * 0.8f, width * s * 0.25f, col);
    }
    c.shadowUnder(x, y, arm * s, arm * s * 0.8f, 0.22f);
}

const Colour kCorals[] = {hex(0xf26b4f), hex(0xf59ab8), hex(0xffa94d), hex(0xb36ad8), hex(0xe8d05a)};
// next() stays below 1, so the index runs from 0 to 4, and % 5 guards the table's end against
// rounding. Both fives must follow the length of kCorals.
Colour coral(Canvas& c) { return kCorals[int(c.rnd.next() * 5) % 5]; }

// The reef.
void branchingCoral(Canvas& c, float x, float y, float s) {
    // Drawn once, so that all stems of one coral share a colour.
    const Colour col = coral(c);
    for (int k = 0; k < 3; ++k)
        branch(c, {x, y}, -kPi / 2 + float(k - 1) * 0.7f + c.rnd.range(-0.2f, 0.2f), 11 * s, 3.6f * s, 0, col, 3);
    // (x, y) is the coral's foot and the stems grow up the screen, so the shadow is centred 12 * s
    // above it.
    c.shadowUnder(x, y - 12 * s, 22 * s, 18 * s);
}
void tableCoral(Canvas& c, float x, float y, float s) {
    // Matt and lobed, so that nobody takes it for a pearl.
    const Colour col = mix(coral(c), hex(0xc8b890), 0.55f);
    for (int k = 0; k < 3; ++k) {
        // The lobes' centres lie on an ellipse of 9 by 6 around the spot and their radii are at
        // least 12, so all three overlap in the middle and read as one table.
        const float a = c.rnd.range(0, 6.3f), r = c.rnd.range(12, 17) * s;
        c.dome(x + std::cos(a) * 9 * s, y + std::sin(a) * 6 * s, r, r * 0.75f, 10 * s,
               scaled(col, 0.95f + 0.05f * float(k)), 0.7f);
    }
    c.shadowUnder(x, y, 27 * s, 19 * s, 0.35f);
}
void seaFan(Canvas& c, float x, float y, float s) {
    const Colour col = c.rnd.next() < 0.5f ? hex(0xd0457a) : hex(0x9a5ad0);
    for (int k = 0; k < 11; ++k) {
        // Eleven ribs spread evenly over the upper half circle, stopping 0.35 radians short of
        // level on each side: k = 0 gives -2.79, k = 5 straight up, k = 10 gives -0.35.
        const float a = -kPi + 0.35f + float(k) * (kPi - 0.7f) / 10;
        // Only the tip's angle is jittered, so each rib has a slight bend at its middle.
        const CurvePoint mid = polar(x, y, a, 16 * s), tip = polar(x, y, a + c.rnd.range(-0.1f, 0.1f), 32 * s);
        c.rod({x, y}, mid, 1.6f * s, 1.3f * s, col, 1);
        c.rod(mid, tip, 1.3f * s, 0.9f * s, col, 2 + 2 * s);
    }
    c.shadowUnder(x, y - 14 * s, 28 * s, 18 * s, 0.22f);
}
void anemone(Canvas& c, float x, float y, float s) {
    const Colour col = c.rnd.next() < 0.5f ? hex(0xf088b0) : hex(0x8ad0c0);
    for (int k = 0; k < 16; ++k) {
        const float a = float(k) * 2 * kPi / 16 + c.rnd.range(-0.15f, 0.15f);
        const CurvePoint tip = polar(x, y, a, c.rnd.range(9, 14) * s);
        c.rod({x, y}, tip, 2.2f * s, 1.4f * s, col, 2 * s);
        c.dome(float(tip.x), float(tip.y), 2 * s, 2 * s, 2 * s, mix(col, hex(0xffffff), 0.4f));
    }
    // The darker middle hides the tentacles' shared root where it stands above them; the higher
    // surface wins, not the later one.
    c.dome(x, y, 6 * s, 6 * s, 5 * s, scaled(col, 0.7f));
    c.shadowUnder(x, y, 15 * s, 14 * s);
}
void brainCoral(Canvas& c, float x, float y, float s) {
    const Colour col = mix(hex(0xc8b060), hex(0xa8c070), c.rnd.next());
    const float rx = 19 * s, ry = 15 * s, phase = c.rnd.range(0, 6);
    // The cap is computed here rather than by dome() because one groove value has to drive both
    // height and colour at each pixel.
    for (int py = std::max(0, int(y - ry)); py <= std::min(Canvas::H - 1, int(y + ry)); ++py)
        for (int px = std::max(0, int(x - rx)); px <= std::min(Canvas::W - 1, int(x + rx)); ++px) {
            const float dx = (float(px) - x) / rx, dy = (float(py) - y) / ry, r2 = dx * dx + dy * dy;
            if (r2 >= 1) continue;
            // The inner sine shifts the stripes sideways from row to row, which makes the grooves
            // meander; phase differs from coral to coral.
            const float groove = std::sin(float(px) * 0.8f + 3 * std::sin(float(py) * 0.35f + phase));
            // At mid depth the centre is 11 pixels high, give or take 1.2 for the groove. Ridges
            // are also the paler parts: the tone runs from 0.82 in a groove to 1.02 on a ridge.
            c.raise(px, py, 11 * s * std::sqrt(1 - r2) + 1.2f * groove, scaled(col, 0.92f + 0.1f * groove));
        }
    c.shadowUnder(x, y, rx, ry, 0.35f);
}
void starfish(Canvas& c, float x, float y, float s) {
    star(c, x, y, s, c.rnd.next() < 0.5f ? hex(0xe8643a) : hex(0xd84860), 12, 3.2f);
}
void shell(Canvas& c, float x, float y, float s) {
    const Colour col = mix(hex(0xf4e0d0), hex(0xe8b090), c.rnd.next());
    const float turn = c.rnd.range(0, 2 * kPi);
    for (int k = 0; k < 7; ++k) {
        // Seven ribs 0.3 radians apart fan from -0.9 to 0.9 around turn. Each widens outward, from
        // 1.2 to 2.4, so neighbours still meet near the rim.
        const float a = turn - 0.9f + float(k) * 0.3f;
        c.rod({x, y}, polar(x, y, a, 9 * s), 1.2f * s, 2.4f * s, scaled(col, k % 2 ? 0.92f : 1.04f));
    }
    c.shadowUnder(x, y, 9 * s, 8 * s, 0.25f);
}
void rock(Canvas& c, float x, float y, float s, Colour col) {
    c.dome(x, y, 14 * s, 10 * s, 9 * s, col, 0.3f);
    c.dome(x + 6 * s, y + 3 * s, 9 * s, 7 * s, 6 * s, scaled(col, 0.95f), 0.2f);
    c.shadowUnder(x, y, 16 * s, 12 * s, 0.35f);
}
void reefRock(Canvas& c, float x, float y, float s) { rock(c, x, y, s, hex(0xa8a090)); }

// The kelp forest.
void kelp(Canvas& c, float x, float y, float s) {
    const Colour col = mix(hex(0x6a8a2a), hex(0x8a7a2a), c.rnd.next());
    // The lean stays between about 27 and 153 degrees above the horizontal, so the plant always
    // grows up the screen.
    const float lean = c.rnd.range(-kPi * 0.85f, -kPi * 0.15f), sway = c.rnd.range(0, 6);
    CurvePoint at{x, y};
    for (int k = 0; k < 9; ++k) {
        const float a = lean + 0.35f * std::sin(float(k) * 0.7f + sway);
        const CurvePoint next = polar(float(at.x), float(at.y), a, 9 * s);
        // Each of the nine segments is lifted higher than the last, from 1 pixel at the foot to
        // 7.4 at the top at mid depth, so the tip hangs over the floor.
        c.rod(at, next, 2.2f * s, 2 * s, scaled(col, 0.8f), 1 + float(k) * 0.8f * s);
        const float side = k % 2 ? 1.0f : -1.0f;
        const CurvePoint leaf = polar(float(next.x), float(next.y), a + side * 1.1f, 7 * s);
        c.rod(next, leaf, 3.2f * s, 1.2f * s, col, float(k) * 0.8f * s);
        if (k % 3 == 2)  // a float
            c.dome(float(next.x), float(next.y), 2.8f * s, 2.8f * s, 3 * s + float(k) * s, hex(0xb0a040));
        // The leaf and the float hang on next, so the step forward comes last. After the loop at
        // is the plant's tip, and the shadow goes halfway between it and the foot.
        at = next;
    }
    c.shadowUnder(float(x + at.x) / 2, float(y + at.y) / 2, 30 * s, 24 * s, 0.22f);
}
void holdfast(Canvas& c, float x, float y, float s) {
    for (int k = 0; k < 9; ++k)
        c.rod({x, y}, polar(x, y, c.rnd.range(0, 2 * kPi), c.rnd.range(5, 10) * s), 1.8f * s, 1.2f * s, hex(0x6a5a30),
              1);
    c.dome(x, y, 4 * s, 4 * s, 4 * s, hex(0x5a5028));
}
void boulder(Canvas& c, float x, float y, float s) {
    const Colour col = mix(hex(0x7a8078), hex(0x8a8a80), c.rnd.next());
    c.dome(x, y, 24 * s, 17 * s, 15 * s, col, 0.25f);
    // Kept so that the prop's own base is back in place after each barnacle has moved it.
    const float top = c.base;
    for (int k = 0; k < 7; ++k) {  // barnacles on its top
        const float bx = x + c.rnd.range(-14, 14) * s, by = y + c.rnd.range(-10, 8) * s;
        // Barnacles stand on the surface found here, not on the floor: a ring about a pixel high
        // rising from the floor would vanish inside a boulder 15 high.
        c.base = c.heightAt(bx, by);
        c.ring(bx, by, 1.8f * s, 1.1f * s, hex(0xe0dccc));
        c.base = top;
    }
    c.shadowUnder(x, y, 25 * s, 18 * s, 0.4f);
}
void urchin(Canvas& c, float x, float y, float s) {
    const Colour col = hex(0x4a2a4a);
    c.dome(x, y, 6 * s, 6 * s, 6 * s, col);
    // Spines start at the centre and reach twice the body's radius; where the body is higher it
    // covers them, so only the outer parts show.
    for (int k = 0; k < 18; ++k)
        c.rod({x, y}, polar(x, y, float(k) * 2 * kPi / 18, 12 * s), 1 * s, 0.4f * s, scaled(col, 1.3f), 2 * s);
    c.shadowUnder(x, y, 12 * s, 12 * s, 0.3f);
}
void seaStar(Canvas& c, float x, float y, float s) { star(c, x, y, s, hex(0xc05a2a), 11, 3); }
void stone(Canvas& c, float x, float y, float s) {
    const float r = c.rnd.range(4, 8) * s;
    c.dome(x, y, r, r * 0.8f, r * 0.7f, mix(hex(0x8a8e88), hex(0x6a6e6a), c.rnd.next()), 0.2f);
    c.shadowUnder(x, y, r, r * 0.8f, 0.3f);
}

// The wreck.
const Colour kWood = hex(0x5a4230);
void ribs(Canvas& c, float x, float y, float s) {
    const float turn = c.rnd.range(-0.4f, 0.4f);
    // Three parallel ribs 16 * s apart, all sharing one turn.
    for (int k = 0; k < 3; ++k) {
        const float cx = x + float(k - 1) * 16 * s;
        CurvePoint last = polar(cx, y + 30 * s, -kPi * 0.85f + turn, 36 * s);
        for (int j = 1; j <= 8; ++j) {
            // Each rib is an arc of radius 36 * s about a point 30 * s below the spot, sweeping
            // 0.7 of a half turn over the top in eight straight pieces.
            const CurvePoint p = polar(cx, y + 30 * s, -kPi * 0.85f + turn + float(j) * 0.7f * kPi / 8, 36 * s);
            // The lift follows half a sine wave: 8 * s at j = 4 and back to nothing at j = 8, so
            // the rib arches off the floor in its middle.
            c.rod(last, p, 3.8f * s, 3.8f * s, scaled(kWood, 0.8f), std::sin(float(j) / 8 * kPi) * 8 * s);
            last = p;
        }
    }
    c.shadowUnder(x, y, 36 * s, 24 * s, 0.3f);
}
void plank(Canvas& c, float x, float y, float s) {
    slab(c, x, y, c.rnd.range(-1.2f, 1.2f), c.rnd.range(40, 56) * s, 10 * s, 3.5f * s,
         mix(kWood, hex(0x6a6a5a), c.rnd.range(0, 0.5f)));
    c.shadowUnder(x, y, 24 * s, 10 * s, 0.3f);
}
void anchor(Canvas& c, float x, float y, float s) {
    const Colour iron = hex(0x4a4a4e);
    const float a = c.rnd.range(-0.5f, 0.5f) - kPi / 2;
    // The shank runs through (x, y), with the ring end up the screen and the crown the opposite
    // way.
    const CurvePoint top = polar(x, y, a, 22 * s), crown = polar(x, y, a + kPi, 16 * s);
    c.rod(top, crown, 2.6f * s, 2.6f * s, iron);
    c.rod(polar(float(top.x), float(top.y), a + kPi / 2, 11 * s),
          polar(float(top.x), float(top.y), a - kPi / 2, 11 * s), 2 * s, 2 * s, iron, 2);
    c.ring(float(top.x + std::cos(a) * 5 * s), float(top.y + std::sin(a) * 5 * s), 4 * s, 1.4f * s, iron, 1);
    // The arms curve round the crown, away from the ring.
    CurvePoint last = polar(float(crown.x), float(crown.y), a + kPi / 2, 14 * s);
    for (int j = 1; j <= 6; ++j) {
        const CurvePoint p = polar(float(crown.x), float(crown.y), a + kPi / 2 + float(j) * kPi / 6, 14 * s);
        c.rod(last, p, 2.4f * s, 2.4f * s, iron);
        last = p;
    }
    c.shadowUnder(x, y, 18 * s, 22 * s, 0.3f);
}
void chain(Canvas& c, float x, float y, float s) {
    float a = c.rnd.range(0, 2 * kPi);
    CurvePoint at{x, y};
    for (int k = 0; k < 9; ++k) {
        // The turns add up, so the chain wanders smoothly instead of zigzagging.
        a += c.rnd.range(-0.35f, 0.35f);
        const CurvePoint next = polar(float(at.x), float(at.y), a, 6 * s);
        // Links alternate between a ring seen flat and a short rod for one seen edge on. Both
        // advance by the same 6 * s, which keeps the spacing even.
        if (k % 2) {
            c.ring(float(at.x), float(at.y), 3 * s, 1.2f * s, hex(0x6a5040));
        } else {
            c.rod(at, next, 1.4f * s, 1.4f * s, hex(0x5a4a3e), 1);
        }
        at = next;
    }
}
void barrel(Canvas& c, float x, float y, float s) {
    const float turn = c.rnd.range(-0.6f, 0.6f);
    const float ux = std::cos(turn), uy = std::sin(turn);
    c.rod({x - ux * 10 * s, y - uy * 10 * s}, {x + ux * 10 * s, y + uy * 10 * s}, 10 * s, 10 * s, hex(0x7a5a38));
    // Hoops sit at the middle and 6 * s to each side, across the barrel's length. Their thickness
    // of 10.6 * s is just over the barrel's radius of 10 * s, so they stand slightly proud along
    // its top.
    for (float k : {-0.6f, 0.0f, 0.6f})  // hoops
        slab(c, x + ux * 10 * s * k, y + uy * 10 * s * k, turn + kPi / 2, 21 * s, 2.5f * s, 10.6f * s, hex(0x4a4440));
    c.shadowUnder(x, y, 20 * s, 12 * s, 0.35f);
}
void porthole(Canvas& c, float x, float y, float s) {
    c.ring(x, y, 9 * s, 2.6f * s, hex(0xb08a4a));
    // The glass is a little wider than the ring's opening, 7 against 9 - 2.6 = 6.4, so no floor
    // shows between them.
    c.dome(x, y, 7 * s, 7 * s, 2 * s, hex(0x12303a));
    // The glint sits on the upper left, the side the light comes from. It goes in as glow, which
    // lit() adds after shading, so shadows do not dim it.
    c.shine(x - 3 * s, y - 3 * s, 4 * s, hex(0xcfefff), 0.35f);
    c.shadowUnder(x, y, 11 * s, 11 * s, 0.3f);
}
void cannon(Canvas& c, float x, float y, float s) {
    const float a = c.rnd.range(0, 2 * kPi);
    const CurvePoint mouth = polar(x, y, a, 20 * s), back = polar(x, y, a + kPi, 16 * s);
    c.rod(back, mouth, 6 * s, 4.5f * s, hex(0x3a3c40));
    c.ring(float(mouth.x), float(mouth.y), 3.5f * s, 1.6f * s, hex(0x45484c), 3 * s);
    c.dome(float(back.x), float(back.y), 4 * s, 4 * s, 7 * s, hex(0x3a3c40));
    c.shadowUnder(x, y, 22 * s, 10 * s, 0.35f);
}
void rope(Canvas& c, float x, float y, float s) {
    CurvePoint last{x, y};
    for (int k = 1; k < 40; ++k) {
        // A flat spiral. One turn takes about 12.6 steps and widens the radius by 3.8 * s, a
        // little more than the rope's thickness of 3.2 * s, so the coils lie side by side.
        // Changing the angle step, the growth or the thickness alone breaks that fit.
        const float a = float(k) * 0.5f, r = (2 + float(k) * 0.3f) * s;
        const CurvePoint p = polar(x, y, a, r);
        c.rod(last, p, 1.6f * s, 1.6f * s, hex(0xa89060), 0.5f);
        last = p;
    }
    c.shadowUnder(x, y, 13 * s, 13 * s, 0.25f);
}
void barnacles(Canvas& c, float x, float y, float s) {
    for (int k = 0; k < 5; ++k)
        c.ring(x + c.rnd.range(-6, 6) * s, y + c.rnd.range(-6, 6) * s, 1.6f * s, 1 * s, hex(0xd0ccbc));
}

// The trench.
void vent(Canvas& c, float x, float y, float s) {
    const Colour rockCol = hex(0x2e2a2a);
    for (int py = std::max(0, int(y - 20 * s)); py <= std::min(Canvas::H - 1, int(y + 20 * s)); ++py)
        for (int px = std::max(0, int(x - 20 * s)); px <= std::min(Canvas::W - 1, int(x + 20 * s)); ++px) {
            const float d = std::hypot(float(px) - x, float(py) - y) / (20 * s);
            if (d >= 1) continue;
            // Inside a quarter of the radius is the crater, rising from 10.8 * s at the centre to
            // 18 * s; outside it the slope falls from 24 * s to 0 at the foot. 0.5625 is 0.75
            // squared, which makes the slope start at exactly 24 * s, so the lip stands 6 * s
            // above the crater's edge.
            const float cone = d < 0.25f ? 18 * s * (0.6f + 1.6f * d) : 24 * s * (1 - d) * (1 - d) / 0.5625f;
            c.raise(px, py, cone, d < 0.25f ? hex(0x120c0a) : mix(hex(0x5a3a2a), rockCol, d));
        }
    c.shine(x, y, 42 * s, hex(0xff7a3a), 0.3f);
    c.shine(x - 4 * s, y - 10 * s, 16 * s, hex(0xfff0d0), 0.15f);  // the shimmer above it
    c.shadowUnder(x, y, 22 * s, 20 * s, 0.35f);
}
void tubeWorms(Canvas& c, float x, float y, float s) {
    for (int k = 0; k < 7; ++k) {
        const float tx = x + c.rnd.range(-10, 10) * s, ty = y + c.rnd.range(-8, 8) * s, tall = c.rnd.range(8, 16) * s;
        // The tube's mouth is lifted to 2 * s below the red dome's top, so the red shows in the
        // middle of the pale ring.
        c.ring(tx, ty, 2.2f * s, 1.4f * s, hex(0xe8e0d0), tall - 2 * s);
        c.dome(tx, ty, 2 * s, 2 * s, tall, hex(0xe0303a));
    }
    c.shadowUnder(x, y, 14 * s, 12 * s, 0.35f);
}
void plankton(Canvas& c, float x, float y, float s) {
    // Plankton is light alone and raises nothing, so it casts no shadow, and channels carved later
    // leave it as it is.
    const Colour col = c.rnd.next() < 0.5f ? hex(0x7ff0ff) : hex(0xa0ff9a);
    for (int k = 0; k < 6; ++k)
        c.shine(x + c.rnd.range(-20, 20), y + c.rnd.range(-20, 20), c.rnd.range(2, 5) * s, col, 0.5f);
}
void crab(Canvas& c, float x, float y, float s) {
    const Colour pale = hex(0xe8dcd0);
    for (int k = 0; k < 4; ++k)
        for (float side : {-1.0f, 1.0f}) {
            // The left legs mirror the right ones: for k = 0 the right leg is at -0.675 and the
            // left at pi + 0.675, both pointing up the screen.
            const float a = (side > 0 ? 0 : kPi) + side * (float(k) - 1.5f) * 0.45f;
            c.rod({x, y}, polar(x, y, a, 11 * s), 1 * s, 0.7f * s, scaled(pale, 0.9f), 1);
        }
    c.dome(x, y, 6 * s, 4.5f * s, 4.5f * s, pale);
    c.dome(x - 5 * s, y - 6 * s, 2.5f * s, 2 * s, 3 * s, pale);
    c.dome(x + 5 * s, y - 6 * s, 2.5f * s, 2 * s, 3 * s, pale);
    c.shadowUnder(x, y, 9 * s, 7 * s, 0.3f);
}
void pillowLava(Canvas& c, float x, float y, float s) {
    for (int k = 0; k < 6; ++k) {
        const float px = x + c.rnd.range(-16, 16) * s, py = y + c.rnd.range(-12, 12) * s, r = c.rnd.range(7, 11) * s;
        c.dome(px, py, r, r * 0.8f, r * 0.8f, hex(0x22242c));
    }
    c.shine(x, y, 24 * s, hex(0xd04020), 0.12f);
    c.shadowUnder(x, y, 24 * s, 18 * s, 0.35f);
}
void basalt(Canvas& c, float x, float y, float s) {
    for (int k = 0; k < 5; ++k) {
        const float px = x + c.rnd.range(-14, 14) * s, py = y + c.rnd.range(-10, 10) * s;
        // The near square tops turn by about 60 degrees from one to the next and differ in height;
        // where they overlap the highest shows, which gives stepped columns.
        slab(c, px, py, float(k) * 1.05f, 11 * s, 10 * s, c.rnd.range(6, 14) * s, hex(0x3c4250));
    }
    c.shadowUnder(x, y, 20 * s, 16 * s, 0.35f);
}
void trenchRock(Canvas& c, float x, float y, float s) { rock(c, x, y, s, hex(0x343846)); }
void brittleStar(Canvas& c, float x, float y, float s) { star(c, x, y, s, hex(0xb8a8c8), 15, 1.6f); }

// One row of a theme's table. The rows in placeProps are filled by position, so the order of these
// fields matters.
struct Kind {
    Prop draw;
    float radius;  // its reach at the mid depth
    int far, mid, near;
};

// Places one kind far first, then mid, then near. Spots are kept clear of tracks and the gun but
// not of other props, so props may overlap and the higher surface shows.
void scatter(Canvas& c, const Kind& k) {
    const int counts[3] = {k.far, k.mid, k.near};
    const Depth depths[3] = {kFar, kMid, kNear};
    for (int d = 0; d < 3; ++d)
        for (int n = 0; n < counts[d]; ++n) {
            // The clearance scales with the prop: a radius of 26 needs 16.9 when far and 37.7 when
            // near.
            const float r = k.radius * depths[d].scale;
            CurvePoint at;
            bool found = false;
            if (d == 2) {  // near: along one of the edges
                // 0 is the left strip, 1 the right and 2 the bottom; nothing near is put along the
                // top. The limits are plain numbers for a 640 by 480 picture and have to follow
                // the canvas size.
                const int edge = int(c.rnd.next() * 3);
                found = edge == 0   ? c.clearSpot(r, at, 0, 60)
                        : edge == 1 ? c.clearSpot(r, at, 580, 640)
                                    : c.clearSpot(r, at, 0, 640, 420, 480);
            } else {
                // Far props keep to the upper part, rows 30 to 260, while mid ones may stand
                // almost anywhere.
                found = c.clearSpot(r, at, 8, 632, d == 0 ? 30 : 20, d == 0 ? 260 : 472);
            }
            // A prop without a free spot is dropped, so the counts are upper limits on a picture
            // crowded with tracks.
            if (!found) continue;
            // Must come before draw: it sets the floor height the shapes rise from and the depth.
            // draw itself is handed only the scale.
            c.plant(float(at.x), float(at.y), depths[d]);
            k.draw(c, float(at.x), float(at.y), depths[d].scale);
        }
}

}  // namespace

// All props draw on the canvas's one random sequence, after the pebbles. Changing a count, the
// order of rows or the number of draws in one prop therefore moves everything placed after it, for
// the same seed.
void placeProps(Canvas& c) {
    std::vector<Kind> kinds;
    switch (c.design.theme) {
        case SeabedTheme::Reef:
            // Each row is the prop, its radius and its far, mid and near counts: reefRock has
            // radius 16, with up to 3 far, 3 mid and 1 near.
            kinds = {{reefRock, 16, 3, 3, 1},       {tableCoral, 26, 1, 2, 1}, {brainCoral, 19, 2, 3, 1},
                     {branchingCoral, 26, 3, 4, 2}, {seaFan, 30, 2, 3, 1},     {anemone, 14, 2, 3, 1},
                     {starfish, 12, 1, 3, 1},       {shell, 9, 2, 5, 1}};
            break;
        case SeabedTheme::Kelp:
            kinds = {{boulder, 24, 3, 4, 2}, {stone, 8, 4, 10, 2},   {holdfast, 10, 2, 4, 0}, {kelp, 40, 4, 6, 2},
                     {urchin, 12, 2, 5, 1},  {seaStar, 11, 1, 3, 1}, {shell, 9, 1, 4, 1},     {barnacles, 8, 1, 5, 0}};
            break;
        case SeabedTheme::Wreck:
            kinds = {{ribs, 40, 2, 2, 1},   {plank, 28, 3, 7, 2},  {anchor, 24, 0, 1, 0},
                     {chain, 28, 1, 3, 1},  {barrel, 20, 1, 3, 1}, {porthole, 11, 1, 3, 0},
                     {cannon, 22, 0, 1, 1}, {rope, 13, 1, 2, 1},   {barnacles, 8, 2, 8, 0}};
            break;
        case SeabedTheme::Trench:
            kinds = {{basalt, 20, 3, 4, 2},      {trenchRock, 16, 3, 5, 1}, {pillowLava, 22, 2, 3, 1},
                     {vent, 22, 1, 3, 1},        {tubeWorms, 14, 2, 4, 1},  {crab, 11, 1, 3, 0},
                     {brittleStar, 15, 1, 3, 1}, {plankton, 20, 6, 10, 0}};
            break;
    }
    for (const Kind& k : kinds) scatter(c, k);
}

}  // namespace nacre::seabed
