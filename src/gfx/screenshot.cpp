// PNG encoding and decoding in memory with libpng; the file itself goes through the game's
// file helpers (written atomically into the user directory, or the absolute path given).
#include "gfx/screenshot.h"

#include <png.h>

#include <cstring>

#include "core/file.h"
#include "core/log.h"

namespace nacre {

namespace {

// Converts between vectors of ARGB pixels and PNG bytes held in memory. libpng calls back with the
// io pointer each direction registers: the growing output vector when writing, a ReadCursor when
// reading. An error inside libpng jumps to the setjmp of the function that started the work, which
// destroys the structs and returns false; the vectors are therefore declared ahead of setjmp.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

struct ReadCursor {
    const std::vector<uint8_t>* bytes;
    size_t at;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // png_error does not return but jumps to the setjmp in readPng, so the copy runs only when all
    // the bytes exist: at 90 of 100, a request for 20 stops here.
    if (cursor->at + length > cursor->bytes->size()) png_error(png, "truncated PNG");
    std::memcpy(data, cursor->bytes->data() + cursor->at, length);
    cursor->at += length;
}

}  // namespace

bool writeScreenshotPng(const char* name, const std::vector<uint32_t>& argb, int width, int height) {
    // A longer argb is accepted and its tail ignored; a shorter one would be read past its end
    // below.
    if (width <= 0 || height <= 0 || argb.size() < size_t(width) * size_t(height)) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> encoded;
    std::vector<uint8_t> row(size_t(width) * 3);
    // info is null if either create call failed, and testing it first keeps a null png away from
    // png_jmpbuf.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        logWarn("screenshot \"%s\" could not be encoded", name);
        return false;
    }
    png_set_write_fn(png, &encoded, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = argb[size_t(y) * size_t(width) + size_t(x)];
            // Alpha is dropped: 0xFF102030 is stored as the bytes 10 20 30.
            row[size_t(x) * 3] = uint8_t(p >> 16);
            row[size_t(x) * 3 + 1] = uint8_t(p >> 8);
            row[size_t(x) * 3 + 2] = uint8_t(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The file is touched only once encoding has succeeded, and a short write counts as failure.
    if (fileWriteAll(name, encoded.data(), int(encoded.size())) != int(encoded.size())) {
        logWarn("screenshot \"%s\" could not be written", name);
        return false;
    }
    return true;
}

bool readPng(const char* name, std::vector<uint32_t>& argb, int& width, int& height) {
    std::vector<uint8_t> bytes;
    // The length test comes first, so png_sig_cmp has its 8 bytes to look at.
    if (fileReadAll(name, bytes) < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Starts at 0 because libpng reads the signature again itself.
    ReadCursor cursor{&bytes, 0};
    std::vector<uint8_t> row;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &cursor, readBytes);
    png_read_info(png, info);
    // These four settings bring palette, grey, 16-bit and alpha-less pixels to four bytes in the
    // order R, G, B, A, with 0xFF where the file has no alpha. The row size and p[0] to p[3] below
    // depend on that.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // From here on the outputs are changed even if a later row fails, so callers must go by the
    // return value.
    width = int(png_get_image_width(png, info));
    height = int(png_get_image_height(png, info));
    argb.assign(size_t(width) * size_t(height), 0);
    row.resize(size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &row[size_t(x) * 4];
            argb[size_t(y) * size_t(width) + size_t(x)] =
                uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace nacre
