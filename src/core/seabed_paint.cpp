// The seabed's floor, the channels carved along the tracks with their covers and holes, and
// the light: the order is floor, props, channels (which cut through anything), covers, then
// one pass that lights the height field and lays the water over it.
#include "core/seabed_paint.h"

#include <algorithm>
#include <cmath>

#include "core/curve_shape.h"
#include "core/seabed_canvas.h"

namespace nacre {
namespace seabed {
namespace {

struct Look {
    Colour floorLight, floorDark;  // the floor's two tones, mixed by a slow noise
    Colour bed;                    // the sand settled in the channels
    Colour water;                  // what the distance fades into
    Colour cover;                  // the arches over tunnels (timbers on the wreck)
    Colour bank;                   // the pale silt thrown up beside the channels, where the floor is dark
    float bankWidth;               // how far from a track's line that reaches; 0 for none
    float dunes, ripples;          // heights in pixels
    float shafts;                  // alpha of the light shafts
};

Look lookOf(SeabedTheme theme) {
    switch (theme) {
        case SeabedTheme::Reef:
            return {hex(0xd6b680), hex(0xb09062), hex(0x9c8660), hex(0x2aa7b8), hex(0xd0b0a0), {}, 0, 12, 1.6f, 0.10f};
        case SeabedTheme::Kelp:
            return {hex(0xa89a6a), hex(0x7c7656), hex(0x76704f), hex(0x2f7f78), hex(0x9a9c8c), {}, 0, 10, 1.3f, 0.09f};
        case SeabedTheme::Wreck:
            return {hex(0x9a9080), hex(0x7c7464), hex(0x6c6558), hex(0x3b6478), hex(0x6b4a30), {}, 0, 6, 0.8f, 0.07f};
        case SeabedTheme::Trench:
            return {hex(0x4a505e), hex(0x30343f), hex(0x80889a), hex(0x102040), hex(0x565c6c), hex(0x7a8294), 46, 4,
                    0.4f,          0.06f};
    }
    return {};
}

constexpr float kLightElevation = 0.87f;  // about 50 degrees
const float kLightX = -std::cos(kLightElevation) * 0.7071f, kLightY = kLightX, kLightZ = std::sin(kLightElevation);

// The floor: broad dunes (rock shelves in the trench), ripples across a slowly turning
// direction, and the floor's two tones.
void floor(Canvas& c, const Look& look) {
    const uint32_t seed = c.design.seed * 31u + 7u;
    const bool shelves = c.design.theme == SeabedTheme::Trench;
    for (int y = 0; y < Canvas::H; ++y)
        for (int x = 0; x < Canvas::W; ++x) {
            const float fx = float(x), fy = float(y);
            float h = look.dunes * noise(seed, fx, fy, 170, 3);
            if (shelves) {  // terraces of basalt with rounded steps
                const float q = noise(seed + 5, fx, fy, 140, 2) * 5;
                h += 7 * (std::floor(q) + smoothstep(0.75f, 1, q - std::floor(q)));
            }
            const float turn = 1.2f * noise(seed + 1, fx, fy, 260);
            const float across = fx * std::cos(turn) + fy * std::sin(turn);
            h += look.ripples * std::sin(across / 7.0f) * (0.4f + 0.6f * noise(seed + 2, fx, fy, 60));
            const int i = c.index(x, y);
            c.height[i] = h;
            const float tone = noise(seed + 3, fx, fy, 90, 3) + 0.25f * (noise(seed + 4, fx, fy, 6) - 0.5f);
            c.albedo[i] = mix(look.floorDark, look.floorLight, std::clamp(tone * 1.4f - 0.2f, 0.0f, 1.0f));
        }
}

// Pebbles and grains: tiny domes of the floor's tones.
void pebbles(Canvas& c, const Look& look) {
    for (int i = 0; i < 260; ++i) {
        CurvePoint at;
        if (!c.clearSpot(3, at)) continue;
        c.plant(float(at.x), float(at.y), kMid);
        const float r = c.rnd.range(1.2f, 3.2f);
        const Colour tint = c.rnd.next() < 0.5f ? look.floorLight : scaled(look.floorDark, 0.8f);
        c.dome(float(at.x), float(at.y), r, r * 0.8f, r * 0.8f, mix(tint, hex(0xf0f0e8), c.rnd.range(0, 0.3f)));
    }
}

void measureTracks(Canvas& c) {
    constexpr int kReach = 48;
    for (const SeabedTrack& t : c.design.tracks)
        for (const CurvePoint& p : t.points) {
            const int px = int(p.x), py = int(p.y);
            for (int y = std::max(0, py - kReach); y <= std::min(Canvas::H - 1, py + kReach); ++y)
                for (int x = std::max(0, px - kReach); x <= std::min(Canvas::W - 1, px + kReach); ++x) {
                    const float d = float(std::hypot(x + 0.5 - p.x, y + 0.5 - p.y));
                    float& v = c.track[c.index(x, y)];
                    v = std::min(v, d);
                }
        }
}

// A box blur of radius r, one row and one column at a time with running sums.
std::vector<float> blurred(const std::vector<float>& v, int r) {
    std::vector<float> tmp(v.size()), out(v.size());
    const int W = Canvas::W, H = Canvas::H;
    for (int y = 0; y < H; ++y) {
        float sum = 0;
        for (int x = -r; x <= r; ++x) sum += v[y * W + std::clamp(x, 0, W - 1)];
        for (int x = 0; x < W; ++x) {
            tmp[y * W + x] = sum / float(2 * r + 1);
            sum += v[y * W + std::min(x + r + 1, W - 1)] - v[y * W + std::max(x - r, 0)];
        }
    }
    for (int x = 0; x < W; ++x) {
        float sum = 0;
        for (int y = -r; y <= r; ++y) sum += tmp[std::clamp(y, 0, H - 1) * W + x];
        for (int y = 0; y < H; ++y) {
            out[y * W + x] = sum / float(2 * r + 1);
            sum += tmp[std::min(y + r + 1, H - 1) * W + x] - tmp[std::max(y - r, 0) * W + x];
        }
    }
    return out;
}

// The channel's cross-section at a distance from the track's line: a flat bed, walls that
// round off, and a rim a little proud of the floor.
constexpr float kBedHalf = 12, kWallOut = 20, kRimOut = 25, kBedDepth = 5.5f;
float channelProfile(float d) {
    if (d < kBedHalf) return -kBedDepth;
    if (d < kWallOut) return -kBedDepth * (1 - smoothstep(kBedHalf, kWallOut, d));
    return 1.2f * std::sin(3.14159f * (d - kWallOut) / (kRimOut - kWallOut));
}

void channels(Canvas& c, const Look& look) {
    const std::vector<float> level = blurred(c.height, 14);
    for (int i = 0; i < Canvas::W * Canvas::H; ++i) {
        const float d = c.track[i];
        if (look.bankWidth > 0)
            c.albedo[i] = mix(c.albedo[i], look.bank, 1 - smoothstep(look.bankWidth - 14, look.bankWidth, d));
        if (d >= kRimOut + 3) continue;
        const float w = 1 - smoothstep(kRimOut, kRimOut + 3, d);
        c.height[i] += (level[i] + channelProfile(d) - c.height[i]) * w;
        c.albedo[i] = mix(c.albedo[i], look.bed, 1 - smoothstep(kBedHalf - 2, kWallOut, d));
        c.fog[i] *= 1 - w;
    }
}

// The arch over a tunnel's stretch: timbers laid across the channel on the wreck, elsewhere a
// smooth ridge of rock with lumps of other stone on it.
void cover(Canvas& c, const Look& look, const SeabedTrack& t, TunnelRange span) {
    const int from = std::max(0, span.from / kCurveStep), to = std::min(int(t.points.size()) - 1, span.to / kCurveStep);
    if (to <= from) return;
    // The ends of the arch step down to the floor.
    const auto rise = [&](int k) {
        return smoothstep(float(from), float(from + 5), float(k)) * smoothstep(float(to), float(to - 5), float(k));
    };
    std::vector<float> level;  // the floor beside the channel, along the span
    for (int k = from; k <= to; ++k)
        level.push_back(c.heightAt(float(t.points[size_t(k)].x), float(t.points[size_t(k)].y)) + kBedDepth);
    if (c.design.theme == SeabedTheme::Wreck) {
        for (int k = from; k <= to; k += 3) {
            const CurvePoint p = t.points[size_t(k)], q = t.points[size_t(std::min(k + 1, int(t.points.size()) - 1))];
            const float len = std::max(1e-3f, float(std::hypot(q.x - p.x, q.y - p.y)));
            const float ux = float(q.x - p.x) / len, uy = float(q.y - p.y) / len;
            c.plant(float(p.x), float(p.y), kMid);
            c.base = level[size_t(k - from)];
            const Colour wood = mix(look.cover, hex(0x4e5a58), c.rnd.range(0, 0.4f));
            c.rod({p.x - uy * 30, p.y + ux * 30}, {p.x + uy * 30, p.y - ux * 30}, 5.5f, 5.5f, wood, 4 * rise(k));
            c.shadowUnder(float(p.x), float(p.y), 34, 34, 0.2f);
        }
        return;
    }
    constexpr float kHalf = 30;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int k = from; k <= to; ++k) {
        const CurvePoint p = t.points[size_t(k)];
        x0 = std::min(x0, float(p.x)), y0 = std::min(y0, float(p.y)), x1 = std::max(x1, float(p.x)),
        y1 = std::max(y1, float(p.y));
    }
    const uint32_t seed = c.design.seed * 13u + uint32_t(span.from);
    for (int y = std::max(0, int(y0 - kHalf)); y <= std::min(Canvas::H - 1, int(y1 + kHalf)); ++y)
        for (int x = std::max(0, int(x0 - kHalf)); x <= std::min(Canvas::W - 1, int(x1 + kHalf)); ++x) {
            float best = 1e9f;
            int nearest = from;
            for (int k = from; k <= to; ++k) {
                const float dx = float(x) - float(t.points[size_t(k)].x), dy = float(y) - float(t.points[size_t(k)].y);
                if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, nearest = k;
            }
            const float d = std::sqrt(best) / kHalf;
            if (d >= 1) continue;
            const float bump = noise(seed, float(x), float(y), 9, 2);
            const float h = level[size_t(nearest - from)] + (4 + 12 * rise(nearest)) * (1 - d * d) + 3 * bump;
            const int i = c.index(x, y);
            if (h <= c.height[i]) continue;
            c.height[i] = h;
            c.albedo[i] = mix(scaled(look.cover, 0.75f), scaled(look.cover, 1.1f), bump);
            c.fog[i] = 0;
        }
    for (int k = from; k <= to; k += 3) {
        const CurvePoint p = t.points[size_t(k)];
        c.plant(float(p.x), float(p.y), kMid);
        c.base = level[size_t(k - from)] + 6 * rise(k);
        const float r = c.rnd.range(5, 10);
        c.dome(float(p.x) + c.rnd.range(-18, 18), float(p.y) + c.rnd.range(-18, 18), r, r * 0.85f,
               4 * rise(k) + c.rnd.range(1, 4), mix(look.cover, hex(0xffffff), c.rnd.range(0.05f, 0.3f)), 0.2f);
        c.shadowUnder(float(p.x), float(p.y), 32, 32, 0.3f);
    }
}

// The opening a track ends in (and the burrow it starts from when that is on the screen):
// a pit with a lit lip and a dark inside.
void hole(Canvas& c, CurvePoint at, float radius) {
    const float level = c.heightAt(float(at.x), float(at.y));
    const int r = int(radius) + 6;
    for (int y = std::max(0, int(at.y) - r); y <= std::min(Canvas::H - 1, int(at.y) + r); ++y)
        for (int x = std::max(0, int(at.x) - r); x <= std::min(Canvas::W - 1, int(at.x) + r); ++x) {
            const float d = float(std::hypot(x + 0.5 - at.x, y + 0.5 - at.y));
            const int i = c.index(x, y);
            const float lip = 1.5f * std::max(0.0f, 1 - std::fabs(d - radius) / 4);
            if (d < radius + 6) c.height[i] = std::max(c.height[i], level + lip);
            if (d < radius) {
                c.height[i] = level - 18 * smoothstep(radius, radius * 0.45f, d);
                c.albedo[i] = mix(c.albedo[i], hex(0x060a14), smoothstep(radius * 0.9f, radius * 0.3f, d));
            }
        }
}

// One light from the upper left: diffuse shading from the height field's normals, shadow
// cast along the light's direction, ambient shade in hollows, the props' contact shadows;
// then the water: fading towards its colour in the distance and at the edges, shafts of
// light from the surface, and what glows.
std::vector<uint8_t> lit(Canvas& c, const Look& look) {
    const int W = Canvas::W, H = Canvas::H;
    const std::vector<float> around = blurred(c.height, 10);
    std::vector<float> shadow(W * H, 0.0f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float h = c.height[c.index(x, y)];
            for (int s = 2; s <= 40; s += 2) {
                const int sx = x - int(float(s) * 0.7071f), sy = y - int(float(s) * 0.7071f);
                if (sx < 0 || sy < 0) break;
                if (c.height[c.index(sx, sy)] > h + float(s) * 1.15f) {
                    shadow[c.index(x, y)] = 1;
                    break;
                }
            }
        }
    shadow = blurred(shadow, 2);
    const std::vector<float> contact = blurred(c.contact, 3);
    const float flat = 0.4f + 0.6f * kLightZ;
    // Three soft shafts leaning the light's way.
    Random shafts(c.design.seed * 17u + 3u);
    float shaftX[3], shaftW[3];
    for (int k = 0; k < 3; ++k) shaftX[k] = shafts.range(-60, 560), shaftW[k] = shafts.range(50, 110);
    std::vector<uint8_t> rgb(size_t(W * H * 3));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int i = c.index(x, y);
            const float hx = c.heightAt(float(x + 1), float(y)) - c.heightAt(float(x - 1), float(y));
            const float hy = c.heightAt(float(x), float(y + 1)) - c.heightAt(float(x), float(y - 1));
            const float nx = -hx / 2, ny = -hy / 2, len = std::sqrt(nx * nx + ny * ny + 1);
            const float diffuse = std::max(0.0f, (nx * kLightX + ny * kLightY + kLightZ) / len);
            float shade = (0.4f + 0.6f * diffuse) / flat;
            shade *= 1 - 0.38f * shadow[i];
            shade *= 1 - std::clamp((around[i] - c.height[i]) * 0.045f, 0.0f, 0.4f);
            shade *= 1 - contact[i];
            Colour px = scaled(c.albedo[i], shade);
            const float fx = float(x) / float(W) - 0.5f, fy = float(y) / float(H) - 0.5f;
            const float edge = std::clamp((fx * fx + fy * fy) * 2.2f - 0.12f, 0.0f, 1.0f);
            // The channels keep more of their own colour, so the pearls in them stand out.
            const float clear = 0.5f + 0.5f * smoothstep(20, 46, c.track[i]);
            const float fade = std::min(0.25f, 0.06f + 0.08f * float(y) / float(H) + 0.11f * edge) * clear + c.fog[i];
            px = mix(px, look.water, std::min(0.7f, fade));
            float beam = 0;
            for (int k = 0; k < 3; ++k) {
                const float along = float(x) - shaftX[k] - float(y) * 0.45f;
                beam += std::max(0.0f, 1 - std::fabs(along / shaftW[k] * 2 - 1));
            }
            const float shine = look.shafts * smoothstep(0, 1, std::min(1.0f, beam)) * (1 - 0.6f * float(y) / float(H));
            const Colour g = c.glow[i];
            const float out[3] = {px.r + shine * 0.8f + g.r, px.g + shine * 0.95f + g.g, px.b + shine + g.b};
            for (int k = 0; k < 3; ++k)
                rgb[size_t(i) * 3 + size_t(k)] = uint8_t(std::lround(std::clamp(out[k], 0.0f, 1.0f) * 255));
        }
    return rgb;
}

}  // namespace
}  // namespace seabed

bool seabedThemeNamed(std::string_view name, SeabedTheme& theme) {
    static const std::pair<std::string_view, SeabedTheme> kThemes[] = {{"reef", SeabedTheme::Reef},
                                                                       {"kelp", SeabedTheme::Kelp},
                                                                       {"wreck", SeabedTheme::Wreck},
                                                                       {"trench", SeabedTheme::Trench}};
    for (const auto& [n, t] : kThemes)
        if (name == n) return theme = t, true;
    return false;
}

std::vector<uint8_t> paintSeabed(const SeabedDesign& design) {
    using namespace seabed;
    const Look look = lookOf(design.theme);
    Canvas c(design);
    floor(c, look);
    measureTracks(c);
    pebbles(c, look);
    placeProps(c);
    channels(c, look);
    for (const SeabedTrack& t : design.tracks)
        for (const TunnelRange& span : t.tunnels) cover(c, look, t, span);
    for (const SeabedTrack& t : design.tracks) {
        if (t.points.empty()) continue;
        const CurvePoint start = t.points.front();
        if (start.x > 0 && start.x < kSeabedWidth && start.y > 0 && start.y < kSeabedHeight) hole(c, start, 15);
        hole(c, t.points.back(), 21);
    }
    return lit(c, look);
}

std::vector<uint8_t> seabedTga(const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> out(18, 0);
    out[2] = 2;  // true colour
    out[12] = uint8_t(kSeabedWidth & 255), out[13] = uint8_t(kSeabedWidth >> 8);
    out[14] = uint8_t(kSeabedHeight & 255), out[15] = uint8_t(kSeabedHeight >> 8);
    out[16] = 24;
    out[17] = 32;  // rows top first
    out.reserve(out.size() + rgb.size());
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) out.insert(out.end(), {rgb[i + 2], rgb[i + 1], rgb[i]});
    return out;
}

}  // namespace nacre
