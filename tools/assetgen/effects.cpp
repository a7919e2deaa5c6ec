// Effect pictures of the game screen: the marker ring, the pop flare, bonus and finish glows,
// caustics, the stone, the rainbow overlays, the pearl shadow, soap bubbles (whole and
// bursting), the particle pictures and the finish shell.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "generators.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

// Three cosines a third of a turn apart give the channels, so the result repeats with every whole
// step of h and callers may pass values below 0 or above 1. hue(0) is {1, 0.25, 0.25}, a soft red,
// and the channels sum to 1.5 for any h.
Rgb hue(double h) {
    return {0.5 + 0.5 * std::cos(2 * kPi * h), 0.5 + 0.5 * std::cos(2 * kPi * (h - 1.0 / 3)),
            0.5 + 0.5 * std::cos(2 * kPi * (h - 2.0 / 3))};
}

void ring(Output& out) {
    Canvas c(32, 32 * 5);
    c.frames(5, [](cairo_t* cr, int, double t) {
        // The cosine starts at 1, falls to 0 at t = 0.5 and climbs back, so the ring shrinks from
        // radius 12 to 9.5 and returns, its brightness following the same beat.
        const double pulse = 0.5 + 0.5 * std::cos(2 * kPi * t);
        softGlow(cr, 16, 16, 15, kFoam, 0.25 + 0.2 * pulse);
        cairo_set_line_width(cr, 2.2);
        setColour(cr, lighten(kGold, 0.3), 0.75 + 0.25 * pulse);
        cairo_arc(cr, 16, 16, 9.5 + 2.5 * pulse, 0, 2 * kPi);
        cairo_stroke(cr);
        // The thin white line runs along the middle of the gold one at the same radius, leaving
        // 0.6 pixel of gold showing on either side. Change both radii together.
        cairo_set_line_width(cr, 1.0);
        setColour(cr, {1, 1, 1}, 0.8);
        cairo_arc(cr, 16, 16, 9.5 + 2.5 * pulse, 0, 2 * kPi);
        cairo_stroke(cr);
    });
    savePicture(out, "inter/ring.tga", c);
}

void flare(Output& out) {
    Canvas c(32, 32 * 10);
    c.frames(10, [](cairo_t* cr, int, double t) {
        softGlow(cr, 16, 16, 16, hexColour(0x9fe8ff), 0.9 - 0.4 * t);
        softGlow(cr, 16, 16, 7, {1, 1, 1}, 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 8; ++i) {
            // Rays stand 45 degrees apart and alternate long and short, so the figure repeats
            // every quarter turn. As t goes to 1 they turn by just that quarter, while the next
            // line shortens the long ones from 14 to 9.8.
            const double a = i * kPi / 4 + t * kPi / 2;
            const double len = (i % 2 ? 9.0 : 14.0) * (1.0 - 0.3 * t);
            // The gradient lies along its own ray, white at the centre and clear at the tip, so
            // each ray needs a new one. The source set on cr holds its own reference, and the
            // destroy after the stroke drops only ours.
            cairo_pattern_t* g = cairo_pattern_create_linear(16, 16, 16 + len * std::cos(a), 16 + len * std::sin(a));
            addStop(g, 0, {1, 1, 1}, 0.95);
            addStop(g, 1, hexColour(0x9fe8ff), 0.0);
            cairo_set_source(cr, g);
            cairo_set_line_width(cr, 1.6);
            cairo_move_to(cr, 16, 16);
            cairo_line_to(cr, 16 + len * std::cos(a), 16 + len * std::sin(a));
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
        }
    });
    savePicture(out, "inter/flare.tga", c);
}

void glows(Output& out) {
    Canvas bonus(48, 48);
    softGlow(bonus.cr(), 24, 24, 24, hexColour(0xfff4c8), 0.95);
    savePicture(out, "bubbles/bonus_glow.tga", bonus);
    Canvas red(96, 96);
    softGlow(red.cr(), 48, 48, 48, hexColour(0xff3020), 0.9);
    softGlow(red.cr(), 48, 48, 26, hexColour(0xff8050), 0.6);
    savePicture(out, "fx/red_glow.tga", red);
}

// Tileable caustics: the light focused by the waves where it meets, drawn as the edges of a
// cellular pattern (distance to the second-nearest minus the nearest of sixteen drifting
// points). The points move on circles that close over the loop, and distances wrap round the
// tile, so the picture tiles and the animation loops. The game adds it in blue over the whole
// playfield, so it is mostly black: thin soft strands no brighter than kPeak, some of them
// fading out, so the sand shows moving light rather than a net.
void caustics(Output& out) {
    constexpr int kSize = 128, kFrames = 32, kGrid = 4, kPoints = kGrid * kGrid;
    constexpr double kPeak = 40;
    struct Point {
        double x, y, radius, phase;
        int turns;
    };
    Point points[kPoints];
    uint32_t seed = 97;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    // A jittered grid keeps the points apart, so no two cells ever collapse into a smear.
    for (int i = 0; i < kPoints; ++i) {
        const double cell = static_cast<double>(kSize) / kGrid;
        const int row = i / kGrid, column = i % kGrid;
        points[i] = {(column + 0.5) * cell + (next() - 0.5) * cell * 0.65,
                     (row + 0.5) * cell + (next() - 0.5) * cell * 0.65, 3 + next() * 4, next() * 2 * kPi,
                     1 + static_cast<int>(next() * 2)};
    }
    Rgba pic;
    pic.width = kSize;
    pic.height = kSize * kFrames;
    pic.pixels.resize(static_cast<size_t>(pic.width) * pic.height * 4);
    for (int f = 0; f < kFrames; ++f) {
        const double t = 2 * kPi * f / kFrames;
        double px[kPoints], py[kPoints];
        for (int i = 0; i < kPoints; ++i) {
            const double a = points[i].phase + t * points[i].turns * (i % 2 ? 1 : -1);
            px[i] = points[i].x + points[i].radius * std::cos(a);
            py[i] = points[i].y + points[i].radius * std::sin(a);
        }
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                double d1 = 1e9, d2 = 1e9;
                for (int i = 0; i < kPoints; ++i) {
                    double dx = std::fabs(x - px[i]);
                    double dy = std::fabs(y - py[i]);
                    dx = std::fmod(dx, kSize);
                    dy = std::fmod(dy, kSize);
                    dx = std::min(dx, kSize - dx);
                    dy = std::min(dy, kSize - dy);
                    const double d = std::sqrt(dx * dx + dy * dy);
                    if (d < d1) {
                        d2 = d1;
                        d1 = d;
                    } else if (d < d2) {
                        d2 = d;
                    }
                }
                const double edge = d2 - d1;
                const double line = std::exp(-edge * edge / 3.0);
                // Some strands burn brighter than others and some fade out, drifting with the loop.
                const double u = 2 * kPi * x / kSize, v = 2 * kPi * y / kSize;
                const double shimmer = std::max(0.0, 0.45 + 0.55 * std::sin(u + 2 * v + t) * std::cos(2 * u - v - t));
                const int level = static_cast<int>(std::lround(line * shimmer * kPeak));
                uint8_t* d = &pic.pixels[((static_cast<size_t>(f) * kSize + y) * kSize + x) * 4];
                d[0] = d[1] = d[2] = static_cast<uint8_t>(level);
                d[3] = static_cast<uint8_t>(level);
            }
        }
    }
    out.write("gameinterf/caustic2.tga", encodeTgaColour(pic));
    out.write("gameinterf/_caustic2.tga", encodeTgaAlpha(pic));
}

void stone(Output& out) {
    Canvas c(32, 32);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 8, 6);
    cairo_line_to(cr, 21, 3);
    cairo_line_to(cr, 29, 12);
    cairo_line_to(cr, 27, 25);
    cairo_line_to(cr, 15, 30);
    cairo_line_to(cr, 4, 22);
    cairo_line_to(cr, 3, 12);
    cairo_close_path(cr);
    // The small inner circle sits up and left of the outer one, which places the light there. The
    // corners lie within about 14.2 of the outer centre, short of its radius of 18, so the darkest
    // stop is never fully reached.
    cairo_pattern_t* g = cairo_pattern_create_radial(12, 10, 2, 16, 16, 18);
    addStop(g, 0, hexColour(0xd8d0c0));
    addStop(g, 0.6, hexColour(0x8a8276));
    addStop(g, 1, hexColour(0x403b35));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, hexColour(0x2a2622), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    setColour(cr, hexColour(0x3a342e), 0.6);
    cairo_move_to(cr, 12, 14);
    cairo_line_to(cr, 18, 17);
    cairo_line_to(cr, 21, 24);
    cairo_stroke(cr);
    setColour(cr, hexColour(0x6d8f4a), 0.7);  // a patch of sea moss
    cairo_arc(cr, 22, 9, 3, 0, 2 * kPi);
    cairo_fill(cr);
    savePicture(out, "bubbles/line.tga", c);
}

// Rainbow bands over a pearl: "rain" for multicoloured shots, "rainadd" (added) for colour pearls.
void rainbowOverlay(Output& out, const char* name, int frames, double strength) {
    Canvas c(32, 32 * frames);
    c.frames(frames, [&](cairo_t* cr, int, double t) {
        // The clip holds for the bands and the highlight alike. The callback does not undo it, so
        // it counts on frames() to keep it from the next frame.
        cairo_arc(cr, 16, 16, 14.5, 0, 2 * kPi);
        cairo_clip(cr);
        for (int band = -3; band < 9; ++band) {
            // The slide and the hue advance together: band 1 starts at x = 0 with hue 1/6 and at t
            // = 0.5 is at x = 18 with hue 4/6, which is what band 4 had there at t = 0. If you
            // change the 36, the band width of 6 or the divisor in hue, keep 36 = 6 * 6 to
            // preserve this.
            const double x = band * 6.0 + t * 36.0 - 6.0;
            setColour(cr, hue(band / 6.0 + t), strength);
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + 6, 0);
            cairo_line_to(cr, x - 10, 32);
            cairo_line_to(cr, x - 16, 32);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        softGlow(cr, 11 + 10 * std::sin(2 * kPi * t), 10, 6, {1, 1, 1}, 0.6);
    });
    savePicture(out, name, c);
}

// The pearl's shadow is drawn on the same square as the pearl and turns with it, so it is a
// centred soft halo that shows as a dark rim round the pearl, whatever its heading.
void shadow(Output& out) {
    Canvas c(32, 32);
    cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
    addStop(g, 0, hexColour(0x000818), 0.65);
    // The shade stays strong out to radius 12.5 and fades to nothing at 16. Beyond the last stop a
    // radial gradient keeps that stop's value, so the corners of the square stay clear.
    addStop(g, 0.78, hexColour(0x000818), 0.5);
    addStop(g, 1, hexColour(0x000818), 0.0);
    cairo_set_source(c.cr(), g);
    cairo_paint(c.cr());
    cairo_pattern_destroy(g);
    savePicture(out, "bubbles/shad.tga", c);
}

void soapBubbles(Output& out) {
    Canvas whole(64, 64 * 18);
    whole.frames(18, [](cairo_t* cr, int, double t) {
        const double wobble = std::sin(2 * kPi * t);
        // Moving the origin first makes the bubble squash about its own centre. One axis grows as
        // the other shrinks, and the widest radius, 29 * 1.04 = 30.2, still fits the half frame of
        // 32.
        cairo_translate(cr, 32, 32);
        cairo_scale(cr, 1.0 + 0.04 * wobble, 1.0 - 0.04 * wobble);
        soapBubble(cr, 0, 0, 29, t);
    });
    savePicture(out, "soapbubble.tga", whole);

    Canvas burst(64, 64 * 8);
    burst.frames(8, [](cairo_t* cr, int i, double) {
        // Runs from 1/8 to 1, so the droplets have already left the centre in the first frame, at
        // radius 20, and end at 34 with an alpha of 0.1. The film itself is drawn only in frames 0
        // and 1.
        const double p = (i + 1) / 8.0;
        if (i < 2) soapBubble(cr, 32, 32, 29 + i * 2, 0.2, 1.0 - i * 0.35);
        for (int k = 0; k < 12; ++k) {
            const double a = k * kPi / 6 + 0.3;
            const double r = 18 + 16 * p;
            setColour(cr, mix(kFoam, hue(k / 12.0), 0.3), 1.0 - p * 0.9);
            cairo_arc(cr, 32 + r * std::cos(a), 32 + r * std::sin(a), 2.6 * (1.0 - p * 0.6), 0, 2 * kPi);
            cairo_fill(cr);
        }
    });
    savePicture(out, "bubbles.tga", burst);
}

// A rising bubble over its particle life: grows in, wobbles, pops at the end.
void particleBubble(Output& out, const char* name, int size) {
    Canvas c(size, size * 15);
    c.frames(15, [&](cairo_t* cr, int i, double) {
        const double s = size / 2.0;
        if (i < 13) {
            // Gives 0.45, 0.6, 0.75 and 0.9, then the cap holds full size from frame 4 on, keeping
            // the bubble one pixel inside its frame.
            const double grow = std::min(1.0, 0.45 + i * 0.15);
            soapBubble(cr, s, s, (s - 1) * grow, i / 15.0, 1.0);
        } else {
            setColour(cr, kFoam, i == 13 ? 0.7 : 0.35);
            cairo_set_line_width(cr, 1.0);
            for (int k = 0; k < 6; ++k) {
                const double a = k * kPi / 3;
                // Six short spokes stand for the pop, each from 0.6 r to r. At size 32 they span
                // 7.2 to 12 in frame 13 and 9 to 15 in the fainter frame 14.
                const double r = (s - 1) * (i == 13 ? 0.8 : 1.0);
                cairo_move_to(cr, s + r * 0.6 * std::cos(a), s + r * 0.6 * std::sin(a));
                cairo_line_to(cr, s + r * std::cos(a), s + r * std::sin(a));
            }
            cairo_stroke(cr);
        }
    });
    // A JPEG has no alpha of its own: paint the bubble over the deep water it is added to.
    Canvas jpeg(size, size * 15);
    setColour(jpeg.cr(), kDeepSea);
    cairo_paint(jpeg.cr());
    cairo_set_source_surface(jpeg.cr(), c.surface(), 0, 0);
    cairo_paint(jpeg.cr());
    savePicture(out, name, jpeg, false);
    // The alpha has to come from c: the jpeg canvas was painted edge to edge, so only c still
    // holds the bubble's own transparency.
    const Rgba alpha = c.pixels();
    out.write(alphaNameFor(name), encodeTgaAlpha(alpha));
}

void particles(Output& out) {
    // A pop's light: a soft warm glow with no hard core, so a burst of them reads as light.
    Canvas dot(16, 16);
    softGlow(dot.cr(), 8, 8, 8, hexColour(0xfff2b0), 0.55);
    softGlow(dot.cr(), 8, 8, 3.5, hexColour(0xfffbe8), 0.5);
    savePicture(out, "fx/spark_dot.tga", dot);

    Canvas star(16, 16 * 9);
    star.frames(9, [](cairo_t* cr, int i, double) {
        const double s = 1.0 - i / 10.0;
        softGlow(cr, 8, 8, 8 * s, hexColour(0xffe070), 0.8 * s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, {1, 1, 0.9}, s);
        cairo_set_line_width(cr, 1.4);
        const double len = 7 * s;
        cairo_move_to(cr, 8 - len, 8);
        cairo_line_to(cr, 8 + len, 8);
        cairo_move_to(cr, 8, 8 - len);
        cairo_line_to(cr, 8, 8 + len);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, 8 - len * 0.5, 8 - len * 0.5);
        cairo_line_to(cr, 8 + len * 0.5, 8 + len * 0.5);
        cairo_move_to(cr, 8 + len * 0.5, 8 - len * 0.5);
        cairo_line_to(cr, 8 - len * 0.5, 8 + len * 0.5);
        cairo_stroke(cr);
    });
    savePicture(out, "fx/spark_star.tga", star);

    // The bubbles a pop lets go: a clear film with a bright rim and a glint.
    Canvas pearl(12, 12);
    soapBubble(pearl.cr(), 6, 6, 5.2, 0.3, 0.9);
    savePicture(out, "fx/pearl_sm.tga", pearl);

    particleBubble(out, "fx/bubble_big.jpg", 32);
    particleBubble(out, "fx/bubble_small.jpg", 16);
}

// The finish shell: a clam that opens over 18 frames, showing the dark hole inside.
void shell(Output& out) {
    Canvas c(64, 64 * 18);
    c.frames(18, [](cairo_t* cr, int i, double) {
        // Dividing by 17, not 18, makes the first frame fully closed and the last fully open.
        const double open = i / 17.0;
        const Rgb shellColour = hexColour(0xf0a9a0);
        // Lower valve with the hole.
        cairo_save(cr);
        cairo_translate(cr, 32, 36);
        cairo_scale(cr, 1.0, 0.8);
        cairo_pattern_t* lower = cairo_pattern_create_radial(0, -6, 4, 0, 0, 30);
        addStop(lower, 0, lighten(shellColour, 0.4));
        addStop(lower, 1, darken(shellColour, 0.45));
        cairo_set_source(cr, lower);
        cairo_arc(cr, 0, 0, 29, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(lower);
        cairo_pattern_t* hole = cairo_pattern_create_radial(0, 0, 2, 0, 0, 22);
        addStop(hole, 0, hexColour(0x000208));
        addStop(hole, 0.7, hexColour(0x04122a));
        addStop(hole, 1, hexColour(0x3a1a2a), 0.0);
        cairo_set_source(cr, hole);
        // Only the disc grows, from radius 7.7 to 22; the gradient stays put. A closed shell thus
        // has a small, fully dark hole, and the soft rim appears as it opens.
        cairo_arc(cr, 0, 0, 22 * (0.35 + 0.65 * open), 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(hole);
        cairo_restore(cr);
        // Upper valve: folds back (shrinks upwards) as the shell opens.
        const double fold = 1.0 - 0.82 * open;
        cairo_save(cr);
        // The valve flattens to 18 percent of its height while its centre rises from y = 36 to
        // about 16.3, which uncovers the hole.
        cairo_translate(cr, 32, 36 - 24 * (1 - fold));
        cairo_scale(cr, 1.0, 0.8 * fold);
        cairo_pattern_t* upper = cairo_pattern_create_radial(-8, -10, 2, 0, 0, 30);
        addStop(upper, 0, lighten(shellColour, 0.6));
        addStop(upper, 0.6, shellColour);
        addStop(upper, 1, darken(shellColour, 0.35));
        cairo_set_source(cr, upper);
        cairo_arc(cr, 0, 0, 28, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(upper);
        setColour(cr, darken(shellColour, 0.4), 0.55);
        // The ribs are stroked inside the squashed space, which would thin them as the valve
        // folds, so the pen is widened to make up for it. The lower bound of 0.2 limits it to 8.
        cairo_set_line_width(cr, 1.6 / std::max(0.2, fold));
        for (int k = -3; k <= 3; ++k) {
            cairo_move_to(cr, 0, 26);
            cairo_line_to(cr, k * 8.5, -24 + std::abs(k) * 2.5);
        }
        // One stroke for all seven ribs keeps their half-clear colour from building up where they
        // meet at the hinge.
        cairo_stroke(cr);
        cairo_restore(cr);
        setColour(cr, darken(shellColour, 0.5), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_save(cr);
        cairo_translate(cr, 32, 36);
        cairo_scale(cr, 1.0, 0.8);
        cairo_arc(cr, 0, 0, 29, 0, kPi);
        // The path keeps its flattened shape after the restore, while the pen goes back to an even
        // width. Stroking before it would make the rim thinner at the bottom than at the sides.
        cairo_restore(cr);
        cairo_stroke(cr);
    });
    savePicture(out, "shell.tga", c);
}

}  // namespace

// The last pearl restored, for the final win: a great pearl of nacre with a sheen turning
// over it, soft rays wheeling behind it and sparkles coming and going; 128 by 128, a loop.
void restoredPearl(Output& out) {
    constexpr int kSize = 128, kFrames = 12;
    Canvas c(kSize, kSize * kFrames);
    c.frames(kFrames, [](cairo_t* cr, int, double t) {
        const double cx = kSize / 2.0, cy = kSize / 2.0;
        for (int k = 0; k < 12; ++k) {  // the rays
            const double a = 2 * kPi * (k / 12.0 + t / 12), w = 0.09;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, kSize * 0.5, a - w, a + w);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 20, cx, cy, kSize * 0.5);
            addStop(g, 0, hexColour(0xfff2c0), 0.55);
            addStop(g, 1, hexColour(0xfff2c0), 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        softGlow(cr, cx, cy, 50, hexColour(0xfff6d8), 0.7);
        glossySphere(cr, cx, cy, 30, hexColour(0xf4eee6));
        // The sheen of nacre: pink, green and blue light sliding round the pearl.
        const Rgb sheen[3] = {hexColour(0xf6a8c8), hexColour(0xa8f0d0), hexColour(0xa8c8f8)};
        for (int k = 0; k < 3; ++k) {
            const double a = 2 * kPi * (t + k / 3.0);
            softGlow(cr, cx + std::cos(a) * 14, cy + std::sin(a) * 11, 16, sheen[k], 0.35);
        }
        for (int k = 0; k < 6; ++k) {  // sparkles, each blinking at its own moment
            const double a = 2 * kPi * k / 6 + 0.5, phase = std::fmod(t + k / 6.0, 1.0);
            const double r = 40 + 10 * std::sin(2 * kPi * phase), glow = std::sin(kPi * phase);
            softGlow(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 7 * glow + 1, {1, 1, 1}, 0.9 * glow);
        }
    });
    savePicture(out, "fx/restored_pearl.tga", c);
}

void generateEffects(Output& out) {
    ring(out);
    flare(out);
    glows(out);
    caustics(out);
    stone(out);
    rainbowOverlay(out, "bubbles/rain.tga", 50, 0.55);
    rainbowOverlay(out, "bubbles/rainadd.tga", 24, 0.35);
    shadow(out);
    soapBubbles(out);
    particles(out);
    shell(out);
    restoredPearl(out);
}

}  // namespace nacre::assetgen
