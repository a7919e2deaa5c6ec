// TGA and JPEG encoding and decoding for the asset generator.
#include "image_io.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace nacre::assetgen {
namespace {

// Builds the fixed 18-byte header, with sizes stored low byte first: a width of 300 becomes 44, 1.
// The zeros left in place mean no identification text and no colour map, so pixels follow
// directly. Sizes must fit in 16 bits.
std::vector<uint8_t> tgaHeader(int type, int width, int height, int bits) {
    std::vector<uint8_t> h(18, 0);
    h[2] = static_cast<uint8_t>(type);
    h[12] = static_cast<uint8_t>(width & 255);
    h[13] = static_cast<uint8_t>(width >> 8);
    h[14] = static_cast<uint8_t>(height & 255);
    h[15] = static_cast<uint8_t>(height >> 8);
    h[16] = static_cast<uint8_t>(bits);
    h[17] = 0x20;  // first stored row is the top row
    return h;
}

// mgr has to stay the first member: libjpeg hands back only a pointer to it, and jpegErrorExit
// casts that to the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that this handler does not return, so it jumps back to the setjmp in
// decodeJpeg.
void jpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

}  // namespace

std::vector<uint8_t> encodeTgaColour(const Rgba& p) {
    std::vector<uint8_t> out = tgaHeader(2, p.width, p.height, 24);
    out.reserve(out.size() + static_cast<size_t>(p.width) * p.height * 3);
    for (size_t i = 0; i < p.pixels.size(); i += 4) {
        // TGA stores blue, green, red, the reverse of Rgba; alpha is dropped here and goes into
        // encodeTgaAlpha's file.
        out.push_back(p.pixels[i + 2]);
        out.push_back(p.pixels[i + 1]);
        out.push_back(p.pixels[i]);
    }
    return out;
}

std::vector<uint8_t> encodeTgaAlpha(const Rgba& p) {
    std::vector<uint8_t> out = tgaHeader(3, p.width, p.height, 8);
    out.reserve(out.size() + static_cast<size_t>(p.width) * p.height);
    for (size_t i = 0; i < p.pixels.size(); i += 4) out.push_back(p.pixels[i + 3]);
    return out;
}

std::vector<uint8_t> encodeJpeg(const Rgba& p, int quality) {
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.mgr);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_create_compress(&info);
    // Given a null buffer, libjpeg allocates one with malloc and enlarges it as needed. It belongs
    // to the caller, hence the free after the copy.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(p.width);
    info.image_height = static_cast<JDIMENSION>(p.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that must be set first; quality and coding options
    // come after, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(p.width) * 3);
    while (info.next_scanline < info.image_height) {
        const uint8_t* src = &p.pixels[static_cast<size_t>(info.next_scanline) * p.width * 4];
        for (int x = 0; x < p.width; ++x) {
            row[x * 3] = src[x * 4];
            row[x * 3 + 1] = src[x * 4 + 1];
            row[x * 3 + 2] = src[x * 4 + 2];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Rgba decodeTga(const std::vector<uint8_t>& bytes) {
    Rgba p;
    // With no identification text and no colour map, the pixels are known to start at byte 18.
    if (bytes.size() < 18 || bytes[0] != 0 || bytes[1] != 0) return p;
    const int type = bytes[2];
    const int width = bytes[12] | bytes[13] << 8;
    const int height = bytes[14] | bytes[15] << 8;
    const int bpp = bytes[16] / 8;
    const bool topFirst = (bytes[17] & 0x20) != 0;
    if ((type != 2 && type != 3) || (bpp != 1 && bpp != 3 && bpp != 4)) return p;
    // Checked before any pixel is read: a 2 by 2 picture at 24 bits needs 30 bytes. Longer input
    // is accepted and the rest ignored.
    if (bytes.size() < 18 + static_cast<size_t>(width) * height * bpp) return p;
    p.width = width;
    p.height = height;
    p.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Files stored bottom row first are turned over, so the result always has its top row
        // first.
        const int row = topFirst ? y : height - 1 - y;
        const uint8_t* src = &bytes[18 + static_cast<size_t>(row) * width * bpp];
        uint8_t* dst = &p.pixels[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, src += bpp, dst += 4) {
            if (bpp == 1) {
                dst[0] = dst[1] = dst[2] = src[0];
                dst[3] = 255;
            } else {
                dst[0] = src[2];
                dst[1] = src[1];
                dst[2] = src[0];
                dst[3] = bpp == 4 ? src[3] : 255;
            }
        }
    }
    return p;
}

Rgba decodeJpeg(const std::vector<uint8_t>& bytes) {
    Rgba p;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.mgr);
    // This must follow jpeg_std_error, which fills in every handler including this one.
    error.mgr.error_exit = jpegErrorExit;
    // setjmp gives 0 on the first pass; after a libjpeg error control comes back here with 1, and
    // the caller gets an empty picture.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return Rgba{};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header sets a default output colour space, so the choice of RGB goes between it
    // and the start of decoding, which also fixes the output size.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    p.width = static_cast<int>(info.output_width);
    p.height = static_cast<int>(info.output_height);
    p.pixels.resize(static_cast<size_t>(p.width) * p.height * 4);
    std::vector<uint8_t> row(static_cast<size_t>(p.width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < p.width; ++x) {
            uint8_t* dst = &p.pixels[(static_cast<size_t>(y) * p.width + x) * 4];
            dst[0] = row[x * 3];
            dst[1] = row[x * 3 + 1];
            dst[2] = row[x * 3 + 2];
            dst[3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return p;
}

// "images/ball.jpg" becomes "images/_ball.tga". The dot is looked for only after the last slash,
// so a dot in a directory name is left alone.
std::string alphaNameFor(const std::string& name) {
    const size_t slash = name.find_last_of("/\\");
    const std::string dir = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos) base.resize(dot);
    return dir + "_" + base + ".tga";
}

}  // namespace nacre::assetgen
