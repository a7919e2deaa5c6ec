// The pairing rules: which image gives the colour, which the alpha, and which texture format
// the picture needs.
#include "gfx/image_pair.h"

#include "platform/message_box.h"

namespace nacre {

namespace {

// Pairs a colour file with an alpha file and copies the result into texture memory. The
// constructor reads both, turns an empty image into null so that later code need only test the
// pointer, then settles the kind and which image supplies colour and size. formatIn and write both
// switch on that kind, so the texture format and the alpha written agree; a new kind needs a case
// in each.
std::unique_ptr<Image> usable(std::unique_ptr<Image> image) {
    if (image && image->empty()) image.reset();
    return image;
}

std::unique_ptr<Image> readUsable(const char* file, PairRead read, int firstRow, int endRow) {
    return usable(read == PairRead::Probe ? imageProbe(file) : imageLoad(file, firstRow, endRow));
}

}  // namespace

ImagePair::ImagePair(const char* name, const char* colourFile, const char* alphaFile, PairRead read, int firstRow,
                     int endRow)
    : colour_(readUsable(colourFile, read, firstRow, endRow)), alpha_(readUsable(alphaFile, read, firstRow, endRow)) {
    const bool probe = read == PairRead::Probe;
    // Whether black palette entries make holes is in the pixels.
    if (probe && !alpha_ && colour_ && colour_->bitsPerPixel == 8) colour_ = usable(imageLoad(colourFile));
    if (probe && alpha_ && colour_) {
        if (alpha_->absWidth() != colour_->absWidth()) {
            platform::messageBox("x-size of texture != x-size of alpha", name);
        }
        if (alpha_->absHeight() != colour_->absHeight()) {
            platform::messageBox("y-size of texture != y-size of alpha", name);
        }
    }
    if (alpha_) {
        // colourSource_ borrows from colour_ or alpha_, so it is taken only after the palette
        // reload above, which may replace the image colour_ owns. Without a colour image the alpha
        // image also gives colour and size.
        colourSource_ = colour_ ? colour_.get() : alpha_.get();
        kind_ = PairKind::AlphaImage;
    } else if (colour_) {
        colourSource_ = colour_.get();
        // Depth is tested before the colour key, so a 32-bit image keeps its own alpha even if it
        // has a key as well.
        if (colour_->bitsPerPixel == 32) {
            kind_ = PairKind::OwnAlpha;
        } else if (colour_->hasColourKey()) {
            kind_ = PairKind::ColourKey;
        } else {
            kind_ = PairKind::ColourOnly;
        }
    }
    if (colourSource_) {
        width_ = colourSource_->absWidth();
        height_ = colourSource_->absHeight();
    } else if (probe) {
        platform::messageBox("file not found", name);
    }
}

const TexFormat& ImagePair::formatIn(const TexFormats& formats) const {
    switch (kind_) {
        case PairKind::AlphaImage:
        case PairKind::OwnAlpha: return formats.alpha;
        case PairKind::ColourKey: return formats.colourKey;
        default: return formats.colour;
    }
}

void ImagePair::write(const PixelRect& source, const PixelDest& dest) const {
    if (!colourSource_) return;
    colourSource_->writeColour(source, dest);
    switch (kind_) {
        case PairKind::AlphaImage: alpha_->writeAlpha(source, dest); break;
        case PairKind::OwnAlpha: colour_->writeAlpha(source, dest); break;
        case PairKind::ColourKey: colour_->writeAlphaFromColourKey(source, dest); break;
        default: break;
    }
}

}  // namespace nacre
