// The RIFF chunk walk of a WAV file held in memory: finds the "fmt " and "data" chunks inside
// the outer chunk. Every size is checked against the bytes that are really there, so a lying
// chunk header can never lead a read outside the file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "snd/decoder.h"

namespace nacre {

struct WavLayout {
    PcmFormat format;         // zero when the file has no "fmt " chunk
    uint32_t dataOffset = 0;  // where the samples start in the file
    uint32_t dataBytes = 0;   // zero when the file has no "data" chunk
    bool hasFormat = false;
    bool hasData = false;
};

// Walks the chunks of bytes[0, size). name only labels the log lines about clamped sizes.
WavLayout parseWav(const uint8_t* bytes, size_t size, const char* name);

}  // namespace nacre
