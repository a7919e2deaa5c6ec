// The seabeds: water lit from above with soft shafts, a sandy floor with ripples and pebbles,
// then the stage's own detail (reef corals and fans, kelp strands and boulders, a wreck's
// timbers and ribs, a trench's rock, vents and glowing specks), each piece placed where it
// leaves the tracks and the gun clear. The grooves are cut in last, with the hollows at their
// ends and the cover over their tunnels, so the track reads first.
#include "seabed.h"

#include <cmath>

#include "canvas.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

struct Look {
    Rgb top, bottom;  // water near the surface and at the floor
    Rgb sand;
    double shafts;  // strength of the light from above
};

Look lookOf(Theme theme) {
    switch (theme) {
        case Theme::Reef:
            return {hexColour(0x3fb2d0), hexColour(0x1d6f95), mix(kSand, hexColour(0x3fb2d0), 0.35), 0.16};
        case Theme::Kelp: return {hexColour(0x3b9e8c), hexColour(0x16503f), mix(kSand, hexColour(0x2f7f5a), 0.5), 0.13};
        case Theme::Wreck:
            return {hexColour(0x2f7f9a), hexColour(0x123a4f), mix(kSand, hexColour(0x35525e), 0.55), 0.10};
        case Theme::Trench:
            return {hexColour(0x1c3f78), hexColour(0x060c26), mix(kSand, hexColour(0x101a3a), 0.75), 0.05};
    }
    return {};
}

class Rand {
public:
    explicit Rand(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t state_;
};

struct Scene {
    cairo_t* cr;
    const Look& look;
    Rand& rnd;
    std::vector<Curve> tracks;  // in picture space (mirrored where the use is)
    Pt gun;

    // A place for a piece of radius r clear of every track and the gun; false after enough tries.
    bool place(double r, Pt& at, double yMin = 40, double yMax = 460) {
        for (int tries = 0; tries < 40; ++tries) {
            const Pt p{rnd.range(10, 630), rnd.range(yMin, yMax)};
            if (std::hypot(p.x - gun.x, p.y - gun.y) < r + 56) continue;
            bool clear = true;
            for (const Curve& c : tracks) clear = clear && distanceTo(c, p) > r + 26;
            if (clear) {
                at = p;
                return true;
            }
        }
        return false;
    }
};

void strokeCurve(cairo_t* cr, const Curve& c, size_t from = 0, size_t to = 0) {
    if (to == 0 || to > c.size()) to = c.size();
    cairo_new_path(cr);
    cairo_move_to(cr, c[from].x, c[from].y);
    for (size_t k = from; k < to; ++k) cairo_line_to(cr, c[k].x, c[k].y);
    cairo_stroke(cr);
}

void water(Scene& s) {
    cairo_t* cr = s.cr;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 480);
    addStop(g, 0, s.look.top);
    addStop(g, 1, s.look.bottom);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The floor shows through the water, strongest towards the bottom.
    g = cairo_pattern_create_linear(0, 0, 0, 480);
    addStop(g, 0, s.look.sand, 0.25);
    addStop(g, 1, s.look.sand, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; ++i) {
        const double x = s.rnd.range(-100, 600), w = s.rnd.range(50, 120), lean = s.rnd.range(60, 160);
        cairo_pattern_t* shaft = cairo_pattern_create_linear(0, 0, 0, 480);
        addStop(shaft, 0, kFoam, s.look.shafts);
        addStop(shaft, 1, kFoam, 0);
        cairo_set_source(cr, shaft);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_line_to(cr, x + w + lean + w, 480);
        cairo_line_to(cr, x + lean, 480);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(shaft);
    }
}

void sand(Scene& s) {
    cairo_t* cr = s.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Ripples: long shallow waves, a light crest over a darker trough.
    for (int i = 0; i < 26; ++i) {
        const double y = s.rnd.range(20, 470), x = s.rnd.range(-40, 560), w = s.rnd.range(80, 220);
        for (int pass = 0; pass < 2; ++pass) {
            setColour(cr, pass ? lighten(s.look.sand, 0.3) : darken(s.look.sand, 0.3), pass ? 0.16 : 0.12);
            cairo_set_line_width(cr, pass ? 2 : 3);
            cairo_move_to(cr, x, y + pass * -2);
            for (int k = 0; k <= w; k += 8) cairo_line_to(cr, x + k, y + pass * -2 + 4 * std::sin(k / 22.0));
            cairo_stroke(cr);
        }
    }
    for (int i = 0; i < 110; ++i) {
        const double x = s.rnd.range(0, 640), y = s.rnd.range(0, 480), r = s.rnd.range(1.5, 5);
        setColour(cr, mix(s.look.sand, s.rnd.next() < 0.5 ? kFoam : hexColour(0x4a4038), s.rnd.range(0.2, 0.5)), 0.45);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.7);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

void rock(Scene& s, Pt at, double r, Rgb base) {
    cairo_t* cr = s.cr;
    cairo_new_path(cr);
    for (int k = 0; k < 9; ++k) {
        const double a = k * 2 * kPi / 9, rr = r * s.rnd.range(0.75, 1.1);
        cairo_line_to(cr, at.x + rr * std::cos(a), at.y + rr * std::sin(a) * 0.75);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(at.x - r * 0.4, at.y - r * 0.4, r * 0.1, at.x, at.y, r * 1.2);
    addStop(g, 0, lighten(base, 0.35));
    addStop(g, 1, darken(base, 0.5));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void coralBranch(cairo_t* cr, Rand& rnd, double x, double y, double angle, double len, double width, int depth) {
    const double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_stroke(cr);
    if (depth == 0) {
        cairo_arc(cr, ex, ey, width * 0.7, 0, 2 * kPi);
        cairo_fill(cr);
        return;
    }
    for (int k = 0; k < 2; ++k)
        coralBranch(cr, rnd, ex, ey, angle + (k ? 1 : -1) * rnd.range(0.25, 0.6), len * 0.72, width * 0.72, depth - 1);
}

void reefDetail(Scene& s) {
    cairo_t* cr = s.cr;
    const Rgb corals[] = {kCoral, hexColour(0xf59ab8), hexColour(0xffa94d), hexColour(0xb36ad8)};
    Pt at;
    for (int i = 0; i < 9; ++i) {
        if (!s.place(34, at)) continue;
        const Rgb c = corals[i % 4];
        setColour(cr, darken(c, 0.35), 0.5);
        coralBranch(cr, s.rnd, at.x + 3, at.y + 24, -kPi / 2 + s.rnd.range(-0.2, 0.2), 16, 6, 3);
        setColour(cr, c, 0.95);
        coralBranch(cr, s.rnd, at.x, at.y + 22, -kPi / 2 + s.rnd.range(-0.2, 0.2), 16, 6, 3);
    }
    for (int i = 0; i < 6; ++i) {  // brain corals
        if (!s.place(22, at)) continue;
        // Low and matt, so that nobody takes it for a pearl.
        const Rgb c = mix(corals[(i + 2) % 4], s.look.sand, 0.6);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_scale(cr, 1.3, 0.75);
        cairo_arc(cr, 0, 0, 16, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, c, 0.85);
        cairo_fill(cr);
        setColour(cr, darken(c, 0.4), 0.5);
        cairo_set_line_width(cr, 1.5);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, at.x - 16, at.y + k * 4);
            for (int x = -16; x <= 16; x += 2) cairo_line_to(cr, at.x + x, at.y + k * 4 + 1.5 * std::sin(x / 2.5 + k));
            cairo_stroke(cr);
        }
    }
    for (int i = 0; i < 5; ++i) {  // sea fans
        if (!s.place(30, at)) continue;
        setColour(cr, hexColour(0xe05a8a), 0.55);
        cairo_set_line_width(cr, 1.2);
        for (int k = 0; k < 14; ++k) {
            const double a = -kPi + 0.2 + k * (kPi - 0.4) / 13;
            cairo_move_to(cr, at.x, at.y + 26);
            cairo_curve_to(cr, at.x + std::cos(a) * 10, at.y + 10, at.x + std::cos(a) * 26, at.y + std::sin(a) * 20,
                           at.x + std::cos(a) * 30, at.y + 26 + std::sin(a) * 34);
            cairo_stroke(cr);
        }
    }
}

void kelpStrand(cairo_t* cr, Rand& rnd, double x, double y, double height, Rgb c) {
    const double phase = rnd.range(0, 6);
    cairo_set_line_width(cr, 4);
    setColour(cr, darken(c, 0.25), 0.9);
    cairo_move_to(cr, x, y);
    for (int h = 0; h <= height; h += 4) cairo_line_to(cr, x + 9 * std::sin(h / 30.0 + phase), y - h);
    cairo_stroke(cr);
    for (int h = 14; h < height; h += 18) {
        const double sx = x + 9 * std::sin(h / 30.0 + phase), side = (h / 18 % 2) ? 1 : -1;
        setColour(cr, c, 0.8);
        cairo_save(cr);
        cairo_translate(cr, sx, y - h);
        cairo_rotate(cr, side * 0.7);
        cairo_scale(cr, 13, 4);
        cairo_arc(cr, side, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

void kelpDetail(Scene& s) {
    Pt at;
    for (int i = 0; i < 7; ++i)
        if (s.place(28, at, 60)) rock(s, at, s.rnd.range(16, 28), hexColour(0x5a6a60));
    const Rgb greens[] = {hexColour(0x4fa84a), hexColour(0x7ab83a), hexColour(0x3f8f5a)};
    for (int i = 0; i < 14; ++i) {
        if (!s.place(20, at, 90)) continue;
        const double h = s.rnd.range(50, 110);
        Pt top{at.x, at.y - h};
        bool clear = true;
        for (const Curve& c : s.tracks)
            clear = clear && distanceTo(c, top) > 30 && distanceTo(c, {at.x, at.y - h / 2}) > 30;
        if (clear) kelpStrand(s.cr, s.rnd, at.x, at.y + 18, h, greens[i % 3]);
    }
}

void plank(cairo_t* cr, Rand& rnd, Pt at, double len, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    roundedRect(cr, -len / 2, -width / 2, len, width, 3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
    const Rgb wood = mix(hexColour(0x7a5636), hexColour(0x4e6a6a), rnd.range(0.2, 0.5));
    addStop(g, 0, lighten(wood, 0.2));
    addStop(g, 1, darken(wood, 0.4));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(wood, 0.5), 0.5);
    cairo_set_line_width(cr, 1);
    // Grain lines every 4 pixels, the first 3 in from the edge.
    for (int in = 3; in < width; in += 4) {
        const double y = in - width / 2;
        cairo_move_to(cr, -len / 2 + 4, y);
        cairo_curve_to(cr, -len / 6, y + 1, len / 6, y - 1, len / 2 - 4, y);
        cairo_stroke(cr);
    }
    setColour(cr, hexColour(0x2a2420), 0.8);
    for (double x : {-len / 2 + 6, len / 2 - 6}) {
        cairo_arc(cr, x, 0, 1.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void wreckDetail(Scene& s) {
    cairo_t* cr = s.cr;
    Pt at;
    for (int i = 0; i < 4; ++i) {  // ribs of the hull
        if (!s.place(44, at)) continue;
        setColour(cr, hexColour(0x3b2a1e), 0.7);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, at.x + k * 14 - 14, at.y + 40, 40, kPi * 1.15, kPi * 1.65);
            cairo_stroke(cr);
        }
    }
    for (int i = 0; i < 10; ++i)
        if (s.place(30, at)) plank(cr, s.rnd, at, s.rnd.range(40, 60), 11, s.rnd.range(-1, 1));
    for (int i = 0; i < 3; ++i) {  // portholes
        if (!s.place(16, at)) continue;
        setColour(cr, hexColour(0xb08a4a));
        cairo_set_line_width(cr, 4);
        cairo_arc(cr, at.x, at.y, 11, 0, 2 * kPi);
        cairo_stroke(cr);
        setColour(cr, hexColour(0x0a2030), 0.8);
        cairo_arc(cr, at.x, at.y, 9, 0, 2 * kPi);
        cairo_fill(cr);
        softGlow(cr, at.x - 3, at.y - 3, 6, kFoam, 0.4);
    }
    for (int i = 0; i < 30; ++i) {  // barnacles
        if (!s.place(5, at)) continue;
        setColour(cr, hexColour(0xd8d0bc), 0.7);
        cairo_arc(cr, at.x, at.y, 3, 0, 2 * kPi);
        cairo_fill(cr);
        setColour(cr, hexColour(0x40403a), 0.6);
        cairo_arc(cr, at.x, at.y, 1, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void trenchDetail(Scene& s) {
    cairo_t* cr = s.cr;
    Pt at;
    for (int i = 0; i < 10; ++i)
        if (s.place(34, at)) rock(s, at, s.rnd.range(20, 34), hexColour(0x2a2f4a));
    for (int i = 0; i < 4; ++i) {  // vents with their warm glow and tube worms around them
        if (!s.place(26, at)) continue;
        softGlow(cr, at.x, at.y, 40, hexColour(0xff7a3a), 0.22);
        rock(s, at, 12, hexColour(0x3a3030));
        for (int k = 0; k < 5; ++k) {
            const double x = at.x + s.rnd.range(-20, 20), h = s.rnd.range(10, 22);
            setColour(cr, hexColour(0xe8e0d0), 0.85);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, x, at.y + 14);
            cairo_line_to(cr, x, at.y + 14 - h);
            cairo_stroke(cr);
            setColour(cr, hexColour(0xe0303a));
            cairo_arc(cr, x, at.y + 14 - h, 3, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 60; ++i) {  // the glowing specks of the deep
        const Pt p{s.rnd.range(0, 640), s.rnd.range(0, 480)};
        softGlow(cr, p.x, p.y, s.rnd.range(2, 6), s.rnd.next() < 0.5 ? hexColour(0x7ff0ff) : hexColour(0xa0ff9a), 0.6);
    }
}

void grooves(Scene& s) {
    cairo_t* cr = s.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgb bed = s.look.sand;
    for (const Curve& c : s.tracks) {
        cairo_set_line_width(cr, 46);
        setColour(cr, darken(bed, 0.6), 0.45);
        strokeCurve(cr, c);
        cairo_set_line_width(cr, 38);
        setColour(cr, lighten(bed, 0.12), 0.9);
        strokeCurve(cr, c);
        cairo_set_line_width(cr, 28);
        setColour(cr, darken(bed, 0.25), 0.9);
        strokeCurve(cr, c);
        cairo_set_line_width(cr, 2);
        setColour(cr, lighten(bed, 0.4), 0.25);
        strokeCurve(cr, c);
        const Pt start = c.front(), end = c.back();
        if (start.x > 0 && start.x < 640 && start.y > 0 && start.y < 480)
            softGlow(cr, start.x, start.y, 30, hexColour(0x050a1a), 0.8);  // the burrow the pearls come out of
        softGlow(cr, end.x, end.y, 46, hexColour(0x050a1a), 0.9);
    }
}

// Rock (timbers on the wreck) over the hidden stretch of a track.
void cover(Scene& s, const Curve& c, TunnelSpan span, Theme theme) {
    cairo_t* cr = s.cr;
    const size_t from = size_t(std::max(0, span.from / kTrackStep)),
                 to = std::min(c.size(), size_t(span.to / kTrackStep) + 1);
    if (theme == Theme::Wreck) {
        for (size_t k = from; k < to; k += 4) {
            const Pt p = c[k], q = c[std::min(k + 1, c.size() - 1)];
            plank(cr, s.rnd, p, 58, 13, std::atan2(q.y - p.y, q.x - p.x) + kPi / 2);
        }
        return;
    }
    const Rgb stone = theme == Theme::Trench ? hexColour(0x30364f) : hexColour(0x6d7480);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double widths[] = {62, 54, 40};
    const Rgb shades[] = {darken(stone, 0.55), stone, lighten(stone, 0.2)};
    for (int pass = 0; pass < 3; ++pass) {
        cairo_set_line_width(cr, widths[pass]);
        setColour(cr, shades[pass]);
        strokeCurve(cr, c, from, to);
    }
    for (size_t k = from; k < to; k += 3) {
        const Pt p = c[k];
        rock(s, {p.x + s.rnd.range(-14, 14), p.y + s.rnd.range(-12, 12)}, s.rnd.range(7, 13), stone);
    }
    if (theme != Theme::Trench)
        for (size_t k = from; k < to; k += 5) {
            setColour(s.cr, hexColour(0x3f9a5a), 0.75);
            cairo_arc(cr, c[k].x + s.rnd.range(-18, 18), c[k].y + s.rnd.range(-18, 18), s.rnd.range(3, 6), 0, 2 * kPi);
            cairo_fill(cr);
        }
}

Pt mirrored(Pt p, int axes) { return {axes & 1 ? 640 - p.x : p.x, axes & 2 ? 480 - p.y : p.y}; }

}  // namespace

void drawSeabed(Output& out, const SeabedPlan& plan) {
    Canvas canvas(640, 480);
    Rand rnd(plan.seed);
    const Look look = lookOf(plan.theme);
    Scene s{canvas.cr(), look, rnd, {}, mirrored(plan.gun, plan.axes)};
    for (const TrackDef* t : plan.tracks) {
        Curve c;
        for (Pt p : t->points) c.push_back(mirrored(p, plan.axes));
        s.tracks.push_back(c);
    }
    water(s);
    sand(s);
    switch (plan.theme) {
        case Theme::Reef: reefDetail(s); break;
        case Theme::Kelp: kelpDetail(s); break;
        case Theme::Wreck: wreckDetail(s); break;
        case Theme::Trench: trenchDetail(s); break;
    }
    grooves(s);
    for (size_t i = 0; i < plan.tracks.size(); ++i)
        for (const TunnelSpan& span : plan.tracks[i]->tunnels) cover(s, s.tracks[i], span, plan.theme);
    for (int i = 0; i < 5; ++i) softGlow(s.cr, rnd.range(0, 640), rnd.range(0, 480), rnd.range(80, 170), kFoam, 0.08);
    savePicture(out, "levels/" + plan.picture + ".jpg", canvas, false);
}

}  // namespace nacre::assetgen
