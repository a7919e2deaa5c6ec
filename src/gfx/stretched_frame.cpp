// Stretching a frame as the device would draw it: every destination pixel samples the atlas
// page of the piece its centre falls in, bilinearly between the four nearest texels of that
// page (clamped at the page's edges), and the result is multiplied by the colour.
#include "gfx/stretched_frame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/atlas.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite_store.h"

namespace nacre {

namespace {

bool isEightBit(const TexFormat& format) {
    return format.bytesPerPixel == 4 && format.alphaBits == 8 && format.redBits == 8 && format.greenBits == 8 &&
           format.blueBits == 8;
}

// A texel's alpha, red, green and blue, widened to 8-bit values as the device samples them.
using Texel = std::array<float, 4>;

// The texel at (x, y) of a page's pixels.
inline Texel readTexel(const uint8_t* pixels, int pitch, const TexFormat& format, bool eightBit, int x, int y) {
    const uint8_t* at = pixels + y * pitch + x * format.bytesPerPixel;
    uint32_t value = 0;
    if (eightBit) {
        std::memcpy(&value, at, sizeof value);
        return {float((value >> format.alphaShift) & 0xFF), float((value >> format.redShift) & 0xFF),
                float((value >> format.greenShift) & 0xFF), float((value >> format.blueShift) & 0xFF)};
    }
    for (int i = 0; i < format.bytesPerPixel; ++i) value |= uint32_t(at[i]) << (8 * i);
    uint8_t r, g, b, a;
    texFormatUnpack(format, value, r, g, b, a);
    return {float(a), float(r), float(g), float(b)};
}

// The piece's page sampled bilinearly at the point (source picture coordinates), as the
// device filters the piece's quad.
Texel sample(const SpritePiece& piece, const uint8_t* pixels, int pitch, float sx, float sy) {
    const TexFormat& format = piece.page->format;
    const bool eightBit = isEightBit(format);
    // Both lie above -1 (the point is inside the piece), so truncation after the shift floors.
    const float px = float(piece.pageX) + sx - float(piece.sourceX) - 0.5f;
    const float py = float(piece.pageY) + sy - float(piece.sourceY) - 0.5f;
    const int x0 = int(px + 1.0f) - 1, y0 = int(py + 1.0f) - 1;
    const float fx = px - float(x0), fy = py - float(y0);
    const int left = std::max(x0, 0), right = std::min(x0 + 1, piece.page->width - 1);
    const int top = std::max(y0, 0), bottom = std::min(y0 + 1, piece.page->height - 1);
    const Texel t00 = readTexel(pixels, pitch, format, eightBit, left, top);
    const Texel t10 = readTexel(pixels, pitch, format, eightBit, right, top);
    const Texel t01 = readTexel(pixels, pitch, format, eightBit, left, bottom);
    const Texel t11 = readTexel(pixels, pitch, format, eightBit, right, bottom);
    Texel out;
    for (size_t c = 0; c < 4; ++c) {
        const float upper = t00[c] + (t10[c] - t00[c]) * fx, lower = t01[c] + (t11[c] - t01[c]) * fx;
        out[c] = upper + (lower - upper) * fy;
    }
    return out;
}

uint32_t packed(const TexFormat& format, const uint8_t (&argb)[4]) {
    const int bits[4] = {format.alphaBits, format.redBits, format.greenBits, format.blueBits};
    const int shifts[4] = {format.alphaShift, format.redShift, format.greenShift, format.blueShift};
    uint32_t value = 0;
    for (int c = 0; c < 4; ++c)
        if (bits[c] > 0) value |= uint32_t(argb[c] >> (8 - bits[c])) << shifts[c];
    return value;
}

// The piece of the sprite whose source rectangle holds the point, or null.
const SpritePiece* pieceAt(const Sprite& sprite, float x, float y, const SpritePiece* guess) {
    const auto holds = [x, y](const SpritePiece& p) {
        return x >= p.sourceX && x < p.sourceX + p.width && y >= p.sourceY && y < p.sourceY + p.height;
    };
    if (guess && holds(*guess)) return guess;
    for (const SpritePiece& p : sprite.pieces) {
        if (!p.page) break;
        if (holds(p)) return &p;
    }
    return nullptr;
}

// One destination row whose samples all fall inside one piece, both pages in an 8-bit layout:
// the same sampling as sample(), with the row's two source rows found once and the channels
// the colour zeroes left at zero without sampling them (the caustics keep blue and alpha).
void stretchRow(const SpritePiece& from, const uint8_t* pixels, int pitch, float sy, const SpritePiece& to,
                float scaleX, const float (&tint)[4], const TexFormat& outFormat, uint8_t* out) {
    const TexFormat& format = from.page->format;
    const float py = float(from.pageY) + sy - float(from.sourceY) - 0.5f;
    const int y0 = int(py + 1.0f) - 1;
    const float fy = py - float(y0);
    const uint8_t* upper = pixels + std::max(y0, 0) * pitch;
    const uint8_t* lower = pixels + std::min(y0 + 1, from.page->height - 1) * pitch;
    const int shifts[4] = {format.alphaShift, format.redShift, format.greenShift, format.blueShift};
    const int outShifts[4] = {outFormat.alphaShift, outFormat.redShift, outFormat.greenShift, outFormat.blueShift};
    const auto texel = [](const uint8_t* row, int x) {
        uint32_t value = 0;
        std::memcpy(&value, row + x * 4, sizeof value);
        return value;
    };
    for (int x = 0; x < to.width; ++x) {
        const float sx = (float(to.sourceX + x) + 0.5f) * scaleX;
        const float px = float(from.pageX) + sx - float(from.sourceX) - 0.5f;
        const int x0 = int(px + 1.0f) - 1;
        const float fx = px - float(x0);
        const int left = std::max(x0, 0), right = std::min(x0 + 1, from.page->width - 1);
        const uint32_t t00 = texel(upper, left), t10 = texel(upper, right);
        const uint32_t t01 = texel(lower, left), t11 = texel(lower, right);
        uint32_t value = 0;
        for (size_t c = 0; c < 4; ++c) {
            if (tint[c] == 0.0f) continue;
            const auto channel = [shift = shifts[c]](uint32_t t) { return float((t >> shift) & 0xFF); };
            const float top = channel(t00) + (channel(t10) - channel(t00)) * fx;
            const float bottom = channel(t01) + (channel(t11) - channel(t01)) * fx;
            const float v = top + (bottom - top) * fy;
            value |= uint32_t(uint8_t(std::clamp(v * tint[c] + 0.5f, 0.0f, 255.0f))) << outShifts[c];
        }
        std::memcpy(out + x * 4, &value, sizeof value);
    }
}

}  // namespace

StretchedFrame::StretchedFrame(Sprite* source, int width, int height, uint32_t colour)
    : source_(source), colour_(colour) {
    this->width = int16_t(width);
    frameHeight = int16_t(height);
}

void StretchedFrame::reload() {
    dropPieces();
    atlasPlace(*this, width, frameHeight, grTexFormats().alpha);
    shownRow_ = -1;
    // The source's pages are read here, so their pixels stay in memory after the upload.
    if (!source_) return;
    for (const SpritePiece& piece : source_->pieces) {
        if (!piece.page) break;
        grKeepTexturePixels(piece.page->texture);
    }
}

void StretchedFrame::show(int time) {
    if (!source_ || !source_->hasPieces() || !hasPieces()) return;
    const int row = grFrameRowOffset(source_, time);
    if (row != shownRow_) make(row);
}

void StretchedFrame::make(int sourceRow) {
    const float scaleX = float(source_->width) / float(width),
                scaleY = float(source_->frameHeight) / float(frameHeight);
    const float tint[4] = {float(colour_ >> 24) / 255.0f, float((colour_ >> 16) & 0xFF) / 255.0f,
                           float((colour_ >> 8) & 0xFF) / 255.0f, float(colour_ & 0xFF) / 255.0f};
    // Every source page is read before anything is written: a write may move a page's pixels.
    std::array<const uint8_t*, kMaxSpritePieces> sourcePixels{};
    std::array<int, kMaxSpritePieces> sourcePitch{};
    for (size_t i = 0; i < source_->pieces.size() && source_->pieces[i].page; ++i) {
        sourcePixels[i] = atlasPagePixels(*source_->pieces[i].page, sourcePitch[i]);
    }
    std::vector<std::vector<uint8_t>> made;
    const SpritePiece* from = nullptr;
    for (const SpritePiece& to : pieces) {
        if (!to.page) break;
        const TexFormat& outFormat = to.page->format;
        const int pitch = to.width * outFormat.bytesPerPixel;
        made.emplace_back(size_t(pitch) * size_t(to.height));
        uint8_t* out = made.back().data();
        for (int y = 0; y < to.height; ++y) {
            const float sy = float(sourceRow) + (float(to.sourceY + y) + 0.5f) * scaleY;
            // A row inside one source piece (its two ends are) takes the quick way.
            const float firstX = (float(to.sourceX) + 0.5f) * scaleX;
            const float lastX = (float(to.sourceX + to.width - 1) + 0.5f) * scaleX;
            from = pieceAt(*source_, firstX, sy, from);
            const size_t rowIndex = from ? size_t(from - source_->pieces.data()) : 0;
            if (from && sourcePixels[rowIndex] && isEightBit(outFormat) && isEightBit(from->page->format) &&
                pieceAt(*source_, lastX, sy, from) == from) {
                stretchRow(*from, sourcePixels[rowIndex], sourcePitch[rowIndex], sy, to, scaleX, tint, outFormat,
                           out + y * pitch);
                continue;
            }
            for (int x = 0; x < to.width; ++x) {
                const float sx = (float(to.sourceX + x) + 0.5f) * scaleX;
                uint8_t argb[4] = {0, 0, 0, 0};
                from = pieceAt(*source_, sx, sy, from);
                const size_t index = from ? size_t(from - source_->pieces.data()) : 0;
                if (from && sourcePixels[index]) {
                    const Texel t = sample(*from, sourcePixels[index], sourcePitch[index], sx, sy);
                    for (size_t c = 0; c < 4; ++c) argb[c] = uint8_t(std::clamp(t[c] * tint[c] + 0.5f, 0.0f, 255.0f));
                }
                const uint32_t value = packed(outFormat, argb);
                uint8_t* at = out + y * pitch + x * outFormat.bytesPerPixel;
                for (int i = 0; i < outFormat.bytesPerPixel; ++i) at[i] = uint8_t(value >> (8 * i));
            }
        }
    }
    for (size_t i = 0; i < made.size(); ++i) {
        const SpritePiece& to = pieces[i];
        int pitch = 0;
        uint8_t* out = grLockTexture(to.page->texture, {to.pageX, to.pageY, to.width, to.height}, pitch);
        std::memcpy(out, made[i].data(), made[i].size());
        grUnlockTexture(to.page->texture);
    }
    shownRow_ = sourceRow;
}

StretchedFrame* grLoadStretchedFrame(Sprite* source, int width, int height, uint32_t colour) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    const std::string name =
        source->name + "@" + std::to_string(width) + "x" + std::to_string(height) + "#" + std::to_string(colour);
    if (auto* shared = dynamic_cast<StretchedFrame*>(findSprite(name.c_str()))) {
        ++shared->refCount;
        return shared;
    }
    return static_cast<StretchedFrame*>(
        registerSprite(std::make_unique<StretchedFrame>(source, width, height, colour), name.c_str(), "", ""));
}

}  // namespace nacre
