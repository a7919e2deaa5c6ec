// The decoder choice, loading a picture file, and the channel store shared by the decoders.
#include "gfx/image.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/file.h"
#include "core/log.h"
#include "platform/message_box.h"

namespace nacre {

int Image::loadFile(const char* name) {
    std::vector<uint8_t> buffer;
    if (fileReadAll(name, buffer) == 0) return 1;
    return loadMemory(std::move(buffer));
}

int Image::save(const char*, const uint8_t*, int, int, int) { return -1; }
int Image::writeAlphaFromColourKey(const PixelRect&, const PixelDest&) { return -1; }

std::string pictureSizeProblem(int64_t width, int64_t height, size_t fileBytes, int64_t pixelsPerByte) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width < 1 || height < 1 || width > kPictureSideLimit || height > kPictureSideLimit)
        return "the header claims " + size + " pixels, beyond the " + std::to_string(kPictureSideLimit) +
               " pixels a side the game can show";
    if (width * height > kPicturePixelLimit)
        return "the header claims " + size + " pixels, beyond the " + std::to_string(kPicturePixelLimit) +
               " pixels the game can show";
    if (width * height > int64_t(fileBytes) * pixelsPerByte)
        return "the header claims " + size + " pixels, more than " + std::to_string(fileBytes) + " bytes can hold";
    return {};
}

void Image::storeChannels(const PixelDest& dest, int column, int row, const Channel* channels, const uint8_t* values,
                          int count) {
    const int bytes = dest.format->bytesPerPixel;
    uint8_t* at = dest.surface + (dest.rect.y + row) * dest.pitch + (dest.rect.x + column) * bytes;
    uint32_t pixel = 0;
    for (int i = 0; i < bytes; ++i) pixel |= uint32_t(at[i]) << (8 * i);
    for (int i = 0; i < count; ++i) {
        const int bits = channels[i].bits;
        if (bits == 0) continue;
        const uint32_t mask = ((1u << bits) - 1) << channels[i].shift;
        const uint32_t value = uint32_t(values[i] >> (8 - bits)) << channels[i].shift;
        pixel = (pixel & ~mask) | (value & mask);
    }
    for (int i = 0; i < bytes; ++i) at[i] = uint8_t(pixel >> (8 * i));
}

std::unique_ptr<Image> imageCreateForName(const char* name) {
    if (!name) return nullptr;
    std::string lower(name, std::min<size_t>(std::char_traits<char>::length(name), 1023));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find(".tga") != std::string::npos) return std::make_unique<TgaImage>();
    if (lower.find(".jpg") != std::string::npos) return std::make_unique<JpegImage>();
    return nullptr;
}

std::unique_ptr<Image> imageLoad(const char* name) {
    if (!name || !*name) return nullptr;
    std::vector<uint8_t> buffer;
    if (fileReadAll(name, buffer) == 0) return nullptr;
    auto image = imageCreateForName(name);
    if (!image) {
        platform::messageBox("unknown file format", name);
        return nullptr;
    }
    if (image->loadMemory(std::move(buffer)) != 0) {
        logWarn("picture \"%s\" left empty: %s", name, image->loadError.c_str());
    } else if (!image->loadError.empty()) {
        logWarn("picture \"%s\": %s", name, image->loadError.c_str());
    }
    return image;
}

}  // namespace nacre
