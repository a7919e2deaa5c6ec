// The friendly creatures: the track marker fish (4 frames) and the small ambient fish of the
// playfield (11 frames), both facing right and wagging their tails through one loop; the
// extra-life creature with its bubble, the bubble's burst and the manta that brings it; and
// the kinds of the menu fish school, each a turn from facing left (frame 0) to facing right
// (frame 9) with a soft glow of its colour.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "generators.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

struct FishLook {
    Rgb back, belly, fin;
    bool stripes;
    double depth = 6.2;  // half the body's height
};

// A fish centred in a 32 by 32 frame, facing right; phase 0..1 is one tail stroke cycle.
void drawFish(cairo_t* cr, const FishLook& look, double phase, double length) {
    const double wag = std::sin(2 * kPi * phase);
    const double cx = 17, cy = 16, half = length / 2;
    // Tail.
    cairo_move_to(cr, cx - half + 3, cy);
    cairo_line_to(cr, cx - half - 5, cy - 7 + wag * 3);
    cairo_curve_to(cr, cx - half - 2, cy + wag * 2, cx - half - 2, cy + wag * 2, cx - half - 5, cy + 7 + wag * 3);
    cairo_close_path(cr);
    setColour(cr, look.fin);
    cairo_fill_preserve(cr);
    setColour(cr, darken(look.fin, 0.5), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Back fin.
    cairo_move_to(cr, cx - 4, cy - 5);
    cairo_curve_to(cr, cx - 2, cy - 11, cx + 3, cy - 10, cx + 4, cy - 5);
    cairo_close_path(cr);
    setColour(cr, look.fin, 0.95);
    cairo_fill(cr);
    // Body.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, half, look.depth);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - 6, 0, cy + 6);
    addStop(body, 0, look.back);
    addStop(body, 0.55, mix(look.back, look.belly, 0.6));
    addStop(body, 1, look.belly);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColour(cr, darken(look.back, 0.55), 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (look.stripes) {
        setColour(cr, {1, 1, 1}, 0.85);
        cairo_set_line_width(cr, 1.6);
        for (int k = 0; k < 2; ++k) {
            const double x = cx - 2 + k * 5;
            cairo_move_to(cr, x, cy - 5.4);
            cairo_curve_to(cr, x + 1.5, cy - 2, x + 1.5, cy + 2, x, cy + 5.4);
        }
        cairo_stroke(cr);
    }
    // Side fin, moving against the tail.
    cairo_move_to(cr, cx - 1, cy + 1);
    cairo_line_to(cr, cx - 5, cy + 4 - wag * 1.5);
    cairo_line_to(cr, cx + 1, cy + 3);
    cairo_close_path(cr);
    setColour(cr, lighten(look.fin, 0.2), 0.9);
    cairo_fill(cr);
    // Eye and a friendly highlight.
    setColour(cr, {1, 1, 1});
    cairo_arc(cr, cx + half - 4.2, cy - 1.5, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    setColour(cr, hexColour(0x0a1020));
    cairo_arc(cr, cx + half - 3.7, cy - 1.4, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_arc(cr, cx + half - 3.3, cy - 1.9, 0.45, 0, 2 * kPi);
    cairo_fill(cr);
    // Gloss along the back.
    cairo_save(cr);
    cairo_translate(cr, cx + 1, cy - 3);
    cairo_scale(cr, half * 0.55, 1.3);
    setColour(cr, {1, 1, 1}, 0.35);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

struct MenuKind {
    FishLook look;
    double length;
};

constexpr int kMenuFishW = 48, kMenuFishH = 40, kTurnFrames = 10;

// Frame k of the turn: the fish swings about its vertical axis, its width following the cosine
// of the turn, never thinner than a sliver so it stays visible face-on.
void drawMenuFish(cairo_t* cr, const MenuKind& kind, int k) {
    const double facing = -std::cos(kPi * k / (kTurnFrames - 1));
    const double width = facing < 0 ? std::min(-0.18, facing) : std::max(0.18, facing);
    cairo_save(cr);
    cairo_translate(cr, kMenuFishW / 2.0, kMenuFishH / 2.0);
    cairo_scale(cr, 1.35 * width, 1.35);
    cairo_translate(cr, -17, -16);
    drawFish(cr, kind.look, 0.25, kind.length);
    cairo_restore(cr);
}

// The school draws a glow at half size with its box offset by a quarter of the size difference,
// so a glow four times the fish's size lands on it with the fish's centre 5/8 of the way in.
// It is added to the picture whatever its alpha, so it is painted over black: its colour is
// its brightness.
void writeMenuFishGlow(Output& out, const std::string& name, Rgb colour) {
    constexpr int kW = 4 * kMenuFishW, kH = 4 * kMenuFishH;
    Canvas glow(kW, kH);
    setColour(glow.cr(), {0, 0, 0});
    cairo_paint(glow.cr());
    softGlow(glow.cr(), kW * 5.0 / 8, kH * 5.0 / 8, 60, lighten(colour, 0.2), 0.4);
    savePicture(out, name, glow);
}

// The little creature in the bubble: a round coral sea-sprite waving its fins, 32 by 32.
void drawSprite(cairo_t* cr, double t) {
    const double wave = std::sin(2 * kPi * t);
    const Rgb body = kCoral, fin = hexColour(0xffb08a);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 16 + side * 8, 17);
        cairo_curve_to(cr, 16 + side * 15, 11 - wave * side * 3, 16 + side * 15, 21 - wave * side * 3, 16 + side * 8,
                       21);
        cairo_close_path(cr);
        setColour(cr, fin, 0.95);
        cairo_fill(cr);
    }
    // Two feelers that sway.
    setColour(cr, fin);
    cairo_set_line_width(cr, 1.5);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 16 + side * 3, 8);
        cairo_curve_to(cr, 16 + side * 5, 4, 16 + side * (7 + wave), 3, 16 + side * (8 + wave), 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, 16 + side * (8 + wave), 2, 1.5, 0, 2 * kPi);
        cairo_fill(cr);
    }
    glossySphere(cr, 16, 17 + wave * 0.6, 9, body);
    for (int side = -1; side <= 1; side += 2) {
        setColour(cr, {1, 1, 1});
        cairo_arc(cr, 16 + side * 3.6, 16, 2.6, 0, 2 * kPi);
        cairo_fill(cr);
        setColour(cr, hexColour(0x0a1020));
        cairo_arc(cr, 16 + side * 3.6, 16.4, 1.4, 0, 2 * kPi);
        cairo_fill(cr);
    }
    setColour(cr, hexColour(0x8a2a20), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_arc(cr, 16, 19.5, 2.2, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
}

// The manta's outline at a beat: the wings' leading edges lead, their trailing edges follow a
// little later, so the wing bends as it beats.
void mantaOutline(cairo_t* cr, double beat, double trail, double dx, double dy) {
    const double span = 27 + 4 * beat, sweep = 6 * beat, lag = 5 * trail;
    cairo_new_path(cr);
    cairo_move_to(cr, 50 + dx, 32 + dy);
    cairo_curve_to(cr, 40 + dx, 32 - span * 0.6 + dy, 28 - sweep + dx, 32 - span + dy, 18 - sweep + dx, 32 - span + dy);
    cairo_curve_to(cr, 22 - lag + dx, 32 - span * 0.5 + dy, 18 + dx, 28 + dy, 14 + dx, 32 + dy);
    cairo_curve_to(cr, 18 + dx, 36 + dy, 22 - lag + dx, 32 + span * 0.5 + dy, 18 - sweep + dx, 32 + span + dy);
    cairo_curve_to(cr, 28 - sweep + dx, 32 + span + dy, 40 + dx, 32 + span * 0.6 + dy, 50 + dx, 32 + dy);
    cairo_close_path(cr);
}

// A manta seen from above, facing right, its wings beating over the loop; 64 by 64. It swims
// above the floor, so its shadow falls apart from it; one light from the upper left shades its
// back, with the pale shoulder marks of its kind.
void drawManta(cairo_t* cr, double t) {
    const double beat = std::sin(2 * kPi * t), trail = std::sin(2 * kPi * t - 0.9);
    const Rgb back = hexColour(0x1d416c), edge = hexColour(0x86c0e8);
    mantaOutline(cr, beat * 0.8, trail * 0.8, 5, 6);
    setColour(cr, hexColour(0x001020), 0.22);
    cairo_fill(cr);
    mantaOutline(cr, beat, trail, 0, 0);
    cairo_pattern_t* body = cairo_pattern_create_radial(38, 32, 3, 34, 32, 34);
    addStop(body, 0, lighten(back, 0.25));
    addStop(body, 0.55, back);
    addStop(body, 1, darken(back, 0.35));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // The light: brighter towards the upper left, in shade towards the lower right; the wing
    // raised by the beat catches more of it.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(14, 4, 50, 60);
    addStop(light, 0, {1, 1, 1}, 0.2 + 0.1 * beat);
    addStop(light, 0.5, {1, 1, 1}, 0);
    addStop(light, 1, {0, 0, 0}, 0.25 - 0.1 * beat);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    for (int side = -1; side <= 1; side += 2) {  // the shoulder marks
        cairo_move_to(cr, 40, 32 + side * 4);
        cairo_curve_to(cr, 34, 32 + side * 10, 30, 32 + side * 16, 24 - 3 * beat, 32 + side * (18 + 2 * beat));
        cairo_curve_to(cr, 30, 32 + side * 12, 34, 32 + side * 7, 40, 32 + side * 4);
        setColour(cr, hexColour(0xe8f4ff), 0.45);
        cairo_fill(cr);
    }
    // The dorsal ridge.
    cairo_move_to(cr, 46, 32);
    cairo_line_to(cr, 20, 32);
    setColour(cr, lighten(back, 0.45), 0.5);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    setColour(cr, darken(back, 0.55), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The long thin tail trailing behind.
    cairo_move_to(cr, 15, 32);
    cairo_curve_to(cr, 8, 32 + trail * 2.5, 4, 32 - trail * 2, 1, 32 + beat);
    setColour(cr, back);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Head fins curling in and out with the beat, and a friendly pair of eyes.
    for (int side = -1; side <= 1; side += 2) {
        const double curl = 1.5 + 1.5 * trail;
        cairo_move_to(cr, 48, 32 + side * 4);
        cairo_curve_to(cr, 54, 32 + side * (5 + curl * 0.5), 57, 32 + side * (3 + curl * 0.3), 55 - curl * 0.6,
                       32 + side * curl * 0.5);
        setColour(cr, edge);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        setColour(cr, {1, 1, 1});
        cairo_arc(cr, 45, 32 + side * 5, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
        setColour(cr, hexColour(0x0a1020));
        cairo_arc(cr, 45.6, 32 + side * 5, 1.0, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

}  // namespace

void generateCreatures(Output& out) {
    const FishLook marker{hexColour(0xff8a1e), hexColour(0xffe6b0), hexColour(0xff6a10), true};
    Canvas fish(32, 32 * 4);
    fish.frames(4, [&](cairo_t* cr, int, double t) { drawFish(cr, marker, t, 20); });
    savePicture(out, "inter/fish.tga", fish);

    const FishLook small{hexColour(0x2fa8c8), hexColour(0xd8fbff), hexColour(0x6fd8e8), false};
    Canvas beerka(32, 32 * 11);
    beerka.frames(11, [&](cairo_t* cr, int, double t) { drawFish(cr, small, t, 18); });
    savePicture(out, "beerka/smallfish.tga", beerka);

    // The menu school's kinds, named by data/beerka/beerka.ini.
    const MenuKind kinds[] = {
        {{hexColour(0x2f74e6), hexColour(0xbfe4ff), hexColour(0xf5c928), false, 7.5}, 20},
        {{hexColour(0xff7a1e), hexColour(0xffd9a0), hexColour(0xff5a10), true, 6.8}, 19},
        {{hexColour(0x2fb8a0), hexColour(0xd8fff0), hexColour(0x7fe0c0), false, 5.6}, 22},
        {{hexColour(0xf27ac0), hexColour(0xffe0f0), hexColour(0xc04a90), true, 7.0}, 18},
        {{hexColour(0xf5c928), hexColour(0xfff6c0), hexColour(0xf0a020), false, 8.0}, 17},
        {{hexColour(0x8a4ad0), hexColour(0xe0d0ff), hexColour(0x6fd8e8), false, 6.0}, 21},
    };
    for (size_t i = 0; i < std::size(kinds); ++i) {
        Canvas turn(kMenuFishW, kMenuFishH * kTurnFrames);
        turn.frames(kTurnFrames, [&](cairo_t* cr, int k, double) { drawMenuFish(cr, kinds[i], k); });
        savePicture(out, "beerka/fish" + std::to_string(i) + ".tga", turn);
        writeMenuFishGlow(out, "beerka/glow" + std::to_string(i) + ".tga", kinds[i].look.back);
    }

    Canvas sprite(32, 32 * 10);
    sprite.frames(10, [](cairo_t* cr, int, double t) { drawSprite(cr, t); });
    savePicture(out, "gameinterf/aquatik.tga", sprite);

    Canvas bubble(48, 48);
    soapBubble(bubble.cr(), 24, 24, 23, 0.1);
    savePicture(out, "gameinterf/aquatik_bubble.tga", bubble);

    // The burst, twice the creature's size so that the sparkles start at its centre: the film
    // tears into shrinking droplets that fly apart.
    Canvas burst(64, 64 * 8);
    burst.frames(8, [](cairo_t* cr, int, double t) {
        const double fade = 1.0 - t;
        soapBubble(cr, 32, 32, 23 + 8 * t, t, 0.6 * fade * fade);
        for (int k = 0; k < 12; ++k) {
            const double a = 2 * kPi * k / 12 + 0.3, d = 22 + 26 * t;
            setColour(cr, kFoam, 0.9 * fade);
            cairo_arc(cr, 32 + std::cos(a) * d, 32 + std::sin(a) * d, 2.6 * fade + 0.6, 0, 2 * kPi);
            cairo_fill(cr);
        }
        softGlow(cr, 32, 32, 14, {1, 1, 1}, 0.5 * fade);
    });
    savePicture(out, "gameinterf/aquatik_bubble1.tga", burst);

    Canvas manta(64, 64 * 20);
    manta.frames(20, [](cairo_t* cr, int, double t) { drawManta(cr, t); });
    savePicture(out, "gameinterf/manta.tga", manta);
}

}  // namespace nacre::assetgen
