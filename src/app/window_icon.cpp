/*
 * Builds a 32-bit icon in memory from a colour picture and an optional alpha picture.
 */
#include "app/window_icon.h"

#include <cstdint>
#include <vector>

#include "gfx/image.h"
#include "platform/video.h"

namespace nacre {

void setWindowIconFromPicture(const char* picture, const char* alpha) {
    const auto colour = imageLoad(picture);
    if (!colour || colour->empty()) return;
    const int width = colour->absWidth(), height = colour->absHeight();
    // Starts as opaque black, so the icon does not depend on the alpha picture loading.
    std::vector<uint32_t> argb(size_t(width) * size_t(height), 0xFF000000u);
    const PixelRect whole{0, 0, width, height};
    // Rows are packed without padding: 32 pixels take 128 bytes.
    const PixelDest dest{reinterpret_cast<uint8_t*>(argb.data()), whole, width * 4, &texFormatOf(kFmtA8R8G8B8)};
    colour->writeColour(whole, dest);
    if (const auto mask = imageLoad(alpha); mask && !mask->empty()) mask->writeAlpha(whole, dest);
    platform::windowSetIcon(argb.data(), width, height);
}

}  // namespace nacre
