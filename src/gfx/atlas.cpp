// Page registry, first-fit cell search, tiling of large pictures, and filling pages with their
// pictures just before they are first drawn.
#include "gfx/atlas.h"

#include <algorithm>

#include "core/log.h"
#include "gfx/sprite_store.h"

namespace nacre {

AtlasPage::AtlasPage(const TexFormat& f) : texture(grCreateTexture(kPageSize, kPageSize, f)), format(f) {}

// Removing a page from the registry and dropping the returned pointer is enough to release its
// texture.
AtlasPage::~AtlasPage() { grReleaseTexture(texture); }

bool AtlasPage::isEmpty() const {
    for (const auto& row : cells) {
        for (uint8_t cell : row) {
            if (cell) return false;
        }
    }
    return true;
}

namespace {

// The scan stops at the first record without a page, so it relies on used records sitting at the
// front, the order in which freePieceRecord hands them out.
bool holdsPieceOn(const Sprite& sprite, const AtlasPage& page) {
    for (const auto& piece : sprite.pieces) {
        if (!piece.page) return false;
        if (piece.page == &page) return true;
    }
    return false;
}

enum class Which { Waiting, Filled, All };

// The sprites with a piece on the page: those waiting for pixels, those that have them, or all.
std::vector<Sprite*> spritesOn(const AtlasPage& page, Which which) {
    std::vector<Sprite*> found;
    spriteRegistry().forEach([&](Sprite& sprite) {
        // The inequality picks unfilled sprites for Waiting and filled ones for Filled.
        const bool wanted = which == Which::All || (which == Which::Waiting) != sprite.filled();
        if (wanted && holdsPieceOn(sprite, page)) found.push_back(&sprite);
    });
    return found;
}

// The pictures waiting on the textures' pages, decoded together (after the pages that let
// their pixels go got theirs again).
void fillTextures(std::span<GrTexture* const> textures) {
    auto& pages = atlasPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        AtlasPage* page = pages.at(i);
        if (!page || !page->pixelsDropped) continue;
        // Pages outside this request keep their dropped flag and are rewritten when their own
        // texture is asked for.
        if (std::find(textures.begin(), textures.end(), page->texture) == textures.end()) continue;
        page->pixelsDropped = false;
        writeSpritePixels(spritesOn(*page, Which::Filled), page);
    }
    // Waiting sprites are gathered over all the textures before one decoding call. The break after
    // a match lists a sprite once even if several of its pieces lie on these pages.
    std::vector<Sprite*> waiting;
    spriteRegistry().forEach([&](Sprite& sprite) {
        if (sprite.filled()) return;
        for (const auto& piece : sprite.pieces) {
            if (!piece.page) break;
            if (std::find(textures.begin(), textures.end(), piece.page->texture) != textures.end()) {
                waiting.push_back(&sprite);
                break;
            }
        }
    });
    writeSpritePixels(waiting, nullptr);
    for (GrTexture* texture : textures)
        grSetTextureAwaitsFill(texture, false);  // a texture of no page waits for nothing
}

}  // namespace

CBaseCounterManager<AtlasPage>& atlasPages() {
    // Pages release their textures through the device, so the device state is made first
    // and outlives them even when the program ends without grDone.
    grViewport();
    static CBaseCounterManager<AtlasPage> pages;
    // The static initializer installs both hooks once, on the first call, so no page can be
    // reached through the registry before the device knows how to fill it.
    static const bool hooked = (grSetFillHook(fillTextures), grSetFrameEndHook(atlasDropUndrawnPixels), true);
    (void)hooked;
    return pages;
}

void atlasPiecePending(const SpritePiece& piece) {
    // Only the step from 0 to 1 pending pieces tells the device. The piece must already have its
    // page.
    if (piece.page->pendingPieces++ == 0) grSetTextureAwaitsFill(piece.page->texture, true);
}

void atlasPieceFilled(const SpritePiece& piece) {
    AtlasPage& page = *piece.page;
    // Each call must match an earlier atlasPiecePending. When the last piece is filled the texture
    // stops waiting, unless the page's older pixels were dropped and still have to be written
    // again.
    if (--page.pendingPieces == 0 && !page.pixelsDropped) grSetTextureAwaitsFill(page.texture, false);
}

void atlasFillPage(AtlasPage& page) {
    if (page.pixelsDropped) {
        page.pixelsDropped = false;
        // Pictures decoded earlier are restored here; those never decoded are left to the pending
        // check below.
        writeSpritePixels(spritesOn(page, Which::Filled), &page);
    }
    if (page.pendingPieces > 0) writeSpritePixels(spritesOn(page, Which::Waiting), nullptr);
}

void atlasDropUndrawnPixels() {
    auto& pages = atlasPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        AtlasPage* page = pages.at(i);
        if (!page || !grDropUnsentPixels(page->texture)) continue;
        page->pixelsDropped = true;
        // Marking the texture as waiting again is what brings the page back through the fill hook
        // if it is needed later.
        grSetTextureAwaitsFill(page->texture, true);
    }
}

const uint8_t* atlasPagePixels(AtlasPage& page, int& pitch) {
    atlasFillPage(page);
    // Filling alone does not restore pixels the device no longer holds, so in that case every
    // sprite on the page is written again, decoded before or not.
    if (!grTexturePixelsComplete(page.texture)) writeSpritePixels(spritesOn(page, Which::All), &page);
    return grTexturePixels(page.texture, pitch);
}

namespace {

bool sameFormat(const TexFormat& a, const TexFormat& b) { return a.format == b.format; }

// There is no bounds check here; findCells passes only blocks that lie inside the grid.
bool cellsFree(const AtlasPage& page, int column, int row, int columns, int rows) {
    for (int r = row; r < row + rows; ++r) {
        for (int c = column; c < column + columns; ++c) {
            if (page.cells[r][c]) return false;
        }
    }
    return true;
}

void markCells(AtlasPage& page, int column, int row, int columns, int rows, uint8_t value) {
    for (int r = row; r < row + rows; ++r) {
        for (int c = column; c < column + columns; ++c) page.cells[r][c] = value;
    }
}

// The first position (row order) in the page where the block fits, or false.
bool findCells(const AtlasPage& page, int columns, int rows, int& column, int& row) {
    for (int r = 0; r + rows <= kCellsPerSide; ++r) {
        for (int c = 0; c + columns <= kCellsPerSide; ++c) {
            if (cellsFree(page, c, r, columns, rows)) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

SpritePiece* freePieceRecord(Sprite& sprite) {
    for (auto& piece : sprite.pieces) {
        if (!piece.page) return &piece;
    }
    return nullptr;
}

bool placeBlock(Sprite& sprite, int sourceX, int sourceY, int w, int h, const TexFormat& format) {
    // The record is secured before any cell is marked, so a sprite that has run out of records
    // leaves the pages unchanged.
    SpritePiece* piece = freePieceRecord(sprite);
    if (!piece) return false;
    // Sizes round up to whole cells: 17 pixels take (17 + 15) / 16 = 2 columns.
    const int columns = (w + kCellSize - 1) / kCellSize;
    const int rows = (h + kCellSize - 1) / kCellSize;
    auto& pages = atlasPages();
    // The first pass tries the existing pages and adds a new one if none has room. The second pass
    // then succeeds, since a block of at most 256x256 pixels needs no more than the 16x16 cells of
    // an empty page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (size_t i = 0; i < pages.size(); ++i) {
            AtlasPage* page = pages.at(i);
            if (!page || !sameFormat(page->format, format) || page->width < w || page->height < h) continue;
            // After a 4x2 block failed, a 5x3 one is skipped, but a 3x8 one is still searched for
            // because it is narrower.
            if (columns >= page->noFitColumns && rows >= page->noFitRows) continue;
            int column = 0, row = 0;
            if (!findCells(*page, columns, rows, column, row)) {
                // Only one failed block is remembered, the one with the smallest area. The initial
                // 17x17 is larger than any real block, so the first failure is recorded.
                if (columns * rows < page->noFitColumns * page->noFitRows) {
                    page->noFitColumns = columns;
                    page->noFitRows = rows;
                }
                continue;
            }
            markCells(*page, column, row, columns, rows, 1);
            *piece = {int16_t(sourceX),
                      int16_t(sourceY),
                      int16_t(column * kCellSize),
                      int16_t(row * kCellSize),
                      int16_t(w),
                      int16_t(h),
                      page};
            return true;
        }
        pages.add(std::make_unique<AtlasPage>(format));
    }
    return false;
}

}  // namespace

bool atlasPlace(Sprite& sprite, int width, int height, const TexFormat& format) {
    // An empty picture counts as placed and gets no pieces.
    if (width <= 0 || height <= 0) return true;
    if (width <= kPageSize && height <= kPageSize) return placeBlock(sprite, 0, 0, width, height, format);
    for (int y = 0; y < height; y += kPageSize) {
        for (int x = 0; x < width; x += kPageSize) {
            // Tiles at the right and bottom edges keep only the remainder: 600x300 gives widths
            // 256, 256 and 88 and heights 256 and 44, six pieces in all.
            const int w = std::min(kPageSize, width - x), h = std::min(kPageSize, height - y);
            if (!placeBlock(sprite, x, y, w, h, format)) {
                logWarn("picture \"%s\" (%dx%d) needs more than %d atlas pieces; the rest is not shown",
                        sprite.name.c_str(), width, height, kMaxSpritePieces);
                // Tiles placed before the failure stay recorded in the sprite and keep their
                // cells.
                return false;
            }
        }
    }
    return true;
}

void atlasFreePiece(SpritePiece& piece) {
    AtlasPage* page = piece.page;
    if (!page) return;
    // The cell block is worked out from the piece with the same rounding as in placeBlock, so this
    // has to happen before the record is reset below.
    markCells(*page, piece.pageX / kCellSize, piece.pageY / kCellSize, (piece.width + kCellSize - 1) / kCellSize,
              (piece.height + kCellSize - 1) / kCellSize, 0);
    // Freed cells may now admit a block that failed before, so the remembered failure is
    // forgotten.
    page->noFitColumns = page->noFitRows = kCellsPerSide + 1;
    piece = SpritePiece{};
    // The pointer returned by remove is discarded, which destroys the page; it must not be touched
    // afterwards.
    if (page->isEmpty()) atlasPages().remove(page);
}

}  // namespace nacre
