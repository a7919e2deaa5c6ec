// The decoder base class and the choice of decoder for a file name.
#include "snd/decoder.h"

#include <cstring>

#include "core/file.h"
#include "snd/ogg_decoder.h"
#include "snd/wav_decoder.h"

namespace nacre {

int SoundDecoder::Open(const char*) { return 1; }

int SoundDecoder::Read(void*, int, bool) { return 0; }

std::unique_ptr<SoundDecoder> CreateDecoder(const char* name) {
    if (!name) return nullptr;
    const char* dot = std::strrchr(name, '.');
    if (!dot) return nullptr;
    if (strCompareNoCase(dot + 1, "wav") == 0) return std::make_unique<WavDecoder>();
    if (strCompareNoCase(dot + 1, "ogg") == 0) return std::make_unique<OggDecoder>();
    return nullptr;
}

}  // namespace nacre
