// The span steps. Colours are 8 bits a channel throughout, two channels at a time in a 32-bit
// word where it saves work; products are divided by 255 with rounding, so white and opaque
// change nothing, as on the GL device.
#include "gfx/soft/soft_spans.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace nacre {

namespace {

#if defined(__x86_64__) && !defined(__clang__)
#define SPAN_CLONES __attribute__((target_clones("avx2", "sse4.2", "default")))
#else
#define SPAN_CLONES
#endif

constexpr int kChunk = 128;

// Two channels (in bits 0-7 and 16-23) times weights summing to 256, rounded, in the same bits.
inline uint32_t mixPair(uint32_t a, uint32_t b, uint32_t f) {
    return ((a * (256 - f) + b * f + 0x00800080u) >> 8) & 0x00FF00FFu;
}

inline uint32_t mix(uint32_t a, uint32_t b, uint32_t f) {
    return mixPair(a & 0x00FF00FFu, b & 0x00FF00FFu, f) | mixPair((a >> 8) & 0x00FF00FFu, (b >> 8) & 0x00FF00FFu, f)
                                                              << 8;
}

// a * b / 255, rounded, for 8-bit a and b.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    const uint32_t p = a * b + 128;
    return (p + (p >> 8)) >> 8;
}

// A coordinate in 1/256 texel, rounded down; exact for the coordinates a texture can have.
inline int fixedFloor(float texels) {
    constexpr float kBias = 65536.0f;
    return int((texels + kBias) * 256.0f) - int(kBias) * 256;
}

// A texel coordinate in 16.16 fixed point.
// Clamped far beyond any texture, so that a sliver of a triangle, whose attribute steps can
// be huge, keeps its sums in range.
inline int32_t fixed16(double texels) {
    return int32_t(std::clamp(std::floor(texels * 65536.0 + 0.5), -double(1 << 30), double(1 << 30)));
}

// The four texels around each pixel's sample mixed by its distance to them. Without clamping
// where the whole span samples inside the texture (its coordinates change linearly, so the
// ends tell), which is the loop that vectorises best.
template <bool kClamped>
__attribute__((always_inline)) inline void mixTexels(const uint32_t* __restrict texels, int w, int h, int32_t s,
                                                     int32_t t, int32_t ds, int32_t dt, int count,
                                                     uint32_t* __restrict out) {
    // Inside the texture the sums fit 32 bits; clamped ones may run far outside it.
    using Sum = std::conditional_t<kClamped, int64_t, int32_t>;
    for (int i = 0; i < count; ++i) {
        const Sum si = Sum(s) + Sum(i) * ds, ti = Sum(t) + Sum(i) * dt;
        int x0, y0, x1, y1;
        if (kClamped) {
            const int64_t x = si >> 16, y = ti >> 16;
            x0 = int(std::clamp<int64_t>(x, 0, w - 1)), x1 = int(std::clamp<int64_t>(x + 1, 0, w - 1));
            y0 = int(std::clamp<int64_t>(y, 0, h - 1)), y1 = int(std::clamp<int64_t>(y + 1, 0, h - 1));
        } else {
            x0 = int(si >> 16), y0 = int(ti >> 16), x1 = x0 + 1, y1 = y0 + 1;
        }
        const auto fx = uint32_t(si >> 8) & 255, fy = uint32_t(ti >> 8) & 255;
        // 32-bit indices: the loads then become the processor's gathers.
        const int top = y0 * w, bottom = y1 * w;
        out[i] =
            mix(mix(texels[top + x0], texels[top + x1], fx), mix(texels[bottom + x0], texels[bottom + x1], fx), fy);
    }
}

// The common case of an unscaled, unturned picture at a fraction of a pixel: the span reads
// two rows of texels one after the other, all with the same weights.
__attribute__((always_inline)) inline void mixRows(const uint32_t* __restrict top, int w, uint32_t fx, uint32_t fy,
                                                   int count, uint32_t* __restrict out) {
    const uint32_t* __restrict bottom = top + w;
    for (int i = 0; i < count; ++i) out[i] = mix(mix(top[i], top[i + 1], fx), mix(bottom[i], bottom[i + 1], fx), fy);
}

SPAN_CLONES
void sampleBilinear(const SoftTexture& texture, const SpanStart& at, int first, int count, uint32_t* out) {
    const int w = texture.width, h = texture.height;
    const int32_t s = fixed16(double(at.s) + double(first) * at.ds - 0.5);
    const int32_t t = fixed16(double(at.t) + double(first) * at.dt - 0.5);
    const int32_t ds = fixed16(at.ds), dt = fixed16(at.dt);
    const int64_t sEnd = s + int64_t(count - 1) * ds, tEnd = t + int64_t(count - 1) * dt;
    const bool inside = std::min<int64_t>(s, sEnd) >= 0 && (std::max<int64_t>(s, sEnd) >> 16) + 1 < w &&
                        std::min<int64_t>(t, tEnd) >= 0 && (std::max<int64_t>(t, tEnd) >> 16) + 1 < h;
    if (inside && ds == 65536 && dt == 0)
        mixRows(texture.texels.data() + (t >> 16) * w + (s >> 16), w, uint32_t(s >> 8) & 255, uint32_t(t >> 8) & 255,
                count, out);
    else if (inside)
        mixTexels<false>(texture.texels.data(), w, h, s, t, ds, dt, count, out);
    else
        mixTexels<true>(texture.texels.data(), w, h, s, t, ds, dt, count, out);
}

SPAN_CLONES
void sampleNearest(const SoftTexture& texture, const SpanStart& at, int first, int count, uint32_t* out) {
    const uint32_t* texels = texture.texels.data();
    const int w = texture.width, h = texture.height;
    for (int i = 0; i < count; ++i) {
        const float n = float(first + i);
        const int x = std::clamp(fixedFloor(at.s + n * at.ds) >> 8, 0, w - 1);
        const int y = std::clamp(fixedFloor(at.t + n * at.dt) >> 8, 0, h - 1);
        out[i] = texels[y * w + x];
    }
}

inline uint32_t channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

inline uint32_t interpolated(const float* start, const float* step, int c, float n) {
    // Never negative, so adding a half and cutting rounds, faster than lround on this path.
    return uint32_t(std::clamp(start[c] + n * step[c], 0.0f, 255.0f) + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

// The texel and the vertex colours combined as the operations say: ARGB with the pixel's alpha.
SPAN_CLONES
void combine(const SpanShade& shade, const SpanStart& at, int first, int count, const uint32_t* texels, uint32_t* out) {
    for (int i = 0; i < count; ++i) {
        const float n = float(first + i);
        const uint32_t t = texels[i];
        uint32_t da = 255, dr = 255, dg = 255, db = 255;
        if (shade.diffuse) {
            da = interpolated(at.colour, at.colourStep, 0, n);
            dr = interpolated(at.colour, at.colourStep, 1, n);
            dg = interpolated(at.colour, at.colourStep, 2, n);
            db = interpolated(at.colour, at.colourStep, 3, n);
        }
        uint32_t r, g, b, a;
        switch (shade.colourOp) {
            case kColourVertex: r = dr, g = dg, b = db; break;
            case kColourModulate:
                r = mul255(channel(t, 16), dr), g = mul255(channel(t, 8), dg), b = mul255(channel(t, 0), db);
                break;
            default: r = channel(t, 16), g = channel(t, 8), b = channel(t, 0); break;
        }
        switch (shade.alphaOp) {
            case kAlphaTexture: a = channel(t, 24); break;
            case kAlphaVertex: a = da; break;
            case kAlphaModulate: a = mul255(channel(t, 24), da); break;
            default: a = 255; break;
        }
        if (shade.specular) {
            r = std::min(255u, r + interpolated(at.specular, at.specularStep, 0, n));
            g = std::min(255u, g + interpolated(at.specular, at.specularStep, 1, n));
            b = std::min(255u, b + interpolated(at.specular, at.specularStep, 2, n));
        }
        out[i] = a << 24 | r << 16 | g << 8 | b;
    }
}

// Over: colour x alpha + picture x (1 - alpha). An alpha of at most 1/255 fails the alpha test.
SPAN_CLONES
void blendOver(const uint32_t* __restrict colours, int count, uint32_t* __restrict row) {
    for (int i = 0; i < count; ++i) {
        const uint32_t c = colours[i], d = row[i], a = c >> 24;
        if (a <= 1) continue;
        uint32_t rb = (c & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * (255 - a) + 0x00800080u;
        uint32_t g = (c & 0x0000FF00u) * a + (d & 0x0000FF00u) * (255 - a) + 0x00008000u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
        row[i] = 0xFF000000u | rb | g;
    }
}

// Added (one, one), saturating; the alpha test as for blending over.
SPAN_CLONES
void blendAdd(const uint32_t* __restrict colours, int count, uint32_t* __restrict row) {
    for (int i = 0; i < count; ++i) {
        const uint32_t c = colours[i], d = row[i];
        if ((c >> 24) <= 1) continue;
        const uint32_t r = std::min(255u, channel(c, 16) + channel(d, 16));
        const uint32_t g = std::min(255u, channel(c, 8) + channel(d, 8));
        const uint32_t b = std::min(255u, channel(c, 0) + channel(d, 0));
        row[i] = 0xFF000000u | r << 16 | g << 8 | b;
    }
}

}  // namespace

void shadeSpan(const SpanShade& shade, const SpanStart& start, int count, uint32_t* row) {
    uint32_t texels[kChunk], colours[kChunk];
    // Without vertex colours the operations take the texel as it is (or white where none is).
    const bool combines = shade.diffuse || shade.specular;
    // A pixel-exact span, the texture's row left to right: its texels are read where they lie.
    const uint32_t* row0 = nullptr;
    if (shade.texture && !shade.filtered && start.dt == 0 && std::fabs(start.ds - 1.0f) * float(count) < 0.25f) {
        const int x = fixedFloor(start.s) >> 8, y = fixedFloor(start.t) >> 8;
        if (x >= 0 && x + count <= shade.texture->width && y >= 0 && y < shade.texture->height)
            row0 = shade.texture->texels.data() + size_t(y) * size_t(shade.texture->width) + size_t(x);
    }
    for (int first = 0; first < count; first += kChunk) {
        const int n = std::min(kChunk, count - first);
        const uint32_t* sampled = texels;
        if (row0) {
            sampled = row0 + first;
        } else if (!shade.texture) {
            std::fill_n(texels, n, 0xFFFFFFFFu);
        } else if (shade.filtered) {
            sampleBilinear(*shade.texture, start, first, n, texels);
        } else {
            sampleNearest(*shade.texture, start, first, n, texels);
        }
        const uint32_t* out = sampled;
        if (combines) {
            combine(shade, start, first, n, sampled, colours);
            out = colours;
        }
        if (!shade.blended) {
            std::copy_n(out, n, row + first);
        } else if (shade.additive) {
            blendAdd(out, n, row + first);
        } else {
            blendOver(out, n, row + first);
        }
    }
}

}  // namespace nacre
