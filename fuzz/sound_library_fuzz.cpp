// Fuzzes the sound libraries: the input is a library file whose sections are entries (a file,
// volumes, frequencies, pan, range) or groups of variants. It is loaded into the offline mixer,
// each item is played by name, the mix is rendered and the library is unloaded again.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/file.h"
#include "core/ini.h"
#include "scratch_dir.h"
#include "snd/sound.h"
#include "snd/sound_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    static const bool ready = [] {
        fuzz::useScratchDir("nacre_sound_library_fuzz");
        sndInitOffline();
        return true;
    }();
    (void)ready;
    iniFreeCache();
    fileWriteAll("data/snd/lib.ini", data, int(size));
    sndLoadLibrary("data/snd/lib.ini");
    std::vector<char> names(64 * 1024);
    iniListSections("data/snd/lib.ini", names.data(), int(names.size()));
    names.back() = 0;
    for (const char* p = names.data(); *p; p += std::string_view(p).size() + 1) sndPlay(p);
    std::vector<int16_t> mix(2 * 256);
    sndMixer()->render(mix.data(), 256);
    sndStopKind(SNDTYPE_SOUND);
    sndStopKind(SNDTYPE_MUSIC);
    sndCollect();
    sndUnloadLibrary("data/snd/lib.ini");
    return 0;
}
