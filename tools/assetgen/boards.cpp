// The pictures of the in-between screens: the backdrop and the translucent boards they stand
// on (data/boards/), their buttons, selector fields and arrows, the slider, the level-up
// screen's empty places (data/levelup/), the shop's icons, stars and buttons
// (data/menuupgrade/) and the endless selection's level icons (data/select/).
#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "palette.h"
#include "sea_life.h"
#include "typeface.h"

namespace nacre::assetgen {
namespace {

// The four looks of every control, in the order of the window states.
const char* const kStateSuffix[4] = {"_i", "_n", "_a", "_p"};

// The colours of one control state: a vertical gradient from top to bottom, the outline, and the
// strength of the halo behind it, where 0 means none.
struct Look {
    Rgb top, bottom, rim;
    double glow;
};
// The number is the index into kStateSuffix, so 0 goes with _i, 2 with _a and 3 with _p; 1 (_n)
// takes the default. State 3 starts its gradient at the colour where state 2 ends, which makes it
// the darker of the two.
Look stateLook(int state) {
    switch (state) {
        case 0: return {hexColour(0x4a5a70), hexColour(0x2a3448), hexColour(0x6a7a90), 0};
        case 2: return {hexColour(0x3ab0f0), hexColour(0x0a5aa0), kGold, 0.5};
        case 3: return {hexColour(0x0a5aa0), hexColour(0x063a70), hexColour(0xffe08a), 0.2};
        default: return {hexColour(0x2a80c0), hexColour(0x0a3a78), hexColour(0xc8a050), 0};
    }
}

// Paints the path the caller has just laid down, with top and bottom as the y range of the
// gradient. The fill preserves the path so that the stroke can outline the same shape, and the
// stroke then clears it. The context keeps its own reference to the pattern, so it can be released
// right after the fill. Callers inherit the rim colour and a line width of 2.
void fillLook(cairo_t* cr, double top, double bottom, const Look& look) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(g, 0, look.top);
    addStop(g, 1, look.bottom);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, look.rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Saves name_i/_n/_a/_p.tga, one per state, drawn by draw(cr, look, state).
void stateSet(Output& out, const std::string& name, int w, int h,
              const std::function<void(cairo_t*, const Look&, int)>& draw) {
    // A new canvas for each state keeps line widths, caps and paths of one picture out of the
    // next.
    for (int s = 0; s < 4; ++s) {
        Canvas c(w, h);
        const Look look = stateLook(s);
        // The halo is drawn first so that the control covers its middle. Its strength is half the
        // look's glow, 0.25 for _a and 0.1 for _p; its radius follows the longer side, so on the
        // 150 by 40 button it is 90 and runs off the top and bottom edges.
        if (look.glow > 0) softGlow(c.cr(), w / 2.0, h / 2.0, std::max(w, h) * 0.6, kFoam, look.glow * 0.5);
        draw(c.cr(), look, s);
        savePicture(out, name + kStateSuffix[s] + ".tga", c);
    }
}

// Painted from back to front: each layer covers the ones before it, and the vignette comes last so
// that it shades the fish and bubbles too.
void backdrop(Output& out) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    seaWater(cr, 640, 480, hexColour(0x2a7ab0), hexColour(0x0d3a6e), kDeepSea);
    seaLightShafts(cr, 640, 480, 101, 7, 0.2);
    seaSand(cr, 640, 480, 420, hexColour(0x5a4a30), hexColour(0x9a8a60), 12);
    Scatter rng{103};
    for (int i = 0; i < 14; ++i) {
        // The kelp is placed at y = 484, just below the 480 pixel picture, so its foot is cut off
        // by the edge.
        seaKelp(cr, rng.next() * 640, 484, 80 + rng.next() * 140, (rng.next() - 0.5) * 30, hexColour(0x1f7a4a));
    }
    seaFish(cr, 590, 60, 40, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.3);
    seaFish(cr, 40, 110, 30, hexColour(0x30c0c0), hexColour(0x2080a0), false, 0.6);
    seaBubbles(cr, 640, 480, 107, 50, 6);
    seaVignette(cr, 640, 480, 0.6);
    // The one picture here saved as JPEG, a format without transparency.
    savePicture(out, "boards/back.jpg", c, false);
}

// The glass starts 3 pixels from the edge and a faint line runs 6 pixels further in, with a
// smaller corner radius (17 against 22) to follow the curve. In the pearl loop k % 2 picks right
// and k / 2 picks bottom, so 0 to 3 are top left, top right, bottom left and bottom right.
void board(Output& out, const std::string& name, int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    glassPanel(cr, 3, 3, w - 6, h - 6, 22);
    roundedRect(cr, 9, 9, w - 18, h - 18, 17);
    setColour(cr, kFoam, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A pearl set in each corner.
    for (int k = 0; k < 4; ++k) glossySphere(cr, k % 2 ? w - 16 : 16, k / 2 ? h - 16 : 16, 6, pearlColour(6));
    savePicture(out, "boards/" + name + ".tga", c);
}

void controls(Output& out) {
    stateSet(out, "boards/button", 150, 40, [](cairo_t* cr, const Look& look, int) {
        // The radius is half of the height of 36, which makes the ends full half circles.
        roundedRect(cr, 2, 2, 146, 36, 18);
        fillLook(cr, 2, 38, look);
        // A faint white strip over the upper part, drawn after the fill so that it reads as a
        // shine.
        roundedRect(cr, 8, 5, 134, 12, 6);
        setColour(cr, {1, 1, 1}, 0.18);
        cairo_fill(cr);
    });
    stateSet(out, "boards/field", 260, 36, [](cairo_t* cr, const Look& look, int) {
        roundedRect(cr, 2, 2, 256, 32, 10);
        // Only the gradient is darkened; the rim keeps the state's colour, so the four states stay
        // easy to tell apart.
        Look dim = look;
        dim.top = darken(look.top, 0.45);
        dim.bottom = darken(look.bottom, 0.45);
        fillLook(cr, 2, 34, dim);
    });
    for (int side = 0; side < 2; ++side) {
        stateSet(out, side ? "boards/arrow_r" : "boards/arrow_l", 28, 36, [side](cairo_t* cr, const Look& look, int) {
            // dir mirrors one triangle: for the right arrow the tip is at x = 23 and the base at x
            // = 8, for the left one the tip is at 5 and the base at 20. The gradient is not used,
            // so states differ by rim colour and halo.
            const double dir = side ? 1 : -1, cx = 14, cy = 18;
            cairo_move_to(cr, cx + dir * 9, cy);
            cairo_line_to(cr, cx - dir * 6, cy - 10);
            cairo_line_to(cr, cx - dir * 6, cy + 10);
            cairo_close_path(cr);
            setColour(cr, look.rim);
            cairo_fill(cr);
        });
    }
    // The slider: a glass tube, its filling and a pearl as the knob.
    Canvas empty(200, 14), full(200, 14), knob(24, 24);
    // The empty and the full tube share size and outline, so one lies exactly over the other when
    // both are drawn at the same place.
    roundedRect(empty.cr(), 1, 1, 198, 12, 6);
    fillLook(empty.cr(), 1, 13, {hexColour(0x0a2448), hexColour(0x163a66), hexColour(0x2a5a8a), 0});
    roundedRect(full.cr(), 1, 1, 198, 12, 6);
    fillLook(full.cr(), 1, 13, {hexColour(0xc8f4ff), hexColour(0x1a8ad0), hexColour(0x9fe8ff), 0});
    glossySphere(knob.cr(), 12, 12, 10, pearlColour(6));
    savePicture(out, "boards/slider_empty.tga", empty);
    savePicture(out, "boards/slider_full.tga", full);
    savePicture(out, "boards/slider_knob.tga", knob);
}

void levelUpPlaces(Output& out) {
    Canvas place(32, 32);
    cairo_arc(place.cr(), 16, 16, 13, 0, 2 * kPi);
    setColour(place.cr(), hexColour(0x041024), 0.6);
    cairo_fill_preserve(place.cr());
    setColour(place.cr(), hexColour(0x4a6a90), 0.8);
    cairo_set_line_width(place.cr(), 1.5);
    cairo_stroke(place.cr());
    savePicture(out, "levelup/empty.tga", place);
}

// Lays down a five-pointed star without painting it. The ten corners are 36 degrees apart and
// start straight up, as y grows downwards; even ones lie at r, odd ones at 0.45 r, so r = 19 gives
// inner corners at 8.55. No move_to is needed, because after cairo_new_path the first line_to only
// sets the starting point.
void starPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// The gradient spans the star's own height, so small and large stars get the same shading.
void goldStar(cairo_t* cr, double cx, double cy, double r) {
    starPath(cr, cx, cy, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    addStop(g, 0, hexColour(0xfff6c0));
    addStop(g, 0.5, kGold);
    addStop(g, 1, hexColour(0xc46a18));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, hexColour(0x5a2a08));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The shop's bonus kinds: a pearl with the kind's sign, grey while the row is closed.
void shopIcon(cairo_t* cr, const std::string& kind, bool open) {
    // The kind matters for the body only while open; a closed icon is grey for all kinds. Any kind
    // not named here, such as "back", takes the last colour and, below, the arrow sign.
    const Rgb body = open ? pearlColour(kind == "rocket"  ? 0
                                        : kind == "quake" ? 2
                                        : kind == "stop"  ? 1
                                        : kind == "bomb"  ? 5
                                                          : 3)
                          : hexColour(0x6a7080);
    glossySphere(cr, 24, 24, 21, body);
    const Rgb ink = open ? hexColour(0xffffff) : hexColour(0xc0c4cc);
    setColour(cr, ink);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (kind == "rocket") {
        cairo_move_to(cr, 24, 10);
        cairo_line_to(cr, 31, 26);
        cairo_line_to(cr, 24, 22);
        cairo_line_to(cr, 17, 26);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The fill has cleared the path, so the tail is a new line that is stroked, not filled.
        cairo_move_to(cr, 24, 28);
        cairo_line_to(cr, 24, 37);
        cairo_stroke(cr);
    } else if (kind == "quake") {
        cairo_move_to(cr, 11, 24);
        // Zigzags in steps of 4.5 pixels: (15, 17), (19.5, 30), (24, 17) and so on to (37.5, 30),
        // before the line returns to the middle height.
        for (int k = 0; k < 6; ++k) cairo_line_to(cr, 15 + k * 4.5, k % 2 ? 30 : 17);
        cairo_line_to(cr, 38, 24);
        cairo_stroke(cr);
    } else if (kind == "stop") {
        cairo_rectangle(cr, 16, 14, 6, 20);
        cairo_rectangle(cr, 27, 14, 6, 20);
        cairo_fill(cr);
    } else if (kind == "bomb") {
        cairo_arc(cr, 22, 27, 9, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_move_to(cr, 27, 20);
        cairo_curve_to(cr, 30, 14, 34, 14, 35, 11);
        cairo_stroke(cr);
    } else {
        // Runs anticlockwise on screen for about 240 degrees, from just above the right-hand side
        // over the top to the bottom. The arrowhead's corner at (34, 24) sits by the start of the
        // arc, near (33.8, 23).
        cairo_arc_negative(cr, 24, 25, 10, -0.2, -kPi * 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, 34, 14);
        cairo_line_to(cr, 34, 24);
        cairo_line_to(cr, 25, 22);
        cairo_stroke(cr);
    }
}

void shop(Output& out) {
    for (const char* kind : {"rocket", "quake", "stop", "bomb", "back"}) {
        // The open icon has the plain name and the closed one gets _i, the same suffix as state 0
        // of the controls.
        for (int open = 0; open < 2; ++open) {
            Canvas c(48, 48);
            shopIcon(c.cr(), kind, open != 0);
            savePicture(out, std::string("menuupgrade/") + kind + (open ? "" : "_i") + ".tga", c);
        }
    }
    // Stars: grey while closed, an empty socket to buy later, a bright outline for the next
    // one, gold when owned.
    stateSet(out, "menuupgrade/star", 44, 44, [](cairo_t* cr, const Look&, int s) {
        // The states mean something different for stars: _i is closed, _n the empty socket, _a
        // owned and _p the next to buy. The look is ignored, but stateSet has already put its halo
        // behind _a and _p.
        if (s == 2) {
            goldStar(cr, 22, 22, 19);
            return;
        }
        starPath(cr, 22, 22, 19);
        setColour(cr, s == 0 ? hexColour(0x3a4050) : hexColour(0x0a2448), 0.85);
        cairo_fill_preserve(cr);
        setColour(cr, s == 3 ? hexColour(0xfff2a0) : s == 0 ? hexColour(0x5a6070) : hexColour(0x8a9ab8));
        cairo_set_line_width(cr, s == 3 ? 2.5 : 1.5);
        cairo_stroke(cr);
    });
    Canvas bought(44, 44);
    softGlow(bought.cr(), 22, 22, 22, hexColour(0xfff2c0), 0.8);
    goldStar(bought.cr(), 22, 22, 19);
    savePicture(out, "menuupgrade/star1tr.tga", bought);
    // Seven square frames of 64 pixels stacked in one tall picture.
    Canvas glow(64, 64 * 7);
    glow.frames(7, [](cairo_t* cr, int, double t) {
        // The sine makes the glow swell and fade: at t = 0 the radius is 20 and the strength 0.5,
        // at t = 0.5 they are 30 and 0.9. A radius of at most 30 stays inside the half frame of
        // 32, so no frame spills into its neighbour.
        softGlow(cr, 32, 32, 20 + 10 * std::sin(t * kPi), hexColour(0xfff2a0), 0.5 + 0.4 * std::sin(t * kPi));
    });
    savePicture(out, "menuupgrade/starglow.tga", glow);
    stateSet(out, "menuupgrade/apply", 40, 40, [](cairo_t* cr, const Look& look, int) {
        cairo_arc(cr, 20, 20, 17, 0, 2 * kPi);
        fillLook(cr, 3, 37, look);
        // fillLook leaves a width of 2 and flat caps, so the plus sign sets its own.
        setColour(cr, look.rim);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 20, 11);
        cairo_line_to(cr, 20, 29);
        cairo_move_to(cr, 11, 20);
        cairo_line_to(cr, 29, 20);
        cairo_stroke(cr);
    });
    stateSet(out, "menuupgrade/refresh", 40, 40, [](cairo_t* cr, const Look& look, int) {
        cairo_arc(cr, 20, 20, 17, 0, 2 * kPi);
        fillLook(cr, 3, 37, look);
        setColour(cr, look.rim);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        // An open ring of about 253 degrees, drawn anticlockwise from the right over the top to
        // the bottom; the two strokes below add the arrowhead at its upper left.
        cairo_arc_negative(cr, 20, 21, 8, -0.3, -kPi * 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, 12, 9);
        cairo_line_to(cr, 12, 16);
        cairo_line_to(cr, 19, 15);
        cairo_stroke(cr);
    });
    Canvas star(28, 28);
    goldStar(star.cr(), 14, 14, 12);
    savePicture(out, "menuupgrade/small_star.tga", star);
    Canvas plate(160, 44);
    roundedRect(plate.cr(), 2, 2, 156, 40, 20);
    fillLook(plate.cr(), 2, 42, {hexColour(0x5a3a1a), hexColour(0x2a1a08), kGold, 0});
    savePicture(out, "menuupgrade/podl_star.tga", plate);
    Canvas chest(120, 90);
    softGlow(chest.cr(), 60, 45, 50, kGold, 0.5);
    for (int i = 0; i < 7; ++i) {
        // Four stars in the lower row and three in the upper, with odd ones raised by 6: i = 5 is
        // column 1, row 1, so its centre is (48, 60 - 22 - 6) = (48, 32).
        const int column = i % 4, row = i / 4;
        goldStar(chest.cr(), 25 + column * 23, 60 - row * 22 - (i % 2) * 6, 12);
    }
    savePicture(out, "menuupgrade/pearl.tga", chest);
}

// One icon per endless level: a porthole onto the level's water, its creature and number.
void endlessIcons(Output& out, int count) {
    // One water for each of the five creatures in the switch below; both are picked by i % 5, so a
    // change in their number has to be made in both places.
    const Rgb waters[] = {hexColour(0x2a90c8), hexColour(0x1a8a70), hexColour(0x2a4a9a), hexColour(0x6a3a9a),
                          hexColour(0x0a6a8a)};
    for (int i = 0; i < count; ++i) {
        Canvas c(120, 120);
        cairo_t* cr = c.cr();
        cairo_arc(cr, 60, 60, 52, 0, 2 * kPi);
        // The clip to the porthole lasts until cairo_restore; without that the frame, whose stroke
        // reaches from radius 50 to 56, would be cut off at 52.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        const Rgb water = waters[i % 5];
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 112);
        addStop(g, 0, lighten(water, 0.4));
        addStop(g, 1, darken(water, 0.5));
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        seaSand(cr, 120, 120, 90, hexColour(0x8a7a50), hexColour(0xd8c490), uint32_t(i + 1));
        for (int k = 0; k < 3 + i % 4; ++k)
            glossySphere(cr, 22 + k * 15, 84 - (k % 2) * 6, 6.5, pearlColour((i + k) % 6));
        // Creature and water repeat after five levels, but the pearls run on other cycles: i = 0
        // and i = 5 both show the fish, with 3 and 4 pearls and different colours.
        switch (i % 5) {
            case 0: seaFish(cr, 62, 44, 46, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.3); break;
            case 1: seaCrab(cr, 60, 50, 48, kCoral, 0.3); break;
            case 2: seaJelly(cr, 60, 40, 40, hexColour(0xc070f0), 0.2, 0.3); break;
            case 3: seaOctopus(cr, 60, 40, 44, hexColour(0xe0604a), 0.5); break;
            default: seaTurtle(cr, 60, 44, 60, 0.3); break;
        }
        cairo_restore(cr);
        // cairo_restore does not bring back the path, so whatever the scene left is dropped before
        // the frame is drawn.
        cairo_new_path(cr);
        cairo_arc(cr, 60, 60, 53, 0, 2 * kPi);
        setColour(cr, kGold);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (int k = 0; k < 8; ++k) {
            cairo_arc(cr, 60 + 53 * std::cos(k * kPi / 4), 60 + 53 * std::sin(k * kPi / 4), 3, 0, 2 * kPi);
            setColour(cr, hexColour(0x8a5a1a));
            cairo_fill(cr);
        }
        // The number plate is drawn after the frame and its studs, because it covers the stud at
        // 45 degrees, near (97.5, 97.5).
        cairo_arc(cr, 96, 96, 16, 0, 2 * kPi);
        setColour(cr, hexColour(0x06183a), 0.9);
        cairo_fill_preserve(cr);
        setColour(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        setColour(cr, kSand);
        // The label counts from 1 but the file name from 0: ico0.tga shows the number 1.
        centredLabel(cr, std::to_string(i + 1).c_str(), 96, 96, 16, Typeface::SansBold, 0);
        savePicture(out, "select/ico" + std::to_string(i) + ".tga", c);
    }
}

}  // namespace

// One per level of data/endless.ini.
constexpr int kEndlessIcons = 12;

// Each step draws on canvases of its own and shares only the output, so their order does not
// affect any picture.
void generateBoards(Output& out) {
    backdrop(out);
    board(out, "large", 540, 420);
    board(out, "dialog", 420, 200);
    board(out, "story", 600, 136);
    controls(out);
    levelUpPlaces(out);
    shop(out);
    endlessIcons(out, kEndlessIcons);
}

}  // namespace nacre::assetgen
