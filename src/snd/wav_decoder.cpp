// WAV decoding out of the file's bytes in memory.
#include "snd/wav_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/file.h"
#include "snd/riff.h"

namespace nacre {

// Open reads the whole file into memory, takes the format and the data range from parseWav, and
// lets Rewind set the counters that Read advances. It returns 1 when no bytes were read, 0
// otherwise. Close zeroes the counters, so a Read after it delivers 0 bytes.
int WavDecoder::Open(const char* name) {
    Close(0);
    if (fileReadAll(name, file_) == 0) return 1;
    const WavLayout layout = parseWav(file_.data(), file_.size(), name);
    format = layout.format;
    dataOffset_ = layout.dataOffset;
    dataBytes_ = layout.dataBytes;
    Rewind();
    return 0;
}

void WavDecoder::Rewind() {
    totalBytes = int32_t(dataBytes_ > uint32_t(INT32_MAX) ? INT32_MAX : dataBytes_);
    bytesRead = 0;
}

int WavDecoder::Read(void* buffer, int length, bool loop) {
    auto* out = static_cast<uint8_t*>(buffer);
    int delivered = 0;
    while (delivered < length) {
        if (bytesRead >= totalBytes) {
            // Rewinding an empty data chunk would never deliver anything.
            if (!loop || totalBytes == 0) break;
            Rewind();
        }
        // With 100 data bytes and bytesRead at 90, a looping read of 30 copies 10, rewinds, then
        // copies 20.
        const int count = std::min(length - delivered, totalBytes - bytesRead);
        std::memcpy(out + delivered, file_.data() + dataOffset_ + bytesRead, size_t(count));
        bytesRead += count;
        delivered += count;
    }
    return delivered;
}

int WavDecoder::Close(int code) {
    file_.clear();
    file_.shrink_to_fit();
    format = PcmFormat{};
    dataOffset_ = dataBytes_ = 0;
    totalBytes = bytesRead = 0;
    return code;
}

}  // namespace nacre
