// Fuzzes layout building: the input is a layout file (and, after a line "--", a key-frame
// file). Every section is built as an element, then the elements are updated, drawn on the
// null device and sent keys; nothing may crash or read outside a buffer.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/file.h"
#include "core/ini.h"
#include "core/paths.h"
#include "gui/panel.h"
#include "gui/widget_factory.h"

namespace {

std::filesystem::path scratchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("nacre_layout_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        nacre::setDataDir(d);
        nacre::setUserDir(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    scratchDir();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n--\n");
    const std::string_view layout = input.substr(0, split);
    const std::string_view keys = split == std::string_view::npos ? std::string_view() : input.substr(split + 4);
    nacre::iniFreeCache();
    nacre::fileWriteAll("data/l.ini", layout.data(), int(layout.size()));
    nacre::fileWriteAll("data/k.ini", keys.data(), int(keys.size()));

    std::vector<char> names(64 * 1024);
    nacre::iniListSections("data/l.ini", names.data(), int(names.size()));
    nacre::Panel screen;
    for (const char* p = names.data(); *p && screen.childCount() < nacre::kMaxChildren;
         p += std::string_view(p).size() + 1) {
        nacre::CreateWidgetFromSection(&screen, "data/l.ini", p, nacre::kStateNormal, -1);
    }
    for (int i = 0; i < screen.childCount(); ++i) {
        screen.SetFocus(i, 1);
        for (int key : {1, 8, 13, 35, 36, 37, 38, 39, 40, 46}) {
            screen.OnKeyDown(key, 0x00100010);
            screen.OnChar('a' + key % 26, 0);
            screen.OnKeyUp(key, 0x00100010);
        }
        screen.OnMouseMove(1, 0x00200020);
        screen.Update(25);
        screen.Draw();
    }
    return 0;
}
