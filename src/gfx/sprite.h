// Sprites: pictures (with their alpha pictures) loaded once, shared by reference count,
// animated by frames stacked vertically, kept in pieces inside 256x256 atlas pages. Also the
// sprite libraries (INI files naming sprites) and the atlas dump.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nacre {

struct AtlasPage;

// Where one part of a picture lives: its position in the whole picture (all frames), its
// position in the page and its size. A null page ends the list.
struct SpritePiece {
    int16_t sourceX = 0, sourceY = 0;
    int16_t pageX = 0, pageY = 0;
    int16_t width = 0, height = 0;
    AtlasPage* page = nullptr;
};

constexpr int kMaxSpritePieces = 32;

class Sprite {
public:
    Sprite() = default;
    virtual ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Drops the pieces, reads the picture and alpha files again and places them in the atlas.
    virtual void reload();
    // Frees the pieces' cells (and pages that become empty).
    void dropPieces();
    bool hasPieces() const { return pieces[0].page != nullptr; }

    int16_t width = 0;
    int16_t frameHeight = 0;
    int32_t cycleTime = 1;
    int16_t frameCount = 1;
    int32_t refCount = 1;
    std::string name;
    std::string pictureFile;
    std::string alphaFile;
    std::array<SpritePiece, kMaxSpritePieces> pieces{};
};

// The sprite of the picture file (alpha null or empty: derived from the picture's name),
// shared by name; reload re-reads the files of an already loaded sprite. Null for an empty name.
Sprite* grLoadSprite(const char* file, const char* alpha = nullptr, bool reload = false);
void grReleaseSprite(Sprite* sprite);
// Splits the picture into frameCount frames shown over cycleTime milliseconds.
void grSetSpriteAnimation(Sprite* sprite, int cycleTime, int frameCount);
int grSpriteFrameCount(const Sprite* sprite);
int grSpriteCycleTime(const Sprite* sprite);

// Loads (and releases once) every sprite an INI library file defines, one section each.
void grLoadSpriteLibrary(const char* file);
void grFreeSpriteLibrary(const char* file);

// Diagnostics: writes every atlas page as "000.tga", "001.tga", ... into the user directory.
void grDBGOut();

// "dir/_name.tga" for "dir/name.ext": the alpha picture that pairs with a picture by default.
std::string derivedAlphaFile(const std::string& pictureFile);

}  // namespace nacre
