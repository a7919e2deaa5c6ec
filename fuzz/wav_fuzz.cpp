// Fuzzes the RIFF chunk walk of WAV files: whatever the chunk headers claim, the samples it
// finds must lie inside the input, and reading them all must stay inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "snd/riff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nacre::WavLayout layout = nacre::parseWav(data, size, "fuzz.wav");
    if (layout.hasData) {
        if (size_t(layout.dataOffset) + layout.dataBytes > size) std::abort();
        unsigned sum = 0;
        for (uint32_t i = 0; i < layout.dataBytes; ++i) sum += data[layout.dataOffset + i];
        volatile unsigned sink = sum;
        (void)sink;
    } else if (layout.dataBytes != 0) {
        std::abort();
    }
    return 0;
}
