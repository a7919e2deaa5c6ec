// The visible part of each animation frame, read from the atlas pages the frames were decoded
// into, so that small pictures with wide transparent borders (particles) cover fewer pixels.
#include <algorithm>
#include <cstring>

#include "gfx/atlas.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// Answers two questions about a sprite from the pixels in its atlas pages: which box of each frame
// holds visible texels, and whether each row repeats a single texel. Both searches walk the pieces
// up to the first without a page and turn piece rows into rows of the whole picture, since a frame
// or row may be spread over several pieces. The answers are kept in the sprite until dropPieces
// forgets them.
uint32_t texelAt(const uint8_t* row, int x, int bytesPerPixel) {
    // Zeroed because a texel of fewer than four bytes fills just the low ones.
    uint32_t value = 0;
    std::memcpy(&value, row + size_t(x) * size_t(bytesPerPixel), size_t(bytesPerPixel));  // little-endian
    return value;
}

// Grows each frame's box by the texels of the piece whose alpha is not zero.
void addPiece(const Sprite& sprite, const SpritePiece& piece, std::vector<int>& box) {
    int pitch = 0;
    const uint8_t* pixels = atlasPagePixels(*piece.page, pitch);
    if (!pixels) return;
    const TexFormat& format = piece.page->format;
    for (int y = 0; y < piece.height; ++y) {
        const int sourceY = piece.sourceY + y;
        // Frames are stacked, so with a frame height of 32, picture row 70 is row 6 of frame 2.
        const size_t frame = size_t(sourceY / sprite.frameHeight);
        // Rows left over by an uneven split belong to no frame and would index past the box: 100
        // rows in 3 frames of 33 leave row 99.
        if (frame >= box.size() / 4) break;
        const int frameY = sourceY % sprite.frameHeight;
        const uint8_t* row = pixels + size_t(piece.pageY + y) * size_t(pitch);
        for (int x = 0; x < piece.width; ++x) {
            uint8_t r, g, b, a;
            texFormatUnpack(format, texelAt(row, piece.pageX + x, format.bytesPerPixel), r, g, b, a);
            if (a == 0) continue;
            int* f = &box[frame * 4];
            const int frameX = piece.sourceX + x;
            f[0] = std::min(f[0], frameX);
            f[1] = std::min(f[1], frameY);
            f[2] = std::max(f[2], frameX + 1);
            f[3] = std::max(f[3], frameY + 1);
        }
    }
}

void findBounds(Sprite& sprite) {
    const int frames = std::max<int>(1, sprite.frameCount);
    const FrameBounds whole{0, 0, sprite.width, sprite.frameHeight};
    // Filled before the early return, so the vector is not empty and the next call does not search
    // again.
    sprite.frameBounds.assign(size_t(frames), whole);
    if (!sprite.hasPieces() || sprite.frameHeight <= 0 || sprite.pieces[0].page->format.alphaBits == 0) return;
    // Per frame: left, top, right, bottom (exclusive), starting inside out.
    std::vector<int> box;
    for (int f = 0; f < frames; ++f) box.insert(box.end(), {sprite.width, sprite.frameHeight, 0, 0});
    for (const SpritePiece& piece : sprite.pieces) {
        if (!piece.page) break;
        addPiece(sprite, piece, box);
    }
    for (size_t f = 0; f < size_t(frames); ++f) {
        const int* b = &box[f * 4];
        // Left 3 and right 10 become x 3 and width 7. A frame without a visible texel still has
        // right 0 and is stored as empty.
        sprite.frameBounds[f] = b[2] > b[0] && b[3] > b[1] ? FrameBounds{int16_t(b[0]), int16_t(b[1]),
                                                                         int16_t(b[2] - b[0]), int16_t(b[3] - b[1])}
                                                           : FrameBounds{};
    }
}

// Compares each texel of the piece with the first one seen of its row (rows: the whole picture).
bool pieceColumnsAlike(const SpritePiece& piece, std::vector<int64_t>& rowTexel) {
    int pitch = 0;
    const uint8_t* pixels = atlasPagePixels(*piece.page, pitch);
    // Pixels that cannot be read count as not alike, the cautious answer.
    if (!pixels) return false;
    const TexFormat& format = piece.page->format;
    for (int y = 0; y < piece.height; ++y) {
        const size_t sourceY = size_t(piece.sourceY) + size_t(y);
        if (sourceY >= rowTexel.size()) return false;
        const uint8_t* row = pixels + size_t(piece.pageY + y) * size_t(pitch);
        for (int x = 0; x < piece.width; ++x) {
            uint8_t r, g, b, a;
            texFormatUnpack(format, texelAt(row, piece.pageX + x, format.bytesPerPixel), r, g, b, a);
            // Red is widened before the shift, so opaque white is 0xFFFFFFFF and not negative, and
            // no texel can be mistaken for the -1 of a row not yet seen.
            const int64_t texel = int64_t(r) << 24 | g << 16 | b << 8 | a;
            // The row's texel outlives the piece, so pieces lying side by side are compared with
            // each other too.
            if (rowTexel[sourceY] < 0) rowTexel[sourceY] = texel;
            if (rowTexel[sourceY] != texel) return false;
        }
    }
    return true;
}

bool findColumnsAlike(const Sprite& sprite) {
    if (!sprite.hasPieces() || sprite.frameHeight <= 0) return false;
    std::vector<int64_t> rowTexel(size_t(sprite.frameHeight) * size_t(std::max<int>(1, sprite.frameCount)), -1);
    for (const SpritePiece& piece : sprite.pieces) {
        if (!piece.page) break;
        if (!pieceColumnsAlike(piece, rowTexel)) return false;
    }
    return true;
}

}  // namespace

bool grSpriteColumnsAlike(Sprite* sprite) {
    if (!sprite) return false;
    if (sprite->columnsAlike < 0) sprite->columnsAlike = findColumnsAlike(*sprite) ? 1 : 0;
    return sprite->columnsAlike == 1;
}

FrameBounds grSpriteFrameBounds(Sprite* sprite, int frame) {
    if (!sprite) return {};
    if (sprite->frameBounds.empty()) findBounds(*sprite);
    // Tested after findBounds, which gives the vector one entry per frame.
    if (frame < 0 || size_t(frame) >= sprite->frameBounds.size()) return {};
    return sprite->frameBounds[size_t(frame)];
}

}  // namespace nacre
