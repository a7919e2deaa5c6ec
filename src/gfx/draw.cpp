// The sprite drawing operations: culling and clipping against the viewport with the corner
// gradients kept, mirroring, animation frames, and the split of a picture kept in several
// atlas pieces into one quad per visible piece.
#include "gfx/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "gfx/atlas.h"
#include "gfx/device.h"

namespace nacre {

namespace {

// Turns sprites, rectangles and lines into vertices for the device. The sprite functions fill in
// mode, colours or one frame's size and end in blit, which clips against the viewport, moves to
// the rows of the animation frame and maps the source onto the page of each atlas piece.
// grDrawQuad does the same mapping for four free corners, without clipping. Both pass through
// emitQuad, which puts the corners in the device's order, while lines and outlines go to
// grDrawLineStrip. Nothing is remembered here between calls: the viewport and the batch belong to
// the device.
constexpr uint32_t kWhite[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
constexpr uint32_t kNoSpecular[4] = {0, 0, 0, 0};
constexpr float kPage = float(kPageSize);
// Corner arrays go round the quad in this order, also those that callers pass in, so position,
// source point, diffuse and specular of one corner share an index.
enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

// Moves colour toward target by d/256 per channel (alpha included), as the clip does.
uint32_t moveToward(uint32_t colour, uint32_t target, int d) {
    if (colour == target) return colour;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int old = int((colour >> shift) & 0xFF);
        const int opposite = int((target >> shift) & 0xFF);
        // The shift rounds down. With d 64, a quarter, 255 toward 0 gives 255 - 64 = 191, while 0
        // toward 255 gives 63; d 256 lands exactly on the target.
        const int value = old + ((d * (opposite - old)) >> 8);
        out |= uint32_t(value & 0xFF) << shift;
    }
    return out;
}

// The share c / size in 256ths, rounded to the nearest (halves away from zero).
int clipShare(float c, float size) { return int(std::floor(c * 256.0f / size + 0.5f)); }

struct Colours {
    uint32_t diffuse[4];
    uint32_t specular[4];

    Colours(const uint32_t* d, const uint32_t* s) {
        std::copy(d, d + 4, diffuse);
        std::copy(s, s + 4, specular);
    }
    // The two corners of the cut side move toward the two opposite ones.
    void cut(Corner a, Corner oppositeA, Corner b, Corner oppositeB, int share) {
        for (uint32_t* set : {diffuse, specular}) {
            const uint32_t targetA = set[oppositeA], targetB = set[oppositeB];
            set[a] = moveToward(set[a], targetA, share);
            set[b] = moveToward(set[b], targetB, share);
        }
    }
};

// Cuts c destination pixels off one side of an axis, and the matching share of the source;
// the source start moves when the cut side is where the picture starts (the leading side
// unless mirrored).
void cutAxis(float c, bool leadingSide, bool mirrored, float& source, float& sourceSize, float& size) {
    // Worked out before size shrinks. Cutting 10 of 40 pixels from a source 20 wide moves 5: an
    // unmirrored leading side then starts 5 later, with 15 of source on 30 pixels. Mirrored, the
    // leading side shows the end of the source, so the start stays and only the sizes shrink.
    const float moved = c * sourceSize / size;
    if (leadingSide != mirrored) source += moved;
    sourceSize -= moved;
    size -= c;
}

uint32_t bilinear(const uint32_t* corners, float fx, float fy) {
    if (corners[0] == corners[1] && corners[1] == corners[2] && corners[2] == corners[3]) return corners[0];
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto ch = [&](Corner c) { return float((corners[c] >> shift) & 0xFF); };
        const float top = ch(kTopLeft) + (ch(kTopRight) - ch(kTopLeft)) * fx;
        const float bottom = ch(kBottomLeft) + (ch(kBottomRight) - ch(kBottomLeft)) * fx;
        const float value = std::floor(top + (bottom - top) * fy + 0.5f);
        out |= uint32_t(std::clamp(value, 0.0f, 255.0f)) << shift;
    }
    return out;
}

// Writes one quad: corner positions (already shifted) and texture coordinates in the order
// top-left, top-right, bottom-right, bottom-left; the device wants TL, BL, TR, BR.
void emitQuad(uint32_t mode, GrTexture* texture, const GrPoint* position, const GrPoint* uv, const uint32_t* diffuse,
              const uint32_t* specular) {
    GrVertex* v = grAllocVertices(4, mode, texture);
    if (!v) return;
    constexpr Corner kOrder[4] = {kTopLeft, kBottomLeft, kTopRight, kBottomRight};
    for (int i = 0; i < 4; ++i) {
        const Corner c = kOrder[i];
        v[i] = {position[c].x, position[c].y, 0.5f, 0.5f, diffuse[c], specular[c], uv[c].x, uv[c].y};
    }
}

// A rectangle quad from (x0, y0) to (x1, y1) with texture coordinates u0..u1, v0..v1.
void emitRect(uint32_t mode, GrTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, const uint32_t* diffuse, const uint32_t* specular) {
    const GrPoint position[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const GrPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    emitQuad(mode, texture, position, uv, diffuse, specular);
}

// Pieces fill the array from the front; the first one without a page ends the list, and the loops
// over pieces stop there too.
int pieceCount(const Sprite& sprite) {
    int n = 0;
    while (n < kMaxSpritePieces && sprite.pieces[size_t(n)].page) ++n;
    return n;
}

// The general blit: the source rectangle (sx, sy, sw, sh) of the frame mapped onto the
// destination (x, y, |w|, |h|), mirrored for negative sizes.
void blit(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, float sx, float sy, float sw, float sh,
          const uint32_t* diffuse, const uint32_t* specular, int time) {
    if (!sprite || !sprite->hasPieces()) return;
    // Only the signs of w and h ask for mirroring; x and y stay the top-left corner of the
    // destination.
    const bool mirrorX = w < 0, mirrorY = h < 0;
    float dx = float(x), dy = float(y), dw = float(std::abs(w)), dh = float(std::abs(h));
    const GrViewport& vp = grViewport();
    // Touching an edge counts as outside. Past this test part of the picture lies inside, so in a
    // viewport that is not empty each cut leaves a size above 0 for the next division.
    if (!(vp.left < dx + dw && dx < vp.right && vp.top < dy + dh && dy < vp.bottom)) return;
    Colours colours(diffuse, specular);

    if (dx < vp.left) {
        const float c = vp.left - dx;
        // The share is taken before cutAxis shrinks dw, because the gradient still spans the uncut
        // width.
        colours.cut(kTopLeft, kTopRight, kBottomLeft, kBottomRight, clipShare(c, dw));
        cutAxis(c, true, mirrorX, sx, sw, dw);
        dx = float(vp.left);
    }
    if (dy < vp.top) {
        const float c = vp.top - dy;
        colours.cut(kTopLeft, kBottomLeft, kTopRight, kBottomRight, clipShare(c, dh));
        cutAxis(c, true, mirrorY, sy, sh, dh);
        dy = float(vp.top);
    }
    // The left cut has already changed dw and the colours, so this one works on what is left. A
    // sprite 100 wide at -20 in a viewport from 0 to 60 first loses 20 of 100 (share 51), then 20
    // of the remaining 80 (share 64), and source columns 20 to 80 remain.
    if (dx + dw > vp.right) {
        const float c = dx + dw - vp.right;
        colours.cut(kTopRight, kTopLeft, kBottomRight, kBottomLeft, clipShare(c, dw));
        cutAxis(c, false, mirrorX, sx, sw, dw);
    }
    if (dy + dh > vp.bottom) {
        const float c = dy + dh - vp.bottom;
        colours.cut(kBottomLeft, kTopLeft, kBottomRight, kTopRight, clipShare(c, dh));
        cutAxis(c, false, mirrorY, sy, sh, dh);
    }
    // Frames lie one below another in the picture; the clip worked within one frame, whose rows
    // are added here.
    sy += float(grFrameRowOffset(sprite, time));

    // Half a pixel less lines texels up with pixels: destination columns 0 to 60 become -0.5 to
    // 59.5.
    const float x0 = dx - 0.5f, y0 = dy - 0.5f;
    if (pieceCount(*sprite) == 1) {
        const SpritePiece& p = sprite->pieces[0];
        // From picture to page: the piece's origin in the picture is taken off and its place on
        // the page added. With sourceX 0, pageX 128, sx 20 and sw 60 the quad reads page columns
        // 148 to 208.
        float u0 = (p.pageX + sx - p.sourceX) / kPage, u1 = (p.pageX + sx + sw - p.sourceX) / kPage;
        float v0 = (p.pageY + sy - p.sourceY) / kPage, v1 = (p.pageY + sy + sh - p.sourceY) / kPage;
        if (mirrorX) std::swap(u0, u1);
        if (mirrorY) std::swap(v0, v1);
        emitRect(mode, p.page->texture, x0, y0, x0 + dw, y0 + dh, u0, v0, u1, v1, colours.diffuse, colours.specular);
        return;
    }
    for (const SpritePiece& p : sprite->pieces) {
        if (!p.page) break;
        // The part of the source that this piece holds. With sx 200 and sw 100, a piece starting
        // at column 256 and reaching past 300 gives 256 to 300, which is 0.56 to 1 of the width.
        const float ox0 = std::max(sx, float(p.sourceX)), ox1 = std::min(sx + sw, float(p.sourceX + p.width));
        const float oy0 = std::max(sy, float(p.sourceY)), oy1 = std::min(sy + sh, float(p.sourceY + p.height));
        if (ox0 >= ox1 || oy0 >= oy1) continue;
        // Fractions of the overlap inside the source rectangle, turned for mirrored sides.
        float fx0 = (ox0 - sx) / sw, fx1 = (ox1 - sx) / sw;
        float fy0 = (oy0 - sy) / sh, fy1 = (oy1 - sy) / sh;
        float u0 = (p.pageX + ox0 - p.sourceX) / kPage, u1 = (p.pageX + ox1 - p.sourceX) / kPage;
        float v0 = (p.pageY + oy0 - p.sourceY) / kPage, v1 = (p.pageY + oy1 - p.sourceY) / kPage;
        if (mirrorX) {
            // Mirrored, that part lands on the other side: 0.56 to 1 becomes 0 to 0.44. The pair
            // is built before either value is assigned, so both come from the old ones.
            std::tie(fx0, fx1) = std::pair(1.0f - fx1, 1.0f - fx0);
            std::swap(u0, u1);
        }
        if (mirrorY) {
            std::tie(fy0, fy1) = std::pair(1.0f - fy1, 1.0f - fy0);
            std::swap(v0, v1);
        }
        uint32_t d[4], s[4];
        const float fx[4] = {fx0, fx1, fx1, fx0}, fy[4] = {fy0, fy0, fy1, fy1};
        for (int c = 0; c < 4; ++c) {
            // Each piece gets the colours that the whole clipped quad has at these points, so the
            // gradient runs on across the seams.
            d[c] = bilinear(colours.diffuse, fx[c], fy[c]);
            s[c] = bilinear(colours.specular, fx[c], fy[c]);
        }
        emitRect(mode, p.page->texture, x0 + fx0 * dw, y0 + fy0 * dh, x0 + fx1 * dw, y0 + fy1 * dh, u0, v0, u1, v1, d,
                 s);
    }
}

uint32_t lineMode(uint32_t colour) {
    return grMode((colour >> 24) == 0xFF ? kAlphaNone : kAlphaVertex, kColourVertex, kStageOff, kBlendAlpha);
}

bool rectOutside(int left, int top, int right, int bottom) {
    const GrViewport& vp = grViewport();
    return vp.left >= right || left >= vp.right || vp.top >= bottom || top >= vp.bottom;
}

}  // namespace

// The first piece answers for the whole sprite. Null is allowed and gives no alpha, so callers may
// ask before the sprite is checked.
uint32_t grSpriteMode(const Sprite* sprite) {
    const bool alpha = sprite && sprite->pieces[0].page && sprite->pieces[0].page->format.alphaBits > 0;
    return grMode(alpha ? kAlphaTexture : kAlphaNone, kColourTexture, kStageOff, kBlendAlpha);
}

int grFrameRowOffset(const Sprite* sprite, int time) {
    if (!sprite || sprite->frameCount <= 1 || sprite->cycleTime <= 0) return 0;
    // 64 bits hold the magnitude of the lowest int and the product below. With 8 frames, a cycle
    // of 1000 and time 1300, t is 300 and frame is 8 * 300 / 1000 = 2. As t stays below cycleTime,
    // frame stays below frameCount.
    const int64_t t = std::llabs(int64_t(time)) % sprite->cycleTime;
    const int frame = int(int64_t(sprite->frameCount) * t / sprite->cycleTime);
    return frame * sprite->frameHeight;
}

void grBlit(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, const uint32_t diffuse[4],
            const uint32_t specular[4], int time) {
    blit(mode, x, y, w, h, sprite, float(sx), float(sy), float(std::abs(w)), float(std::abs(h)), diffuse, specular,
         time);
}

void grBlitStretch(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int sw, int sh,
                   const uint32_t diffuse[4], const uint32_t specular[4], int time) {
    // A size of 0 leaves nothing to draw, and blit divides by these sizes.
    if (w == 0 || h == 0 || sw == 0 || sh == 0) return;
    blit(mode, x, y, w, h, sprite, float(sx), float(sy), float(sw), float(sh), diffuse, specular, time);
}

void grDrawSprite(int x, int y, Sprite* sprite, int time) {
    if (!sprite) return;
    grBlit(grSpriteMode(sprite), x, y, sprite->width, sprite->frameHeight, sprite, 0, 0, kWhite, kNoSpecular, time);
}

void grDrawSpriteColor(uint32_t mode, int x, int y, Sprite* sprite, uint32_t colour, int time) {
    if (!sprite) return;
    const uint32_t c[4] = {colour, colour, colour, colour};
    grBlit(mode, x, y, sprite->width, sprite->frameHeight, sprite, 0, 0, c, kNoSpecular, time);
}

void grDrawSpriteRect(int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int time) {
    grBlit(grSpriteMode(sprite), x, y, w, h, sprite, sx, sy, kWhite, kNoSpecular, time);
}

void grDrawSpriteRectColor(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, uint32_t colour,
                           int time) {
    const uint32_t c[4] = {colour, colour, colour, colour};
    grBlit(mode, x, y, w, h, sprite, sx, sy, c, kNoSpecular, time);
}

void grDrawSpriteStretch(int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int sw, int sh, int time) {
    grBlitStretch(grSpriteMode(sprite), x, y, w, h, sprite, sx, sy, sw, sh, kWhite, kNoSpecular, time);
}

void grDrawSpriteStretchColor(uint32_t mode, int x, int y, int w, int h, Sprite* sprite, int sx, int sy, int sw, int sh,
                              uint32_t colour, int time) {
    const uint32_t c[4] = {colour, colour, colour, colour};
    grBlitStretch(mode, x, y, w, h, sprite, sx, sy, sw, sh, c, kNoSpecular, time);
}

// The corners may form any figure, which is neither culled nor clipped here. With one piece each
// corner keeps its own source point; with several, the box around the four points is shared out
// among the pieces, its top-left going to the first corner.
void grDrawQuad(uint32_t mode, const GrPoint corners[4], Sprite* sprite, const GrPoint source[4],
                const uint32_t diffuse[4], const uint32_t specular[4], int time) {
    if (!sprite || !sprite->hasPieces()) return;
    const float rowOffset = float(grFrameRowOffset(sprite, time));
    GrPoint shifted[4];
    for (int c = 0; c < 4; ++c) shifted[c] = {corners[c].x - 0.5f, corners[c].y - 0.5f};
    if (pieceCount(*sprite) == 1) {
        const SpritePiece& p = sprite->pieces[0];
        GrPoint uv[4];
        for (int c = 0; c < 4; ++c) {
            uv[c] = {(p.pageX + source[c].x - p.sourceX) / kPage,
                     (p.pageY + source[c].y + rowOffset - p.sourceY) / kPage};
        }
        emitQuad(mode, p.page->texture, shifted, uv, diffuse, specular);
        return;
    }
    float bx0 = source[0].x, bx1 = source[0].x, by0 = source[0].y, by1 = source[0].y;
    for (int c = 1; c < 4; ++c) {
        bx0 = std::min(bx0, source[c].x);
        bx1 = std::max(bx1, source[c].x);
        by0 = std::min(by0, source[c].y);
        by1 = std::max(by1, source[c].y);
    }
    // The sides of the box are divisors below, so an empty box ends here.
    if (bx1 <= bx0 || by1 <= by0) return;
    by0 += rowOffset;
    by1 += rowOffset;
    // A point of the destination figure at fractions (fx, fy) along its edges.
    auto place = [&shifted](float fx, float fy) {
        const GrPoint top{shifted[kTopLeft].x + (shifted[kTopRight].x - shifted[kTopLeft].x) * fx,
                          shifted[kTopLeft].y + (shifted[kTopRight].y - shifted[kTopLeft].y) * fx};
        const GrPoint bottom{shifted[kBottomLeft].x + (shifted[kBottomRight].x - shifted[kBottomLeft].x) * fx,
                             shifted[kBottomLeft].y + (shifted[kBottomRight].y - shifted[kBottomLeft].y) * fx};
        return GrPoint{top.x + (bottom.x - top.x) * fy, top.y + (bottom.y - top.y) * fy};
    };
    for (const SpritePiece& p : sprite->pieces) {
        if (!p.page) break;
        const float ox0 = std::max(bx0, float(p.sourceX)), ox1 = std::min(bx1, float(p.sourceX + p.width));
        const float oy0 = std::max(by0, float(p.sourceY)), oy1 = std::min(by1, float(p.sourceY + p.height));
        if (ox0 >= ox1 || oy0 >= oy1) continue;
        const float fx0 = (ox0 - bx0) / (bx1 - bx0), fx1 = (ox1 - bx0) / (bx1 - bx0);
        const float fy0 = (oy0 - by0) / (by1 - by0), fy1 = (oy1 - by0) / (by1 - by0);
        const GrPoint position[4] = {place(fx0, fy0), place(fx1, fy0), place(fx1, fy1), place(fx0, fy1)};
        const float u0 = (p.pageX + ox0 - p.sourceX) / kPage, u1 = (p.pageX + ox1 - p.sourceX) / kPage;
        const float v0 = (p.pageY + oy0 - p.sourceY) / kPage, v1 = (p.pageY + oy1 - p.sourceY) / kPage;
        const GrPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        emitQuad(mode, p.page->texture, position, uv, diffuse, specular);
    }
}

void grFillRect(int left, int top, int right, int bottom, uint32_t colour) {
    if (rectOutside(left, top, right, bottom)) return;
    const uint32_t c[4] = {colour, colour, colour, colour};
    // The right and bottom edges are not covered: 10 to 20 runs from 9.5 to 19.5, ten pixels.
    // Without a texture the coordinates stay 0.
    emitRect(grMode(kAlphaVertex, kColourVertex, kStageOff, kBlendAlpha), nullptr, left - 0.5f, top - 0.5f,
             right - 0.5f, bottom - 0.5f, 0, 0, 0, 0, c, kNoSpecular);
}

void grDrawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
    const GrViewport& vp = grViewport();
    // Drops a line only when both ends lie beyond the same side; a slanting line that passes
    // outside a corner still goes to the device. Ends on the edge itself count as inside.
    if ((x1 < vp.left && x2 < vp.left) || (y1 < vp.top && y2 < vp.top) || (x1 > vp.right && x2 > vp.right) ||
        (y1 > vp.bottom && y2 > vp.bottom)) {
        return;
    }
    const GrVertex v[2] = {{float(x1), float(y1), 0.5f, 0.5f, colour, 0, 0, 0},
                           {float(x2), float(y2), 0.5f, 0.5f, colour, 0, 0, 0}};
    grDrawLineStrip(v, 2, lineMode(colour));
}

void grDrawFrame(int left, int top, int right, int bottom, uint32_t colour) {
    if (rectOutside(left, top, right, bottom)) return;
    const float l = float(left), t = float(top), r = float(right), b = float(bottom);
    // Four sides need five points, the first one again at the end to close the strip. Unlike the
    // fill, the coordinates are not moved by half a pixel.
    const GrVertex v[5] = {{l, t, 0.5f, 0.5f, colour, 0, 0, 0},
                           {r, t, 0.5f, 0.5f, colour, 0, 0, 0},
                           {r, b, 0.5f, 0.5f, colour, 0, 0, 0},
                           {l, b, 0.5f, 0.5f, colour, 0, 0, 0},
                           {l, t, 0.5f, 0.5f, colour, 0, 0, 0}};
    grDrawLineStrip(v, 5, lineMode(colour));
}

uint32_t grMakeColor(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    // Clamping keeps a value from spilling into the neighbouring channel: 300 becomes 255 and -5
    // becomes 0. Red 255, green 128, blue 0 with alpha 255 gives 0xFFFF8000.
    auto byte = [](int32_t v) { return uint32_t(std::clamp(v, 0, 255)); };
    return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

}  // namespace nacre
