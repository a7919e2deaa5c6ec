// JPEG pictures through libjpeg, decoded from the file's bytes into RGB or grey rows. A
// decode error abandons the picture (it stays empty); a truncated file is finished with an
// end-of-image marker by the memory source, so it shows what it holds. The size in the header
// is checked before any pixel memory is taken.
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "core/file.h"
#include "gfx/image.h"

namespace nacre {

namespace {

// The best a JPEG can do: a flat 8 by 8 block costs at least a few bits per component in a
// baseline file, and progressive end-of-band runs do better still. A generous bound that
// still stops a few hundred bytes from claiming gigapixels.
constexpr int64_t kJpegPixelsPerByte = 4096;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf abandon;
    std::string* message;
};

void recordMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (!manager->message->empty()) *manager->message += "; ";
    *manager->message += text;
}

[[noreturn]] void abandonDecode(j_common_ptr info) {
    info->err->output_message(info);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->abandon, 1);
}

}  // namespace

int JpegImage::freeData() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width = height = bitsPerPixel = components_ = 0;
    keptFirst_ = keptEnd_ = 0;
    return 0;
}

int JpegImage::loadMemory(std::vector<uint8_t> buffer) { return decode(buffer, false); }

int JpegImage::probeFile(const char* name) {
    std::vector<uint8_t> buffer;
    if (fileReadAll(name, buffer) == 0) return kNoFile;
    return decode(buffer, true);
}

int JpegImage::decode(const std::vector<uint8_t>& buffer, bool headerOnly) {
    freeData();
    loadError.clear();
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = abandonDecode;
    errors.base.output_message = recordMessage;
    errors.message = &loadError;
    if (setjmp(errors.abandon)) {
        jpeg_destroy_decompress(&info);
        freeData();
        return 1;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, buffer.data(), static_cast<unsigned long>(buffer.size()));
    jpeg_read_header(&info, TRUE);
    const std::string sizeProblem =
        pictureSizeProblem(info.image_width, info.image_height, buffer.size(), kJpegPixelsPerByte);
    if (!sizeProblem.empty()) {
        jpeg_destroy_decompress(&info);
        loadError = sizeProblem;
        return 1;
    }
    if (headerOnly) {
        jpeg_calc_output_dimensions(&info);
    } else {
        jpeg_start_decompress(&info);
        const int rowBytes = int(info.output_width) * info.output_components;
        const auto rows = int(info.output_height);
        keptFirst_ = std::clamp(firstRow, 0, rows);
        keptEnd_ = std::clamp(endRow, keptFirst_, rows);
        pixels_.assign(size_t(rowBytes) * size_t(keptEnd_ - keptFirst_), 0);
        // Rows above the band are only entropy-decoded; those below it are not read at all.
        if (keptFirst_ > 0) jpeg_skip_scanlines(&info, JDIMENSION(keptFirst_));
        std::vector<uint8_t> skipped;
        while (int(info.output_scanline) < keptEnd_) {
            const int y = int(info.output_scanline);
            if (y < keptFirst_) skipped.resize(size_t(rowBytes));
            JSAMPROW row = y < keptFirst_ ? skipped.data() : pixels_.data() + size_t(y - keptFirst_) * size_t(rowBytes);
            jpeg_read_scanlines(&info, &row, 1);
        }
    }
    width = int(info.output_width);
    height = int(info.output_height);
    components_ = info.output_components;
    bitsPerPixel = 8 * components_;
    if (headerOnly) {
        jpeg_destroy_decompress(&info);
    } else if (info.output_scanline < info.output_height) {
        jpeg_abort_decompress(&info);  // finishing would insist on the rows left out
        jpeg_destroy_decompress(&info);
    } else {
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
    }
    return 0;
}

const uint8_t* JpegImage::keptPixel(int x, int y) const {
    if (y < keptFirst_ || y >= keptEnd_) return nullptr;
    return pixels_.data() + (size_t(y - keptFirst_) * size_t(width) + size_t(x)) * size_t(components_);
}

int JpegImage::writeColour(const PixelRect& source, const PixelDest& dest) {
    if (pixels_.empty()) return -1;  // probed only
    const TexFormat& f = *dest.format;
    const int r = wholeByte(f.redBits, f.redShift), g = wholeByte(f.greenBits, f.greenShift);
    const int b = wholeByte(f.blueBits, f.blueShift);
    auto put = [&](int y, int x, int count, uint8_t* to, int bytes) {
        const uint8_t* from = keptPixel(x, y);
        if (!from) {  // a row the decode left out
            for (int i = 0; i < count; ++i, to += bytes) to[r] = to[g] = to[b] = 0;
            return;
        }
        if (components_ == 1) {
            for (int i = 0; i < count; ++i, to += bytes) to[r] = to[g] = to[b] = from[i];
            return;
        }
        for (int i = 0; i < count; ++i, from += components_, to += bytes)
            to[r] = from[0], to[g] = from[1], to[b] = from[2];
    };
    if (r >= 0 && g >= 0 && b >= 0 && putWholeBytes(source, dest, put)) return 0;
    Channel channels[3];
    colourChannels(*dest.format, channels);
    writeChannels(source, dest, channels, 3, [this](int x, int y, uint8_t* rgb) {
        const uint8_t* p = keptPixel(x, y);
        if (!p) return;
        const bool grey = components_ == 1;
        rgb[0] = p[0];
        rgb[1] = grey ? p[0] : p[1];
        rgb[2] = grey ? p[0] : p[2];
    });
    return 0;
}

int JpegImage::writeAlpha(const PixelRect& source, const PixelDest& dest) {
    if (pixels_.empty()) return -1;
    const int a = wholeByte(dest.format->alphaBits, dest.format->alphaShift);
    auto put = [&](int y, int x, int count, uint8_t* to, int bytes) {
        const uint8_t* from = keptPixel(x, y);
        if (!from) {  // a row the decode left out
            for (int i = 0; i < count; ++i, to += bytes) to[a] = 0;
            return;
        }
        for (int i = 0; i < count; ++i, from += components_, to += bytes) to[a] = *from;
    };
    if (a >= 0 && putWholeBytes(source, dest, put)) return 0;
    const Channel channel{dest.format->alphaBits, dest.format->alphaShift};
    writeChannels(source, dest, &channel, 1, [this](int x, int y, uint8_t* alpha) {
        if (const uint8_t* p = keptPixel(x, y)) *alpha = *p;
    });
    return 0;
}

}  // namespace nacre
