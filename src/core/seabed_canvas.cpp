// The seabed's drawing surface and the shapes props are built from.
#include "core/seabed_canvas.h"

#include <algorithm>
#include <cmath>

namespace nacre::seabed {

// Builds a seabed picture as per-pixel layers, among them height, colour, fog, contact shadow and
// glow. A prop starts with plant(), which fixes the ground level and depth that the solid shapes
// then use; each shape works out a height per pixel and passes it to raise(), where the highest
// surface wins. Shadows and light go to layers of their own and need no plant(). Random placement
// draws from a generator seeded by the design.
Colour hex(unsigned v) { return {float(v >> 16 & 255) / 255, float(v >> 8 & 255) / 255, float(v & 255) / 255}; }
Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour scaled(Colour c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Eases from 0 at e0 to 1 at e1, flat at both ends; the edges must differ, since their distance is
// the divisor.
float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

namespace {

// A repeatable hash of seed and grid point, from 0 to 1 inclusive. Unsigned arithmetic wraps, so
// negative coordinates work too; the 24 bits kept fit a float exactly.
float lattice(uint32_t seed, int x, int y) {
    uint32_t h = seed * 374761393u + uint32_t(x) * 668265263u + uint32_t(y) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffff) / 16777215.0f;
}

float valueNoise(uint32_t seed, float x, float y) {
    // Rounding down, not towards zero, keeps the fraction in 0 to 1 for negative input: -0.25 lies
    // in cell -1 at 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float u = smoothstep(0, 1, x - fx), v = smoothstep(0, 1, y - fy);
    const float a = lattice(seed, ix, iy), b = lattice(seed, ix + 1, iy);
    const float c = lattice(seed, ix, iy + 1), d = lattice(seed, ix + 1, iy + 1);
    // Bilinear blend of the four corners: u = v = 0 leaves a, u = v = 1 leaves d.
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

}  // namespace

// Each octave has half the weight and twice the detail of the one before, with its own seed so the
// patterns differ. Dividing by the summed weights (1.75 for three octaves) keeps the result in 0
// to 1. Needs at least one octave and a non-zero scale.
float noise(uint32_t seed, float x, float y, float scale, int octaves) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(seed + uint32_t(o) * 7919u, x / scale, y / scale);
        weight += amplitude;
        amplitude *= 0.5f;
        scale *= 0.5f;
    }
    return sum / weight;
}

Canvas::Canvas(const SeabedDesign& d)
    : design(d),
      rnd(d.seed),
      height(W * H, 0.0f),
      fog(W * H, 0.0f),
      contact(W * H, 0.0f),
      track(W * H, 1e9f),
      albedo(W * H),
      glow(W * H) {}

// Points off the canvas read the nearest edge pixel.
float Canvas::heightAt(float x, float y) const {
    return height[index(std::clamp(int(x), 0, W - 1), std::clamp(int(y), 0, H - 1))];
}

// The ground is sampled once, at the foot, so all parts of a prop share one level even as its own
// shapes raise the pixels there. Call it again before the next prop.
void Canvas::plant(float x, float y, Depth d) {
    base = heightAt(x, y);
    depth = d;
}

void Canvas::raise(int x, int y, float h, Colour c) {
    const int i = index(x, y);
    // On a tie the earlier surface stays: with base 10 and a pixel at 14, h = 4 changes nothing
    // and h = 5 gives 15.
    if (base + h <= height[i]) return;
    height[i] = base + h;
    albedo[i] = scaled(c, depth.shade);
    fog[i] = depth.fog;
}

namespace {

struct Box {
    int x0, y0, x1, y1;
};
// Corners are inclusive and clipped to the canvas. A shape wholly outside gets an end before its
// start, so the callers' loops do not run.
Box boxAround(float x0, float y0, float x1, float y1) {
    return {std::max(0, int(std::floor(x0))), std::max(0, int(std::floor(y0))),
            std::min(Canvas::W - 1, int(std::ceil(x1))), std::min(Canvas::H - 1, int(std::ceil(y1)))};
}

}  // namespace

void Canvas::dome(float cx, float cy, float rx, float ry, float top, Colour c, float flat) {
    const Box b = boxAround(cx - rx, cy - ry, cx + rx, cy + ry);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            const float r2 = dx * dx + dy * dy;
            if (r2 >= 1) continue;
            float p = std::sqrt(1 - r2);
            // Scales the profile up and cuts it at full height: flat = 0.4 makes a plateau out to
            // 0.8 of the radius. flat must stay below 1.
            if (flat > 0) p = std::min(1.0f, p / (1 - flat));
            raise(x, y, top * p, c);
        }
}

void Canvas::rod(CurvePoint a, CurvePoint b, float ra, float rb, Colour c, float lift) {
    const float ax = float(a.x), ay = float(a.y), bx = float(b.x), by = float(b.y);
    const float r = std::max(ra, rb);
    const Box box = boxAround(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r);
    // The floor on len2 avoids dividing by zero when both ends coincide; t is then 0 and the rod
    // becomes a ball of radius ra.
    const float vx = bx - ax, vy = by - ay, len2 = std::max(1e-4f, vx * vx + vy * vy);
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            const float px = float(x) + 0.5f - ax, py = float(y) + 0.5f - ay;
            // Clamping to the segment gives the nearest point on it, which rounds off the ends;
            // the radius tapers with the same t.
            const float t = std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f);
            const float dx = px - t * vx, dy = py - t * vy, rad = ra + (rb - ra) * t;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= rad * rad) continue;
            raise(x, y, lift + std::sqrt(rad * rad - d2), c);
        }
}

void Canvas::ring(float cx, float cy, float R, float r, Colour c, float lift) {
    const Box b = boxAround(cx - R - r, cy - R - r, cx + R + r, cy + R + r);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            // Distance from the circle of radius R along the tube's middle: R = 20 and r = 3 cover
            // 17 to 23 from the centre, highest at 20.
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) - R;
            if (std::fabs(d) >= r) continue;
            raise(x, y, lift + std::sqrt(r * r - d * d), c);
        }
}

void Canvas::shadowUnder(float cx, float cy, float rx, float ry, float strength) {
    // The light comes from the upper left, so the shadow falls to the lower right.
    cx += rx * 0.3f;
    cy += ry * 0.3f;
    // Widened after the shift, which uses the radii as given: rx = 10 moves the centre by 3, then
    // grows to 12.5.
    rx *= 1.25f;
    ry *= 1.25f;
    const Box b = boxAround(cx - rx, cy - ry, cx + rx, cy + ry);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            const float dx = (float(x) - cx) / rx, dy = (float(y) - cy) / ry;
            const float s = strength * (1 - smoothstep(0.2f, 1, std::sqrt(dx * dx + dy * dy)));
            float& v = contact[index(x, y)];
            // Overlapping shadows do not add up; the stronger one stays.
            v = std::max(v, s);
        }
}

void Canvas::shine(float cx, float cy, float radius, Colour c, float strength) {
    const Box b = boxAround(cx - radius, cy - radius, cx + radius, cy + radius);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            const float d = std::hypot(float(x) - cx, float(y) - cy) / radius;
            if (d >= 1) continue;
            // Falls off with the square, a quarter of the strength at half the radius. Overlapping
            // lights add up without a cap.
            const float k = strength * (1 - d) * (1 - d);
            Colour& g = glow[index(x, y)];
            g = {g.r + c.r * k, g.g + c.g * k, g.b + c.b * k};
        }
}

bool Canvas::clearOfTracks(CurvePoint p, float r) const {
    for (const SeabedTrack& t : design.tracks)
        for (const CurvePoint& q : t.points)
            if (std::hypot(p.x - q.x, p.y - q.y) < r + 30) return false;
    return true;
}

// Tries up to 40 random places, keeping r + 60 from the gun and clear of the tracks. On failure at
// is left unchanged, so check the result. Each try draws x, then y, so the number of rejections
// shifts what later draws give.
bool Canvas::clearSpot(float r, CurvePoint& at, float xMin, float xMax, float yMin, float yMax) {
    for (int tries = 0; tries < 40; ++tries) {
        const CurvePoint p{rnd.range(xMin, xMax), rnd.range(yMin, yMax)};
        if (std::hypot(p.x - design.gun.x, p.y - design.gun.y) < r + 60) continue;
        if (!clearOfTracks(p, r)) continue;
        at = p;
        return true;
    }
    return false;
}

}  // namespace nacre::seabed
