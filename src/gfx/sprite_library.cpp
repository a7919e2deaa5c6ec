// Sprite libraries: INI files whose sections each define one sprite (or font) by name.
#include <vector>

#include "core/ini.h"
#include "gfx/font.h"
#include "gfx/sprite_store.h"

namespace nacre {

namespace {

constexpr int kSectionBufferSize = 32768;

// Calls f with each section name of the file, in file order.
template <typename F>
void forEachSection(const char* file, F&& f) {
    if (!file || !*file) return;
    std::vector<char> names(kSectionBufferSize, 0);
    iniListSections(file, names.data(), kSectionBufferSize);
    for (size_t at = 0; at < names.size() && names[at];) {
        const std::string section(&names[at]);
        f(section.c_str());
        at += section.size() + 1;
    }
}

}  // namespace

void grLoadSpriteLibrary(const char* file) {
    forEachSection(file, [file](const char* section) {
        const std::string picture = iniGetString(file, section, "name");
        const std::string alpha = iniGetString(file, section, "alpha");
        const bool font = iniGetInt(file, section, "font") != 0;
        const int length = iniGetInt(file, section, "length");
        const int time = iniGetInt(file, section, "time");
        std::unique_ptr<Sprite> sprite = font ? std::make_unique<Font>() : std::make_unique<Sprite>();
        Sprite* registered = registerSprite(std::move(sprite), section, picture.c_str(), alpha.c_str());
        if (length != 0 && time != 0) grSetSpriteAnimation(registered, time, length);
    });
}

void grFreeSpriteLibrary(const char* file) {
    forEachSection(file, [](const char* section) { grReleaseSprite(findSprite(section)); });
}

}  // namespace nacre
