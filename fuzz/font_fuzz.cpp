// Fuzzes the font metrics (".fh"): the input is the metrics file of a small glyph picture.
// Every character code is measured and drawn in every style variant on the null device;
// whatever the metrics claim, no glyph is read outside the picture or the tables.
#include <cstdint>
#include <string>

#include "core/file.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "platform/message_box.h"
#include "scratch_dir.h"

namespace {

// A 64 x 16 true-colour TGA, the glyph picture the metrics describe.
std::string glyphPicture() {
    constexpr int kWidth = 64, kHeight = 16;
    std::string tga(18, 0);
    tga[2] = 2;
    tga[12] = char(kWidth);
    tga[14] = char(kHeight);
    tga[16] = 32;
    tga += std::string(size_t(kWidth) * kHeight * 4, '\x7f');
    return tga;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    static const bool ready = [] {
        fuzz::useScratchDir("nacre_font_fuzz");
        platform::setMessageBoxesHeadless(true);
        const std::string picture = glyphPicture();
        return fileWriteAll("data/f.tga", picture.data(), int(picture.size())) == int(picture.size());
    }();
    if (!ready) return 0;
    fileWriteAll("data/f.fh", data, int(size));
    Font* font = grLoadFont("data/f.tga", nullptr);
    if (!font) return 0;
    std::string all;
    for (int code = 1; code < 256; ++code) all += char(code);
    grTextWidthA(font, all.c_str(), int(all.size()));
    grFontHeight(font);
    for (int state = 0; state < 4; ++state) grDrawTextA(font, 0, 0, all.c_str(), state, 0, 0);
    grReleaseFont(font);
    grDone();
    return 0;
}
