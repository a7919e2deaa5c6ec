// Fuzzes the sprite libraries: the input is a library file whose sections define sprites and
// fonts (pictures, animations, metrics). It is loaded on the null device and freed again;
// nothing may crash, read outside a buffer or keep a reference.
#include <cstdint>

#include "core/file.h"
#include "core/ini.h"
#include "gfx/device.h"
#include "gfx/sprite.h"
#include "platform/message_box.h"
#include "scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    fuzz::useScratchDir("nacre_sprite_library_fuzz");
    platform::setMessageBoxesHeadless(true);
    iniFreeCache();
    fileWriteAll("data/lib.ini", data, int(size));
    grLoadSpriteLibrary("data/lib.ini");
    grFreeSpriteLibrary("data/lib.ini");
    grDone();
    return 0;
}
