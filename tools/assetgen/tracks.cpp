// The track shapes: splines through waypoints, spirals, polylines with rounded corners and
// sawtooth zig-zags, resampled to one point every kTrackStep pixels, and the tunnels found
// where a track passes under a crossing or through rock.
#include "tracks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "canvas.h"

namespace nacre::assetgen {
namespace {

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

// Straight runs between the points, each inner corner rounded by a quadratic curve that
// starts radius pixels before it (less on short runs).
Curve corners(const std::vector<Pt>& w, double radius) {
    Curve c;
    auto lerp = [](Pt a, Pt b, double t) { return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    auto line = [&](Pt a, Pt b) {
        const int n = std::max(2, int(std::hypot(b.x - a.x, b.y - a.y)));
        for (int k = 0; k < n; ++k) c.push_back(lerp(a, b, double(k) / n));
    };
    Pt from = w.front();
    for (size_t i = 1; i + 1 < w.size(); ++i) {
        const Pt corner = w[i], prev = w[i - 1], next = w[i + 1];
        const double in = std::hypot(corner.x - prev.x, corner.y - prev.y);
        const double out = std::hypot(next.x - corner.x, next.y - corner.y);
        const double r = std::min({radius, in / 2, out / 2});
        const Pt a = lerp(corner, prev, r / in), b = lerp(corner, next, r / out);
        line(from, a);
        for (int k = 0; k < 100; ++k) {
            const double t = k / 100.0;
            c.push_back(lerp(lerp(a, corner, t), lerp(corner, b, t), t));
        }
        from = b;
    }
    line(from, w.back());
    c.push_back(w.back());
    return c;
}

// Points exactly kTrackStep apart (chord length) along the dense curve.
Curve resample(const Curve& dense) {
    Curve out{dense.front()};
    size_t i = 1;
    while (i < dense.size()) {
        const Pt last = out.back();
        const Pt a = dense[i - 1], b = dense[i];
        auto dist = [&](Pt p) { return std::hypot(p.x - last.x, p.y - last.y); };
        if (dist(b) < kTrackStep) {
            ++i;
            continue;
        }
        // The circle around the last point crosses segment a-b: bisect for the crossing.
        double lo = 0, hi = 1;
        for (int k = 0; k < 60; ++k) {
            const double mid = (lo + hi) / 2;
            const Pt m{a.x + (b.x - a.x) * mid, a.y + (b.y - a.y) * mid};
            (dist(m) < kTrackStep ? lo : hi) = mid;
        }
        const Pt p{a.x + (b.x - a.x) * hi, a.y + (b.y - a.y) * hi};
        // Put the point exactly one step from the last one along the found direction.
        const double d = dist(p);
        out.push_back({last.x + (p.x - last.x) * kTrackStep / d, last.y + (p.y - last.y) * kTrackStep / d});
        if (out.size() >= 1000) break;
    }
    return out;
}

Pt mirrorX(Pt p) { return {640 - p.x, p.y}; }
Pt turnHalf(Pt p) { return {640 - p.x, 480 - p.y}; }

std::vector<Pt> mapped(const std::vector<Pt>& w, Pt (*f)(Pt)) {
    std::vector<Pt> out;
    for (Pt p : w) out.push_back(f(p));
    return out;
}

// The tunnel over the given pass (0 first) of the track near p: half pixels either side of
// the pass's closest point.
TunnelSpan tunnelAt(const Curve& c, Pt p, int pass, int half) {
    int seen = 0;
    for (size_t k = 1; k + 1 < c.size(); ++k) {
        auto d = [&](size_t i) { return std::hypot(c[i].x - p.x, c[i].y - p.y); };
        if (d(k) < 24 && d(k) <= d(k - 1) && d(k) < d(k + 1) && seen++ == pass) {
            const int at = int(k) * kTrackStep;
            return {at - half, at + half};
        }
    }
    std::fprintf(stderr, "assetgen: no pass %d near (%.0f, %.0f)\n", pass, p.x, p.y);
    std::exit(1);
}

// The tunnel over the stretch between two fractions of the track's length.
TunnelSpan tunnelBetween(const Curve& c, double from, double to) {
    const double length = double(c.size() - 1) * kTrackStep;
    return {int(from * length), int(to * length)};
}

// A sawtooth from a to b with the given number of teeth of height h, perpendicular to a-b
// (positive h to the left of the way).
std::vector<Pt> sawtooth(Pt a, Pt b, int teeth, double h) {
    std::vector<Pt> w;
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const Pt n{dy / len, -dx / len};
    for (int k = 0; k <= 2 * teeth; ++k) {
        const double t = double(k) / (2 * teeth), s = (k % 2 ? h : 0);
        w.push_back({a.x + dx * t + n.x * s, a.y + dy * t + n.y * s});
    }
    return w;
}

std::vector<Pt> joined(std::vector<Pt> a, const std::vector<Pt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

double distanceTo(const Curve& c, Pt p) {
    double best = 1e9;
    for (const Pt& q : c) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
    return best;
}

const TrackDef& trackNamed(const std::vector<TrackDef>& tracks, const std::string& name) {
    for (const TrackDef& t : tracks)
        if (t.name == name) return t;
    std::fprintf(stderr, "assetgen: no track %s\n", name.c_str());
    std::exit(1);
}

std::vector<TrackDef> buildTracks() {
    std::vector<TrackDef> t;
    auto add = [&](const char* name, const Curve& dense) {
        t.push_back({name, resample(dense), {}});
        return &t.back();
    };

    // The reef: single long tracks with room to breathe.
    add("spiral", spiral(320, 240, 300, 82, kPi, 2.0, 1.0, 0.75));
    const std::vector<Pt> serpent = {{-30, 55},  {200, 52},  {480, 58},  {575, 80}, {590, 115},
                                     {560, 148}, {450, 157}, {300, 152}, {150, 157}};
    add("serpent_a", spline(serpent));
    add("serpent_b", spline(mapped(serpent, turnHalf)));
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
    add("zigzag", corners(joined(joined({{-30, 60}}, sawtooth({40, 60}, {560, 60}, 4, -110)),
                                 joined({{600, 240}}, sawtooth({560, 420}, {120, 420}, 3, -110))),
                          26));
    add("scurve", spline({{110, -30},
                          {100, 140},
                          {140, 300},
                          {250, 390},
                          {370, 340},
                          {410, 210},
                          {460, 90},
                          {560, 80},
                          {600, 220},
                          {570, 380},
                          {470, 440}}));
    add("horseshoe", corners({{-30, 440}, {60, 430}, {60, 60}, {580, 60}, {580, 400}, {450, 410}, {440, 300}}, 70));

    // The kelp forest: several tracks at once.
    const std::vector<Pt> triadA = {{-30, 60},  {150, 48}, {262, 70},  {270, 124}, {200, 140},
                                    {110, 142}, {64, 196}, {110, 246}, {205, 236}};
    add("triad_a", spline(triadA));
    add("triad_b", spline(mapped(triadA, mirrorX)));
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
                          {525, 380}}))
        ->tunnels.push_back({1050, 1250});
    const Curve twin = spiral(165, 240, 150, 44, -kPi / 2, 1.9, 0.8, 1.0);
    add("twin_a", twin);
    add("twin_b", mapped(twin, mirrorX));
    auto wave = [](double y, bool rightward, double endX) {
        Curve c;
        for (double x = -30; x <= endX + 670 - 640; x += 1) {
            const double along = rightward ? x : 640 - x;
            c.push_back({along, y + 18 * std::sin(x / 55.0)});
        }
        return c;
    };
    add("lane_a", wave(80, true, 560));
    add("lane_b", wave(245, false, 560));
    add("lane_c", wave(410, true, 560));
    auto hanging = [](double x0, double bottom, double phase) {
        Curve c;
        for (double y = -30; y <= bottom; y += 0.5) c.push_back({x0 + 62 * std::sin(y / 38.0 + phase), y});
        return c;
    };
    add("comb_a", hanging(110, 330, 0));
    add("comb_b", hanging(320, 300, 1.6));
    add("comb_c", hanging(530, 330, 3.2));
    add("columns", corners({{50, -30},
                            {50, 300},
                            {140, 300},
                            {140, 60},
                            {230, 60},
                            {230, 300},
                            {320, 300},
                            {320, 60},
                            {410, 60},
                            {410, 300},
                            {500, 300},
                            {500, 60},
                            {590, 60},
                            {590, 330}},
                           30));

    // The wreck: crossings, with one pass under the timbers.
    const Curve eight = spline({{-30, 400},
                                {120, 400},
                                {250, 330},
                                {320, 240},
                                {390, 150},
                                {520, 80},
                                {600, 170},
                                {560, 290},
                                {470, 330},
                                {390, 300},
                                {320, 240},
                                {250, 170},
                                {140, 110},
                                {70, 170},
                                {90, 260},
                                {170, 285}});
    TrackDef* crossing = add("crossing", eight);
    crossing->tunnels.push_back(tunnelAt(crossing->points, {320, 240}, 1, 70));
    add("caves", corners({{-30, 110}, {560, 110}, {560, 250}, {80, 250}, {80, 390}, {470, 390}}, 60));
    t.back().tunnels = {tunnelBetween(t.back().points, 0.16, 0.26), tunnelBetween(t.back().points, 0.52, 0.62)};
    const std::vector<Pt> crossA = {{-30, 150}, {130, 130}, {240, 170}, {320, 240}, {400, 310}, {510, 340}, {560, 300}};
    add("cross_a", spline(crossA));
    TrackDef* crossB = add("cross_b", spline(mapped(crossA, mirrorX)));
    crossB->tunnels.push_back(tunnelAt(crossB->points, {320, 240}, 0, 60));
    const std::vector<Pt> pincer = {{-30, 60}, {200, 50}, {270, 130}, {220, 230}, {120, 300}, {140, 390}, {240, 415}};
    add("pincer_a", spline(pincer));
    add("pincer_b", spline(mapped(pincer, mirrorX)));

    // The deep trench: tight whirls and long ways round.
    add("arms_a", spiral(320, 240, 300, 150, kPi, 1.25, 1.0, 0.72));
    add("arms_b", spiral(320, 240, 300, 150, 0, 1.25, 1.0, 0.72));
    add("whirl_a", spiral(150, 150, 112, 34, kPi, 1.5, 1.0, 0.85));
    add("whirl_b", spiral(490, 150, 112, 34, 0, 1.5, 1.0, 0.85));
    add("whirl_c", spiral(320, 345, 112, 34, kPi / 2, 1.5, 1.0, 0.85));
    add("square", corners({{-30, 60},
                           {580, 60},
                           {590, 420},
                           {50, 420},
                           {50, 130},
                           {510, 130},
                           {510, 350},
                           {130, 350},
                           {130, 205},
                           {390, 205}},
                          40));
    const std::vector<Pt> descent = joined({{60, -30}}, sawtooth({60, 40}, {60, 400}, 3, 200));
    add("descent_a", corners(descent, 30));
    add("descent_b", corners(mapped(descent, mirrorX), 30));

    // The bosses' own paths, through open water beside the gun.
    add("boss1", spline({{60, 240}, {110, 226}, {165, 254}, {215, 240}}));
    add("boss2", spline({{580, 240}, {530, 254}, {475, 226}, {425, 240}}));
    add("boss3", spline({{140, 195}, {260, 180}, {380, 200}, {500, 186}}));
    add("boss4", spline({{265, 152}, {350, 138}, {435, 156}}));
    return t;
}

}  // namespace nacre::assetgen
