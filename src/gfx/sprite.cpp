// The sprite registry, loading and releasing sprites, placing their pictures in the atlas and
// decoding them into it, and animation.
#include "gfx/sprite.h"

#include <algorithm>
#include <utility>

#include "core/file.h"
#include "core/parallel.h"
#include "gfx/atlas.h"
#include "gfx/image_pair.h"
#include "gfx/sprite_store.h"

namespace nacre {

// Keeps the sprites in one registry, shared by name and reference count, and brings in their
// pixels in two stages. reload probes the files and places pieces in the atlas, announcing each
// with atlasPiecePending; writeSpritePixels later decodes the pictures, copies them into the pages
// and answers with atlasPieceFilled. filled_ joins the stages: it is false just while pieces wait,
// so each announcement is answered once, by writing the pixels or by dropping the pieces.
CBaseCounterManager<Sprite>& spriteRegistry() {
    // The pages must outlive the sprites (a sprite frees its cells when destroyed), so the
    // page registry is made first and therefore destroyed last.
    atlasPages();
    static CBaseCounterManager<Sprite> sprites;
    return sprites;
}

Sprite* findSprite(const char* name) {
    auto& sprites = spriteRegistry();
    for (size_t i = 0; i < sprites.size(); ++i) {
        Sprite* sprite = sprites.at(i);
        if (sprite && strCompareNoCase(sprite->name.c_str(), name) == 0) return sprite;
    }
    return nullptr;
}

std::string derivedAlphaFile(const std::string& pictureFile) {
    const size_t slash = pictureFile.find_last_of("/\\");
    const std::string dir = slash == std::string::npos ? std::string() : pictureFile.substr(0, slash);
    std::string base = slash == std::string::npos ? pictureFile : pictureFile.substr(slash + 1);
    // The directory is cut off first so that a dot in its name is not taken for an extension:
    // "a.b/ship" gives "a.b/_ship.tga".
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos) base.resize(dot);
    return dir + "/_" + base + ".tga";
}

Sprite* registerSprite(std::unique_ptr<Sprite> sprite, const char* name, const char* picture, const char* alpha) {
    sprite->name = name;
    sprite->pictureFile = picture ? picture : "";
    sprite->alphaFile = alpha && *alpha ? std::string(alpha) : derivedAlphaFile(sprite->pictureFile);
    Sprite* registered = spriteRegistry().add(std::move(sprite));
    // The names are set above because reload reads them. The call is virtual, so a derived class
    // passed in here loads itself in its own way.
    registered->reload();
    return registered;
}

Sprite::~Sprite() { dropPieces(); }

void Sprite::dropPieces() {
    frameBounds.clear();
    columnsAlike = -1;
    for (auto& piece : pieces) {
        // Pieces that never got their pixels are still announced as pending, which is taken back
        // while the piece still has its page. Once filled, this has already been done.
        if (!filled_ && piece.page) atlasPieceFilled(piece);
        atlasFreePiece(piece);
    }
    filled_ = true;
}

void Sprite::reload() {
    dropPieces();
    const ImagePair picture(name.c_str(), pictureFile.c_str(), alphaFile.c_str(), PairRead::Probe);
    // The old pieces are gone by now, so a sprite whose files are no longer usable has none, but
    // it keeps its size and frame count.
    if (picture.kind() == PairKind::Empty) return;
    colourUsable_ = picture.colourUsable();
    alphaUsable_ = picture.alphaUsable();
    // Just a sprite of unknown size takes the picture's. A later reload keeps the split into
    // frames: 4 frames of 32 rows ask the atlas for 128 rows again.
    if (width == 0 && frameHeight == 0) {
        width = int16_t(picture.width());
        frameHeight = int16_t(picture.height());
        frameCount = 1;
        cycleTime = 1;
    }
    const TexFormat& format = picture.formatIn(grTexFormats());
    atlasPlace(*this, width, frameHeight * frameCount, format);
    for (const auto& piece : pieces) {
        if (!piece.page) break;
        atlasPiecePending(piece);
        // Set inside the loop so that a sprite for which nothing was placed does not count as
        // waiting.
        filled_ = false;
    }
}

void Sprite::fill() { writeSpritePixels({this}, nullptr); }

namespace {

// The picture's rows a write needs, [first, end): all of them, or for writing one page again
// only the rows of the picture's pieces on it.
std::pair<int, int> rowsToDecode(const Sprite& sprite, const AtlasPage* only) {
    if (!only) return {0, INT32_MAX};
    int first = INT32_MAX, end = 0;
    for (const auto& piece : sprite.pieces) {
        if (!piece.page) break;
        if (piece.page != only) continue;
        // The range also spans rows between pieces: pieces at rows 100 to 119 and 256 to 299 give
        // {100, 300}. With no piece on the page, first stays above end.
        first = std::min(first, int(piece.sourceY));
        end = std::max(end, piece.sourceY + piece.height);
    }
    return {first, end};
}

}  // namespace

void writeSpritePixels(const std::vector<Sprite*>& sprites, const AtlasPage* only) {
    std::vector<const Sprite*> todo;
    for (Sprite* sprite : sprites) {
        // Writing one page again concerns sprites whose pieces were already answered for, so
        // filled_ is neither tested nor changed then.
        if (!only) {
            if (sprite->filled_) continue;
            // Set before any decoding, so a sprite listed twice is taken once.
            sprite->filled_ = true;
            for (const auto& piece : sprite->pieces) {
                if (!piece.page) break;
                atlasPieceFilled(piece);
            }
        }
        todo.push_back(sprite);
    }
    // Sized up front so that each parallel call stores into its own slot without a lock. The
    // writes below point into these pictures, which must live until the copying ends.
    std::vector<std::unique_ptr<ImagePair>> pictures(todo.size());
    parallelFor(todo.size(), [&](size_t i) {
        const Sprite& s = *todo[i];
        const auto [firstRow, endRow] = rowsToDecode(s, only);
        pictures[i] =
            std::make_unique<ImagePair>(s.name.c_str(), s.colourUsable_ ? s.pictureFile.c_str() : "",
                                        s.alphaUsable_ ? s.alphaFile.c_str() : "", PairRead::Decode, firstRow, endRow);
    });
    // Locking touches the device, so it happens here; the writes go to separate regions.
    struct Write {
        const ImagePair* picture;
        PixelRect source;
        PixelDest dest;
        GrTexture* texture;
    };
    std::vector<Write> writes;
    for (size_t i = 0; i < todo.size(); ++i) {
        for (const auto& piece : todo[i]->pieces) {
            if (!piece.page) break;
            if (only && piece.page != only) continue;
            const GrRect region{piece.pageX, piece.pageY, piece.width, piece.height};
            int pitch = 0;
            uint8_t* surface = grLockTexture(piece.page->texture, region, pitch);
            writes.push_back({pictures[i].get(),
                              {piece.sourceX, piece.sourceY, piece.width, piece.height},
                              {surface, {0, 0, region.width, region.height}, pitch, &piece.page->format},
                              piece.page->texture});
        }
    }
    parallelFor(writes.size(), [&writes](size_t i) { writes[i].picture->write(writes[i].source, writes[i].dest); });
    // Unlocking relies on parallelFor returning after its last call. There is one unlock per
    // piece, matching the locks even where several pieces share a texture.
    for (const Write& write : writes) grUnlockTexture(write.texture);
}

Sprite* grLoadSprite(const char* file, const char* alpha, bool reload) {
    if (!file || !*file) return nullptr;
    if (Sprite* sprite = findSprite(file)) {
        // A sprite found by name keeps the files it was registered with; alpha is not looked at,
        // even when reloading.
        ++sprite->refCount;
        if (reload) sprite->reload();
        return sprite;
    }
    return registerSprite(std::make_unique<Sprite>(), file, file, alpha);
}

void grReleaseSprite(Sprite* sprite) {
    if (!sprite) return;
    if (--sprite->refCount == 0) spriteRegistry().remove(sprite);
}

void grSetSpriteAnimation(Sprite* sprite, int cycleTime, int frameCount) {
    if (!sprite || frameCount == sprite->frameCount || frameCount <= 0) return;
    sprite->cycleTime = cycleTime;
    // The height of the whole picture is divided anew, so a split can be changed: 128 rows in 4
    // frames give 32 each, then 2 frames give 64. A remainder is dropped, 100 rows in 3 frames
    // giving 33. The pieces stay valid because they are placed by rows of the whole picture.
    sprite->frameHeight = int16_t(sprite->frameCount * sprite->frameHeight / frameCount);
    sprite->frameCount = int16_t(frameCount);
}

int grSpriteFrameCount(const Sprite* sprite) { return sprite ? sprite->frameCount : 0; }
int grSpriteCycleTime(const Sprite* sprite) { return sprite ? sprite->cycleTime : 0; }

// Names, sizes and frame counts stay, so reloadAllSprites can place everything again.
void dropAllPieces() {
    spriteRegistry().forEach([](Sprite& sprite) { sprite.dropPieces(); });
}

void reloadAllSprites() {
    spriteRegistry().forEach([](Sprite& sprite) { sprite.reload(); });
}

void destroyAllSprites() {
    // Reference counts are not consulted, so sprite pointers still held elsewhere dangle after
    // this.
    spriteRegistry().clear();
    atlasPages().clear();
}

}  // namespace nacre
