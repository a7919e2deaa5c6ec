// The software device's pixel work, one horizontal span at a time: sampling the texture,
// combining it with the vertex colours as the mode word says, and blending into the picture.
// Each step is a plain loop over the span that the compiler vectorises; on x86-64 each also has
// an AVX2 build (gathers: twice the baseline's speed) and an SSE4.2 one, chosen when the program
// starts by what the processor has, so the binary runs on any x86-64.
#pragma once

#include <cstdint>

#include "gfx/soft/soft_texture.h"

namespace nacre {

// How a span's pixels get their colour.
struct SpanShade {
    const SoftTexture* texture = nullptr;  // null: white, opaque
    bool filtered = true;                  // bilinear; false: the texel under each pixel centre
    int alphaOp = kAlphaNone, colourOp = kColourTexture;
    bool blended = false;   // false: the colour replaces the picture's
    bool additive = false;  // blended: added (one, one) instead of over (alpha, one minus alpha)
    bool diffuse = false;   // the vertex colour counts (else white)
    bool specular = false;  // the vertex's second colour is added
};

// A span's attributes at its first pixel centre and their steps per pixel to the right.
struct SpanStart {
    float s = 0, t = 0, ds = 0, dt = 0;        // texel coordinates, in texels
    float colour[4] = {}, colourStep[4] = {};  // diffuse alpha, red, green, blue, 0 to 255
    float specular[3] = {}, specularStep[3] = {};
};

// Shades count pixels into row (32-bit ARGB, the first pixel of the span).
void shadeSpan(const SpanShade& shade, const SpanStart& start, int count, uint32_t* row);

}  // namespace nacre
