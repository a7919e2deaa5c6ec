// The adventure map (data/maps/): the seabed seen from above with its four stages (the sunlit
// shallows, the kelp forest, the wreck, the lantern abyss) and the pearl palace at the end of
// a path of 41 stops, the marks of won and next levels, the creatures that join the map as
// the stages are passed and the turtle that swims in when the map opens. maps.p holds the
// stops of levels 0 to 39, the same points the picture's path is drawn through.
#include <cmath>
#include <string>
#include <vector>

#include "generators.h"
#include "palette.h"
#include "sea_life.h"

namespace nacre::assetgen {
namespace {

constexpr int kW = 640, kH = 480;
constexpr int kStops = 41;  // levels 0 to 39 and the palace
constexpr int kLevelStops = 40;
constexpr int kIntroFrames = 90, kIntroW = 128, kIntroH = 80;

struct P {
    double x, y;
};

// The path's waypoints: up from the shallows at the lower left, round the kelp forest, down
// past the wreck, up through the abyss to the palace at the top right. The lower strip is
// left free for the buttons and the intro.
const P kWaypoints[] = {{50, 330},  {140, 290}, {240, 320}, {330, 280}, {290, 205}, {190, 190}, {95, 150},
                        {120, 70},  {230, 60},  {320, 110}, {400, 180}, {470, 250}, {560, 300}, {610, 230},
                        {560, 170}, {480, 120}, {470, 55},  {560, 40},  {605, 75}};

P catmullRom(const P& a, const P& b, const P& c, const P& d, double t) {
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double p0, double p1, double p2, double p3) {
        return 0.5 *
               (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
    };
    return {f(a.x, b.x, c.x, d.x), f(a.y, b.y, c.y, d.y)};
}

std::vector<P> densePath() {
    const int n = int(sizeof kWaypoints / sizeof kWaypoints[0]);
    std::vector<P> dense;
    for (int i = 0; i + 1 < n; ++i) {
        const P& a = kWaypoints[i > 0 ? i - 1 : 0];
        const P& d = kWaypoints[i + 2 < n ? i + 2 : n - 1];
        for (int k = 0; k < 40; ++k) dense.push_back(catmullRom(a, kWaypoints[i], kWaypoints[i + 1], d, k / 40.0));
    }
    dense.push_back(kWaypoints[n - 1]);
    return dense;
}

// The stops, evenly spaced along the path, rounded to whole pixels.
std::vector<P> stops(const std::vector<P>& dense) {
    std::vector<double> along(dense.size(), 0.0);
    for (size_t i = 1; i < dense.size(); ++i) {
        along[i] = along[i - 1] + std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
    }
    std::vector<P> out;
    size_t j = 0;
    for (int s = 0; s < kStops; ++s) {
        const double want = along.back() * s / (kStops - 1);
        while (j + 1 < dense.size() && along[j + 1] < want) ++j;
        const size_t k = std::min(j + 1, dense.size() - 1);
        const double span = along[k] - along[j], t = span > 0 ? (want - along[j]) / span : 0;
        out.push_back({std::round(dense[j].x + (dense[k].x - dense[j].x) * t),
                       std::round(dense[j].y + (dense[k].y - dense[j].y) * t)});
    }
    return out;
}

void region(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(g, 0, c, alpha);
    addStop(g, 0.7, c, alpha * 0.7);
    addStop(g, 1, c, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void mapPicture(Output& out, const std::vector<P>& dense, const std::vector<P>& at) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // Sand seen from above, then the stages as pools of colour.
    seaWater(cr, kW, kH, hexColour(0x2a8ab8), hexColour(0x1a6a9a), hexColour(0x0d3a6e));
    seaBubbles(cr, kW, kH, 91, 50, 4);
    region(cr, 170, 300, 190, 120, hexColour(0x8fe8f0), 0.55);  // shallows
    region(cr, 170, 110, 170, 100, hexColour(0x3ac070), 0.5);   // kelp forest
    region(cr, 470, 260, 170, 110, hexColour(0x2a4a8a), 0.6);   // wreck
    region(cr, 520, 100, 150, 100, hexColour(0x081838), 0.8);   // abyss
    Scatter rng{97};
    for (int i = 0; i < 16; ++i) {
        const double x = 60 + rng.next() * 240, y = 40 + rng.next() * 140;
        seaKelp(cr, x, y + 30, 30 + rng.next() * 20, (rng.next() - 0.5) * 10, hexColour(0x2a9a50));
    }
    for (int i = 0; i < 8; ++i) {
        seaRock(cr, 40 + rng.next() * 300, 380 + rng.next() * 40, 40 + rng.next() * 40, 20 + rng.next() * 20,
                hexColour(0x5a7a8a));
    }
    // The wreck's outline and the abyss's glowing specks.
    cairo_save(cr);
    cairo_translate(cr, 520, 350);
    cairo_rotate(cr, 0.25);
    cairo_move_to(cr, -62, -6);
    cairo_line_to(cr, 58, -10);
    cairo_curve_to(cr, 70, -6, 66, 8, 50, 14);
    cairo_line_to(cr, -50, 14);
    cairo_curve_to(cr, -62, 10, -66, 2, -62, -6);
    cairo_close_path(cr);
    setColour(cr, hexColour(0x5a3a22), 0.9);
    cairo_fill(cr);
    setColour(cr, hexColour(0x3a2414), 0.9);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 0, -8);
    cairo_line_to(cr, 18, -52);
    cairo_stroke(cr);
    cairo_move_to(cr, 18, -52);
    cairo_line_to(cr, 40, -30);
    cairo_line_to(cr, 12, -28);
    cairo_close_path(cr);
    setColour(cr, hexColour(0xd8ccb0), 0.7);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, -30 + k * 26, 2, 4, 0, 2 * kPi);
        setColour(cr, hexColour(0x0a0a14));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (int i = 0; i < 25; ++i)
        softGlow(cr, 430 + rng.next() * 190, 30 + rng.next() * 150, 3, hexColour(0x9fe8ff), 0.6);
    // The palace at the end of the path.
    const P goal = at.back();
    softGlow(cr, goal.x, goal.y, 60, kGold, 0.6);
    for (int k = -1; k <= 1; ++k)
        glossySphere(cr, goal.x + k * 13, goal.y - (k == 0 ? 8 : 0), k == 0 ? 12 : 9, hexColour(0xf0e0ff));
    // The path: a dotted trail of light sand, with a socket at every stop.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double dash[] = {1, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 5);
    setColour(cr, kSand, 0.9);
    cairo_move_to(cr, dense[0].x, dense[0].y);
    for (const P& p : dense) cairo_line_to(cr, p.x, p.y);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < kLevelStops; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, at[size_t(i)].x, at[size_t(i)].y, 8, 0, 2 * kPi);
        setColour(cr, hexColour(0x06183a), 0.55);
        cairo_fill_preserve(cr);
        setColour(cr, i % 10 == 9 ? kGold : kSand, 0.95);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    seaVignette(cr, kW, kH, 0.45);
    savePicture(out, "maps/map.jpg", c, false);
}

void marks(Output& out) {
    Canvas won(24, 24);
    glossySphere(won.cr(), 12, 12, 9, kGold);
    savePicture(out, "maps/point.tga", won);
    Canvas next(24, 24);
    softGlow(next.cr(), 12, 12, 12, hexColour(0xffffff), 0.9);
    glossySphere(next.cr(), 12, 12, 8, hexColour(0xfff6d8));
    savePicture(out, "maps/point_a.tga", next);
}

void creature(Output& out, const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw) {
    Canvas c(w, h);
    draw(c.cr());
    savePicture(out, "maps/" + name + ".tga", c);
}

// The turtle swims in from the left, slows down and waves at its spot.
void intro(Output& out) {
    Canvas c(kIntroW, kIntroH * kIntroFrames);
    c.frames(kIntroFrames, [](cairo_t* cr, int i, double) {
        const double t = std::min(1.0, i / 60.0), ease = 1 - (1 - t) * (1 - t);
        const double x = -50 + ease * 118, y = 44 + 6 * std::sin(i * 0.15);
        seaTurtle(cr, x, y, 62, i / 12.0);
        for (int k = 0; k < 3; ++k) {
            const double by = std::fmod(60 - i * 0.8 - k * 18, 70.0);
            if (by > 4) soapBubble(cr, x + 36 + k * 4, by, 2.5 + k, k * 0.3, 0.8);
        }
    });
    savePicture(out, "maps/formap.tga", c);
}

void pathFile(Output& out, const std::vector<P>& at) {
    // The file counts y upwards from the bottom of the screen.
    std::string text = std::to_string(kLevelStops) + "\n";
    for (int i = 0; i < kLevelStops; ++i) {
        text += std::to_string(int(at[size_t(i)].x)) + " " + std::to_string(kH - int(at[size_t(i)].y)) + "\n";
    }
    out.write("maps/maps.p", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

void generateSeaMap(Output& out) {
    const std::vector<P> dense = densePath();
    const std::vector<P> at = stops(dense);
    mapPicture(out, dense, at);
    pathFile(out, at);
    marks(out);
    intro(out);
    creature(out, "crab", 80, 70, [](cairo_t* cr) { seaCrab(cr, 40, 40, 60, kCoral, 0.2); });
    creature(out, "fish", 90, 60, [](cairo_t* cr) {
        seaFish(cr, 40, 30, 50, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.3);
        seaFish(cr, 70, 18, 24, hexColour(0xf5a030), hexColour(0xf07a20), true, 0.7);
    });
    creature(out, "osciloscop", 80, 90, [](cairo_t* cr) { seaOctopus(cr, 40, 36, 60, hexColour(0xe0604a), 0.4); });
    creature(out, "akula", 130, 70, [](cairo_t* cr) { seaShark(cr, 62, 38, 110, 0.2); });
}

}  // namespace nacre::assetgen
