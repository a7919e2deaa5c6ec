// The decoder base class and the choice of decoder for a file name.
#include "snd/decoder.h"

#include <algorithm>
#include <cstring>

#include "core/file.h"
#include "snd/ogg_decoder.h"
#include "snd/wav_decoder.h"

namespace nacre {

// Provides fallbacks for decoders that override nothing, with an Open that fails and a Read that
// delivers no bytes, and picks a decoder by file extension. Seek relies on the subclass's Rewind
// and Read.
int SoundDecoder::Open(const char*) { return 1; }

int SoundDecoder::Read(void*, int, bool) { return 0; }

void SoundDecoder::Seek(int32_t bytes) {
    Rewind();
    uint8_t skipped[4096];
    // With 1000 bytes in total, seeking to 2300 skips 300. Without a known length it only rewinds.
    for (int32_t left = totalBytes > 0 ? bytes % totalBytes : 0; left > 0;) {
        const int chunk = int(std::min<int32_t>(left, sizeof skipped));
        Read(skipped, chunk, true);
        left -= chunk;
    }
}

std::unique_ptr<SoundDecoder> CreateDecoder(const char* name) {
    if (!name) return nullptr;
    const char* dot = std::strrchr(name, '.');
    if (!dot) return nullptr;
    if (strCompareNoCase(dot + 1, "wav") == 0) return std::make_unique<WavDecoder>();
    if (strCompareNoCase(dot + 1, "ogg") == 0) return std::make_unique<OggDecoder>();
    return nullptr;
}

}  // namespace nacre
