// Uncompressed TGA pictures (colour-mapped, true colour, grey; 8, 16, 24 or 32 bits, either
// row order). The file image is the pixel buffer: nothing is decoded until pixels are written
// into texture memory. Header sizes are checked against the file so a truncated or lying
// file loads empty instead of being read past its end.
#include <cstring>

#include "core/file.h"
#include "gfx/image.h"

namespace nacre {

namespace {

constexpr int kHeaderSize = 18;
constexpr int kPaletteSize = 256 * 3;
constexpr uint8_t kTopFirst = 32;

// Stands in for the palette of 8-bit pictures that carry none: entry i is (i, i, i), so grey and
// colour-mapped pixels go through the same lookup.
struct GreyRamp {
    uint8_t entries[256][3];
    GreyRamp() {
        for (int i = 0; i < 256; ++i) entries[i][0] = entries[i][1] = entries[i][2] = uint8_t(i);
    }
};
const GreyRamp kGreyRamp;

uint16_t readLe16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

// Type 2 is uncompressed true colour; save() copies this header, so an image that never loaded a
// file writes that type.
TgaImage::TgaImage() { header[2] = 2; }

int TgaImage::freeData() {
    file_.clear();
    file_.shrink_to_fit();
    width = height = bitsPerPixel = 0;
    return 0;
}

// Returns an empty string on success, otherwise the problem. The available bytes may be just the
// header while fileBytes is the whole file's size, which lets probeFile run the same length check
// as a full load. The size and depth members are set only after every check has passed, so a
// rejected file leaves them at the zeroes freeData gave them.
std::string TgaImage::readHeader(const uint8_t* bytes, size_t available, size_t fileBytes) {
    if (available < size_t(kHeaderSize)) return "shorter than a TGA header";
    std::memcpy(header, bytes, sizeof header);
    const int w = readLe16(&bytes[12]);
    const int h = readLe16(&bytes[14]);
    const int bpp = bytes[16];
    descriptor = bytes[17];
    if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return "unsupported TGA pixel depth " + std::to_string(bpp);
    if (std::string problem = pictureSizeProblem(w, h, fileBytes, 1); !problem.empty()) return problem;
    const int offset = header[1] != 0 ? kHeaderSize + kPaletteSize : kHeaderSize;
    // A 64 x 32 colour-mapped picture of 8 bits needs 18 + 768 + 2048 = 2834 bytes. pixelAt and
    // paletteEntry do no bounds checks of their own and rely on this one.
    const size_t needed = size_t(offset) + size_t(w) * size_t(h) * size_t(bpp / 8);
    if (fileBytes < needed) {
        return "TGA header promises " + std::to_string(needed) + " bytes, the file holds " + std::to_string(fileBytes);
    }
    pixelOffset_ = offset;
    width = w;
    height = h;
    bitsPerPixel = bpp;
    return {};
}

// The header is checked while the buffer is still the caller's argument; file_ takes it over only
// on success, so a failed load leaves the image empty.
int TgaImage::loadMemory(std::vector<uint8_t> buffer) {
    freeData();
    loadError = readHeader(buffer.data(), buffer.size(), buffer.size());
    if (!loadError.empty()) return 1;
    file_ = std::move(buffer);
    return 0;
}

// Reads the dimensions without the pixels. file_ stays empty, which is how the write methods and
// hasColourKey recognise a probed image.
int TgaImage::probeFile(const char* name) {
    freeData();
    File* file = fileOpen(name, kFileRead);
    uint8_t bytes[kHeaderSize];
    const int fileBytes = fileSize(file);
    if (fileBytes == 0) {
        fileClose(file);
        return kNoFile;
    }
    const int got = fileRead(file, bytes, kHeaderSize);
    fileClose(file);
    loadError = readHeader(bytes, size_t(got), size_t(fileBytes));
    if (loadError.empty()) return 0;
    freeData();
    return 1;
}

// Coordinates count from the top left whichever way the file stores its rows. In a bottom-first
// picture of height 4, y = 0 reads stored row 3. The caller must keep x and y inside the picture.
const uint8_t* TgaImage::pixelAt(int x, int y) const {
    const int row = (descriptor & kTopFirst) ? y : height - 1 - y;
    return file_.data() + pixelOffset_ + (size_t(row) * size_t(width) + size_t(x)) * size_t(bitsPerPixel / 8);
}

// Entries are three bytes in blue, green, red order, like the pixels of 24-bit pictures, so
// callers treat both alike.
const uint8_t* TgaImage::paletteEntry(uint8_t index) const {
    if (header[1] != 0) return file_.data() + kHeaderSize + index * 3;
    return kGreyRamp.entries[index];
}

// Tries a bytewise copy first and falls back to packing channel by channel, which handles every
// depth and destination layout.
int TgaImage::writeColour(const PixelRect& source, const PixelDest& dest) {
    if (file_.empty()) return -1;  // probed only
    const TexFormat& f = *dest.format;
    const int r = wholeByte(f.redBits, f.redShift), g = wholeByte(f.greenBits, f.greenShift);
    const int b = wholeByte(f.blueBits, f.blueShift);
    auto put = [&](int y, int x, int count, uint8_t* to, int bytes) {
        const uint8_t* from = pixelAt(x, y);
        if (bitsPerPixel == 8) {
            for (int i = 0; i < count; ++i, to += bytes) {
                const uint8_t* bgr = paletteEntry(from[i]);
                to[r] = bgr[2], to[g] = bgr[1], to[b] = bgr[0];
            }
            return;
        }
        const int step = bitsPerPixel / 8;
        for (int i = 0; i < count; ++i, from += step, to += bytes) to[r] = from[2], to[g] = from[1], to[b] = from[0];
    };
    // The indices must be checked before put runs, since it stores through them unchecked. Pixels
    // of 16 bits are left out because their channels are not whole bytes, and a false return from
    // putWholeBytes also leads to the general path.
    if (r >= 0 && g >= 0 && b >= 0 && bitsPerPixel != 16 && putWholeBytes(source, dest, put)) return 0;
    Channel channels[3];
    colourChannels(*dest.format, channels);
    writeChannels(source, dest, channels, 3, [this](int x, int y, uint8_t* rgb) {
        const uint8_t* p = pixelAt(x, y);
        if (bitsPerPixel == 16) {
            const uint16_t v = readLe16(p);
            // Five bits are moved to the top without repeating them, so the full value 31 becomes
            // 248, not 255.
            rgb[0] = uint8_t(((v >> 10) & 31) << 3);
            rgb[1] = uint8_t(((v >> 5) & 31) << 3);
            rgb[2] = uint8_t((v & 31) << 3);
            return;
        }
        // Pointing p at the palette entry lets the blue, green, red reads below serve 8, 24 and 32
        // bits.
        if (bitsPerPixel == 8) p = paletteEntry(p[0]);
        rgb[0] = p[2];
        rgb[1] = p[1];
        rgb[2] = p[0];
    });
    return 0;
}

// What counts as alpha depends on the depth: the first palette byte at 8 bits, the top bit at 16,
// the first (blue) byte at 24 and the fourth byte at 32. Both paths below must agree on this.
int TgaImage::writeAlpha(const PixelRect& source, const PixelDest& dest) {
    if (file_.empty()) return -1;
    const int a = wholeByte(dest.format->alphaBits, dest.format->alphaShift);
    auto put = [&](int y, int x, int count, uint8_t* to, int bytes) {
        const uint8_t* from = pixelAt(x, y);
        if (bitsPerPixel == 8) {
            for (int i = 0; i < count; ++i, to += bytes) to[a] = paletteEntry(from[i])[0];
            return;
        }
        const int step = bitsPerPixel / 8;
        if (bitsPerPixel == 32) from += 3;
        for (int i = 0; i < count; ++i, from += step, to += bytes) to[a] = *from;
    };
    if (a >= 0 && bitsPerPixel != 16 && putWholeBytes(source, dest, put)) return 0;
    const Channel channel{dest.format->alphaBits, dest.format->alphaShift};
    writeChannels(source, dest, &channel, 1, [this](int x, int y, uint8_t* alpha) {
        const uint8_t* p = pixelAt(x, y);
        switch (bitsPerPixel) {
            case 8: *alpha = paletteEntry(p[0])[0]; break;
            // The pixel is little-endian, so its top bit, bit 15, sits in the second byte.
            case 16: *alpha = (p[1] & 0x80) ? 255 : 0; break;
            case 24: *alpha = p[0]; break;
            default: *alpha = p[3]; break;
        }
    });
    return 0;
}

int TgaImage::writeAlphaFromColourKey(const PixelRect& source, const PixelDest& dest) {
    if (file_.empty()) return -1;
    // Only palette or grey pictures can be keyed; other depths report -1 and write nothing.
    if (bitsPerPixel != 8) return -1;
    const Channel channel{dest.format->alphaBits, dest.format->alphaShift};
    writeChannels(source, dest, &channel, 1, [this](int x, int y, uint8_t* alpha) {
        const uint8_t* bgr = paletteEntry(pixelAt(x, y)[0]);
        *alpha = (bgr[0] | bgr[1] | bgr[2]) ? 255 : 0;
    });
    return 0;
}

// Looks at the pixels, not the palette: a black entry that no pixel uses does not count. The scan
// stops at the first black pixel.
bool TgaImage::hasColourKey() const {
    if (bitsPerPixel != 8 || file_.empty()) return false;  // a probed image holds no pixels to look at
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* bgr = paletteEntry(pixelAt(x, y)[0]);
            if ((bgr[0] | bgr[1] | bgr[2]) == 0) return true;
        }
    }
    return false;
}

int TgaImage::save(const char* name, const uint8_t* pixels, int bpp, int w, int h) {
    // A negative height says the rows come top first: -480 sets the descriptor flag and stores
    // 480. The rows themselves are never reordered, so pixels must already be in the order the
    // descriptor states.
    if (h < 0) {
        descriptor = kTopFirst;
        h = -h;
    }
    const size_t bytes = size_t(w) * size_t(h) * size_t(bpp) / 8;
    std::vector<uint8_t> out(kHeaderSize + bytes);
    // The size, depth and descriptor bytes must be written after this copy, which would otherwise
    // put the old header's values back.
    std::memcpy(out.data(), header, sizeof header);
    out[12] = uint8_t(w);
    out[13] = uint8_t(w >> 8);
    out[14] = uint8_t(h);
    out[15] = uint8_t(h >> 8);
    out[16] = uint8_t(bpp);
    out[17] = descriptor;
    if (bytes) std::memcpy(out.data() + kHeaderSize, pixels, bytes);
    return fileWriteAll(name, out.data(), int(out.size())) == int(out.size()) ? 0 : 1;
}

}  // namespace nacre
