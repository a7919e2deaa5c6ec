// A sprite's picture: a colour image paired with an alpha image (either may be missing),
// with the texture format the pairing rules give and the writes into texture memory.
#pragma once

#include <memory>

#include "gfx/image.h"

namespace nacre {

enum class PairKind { Empty, AlphaImage, OwnAlpha, ColourKey, ColourOnly };

// Probe: the files' headers give the size, the kind and the messages, and no pixels are read
// (but for a palette picture without an alpha picture, whose black pixels decide its kind).
// Decode: the pixels, silently, of files that a probe found usable (pass the others empty).
enum class PairRead { Probe, Decode };

class ImagePair {
public:
    // Loads both files; name appears in the message boxes. Size mismatches are reported
    // (the colour image's size wins); a pair of which neither file is usable reports
    // "file not found" and stays empty. A decode needs to keep only the rows [firstRow, endRow).
    ImagePair(const char* name, const char* colourFile, const char* alphaFile, PairRead read, int firstRow = 0,
              int endRow = INT32_MAX);

    PairKind kind() const { return kind_; }
    bool colourUsable() const { return colour_ != nullptr; }
    bool alphaUsable() const { return alpha_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The format the picture goes into: alpha, colour-key or colour format of the set.
    const TexFormat& formatIn(const TexFormats& formats) const;
    // Writes the source rectangle of the picture (colour, then alpha) into the destination.
    void write(const PixelRect& source, const PixelDest& dest) const;

private:
    std::unique_ptr<Image> colour_;
    std::unique_ptr<Image> alpha_;
    Image* colourSource_ = nullptr;
    PairKind kind_ = PairKind::Empty;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace nacre
