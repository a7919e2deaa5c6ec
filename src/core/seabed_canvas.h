// What the seabed painter draws into before it is lit: a height field in pixels with the
// colour of the surface at each pixel, how far into the water each part stands, the light
// things give off and the soft shadows props leave on the floor; and the shapes props are
// built from (domes, rods, rings), each raising the surface where it stands above it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/seabed_paint.h"

namespace nacre::seabed {

struct Colour {
    float r = 0, g = 0, b = 0;
};
Colour hex(unsigned value);
Colour mix(Colour a, Colour b, float t);
Colour scaled(Colour c, float k);

float smoothstep(float edge0, float edge1, float x);

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * next(); }

private:
    uint32_t state_;
};

// Smooth value noise in 0..1 with a feature size of `scale` pixels, octaves summed.
float noise(uint32_t seed, float x, float y, float scale, int octaves = 1);

// A prop's depth: far ones are small and fade into the water, near ones at the edges are
// larger and darker.
struct Depth {
    float scale = 1, fog = 0, shade = 1;
};
constexpr Depth kFar{0.65f, 0.45f, 0.9f}, kMid{1, 0, 1}, kNear{1.45f, 0, 0.8f};

struct Canvas {
    static constexpr int W = kSeabedWidth, H = kSeabedHeight;
    explicit Canvas(const SeabedDesign& d);

    const SeabedDesign& design;
    Random rnd;
    std::vector<float> height, fog, contact, track;  // track: distance to the nearest track's line
    std::vector<Colour> albedo, glow;
    float base = 0;  // the floor height under the prop being built
    Depth depth;

    int index(int x, int y) const { return y * W + x; }
    float heightAt(float x, float y) const;
    // Starts a prop standing at (x, y) at a depth: later shapes rise from the floor there.
    void plant(float x, float y, Depth d);
    // Sets the surface to base + h with colour c where that is higher than it is.
    void raise(int x, int y, float h, Colour c);

    // An ellipsoid cap; flat > 0 flattens its top (rocks, table corals).
    void dome(float cx, float cy, float rx, float ry, float top, Colour c, float flat = 0);
    // A rod of round section from a to b, its radius tapering from ra to rb, lifted by lift.
    void rod(CurvePoint a, CurvePoint b, float ra, float rb, Colour c, float lift = 0);
    // A torus lying flat: radius R to the tube's centre, tube radius r.
    void ring(float cx, float cy, float R, float r, Colour c, float lift = 0);
    // A soft dark ellipse on the floor, offset away from the light.
    void shadowUnder(float cx, float cy, float rx, float ry, float strength = 0.3f);
    // Light given off around a point.
    void shine(float cx, float cy, float radius, Colour c, float strength);

    // A spot for a prop of radius r clear of every track and the gun; false after enough tries.
    bool clearSpot(float r, CurvePoint& at, float xMin = 8, float xMax = W - 8, float yMin = 20, float yMax = H - 8);
    bool clearOfTracks(CurvePoint p, float r) const;
};

// The theme's props, in three depths, placed clear of the tracks.
void placeProps(Canvas& c);

}  // namespace nacre::seabed
