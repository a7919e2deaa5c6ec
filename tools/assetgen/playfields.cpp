// The playfields: every track as a curve resampled so that consecutive points lie exactly one
// step apart (the game never resamples), the strategy targets along them, each playfield's
// seabed picture with its grooves and finish holes (mirrored copies for mirrored levels), the
// game screen's HUD pictures, and "tracks/ends.txt", which lists where each track ends and how
// long it is, for the level designer writing data/levels.ini.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "generators.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

// The lighter sea blue of the HUD's buttons and plates.
const Rgb kShallow = hexColour(0x2a86b8);

struct Pt {
    double x = 0, y = 0;
};
using Curve = std::vector<Pt>;

constexpr int kStep = 4;

// Catmull-Rom through the waypoints, densely sampled.
Curve spline(const std::vector<Pt>& w) {
    Curve c;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        const Pt p0 = w[i == 0 ? 0 : i - 1], p1 = w[i], p2 = w[i + 1], p3 = w[i + 2 < w.size() ? i + 2 : i + 1];
        for (int k = 0; k < 200; ++k) {
            const double t = k / 200.0, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double cc, double d) {
                return 0.5 *
                       (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
            };
            c.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    c.push_back(w.back());
    return c;
}

// An elliptic spiral from radius r0 to r1 over the turns, starting at angle a0 (screen
// angles: 0 right, growing clockwise).
Curve spiral(double cx, double cy, double r0, double r1, double a0, double turns, double sx, double sy) {
    Curve c;
    const int n = int(turns * 2000);
    for (int k = 0; k <= n; ++k) {
        const double t = double(k) / n, r = r0 + (r1 - r0) * t, a = a0 + t * turns * 2 * kPi;
        c.push_back({cx + r * std::cos(a) * sx, cy + r * std::sin(a) * sy});
    }
    return c;
}

// Points exactly kStep apart (chord length) along the dense curve.
Curve resample(const Curve& dense) {
    Curve out{dense.front()};
    size_t i = 1;
    while (i < dense.size()) {
        const Pt last = out.back();
        const Pt a = dense[i - 1], b = dense[i];
        auto dist = [&](Pt p) { return std::hypot(p.x - last.x, p.y - last.y); };
        if (dist(b) < kStep) {
            ++i;
            continue;
        }
        // The circle around the last point crosses segment a-b: bisect for the crossing.
        double lo = 0, hi = 1;
        if (dist(a) >= kStep) lo = 0;
        for (int k = 0; k < 60; ++k) {
            const double mid = (lo + hi) / 2;
            const Pt m{a.x + (b.x - a.x) * mid, a.y + (b.y - a.y) * mid};
            (dist(m) < kStep ? lo : hi) = mid;
        }
        const Pt dir{b.x - a.x, b.y - a.y};
        const Pt p{a.x + dir.x * hi, a.y + dir.y * hi};
        // Put the point exactly one step from the last one along the found direction.
        const double d = dist(p);
        out.push_back({last.x + (p.x - last.x) * kStep / d, last.y + (p.y - last.y) * kStep / d});
        if (out.size() >= 1000) break;
    }
    return out;
}

struct TrackDef {
    const char* name;
    Curve points;  // screen pixels, y down, already resampled
};

struct Field {
    const char* name;
    std::vector<int> tracks;  // indices into the track table
    uint32_t tint;            // the seabed's colour
};

Pt mirrorX(Pt p) { return {640 - p.x, p.y}; }

std::vector<TrackDef> buildTracks() {
    std::vector<TrackDef> t;
    auto add = [&](const char* name, const Curve& dense) { t.push_back({name, resample(dense)}); };
    add("spiral", spiral(320, 240, 300, 82, kPi, 2.0, 1.0, 0.75));
    std::vector<Pt> serpent = {{-30, 55},  {200, 52},  {480, 58},  {575, 80}, {590, 115},
                               {560, 148}, {450, 157}, {300, 152}, {150, 157}};
    add("serpent_a", spline(serpent));
    std::vector<Pt> serpentB;
    serpentB.reserve(serpent.size());
    for (Pt p : serpent) serpentB.push_back({640 - p.x, 480 - p.y});
    add("serpent_b", spline(serpentB));
    add("loop", spline({{-30, 440},
                        {300, 447},
                        {585, 430},
                        {608, 240},
                        {585, 52},
                        {320, 34},
                        {55, 52},
                        {34, 240},
                        {62, 378},
                        {200, 392},
                        {420, 382},
                        {505, 300},
                        {482, 168},
                        {330, 118},
                        {172, 150},
                        {140, 250},
                        {215, 312}}));
    std::vector<Pt> triadA = {{-30, 60},  {150, 48}, {262, 70},  {270, 124}, {200, 140},
                              {110, 142}, {64, 196}, {110, 246}, {205, 236}};
    add("triad_a", spline(triadA));
    std::vector<Pt> triadB;
    triadB.reserve(triadA.size());
    for (Pt p : triadA) triadB.push_back(mirrorX(p));
    add("triad_b", spline(triadB));
    add("triad_c", spline({{-30, 420},
                           {150, 450},
                           {320, 452},
                           {520, 444},
                           {606, 400},
                           {596, 330},
                           {520, 318},
                           {450, 370},
                           {330, 384},
                           {215, 366}}));
    add("tunnel", spline({{-30, 120},
                          {150, 88},
                          {320, 118},
                          {490, 88},
                          {598, 160},
                          {560, 252},
                          {320, 248},
                          {100, 258},
                          {56, 350},
                          {150, 422},
                          {400, 424},
                          {525, 380}}));
    Curve twin = spiral(165, 240, 150, 44, -kPi / 2, 1.9, 0.8, 1.0);
    add("twin_a", twin);
    for (Pt& p : twin) p = mirrorX(p);
    add("twin_b", twin);
    // The bosses' own paths, through open water beside the gun.
    add("boss1", spline({{60, 240}, {110, 226}, {165, 254}, {215, 240}}));
    add("boss2", spline({{580, 240}, {530, 254}, {475, 226}, {425, 240}}));
    add("boss3", spline({{140, 195}, {260, 180}, {380, 200}, {500, 186}}));
    add("boss4", spline({{265, 152}, {350, 138}, {435, 156}}));
    return t;
}

const std::vector<Field> kFields = {
    {"field1", {0}, 0x2a7fa8},       {"field2", {1, 2}, 0x2f8f8a}, {"field3", {3}, 0x3a6fb0},
    {"field4", {4, 5, 6}, 0x4a78a0}, {"field5", {7}, 0x2e6f98},    {"field6", {8, 9}, 0x357fa0},
};

// Fields that mirrored levels use, and how: 1 mirrors x, 2 mirrors y.
struct MirrorUse {
    int field;
    int axes;
};
const std::vector<MirrorUse> kMirrors = {{1, 1}, {2, 2}, {4, 1}};

// The tunnel's rock: the stretch of the "tunnel" track between these distances runs under it.
constexpr double kTunnelFrom = 1050, kTunnelTo = 1250;

void writeTrack(Output& out, const TrackDef& t) {
    std::string text = std::to_string(t.points.size()) + " " + std::to_string(kStep) + "\n";
    char line[64];
    for (const Pt& p : t.points) {
        // The file's y axis points up; the game flips it into the screen's.
        std::snprintf(line, sizeof line, "%.4f %.4f\n", p.x, 480 - p.y);
        text += line;
    }
    out.write(std::string("tracks/") + t.name + ".trk", std::vector<uint8_t>(text.begin(), text.end()));
}

// Strategy targets on the track at the given fractions of its length, each fish facing along it.
void writeTargets(Output& out, const std::string& name, const std::vector<const TrackDef*>& tracks,
                  const std::vector<double>& fractions) {
    std::string text = std::to_string(tracks.size() * fractions.size()) + "\n";
    char line[64];
    for (const TrackDef* t : tracks) {
        for (double f : fractions) {
            const size_t k = size_t(f * double(t->points.size() - 2));
            const Pt p = t->points[k], q = t->points[k + 1];
            const double len = std::hypot(q.x - p.x, q.y - p.y);
            const int u = int(std::lround((q.x - p.x) / len * 28)), v = int(std::lround((q.y - p.y) / len * 28));
            std::snprintf(line, sizeof line, "%d %d %d %d\n", int(std::lround(p.x)), int(std::lround(480 - p.y)), u, v);
            text += line;
        }
    }
    out.write("tracks/" + name + ".pts", std::vector<uint8_t>(text.begin(), text.end()));
}

// Ten places in open water for the extra-life creature's bubble: a grid walked from the top
// left, keeping points clear of the field's tracks and of the gun at the centre.
void writeLivePoints(Output& out, const Field& field, const std::vector<TrackDef>& tracks) {
    std::vector<Pt> found;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 14; ++col) {
            const Pt p{60.0 + col * 40 + (row % 2) * 20, 70.0 + row * 42};
            bool clear = std::hypot(p.x - 320, p.y - 250) > 90;
            for (int index : field.tracks)
                for (const Pt& q : tracks[size_t(index)].points) clear = clear && std::hypot(q.x - p.x, q.y - p.y) > 42;
            if (clear) found.push_back(p);
        }
    }
    std::vector<Pt> chosen;
    for (size_t k = 0; k < 10 && !found.empty(); ++k) chosen.push_back(found[k * found.size() / 10]);
    std::string text = std::to_string(chosen.size()) + "\n";
    char line[48];
    for (const Pt& p : chosen) {
        std::snprintf(line, sizeof line, "%d %d\n", int(p.x), int(480 - p.y));
        text += line;
    }
    out.write(std::string("tracks/live_") + field.name + ".pts", std::vector<uint8_t>(text.begin(), text.end()));
}

void strokeCurve(cairo_t* cr, const Curve& c) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.front().x, c.front().y);
    for (const Pt& p : c) cairo_line_to(cr, p.x, p.y);
    cairo_stroke(cr);
}

// The seabed: water above a sandy floor, scattered stones and weed, the grooves the pearls
// roll in and a dark hollow at each finish.
void seabed(Output& out, const std::string& name, const Field& field, const std::vector<TrackDef>& tracks, int axes) {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    if (axes & 1) {
        cairo_translate(cr, 640, 0);
        cairo_scale(cr, -1, 1);
    }
    if (axes & 2) {
        cairo_translate(cr, 0, 480);
        cairo_scale(cr, 1, -1);
    }
    const Rgb tint = hexColour(field.tint);
    cairo_pattern_t* water = cairo_pattern_create_radial(320, 200, 40, 320, 240, 460);
    addStop(water, 0, lighten(tint, 0.25));
    addStop(water, 0.6, tint);
    addStop(water, 1, darken(tint, 0.55));
    cairo_set_source(cr, water);
    cairo_paint(cr);
    cairo_pattern_destroy(water);

    uint32_t seed = field.tint;
    auto rnd = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    // Sand ripples and pebbles.
    for (int i = 0; i < 90; ++i) {
        const double x = rnd() * 640, y = rnd() * 480, r = 2 + rnd() * 7;
        setColour(cr, mix(kSand, tint, 0.55 + rnd() * 0.3), 0.35);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = rnd() * 640, y = rnd() * 480, w = 30 + rnd() * 70;
        setColour(cr, lighten(tint, 0.35), 0.12);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.3, y - 6, x + w * 0.7, y + 6, x + w, y);
        cairo_stroke(cr);
    }
    // Soft light pools, the caustics of the game play over them.
    for (int i = 0; i < 5; ++i) softGlow(cr, rnd() * 640, rnd() * 480, 80 + rnd() * 90, kFoam, 0.10);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int index : field.tracks) {
        const Curve& c = tracks[size_t(index)].points;
        cairo_set_line_width(cr, 44);
        setColour(cr, darken(tint, 0.5), 0.55);
        strokeCurve(cr, c);
        cairo_set_line_width(cr, 36);
        setColour(cr, mix(kSand, tint, 0.45), 0.9);
        strokeCurve(cr, c);
        cairo_set_line_width(cr, 26);
        setColour(cr, darken(mix(kSand, tint, 0.55), 0.2), 0.85);
        strokeCurve(cr, c);
        const Pt end = c.back();
        softGlow(cr, end.x, end.y, 46, hexColour(0x050a1a), 0.9);
    }
    // The rock over the tunnel.
    for (int index : field.tracks) {
        if (std::string(tracks[size_t(index)].name) != "tunnel") continue;
        const Curve& c = tracks[size_t(index)].points;
        const Pt a = c[size_t(kTunnelFrom / kStep)], b = c[size_t(kTunnelTo / kStep)];
        const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, w = std::fabs(b.x - a.x) / 2 + 26;
        cairo_pattern_t* rock = cairo_pattern_create_radial(cx - 20, cy - 20, 10, cx, cy, w + 20);
        addStop(rock, 0, hexColour(0x8a8f98));
        addStop(rock, 0.7, hexColour(0x4d5360));
        addStop(rock, 1, hexColour(0x262a33));
        cairo_set_source(cr, rock);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, w, 34);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
        for (int k = 0; k < 5; ++k) {
            setColour(cr, hexColour(0x3f9a5a), 0.8);
            cairo_arc(cr, cx - w + 20 + k * (2 * w - 40) / 4, cy - 28 + (k % 2) * 6, 7, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    savePicture(out, "levels/" + name + ".jpg", canvas, false);
}

// HUD pictures: frame plates, the pause button in three states, the level plates, the bar,
// the star icon, the bonus plate and the small creature icon.
void plate(Output& out, const std::string& name, int w, int h, double radius, Rgb base, double glow) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 1, w - 2, h - 2, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0, lighten(base, 0.35), 0.92);
    addStop(g, 0.5, base, 0.9);
    addStop(g, 1, darken(base, 0.4), 0.92);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    setColour(cr, kGold, 0.9);
    cairo_stroke(cr);
    if (glow > 0) softGlow(cr, w / 2.0, h / 2.0, h, kFoam, glow);
    savePicture(out, "gameinterf/" + name + ".tga", c);
}

void star(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void hudPictures(Output& out) {
    plate(out, "hud_top_left", 220, 34, 12, kSea, 0);
    plate(out, "hud_top_center", 200, 30, 12, kSea, 0);
    plate(out, "hud_top_right", 220, 34, 12, kSea, 0);
    plate(out, "hud_bottom_left", 56, 30, 12, kSea, 0);
    plate(out, "hud_bottom_right", 56, 30, 12, kSea, 0);
    plate(out, "hud_level_plate", 24, 26, 8, kShallow, 0);
    plate(out, "hud_bar_frame", 200, 20, 9, kDeepSea, 0);
    // Wide enough for the longest announcement of the level font it backs.
    plate(out, "hud_bonus", 400, 100, 20, kSea, 0.15);
    // The pause button: two bars on a round shell, normal, hovered and pressed.
    const char* const states[3] = {"hud_menu", "hud_menu_on", "hud_menu_press"};
    for (int s = 0; s < 3; ++s) {
        Canvas c(32, 28);
        cairo_t* cr = c.cr();
        roundedRect(cr, 1, 1, 30, 26, 10);
        setColour(cr, s == 0 ? kShallow : (s == 1 ? lighten(kShallow, 0.3) : darken(kShallow, 0.3)), 0.95);
        cairo_fill_preserve(cr);
        setColour(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        setColour(cr, kFoam);
        cairo_rectangle(cr, 10, 7 + (s == 2 ? 1 : 0), 4, 14);
        cairo_rectangle(cr, 18, 7 + (s == 2 ? 1 : 0), 4, 14);
        cairo_fill(cr);
        savePicture(out, std::string("gameinterf/") + states[s] + ".tga", c);
    }
    // The progress bar: empty glass and the filling.
    for (int full = 0; full < 2; ++full) {
        Canvas c(188, 10);
        cairo_t* cr = c.cr();
        roundedRect(cr, 0, 0, 188, 10, 5);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 10);
        const Rgb base = full ? kCoral : darken(kSea, 0.3);
        addStop(g, 0, lighten(base, 0.5));
        addStop(g, 1, base);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        savePicture(out, full ? "gameinterf/hud_bar_full.tga" : "gameinterf/hud_bar_empty.tga", c);
    }
    {
        Canvas c(24, 24);
        star(c.cr(), 12, 13, 11);
        setColour(c.cr(), kGold);
        cairo_fill_preserve(c.cr());
        setColour(c.cr(), darken(kGold, 0.4));
        cairo_set_line_width(c.cr(), 1.5);
        cairo_stroke(c.cr());
        savePicture(out, "gameinterf/hud_star.tga", c);
    }
    {
        Canvas c(28, 24);
        cairo_t* cr = c.cr();
        soapBubble(cr, 14, 12, 11, 0.2, 0.8);
        setColour(cr, kCoral);
        cairo_arc(cr, 14, 13, 5, 0, 2 * kPi);
        cairo_fill(cr);
        savePicture(out, "gameinterf/hud_creature.tga", c);
    }
}

}  // namespace

void generatePlayfields(Output& out) {
    const std::vector<TrackDef> tracks = buildTracks();
    std::string ends = "; track  points  length  end-x end-y (screen)\n";
    char line[128];
    for (const TrackDef& t : tracks) {
        writeTrack(out, t);
        std::snprintf(line, sizeof line, "%s %zu %zu %.1f %.1f\n", t.name, t.points.size(),
                      (t.points.size() - 1) * kStep, t.points.back().x, t.points.back().y);
        ends += line;
    }
    out.write("tracks/ends.txt", std::vector<uint8_t>(ends.begin(), ends.end()));
    for (const Field& f : kFields) {
        seabed(out, f.name, f, tracks, 0);
        writeLivePoints(out, f, tracks);
    }
    for (const MirrorUse& m : kMirrors) {
        const Field& f = kFields[size_t(m.field)];
        seabed(out, std::string(f.name) + (m.axes == 1 ? "x" : "y"), f, tracks, m.axes);
    }
    writeTargets(out, "targets1", {&tracks[0]}, {0.15, 0.3, 0.45, 0.6, 0.75});
    writeTargets(out, "targets2", {&tracks[1], &tracks[2]}, {0.25, 0.5, 0.75});
    writeTargets(out, "targets3", {&tracks[3]}, {0.12, 0.25, 0.38, 0.5, 0.62, 0.75, 0.88});
    writeTargets(out, "targets4", {&tracks[4], &tracks[5], &tracks[6]}, {0.3, 0.6});
    writeTargets(out, "targets5", {&tracks[7]}, {0.1, 0.2, 0.3, 0.55, 0.7, 0.85});
    hudPictures(out);
}

}  // namespace nacre::assetgen
