// Atlas pages: 256x256 textures of one format shared by many pictures in cells of 16x16
// pixels, placed first-fit in row order. Pictures larger than a page are cut into tiles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gfx/counter_registry.h"
#include "gfx/device.h"
#include "gfx/sprite.h"

namespace nacre {

constexpr int kPageSize = 256;
constexpr int kCellSize = 16;
constexpr int kCellsPerSide = kPageSize / kCellSize;

struct AtlasPage {
    AtlasPage(const TexFormat& format);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    int16_t width = kPageSize;
    int16_t height = kPageSize;
    GrTexture* texture = nullptr;
    TexFormat format;
    uint8_t cells[kCellsPerSide][kCellsPerSide] = {};
    // Pieces placed here whose pictures are not decoded yet; the page is filled before it is drawn.
    int pendingPieces = 0;
    // Pixels written here were let go before the page was drawn (a picture decoded for another
    // page also fills its pieces on this one): every picture on it is written again first.
    bool pixelsDropped = false;
    // A block of cells found not to fit since cells were last freed here: a block at least as
    // wide and as tall does not fit either, and the search skips the page.
    int noFitColumns = kCellsPerSide + 1;
    int noFitRows = kCellsPerSide + 1;
    // The registry reports pages by name and count; pages hold no references of their own.
    std::string name = "atlas page";
    int32_t refCount = 0;

    bool isEmpty() const;
};

CBaseCounterManager<AtlasPage>& atlasPages();

// Places a picture of width x height in pages of the format and records its pieces in the
// sprite (at most 32; a picture needing more keeps the first 32 and logs once). False when
// the pieces ran out.
bool atlasPlace(Sprite& sprite, int width, int height, const TexFormat& format);
// Frees a piece's cells; a page left without used cells is released.
void atlasFreePiece(SpritePiece& piece);
// A piece placed and waiting for its pixels, and one that got them (or goes unfilled).
void atlasPiecePending(const SpritePiece& piece);
void atlasPieceFilled(const SpritePiece& piece);
// Decodes every picture with a piece waiting on the page (and every picture on it when its
// pixels were let go).
void atlasFillPage(AtlasPage& page);
// At the end of a frame, pages that were written but not drawn let their pixels go: most are
// the other pieces of a large picture (a font, an animation) that this screen never shows.
void atlasDropUndrawnPixels();
// The page's pixels for reading (the atlas dump, tests): filled, and written again when the
// device already let them go.
const uint8_t* atlasPagePixels(AtlasPage& page, int& pitch);

}  // namespace nacre
