// The shapes: Catmull-Rom splines through the control points, straight runs with rounded
// corners, elliptic spirals and sine waves, each sampled densely enough that the resampled
// points land within a hair of the true curve. The order of every floating-point operation
// is part of the track files' bytes: keep it.
#include "core/curve_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nacre {
namespace {

// Samples a track's shape, spaces its points evenly, checks the result and writes it as text.
// denseShape turns the numbers of the track's kind into a fine polyline and flips it;
// resampleShape walks along that polyline and sets points one kCurveStep apart, so from then on a
// point's index times the step is its distance along the track. selfCrossings and checkTrack rely
// on that spacing. loadCurves parses a whole file and checks each of its tracks, keeping those
// that draw warnings too.
constexpr double kPi = 3.14159265358979323846;

// Each pair of neighbouring points gives 200 samples, at t = 0 to 0.995; t = 1 is left to the next
// segment, which starts there, and the very last point is added at the end. Three control points
// make 401 samples. The list must not be empty.
CurvePolyline spline(const std::vector<CurvePoint>& w) {
    CurvePolyline c;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        // Each segment needs a neighbour on either side; at the ends of the list the end point
        // itself stands in for the missing one.
        const CurvePoint p0 = w[i == 0 ? 0 : i - 1], p1 = w[i], p2 = w[i + 1], p3 = w[i + 2 < w.size() ? i + 2 : i + 1];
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

CurvePolyline spiral(const SpiralShape& s) {
    CurvePolyline c;
    // Whole halves and quarters of a turn come out exact, as they were written.
    const double a0 = kPi * (s.startDegrees / 180.0);
    // n divides below, so it must not be 0. For 1.5 turns it is 3000, giving 3001 samples with
    // both ends included.
    const int n = int(s.turns * 2000);
    for (int k = 0; k <= n; ++k) {
        const double t = double(k) / n, r = s.from + (s.to - s.from) * t, a = a0 + t * s.turns * 2 * kPi;
        c.push_back({s.centre.x + r * std::cos(a) * s.scaleX, s.centre.y + r * std::sin(a) * s.scaleY});
    }
    return c;
}

CurvePolyline wave(const WaveShape& w) {
    CurvePolyline c;
    const double far = w.axis == 'x' ? 640 : 480;
    // Counted, not summed: each sample sits at its own multiple of the step.
    for (int i = 0; w.from + i * w.step <= w.to; ++i) {
        const double s = w.from + i * w.step;
        const double along = w.reverse ? far - s : s, across = w.line + w.amplitude * std::sin(s / w.period + w.phase);
        c.push_back(w.axis == 'x' ? CurvePoint{along, across} : CurvePoint{across, along});
    }
    return c;
}

// Straight runs between the points, each inner corner rounded by a quadratic curve that
// starts radius pixels before it (less on short runs).
CurvePolyline corners(std::vector<CurvePoint> w, double radius) {
    // A repeated point would make a corner without a direction.
    w.erase(std::unique(w.begin(), w.end()), w.end());
    CurvePolyline c;
    auto lerp = [](CurvePoint a, CurvePoint b, double t) {
        return CurvePoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    // About one sample a pixel, but at least two. The end point b is left out because whatever
    // follows starts there.
    auto line = [&](CurvePoint a, CurvePoint b) {
        const int n = std::max(2, int(std::hypot(b.x - a.x, b.y - a.y)));
        for (int k = 0; k < n; ++k) c.push_back(lerp(a, b, double(k) / n));
    };
    CurvePoint from = w.front();
    for (size_t i = 1; i + 1 < w.size(); ++i) {
        const CurvePoint corner = w[i], prev = w[i - 1], next = w[i + 1];
        const double in = std::hypot(corner.x - prev.x, corner.y - prev.y);
        const double out = std::hypot(next.x - corner.x, next.y - corner.y);
        // Half of each run is the most a rounding may take, so the two at the ends of a run cannot
        // overlap. With a radius of 30 and runs of 40 and 100, r is min(30, 20, 50) = 20.
        const double r = std::min({radius, in / 2, out / 2});
        // Neither length is 0 here, as neighbouring points differ after the erase above.
        const CurvePoint a = lerp(corner, prev, r / in), b = lerp(corner, next, r / out);
        line(from, a);
        for (int k = 0; k < 100; ++k) {
            const double t = k / 100.0;
            // Interpolating between two interpolations gives the quadratic curve. It leaves a
            // towards the corner and reaches b coming from it, so it joins both straight runs
            // without a kink.
            c.push_back(lerp(lerp(a, corner, t), lerp(corner, b, t), t));
        }
        from = b;
    }
    line(from, w.back());
    c.push_back(w.back());
    return c;
}

double distance(CurvePoint a, CurvePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool onScreen(CurvePoint p) { return p.x >= 0 && p.x <= 640 && p.y >= 0 && p.y <= 480; }

// d is in pixels along the track; both ends of a tunnel count as inside.
bool inTunnel(const CurveTrack& t, int d) {
    for (TunnelRange r : t.tunnels)
        if (d >= r.from && d <= r.to) return true;
    return false;
}

std::string where(CurvePoint p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

}  // namespace

// A spline or corners track without points gives an empty polyline, since their samplers read the
// first or last point unasked. Flipping comes after sampling and so treats the kinds alike: x =
// 100 becomes 540. The finish point is not flipped here.
CurvePolyline denseShape(const CurveTrack& track) {
    CurvePolyline c;
    switch (track.kind) {
        case CurveKind::Spline:
            if (!track.points.empty()) c = spline(track.points);
            break;
        case CurveKind::Corners:
            if (!track.points.empty()) c = corners(track.points, track.cornerRadius);
            break;
        case CurveKind::Spiral: c = spiral(track.spiral); break;
        case CurveKind::Wave: c = wave(track.wave); break;
    }
    for (CurvePoint& p : c) {
        if (track.flip & 1) p.x = 640 - p.x;
        if (track.flip & 2) p.y = 480 - p.y;
    }
    return c;
}

// Distances are measured straight from the last point set, not along the curve. A tail shorter
// than one step is dropped.
CurvePolyline resampleShape(const CurvePolyline& dense) {
    if (dense.empty()) return {};
    CurvePolyline out{dense.front()};
    size_t i = 1;
    while (i < dense.size()) {
        // i does not move on after a point is set, so the rest of the same segment is tested again
        // from the new point.
        const CurvePoint last = out.back();
        const CurvePoint a = dense[i - 1], b = dense[i];
        auto dist = [&](CurvePoint p) { return std::hypot(p.x - last.x, p.y - last.y); };
        if (dist(b) < kCurveStep) {
            ++i;
            continue;
        }
        // The circle around the last point crosses segment a-b: bisect for the crossing.
        double lo = 0, hi = 1;
        for (int k = 0; k < 60; ++k) {
            const double mid = (lo + hi) / 2;
            const CurvePoint m{a.x + (b.x - a.x) * mid, a.y + (b.y - a.y) * mid};
            (dist(m) < kCurveStep ? lo : hi) = mid;
        }
        // hi stays on the side at least one step away, so d below cannot be 0.
        const CurvePoint p{a.x + (b.x - a.x) * hi, a.y + (b.y - a.y) * hi};
        // Put the point exactly one step from the last one along the found direction.
        const double d = dist(p);
        out.push_back({last.x + (p.x - last.x) * kCurveStep / d, last.y + (p.y - last.y) * kCurveStep / d});
        if (out.size() >= size_t(kCurveTrackPoints)) break;
    }
    return out;
}

std::string trackFileText(const CurvePolyline& points) {
    std::string text = std::to_string(points.size()) + " " + std::to_string(kCurveStep) + "\n";
    char line[64];
    for (const CurvePoint& p : points) {
        // The file's y axis points up; the game flips it into the screen's.
        std::snprintf(line, sizeof line, "%.4f %.4f\n", p.x, 480 - p.y);
        text += line;
    }
    return text;
}

std::vector<SelfCrossing> selfCrossings(const CurvePolyline& c) {
    std::vector<SelfCrossing> out;
    // Segments are compared in pairs, starting two further on, because direct neighbours share an
    // end and would seem to meet there.
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        const CurvePoint a = c[i], b = c[i + 1];
        // Segments a step long only meet neighbours that run within two steps of each other.
        for (size_t j = i + 2; j + 1 < c.size(); ++j) {
            const CurvePoint p = c[j], q = c[j + 1];
            if (distance(a, p) > 3 * kCurveStep) continue;
            const double rx = b.x - a.x, ry = b.y - a.y, sx = q.x - p.x, sy = q.y - p.y;
            const double den = rx * sy - ry * sx;
            // Parallel segments have no single crossing point, and the divisions below would blow
            // up.
            if (std::abs(den) < 1e-9) continue;
            const double t = ((p.x - a.x) * sy - (p.y - a.y) * sx) / den;
            const double u = ((p.x - a.x) * ry - (p.y - a.y) * rx) / den;
            // The half-open ranges count a crossing at a joint once: it is t = 0 of one segment
            // but not also t = 1 of the one before.
            if (t < 0 || t >= 1 || u < 0 || u >= 1) continue;
            // Index plus fraction, times the step, is the distance along the track: with a step of
            // 4, i = 10 and t = 0.5 give 42.
            out.push_back(
                {int((double(i) + t) * kCurveStep), int((double(j) + u) * kCurveStep), {a.x + rx * t, a.y + ry * t}});
        }
    }
    return out;
}

std::vector<std::string> checkTrack(const CurveTrack& t, const CurvePolyline& points, CurvePoint gun) {
    std::vector<std::string> w;
    const std::string name = "track " + t.name + ": ";
    // The checks below read points.back(), so a track this short has to return here.
    if (points.size() < 2) {
        w.push_back(name + "shorter than one step");
        return w;
    }
    const CurvePolyline dense = denseShape(t);
    // A full list alone does not prove a cut, since the shape may end within a step of the last
    // point.
    if (points.size() >= size_t(kCurveTrackPoints) && distance(points.back(), dense.back()) > kCurveStep)
        w.push_back(name + "longer than " + std::to_string(trackLengthOf(points)) + " pixels; the rest is cut");
    // A tunnel on either of the two crossing stretches is enough. Only the first open crossing is
    // reported.
    for (const SelfCrossing& x : selfCrossings(points))
        if (!inTunnel(t, x.first) && !inTunnel(t, x.second)) {
            w.push_back(name + "crosses itself outside a tunnel at " + where(x.at));
            break;
        }
    // A track may start off the screen, as the default wave does at -30; only a point outside
    // after the first one inside counts.
    bool entered = false;
    for (size_t k = 0; k < points.size(); ++k) {
        if (onScreen(points[k])) {
            entered = true;
        } else if (entered) {
            w.push_back(name + "leaves the screen at " + where(points[k]));
            break;
        }
    }
    if (distance(points.back(), gun) < kCurveGunClearance)
        w.push_back(name + "ends too near the gun, " + std::to_string(int(distance(points.back(), gun))) +
                    " pixels away");
    for (TunnelRange r : t.tunnels)
        if (r.to > trackLengthOf(points)) {
            w.push_back(name + "a tunnel runs beyond the track's end");
            break;
        }
    return w;
}

// out.tracks[i] belongs to out.field.tracks[i]. The parser's warnings come first and name a line;
// those about the shape carry only the origin.
CurveLoad loadCurves(std::string_view text, std::string_view origin) {
    CurveParse parsed = parseCurveFile(text, origin);
    CurveLoad out{std::move(parsed.field), {}, std::move(parsed.warnings)};
    for (const CurveTrack& t : out.field.tracks) {
        out.tracks.push_back(trackPoints(t));
        for (std::string& w : checkTrack(t, out.tracks.back(), out.field.gun))
            out.warnings.push_back(std::string(origin) + ": " + w);
    }
    return out;
}

}  // namespace nacre
