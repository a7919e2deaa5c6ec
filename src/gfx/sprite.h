// Sprites: pictures (with their alpha pictures) loaded once, shared by reference count,
// animated by frames stacked vertically, kept in pieces inside 256x256 atlas pages. Also the
// sprite libraries (INI files naming sprites) and the atlas dump.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// A rectangle inside one frame (frame coordinates); empty when width or height is 0.
struct FrameBounds {
    int16_t x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

class Sprite {
public:
    Sprite() = default;
    virtual ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Drops the pieces, reads the headers of the picture and alpha files again and places the
    // picture in the atlas. Its pixels follow when a page holding a piece is first drawn (fill):
    // a picture that is never shown costs no memory and no decoding.
    virtual void reload();
    // Decodes the picture into all its pieces, once.
    void fill();
    // Frees the pieces' cells (and pages that become empty).
    void dropPieces();
    bool hasPieces() const { return pieces[0].page != nullptr; }
    bool filled() const { return filled_; }

    int16_t width = 0;
    int16_t frameHeight = 0;
    int32_t cycleTime = 1;
    int16_t frameCount = 1;
    int32_t refCount = 1;
    std::string name;
    std::string pictureFile;
    std::string alphaFile;
    std::array<SpritePiece, kMaxSpritePieces> pieces{};
    // Per frame, the texels that are not fully transparent (grSpriteFrameBounds); empty until asked.
    std::vector<FrameBounds> frameBounds;
    // Whether every row holds one texel across (grSpriteColumnsAlike): -1 until asked.
    int8_t columnsAlike = -1;

private:
    // The pixels of pieces on the pages, or pixels to come (false only while pieces wait).
    bool filled_ = true;
    // Which of the two files the probe found usable, so that decoding reads only those.
    bool colourUsable_ = false;
    bool alphaUsable_ = false;

    friend void writeSpritePixels(const std::vector<Sprite*>& sprites, const AtlasPage* only);
};

// The sprite of the picture file (alpha null or empty: derived from the picture's name),
// shared by name; reload re-reads the files of an already loaded sprite. Null for an empty name.
Sprite* grLoadSprite(const char* file, const char* alpha = nullptr, bool reload = false);
void grReleaseSprite(Sprite* sprite);
// Splits the picture into frameCount frames shown over cycleTime milliseconds.
void grSetSpriteAnimation(Sprite* sprite, int cycleTime, int frameCount);
int grSpriteFrameCount(const Sprite* sprite);
int grSpriteCycleTime(const Sprite* sprite);
// The smallest rectangle of the frame holding every texel that is not fully transparent as the
// device stores it: drawn alone, unscaled, it leaves the picture as the whole frame does under
// alpha blending or adding, on fewer pixels. Empty for a frame with nothing to show, the whole
// frame for a picture without alpha. Found from the page pixels when first asked (and again
// after the sprite reloads).
FrameBounds grSpriteFrameBounds(Sprite* sprite, int frame);
// Whether each row of the picture is one texel repeated across, as the device stores it: then
// a strip of it drawn side by side looks the same as one column stretched. Found from the page
// pixels when first asked (and again after the sprite reloads).
bool grSpriteColumnsAlike(Sprite* sprite);

// Loads (and releases once) every sprite an INI library file defines, one section each.
void grLoadSpriteLibrary(const char* file);
void grFreeSpriteLibrary(const char* file);

// Diagnostics: writes every atlas page as "000.tga", "001.tga", ... into the user directory.
void grDBGOut();

// "dir/_name.tga" for "dir/name.ext": the alpha picture that pairs with a picture by default.
std::string derivedAlphaFile(const std::string& pictureFile);

}  // namespace nacre
