// RIFF chunk walk over a WAV file's bytes. Chunk sizes that run past their parent (or past the
// end of the file) are clamped to what is there and logged once per chunk.
#include "snd/riff.h"

#include <cstring>

#include "core/log.h"

namespace nacre {

namespace {

constexpr size_t kHeader = 8;  // four-character id and a 32-bit little-endian size

uint32_t readLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t readLe16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

struct Chunk {
    size_t start = 0;  // first byte of the chunk's data
    size_t size = 0;   // bytes of data, already clamped to the parent
};

// The chunk whose header starts at pos, its size clamped to end.
Chunk readChunk(const uint8_t* bytes, size_t pos, size_t end, const char* name) {
    Chunk chunk{pos + kHeader, readLe32(bytes + pos + 4)};
    if (chunk.size > end - chunk.start) {
        logWarn("%s: chunk \"%.4s\" claims %zu bytes, only %zu are there", name,
                reinterpret_cast<const char*>(bytes + pos), chunk.size, end - chunk.start);
        chunk.size = end - chunk.start;
    }
    return chunk;
}

PcmFormat readFormat(const uint8_t* bytes, const Chunk& chunk) {
    uint8_t raw[16] = {};
    std::memcpy(raw, bytes + chunk.start, chunk.size < sizeof raw ? chunk.size : sizeof raw);
    PcmFormat format;
    format.formatTag = readLe16(raw);
    format.channels = readLe16(raw + 2);
    format.samplesPerSec = readLe32(raw + 4);
    format.avgBytesPerSec = readLe32(raw + 8);
    format.blockAlign = readLe16(raw + 12);
    format.bitsPerSample = readLe16(raw + 14);
    format.extraSize = 0;
    return format;
}

}  // namespace

WavLayout parseWav(const uint8_t* bytes, size_t size, const char* name) {
    WavLayout layout;
    // The outer chunk needs its header and its form type.
    if (!bytes || size < kHeader + 4 || std::memcmp(bytes, "RIFF", 4) != 0) return layout;
    const Chunk riff = readChunk(bytes, 0, size, name);
    if (riff.size < 4) return layout;
    const size_t end = riff.start + riff.size;

    // One walk over the inner chunks; the first "fmt " and the first "data" count.
    size_t pos = riff.start + 4;
    while (end - pos >= kHeader && !(layout.hasFormat && layout.hasData)) {
        const Chunk chunk = readChunk(bytes, pos, end, name);
        if (!layout.hasFormat && std::memcmp(bytes + pos, "fmt ", 4) == 0) {
            layout.format = readFormat(bytes, chunk);
            layout.hasFormat = true;
        } else if (!layout.hasData && std::memcmp(bytes + pos, "data", 4) == 0) {
            layout.dataOffset = uint32_t(chunk.start);
            layout.dataBytes = uint32_t(chunk.size);
            layout.hasData = true;
        }
        // Chunks are padded to an even length.
        const size_t next = chunk.start + chunk.size + (chunk.size & 1);
        if (next > end) break;
        pos = next;
    }
    return layout;
}

}  // namespace nacre
