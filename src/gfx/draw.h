// The drawing operations every screen uses: sprites whole, in part, stretched, mirrored
// (negative sizes) or on any four-cornered quad, filled rectangles, lines, frames and the
// diagnostics text. Coordinates are screen pixels (origin top left); colours are ARGB with
// corners in the order top-left, top-right, bottom-right, bottom-left; the last argument of
// every sprite operation is the animation time in milliseconds.
#pragma once

#include <cstdint>

#include "gfx/sprite.h"

namespace nacre {

struct GrPoint {
    float x = 0, y = 0;
};

void grDrawSprite(int x, int y, Sprite* sprite, int time);
void grDrawSpriteColor(uint32_t mode, int x, int y, Sprite* sprite, uint32_t colour, int time);
void grDrawSpriteRect(int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int time);
void grDrawSpriteRectColor(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, uint32_t colour,
                           int time);
void grDrawSpriteStretch(int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int sw, int sh, int time);
void grDrawSpriteStretchColor(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int sw, int sh,
                              uint32_t colour, int time);
void grBlit(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, const uint32_t diffuse[4],
            const uint32_t specular[4], int time);
void grBlitStretch(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int sw, int sh,
                   const uint32_t diffuse[4], const uint32_t specular[4], int time);
void grDrawQuad(uint32_t mode, const GrPoint corners[4], Sprite* sprite, const GrPoint source[4],
                const uint32_t diffuse[4], const uint32_t specular[4], int time);

// Covers left to right - 1 and top to bottom - 1.
void grFillRect(int left, int top, int right, int bottom, uint32_t colour);
void grDrawLine(int x1, int y1, int x2, int y2, uint32_t colour);
void grDrawFrame(int left, int top, int right, int bottom, uint32_t colour);
// Diagnostics text in a small built-in font (the frame-rate overlay), clipped to the viewport.
void grTextOut(int x, int y, const char* text, uint32_t colour);

// An ARGB colour; values above 255 become 255.
uint32_t grMakeColor(int32_t red, int32_t green, int32_t blue, int32_t alpha);

// The mode the plain operations use for a sprite: texture alpha when its first page has
// alpha bits, else none; texture colour; alpha blending.
uint32_t grSpriteMode(const Sprite* sprite);
// The frame row offset shown at time (frames stacked vertically).
int grFrameRowOffset(const Sprite* sprite, int time);

}  // namespace nacre
