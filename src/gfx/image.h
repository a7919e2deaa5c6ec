// Picture files: TGA (uncompressed colour-mapped, true-colour and grey) and JPEG, decoded into
// pixel buffers and written rectangle by rectangle into texture memory of any texture format:
// colour channels, alpha channel, or alpha from black palette entries. TGA files are also
// written (the atlas dump).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/texture_format.h"

namespace nacre {

// The largest pictures the decoders accept. Pictures are cut into 256-pixel atlas tiles for a
// 640 by 480 screen; the longest are the font strips, a few thousand pixels wide. A header
// beyond these is a damaged or lying file that would only exhaust memory.
constexpr int kPictureSideLimit = 16384;
constexpr int64_t kPicturePixelLimit = int64_t(4096) * 4096;

// Why a picture of that size is refused (empty when it is acceptable): a side outside
// 1..kPictureSideLimit, more than kPicturePixelLimit pixels, or more pixels than fileBytes can encode at pixelsPerByte
// at most.
std::string pictureSizeProblem(int64_t width, int64_t height, size_t fileBytes, int64_t pixelsPerByte);

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where a write goes: the surface's first byte, the destination rectangle (same size as the
// source rectangle), the pitch and the format whose channel bits and shifts are written.
struct PixelDest {
    uint8_t* surface = nullptr;
    PixelRect rect;
    int pitch = 0;
    const TexFormat* format = nullptr;
};

class Image {
public:
    virtual ~Image() = default;
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    virtual int loadFile(const char* name);
    // Reads only what the size and the pixel depth need (the header, the file's length) and
    // checks them as a load would; 0 when a load would succeed as far as the header tells,
    // kNoFile for a missing or empty file. The image then knows its size but holds no pixels:
    // load the file before writing.
    static constexpr int kNoFile = -1;
    virtual int probeFile(const char* name);
    // Takes the file's bytes; 0 on success. A failed load leaves the image empty (width 0).
    virtual int loadMemory(std::vector<uint8_t> buffer) = 0;
    virtual int save(const char* name, const uint8_t* pixels, int bitsPerPixel, int width, int height);
    virtual int freeData() = 0;
    virtual int writeAlphaFromColourKey(const PixelRect& source, const PixelDest& dest);
    virtual int writeAlpha(const PixelRect& source, const PixelDest& dest) = 0;
    virtual int writeColour(const PixelRect& source, const PixelDest& dest) = 0;
    virtual bool hasColourKey() const { return false; }

    int absWidth() const { return width < 0 ? -width : width; }
    int absHeight() const { return height < 0 ? -height : height; }
    bool empty() const { return width == 0 || height == 0; }

    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    int32_t frameCount = 1;
    int32_t frameTime = 0;
    // The rows a load has to keep, [firstRow, endRow): a decoder may leave the others out, and
    // they then write as zeros. Set before loading; every row by default.
    int32_t firstRow = 0;
    int32_t endRow = INT32_MAX;
    // Why the last load failed, for the caller's log line.
    std::string loadError;

protected:
    struct Channel {
        int bits;
        int shift;
    };
    // Copies the source rectangle pixel by pixel: read(x, y, values) gives the 8-bit channel
    // values of an image pixel, and only those channels' bits change in the destination
    // (read, modify, write). Pixels outside the image write zeros.
    template <typename Read>
    void writeChannels(const PixelRect& source, const PixelDest& dest, const Channel* channels, int count,
                       Read read) const {
        switch (dest.format->bytesPerPixel) {
            case 2: writeChannelsOf<2>(source, dest, channels, count, read); break;
            case 3: writeChannelsOf<3>(source, dest, channels, count, read); break;
            case 4: writeChannelsOf<4>(source, dest, channels, count, read); break;
            default: break;
        }
    }
    static void colourChannels(const TexFormat& f, Channel out[3]) {
        out[0] = {f.redBits, f.redShift};
        out[1] = {f.greenBits, f.greenShift};
        out[2] = {f.blueBits, f.blueShift};
    }
    // The quick way for a rectangle inside the image into a layout whose written channels are
    // whole bytes (the common case): put(y, x, count, to, bytes) writes count pixels of image row
    // y from column x into their bytes at to, bytes apart, and leaves the other bytes as they
    // are. False, with nothing written, for a rectangle reaching outside the image.
    template <typename Put>
    bool putWholeBytes(const PixelRect& source, const PixelDest& dest, Put put) const {
        if (source.x < 0 || source.y < 0 || source.x + source.width > absWidth() ||
            source.y + source.height > absHeight())
            return false;
        const int bytes = dest.format->bytesPerPixel;
        for (int row = 0; row < source.height; ++row) {
            uint8_t* to = dest.surface + (dest.rect.y + row) * dest.pitch + dest.rect.x * bytes;
            put(source.y + row, source.x, source.width, to, bytes);
        }
        return true;
    }
    // The byte of the pixel a channel fills, or -1 when it is not a whole byte.
    static int wholeByte(int bits, int shift) { return bits == 8 && shift % 8 == 0 ? shift / 8 : -1; }

private:
    // The store with the pixel size fixed, so that a pixel is one load and one store.
    template <int Bytes, typename Read>
    void writeChannelsOf(const PixelRect& source, const PixelDest& dest, const Channel* channels, int count,
                         Read read) const {
        uint32_t keep = ~0u, masks[3] = {}, shifts[3] = {}, drops[3] = {};
        int from[3] = {}, used = 0;
        for (int i = 0; i < count; ++i) {
            if (channels[i].bits == 0) continue;
            masks[used] = ((1u << channels[i].bits) - 1) << channels[i].shift;
            shifts[used] = uint32_t(channels[i].shift);
            drops[used] = uint32_t(8 - channels[i].bits);
            keep &= ~masks[used];
            from[used++] = i;
        }
        for (int row = 0; row < source.height; ++row) {
            const int y = source.y + row;
            const bool rowInside = y >= 0 && y < absHeight();
            uint8_t* at = dest.surface + (dest.rect.y + row) * dest.pitch + dest.rect.x * Bytes;
            for (int column = 0; column < source.width; ++column, at += Bytes) {
                const int x = source.x + column;
                uint8_t values[3] = {0, 0, 0};
                if (rowInside && x >= 0 && x < absWidth()) read(x, y, values);
                uint32_t pixel = 0;
                for (int b = 0; b < Bytes; ++b) pixel |= uint32_t(at[b]) << (8 * b);
                pixel &= keep;
                for (int i = 0; i < used; ++i) pixel |= (uint32_t(values[from[i]] >> drops[i]) << shifts[i]) & masks[i];
                for (int b = 0; b < Bytes; ++b) at[b] = uint8_t(pixel >> (8 * b));
            }
        }
    }
};

class TgaImage : public Image {
public:
    TgaImage();
    int loadMemory(std::vector<uint8_t> buffer) override;
    int save(const char* name, const uint8_t* pixels, int bitsPerPixel, int width, int height) override;
    int freeData() override;
    int writeAlphaFromColourKey(const PixelRect& source, const PixelDest& dest) override;
    int writeAlpha(const PixelRect& source, const PixelDest& dest) override;
    int writeColour(const PixelRect& source, const PixelDest& dest) override;
    bool hasColourKey() const override;

    int probeFile(const char* name) override;

    uint8_t header[12] = {};
    uint8_t descriptor = 8;

private:
    // Takes the header from the file's first bytes (at least a header's worth) and checks it
    // against the file's length: the problem that makes the file unusable, or empty. On success
    // the size, the depth and the offset of the pixels are set.
    std::string readHeader(const uint8_t* bytes, size_t available, size_t fileBytes);
    // The stored bytes of the pixel at (x, y), y counted from the top row.
    const uint8_t* pixelAt(int x, int y) const;
    // Blue, green, red of a palette index (colour map or grey ramp).
    const uint8_t* paletteEntry(uint8_t index) const;

    std::vector<uint8_t> file_;
    int pixelOffset_ = 18;
};

class JpegImage : public Image {
public:
    int loadMemory(std::vector<uint8_t> buffer) override;
    int probeFile(const char* name) override;
    int freeData() override;
    int writeAlpha(const PixelRect& source, const PixelDest& dest) override;
    int writeColour(const PixelRect& source, const PixelDest& dest) override;

private:
    // Reads the header (and decodes the pixels unless headerOnly); 0 on success.
    int decode(const std::vector<uint8_t>& buffer, bool headerOnly);
    // The pixel's first component, or null on a row the decode left out.
    const uint8_t* keptPixel(int x, int y) const;

    std::vector<uint8_t> pixels_;  // the kept rows top first, red, green, blue (or grey)
    int components_ = 0;
    int keptFirst_ = 0, keptEnd_ = 0;  // the rows pixels_ holds
};

// A new empty decoder by the name's extension (".tga" wins over ".jpg", any case), or null.
std::unique_ptr<Image> imageCreateForName(const char* name);
// The decoded file: null for an empty name, a missing or empty file, or an unknown extension
// (the last with the message box "unknown file format"). A file that fails to decode gives
// an empty image. Only the rows [firstRow, endRow) need to be read (see Image::firstRow).
std::unique_ptr<Image> imageLoad(const char* name, int firstRow = 0, int endRow = INT32_MAX);
// The same answer and messages as imageLoad from the file's header alone (probeFile): a usable
// image knows its size and depth but holds no pixels.
std::unique_ptr<Image> imageProbe(const char* name);

}  // namespace nacre
