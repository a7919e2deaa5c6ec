// The decoder interface that turns one sound file into raw PCM bytes on demand, the PCM format
// record handed to the mixer, and the choice of decoder by the file's last extension.
#pragma once

#include <cstdint>
#include <memory>

namespace nacre {

// The wave format record: what the mixer needs to know to play a block of PCM bytes.
struct PcmFormat {
    uint16_t formatTag = 0;       // 1 = PCM
    uint16_t channels = 0;        // 1 or 2
    uint32_t samplesPerSec = 0;   // Hz
    uint32_t avgBytesPerSec = 0;  // samplesPerSec * blockAlign
    uint16_t blockAlign = 0;      // bytes per sample frame
    uint16_t bitsPerSample = 0;   // 8 or 16
    uint16_t extraSize = 0;       // always 0
};

class SoundDecoder {
public:
    virtual ~SoundDecoder() = default;
    // 0 on success; 1 when the file cannot be read, 2 when it is not of the decoder's type.
    virtual int Open(const char* name);
    virtual void Rewind() {}
    // Goes to that many PCM bytes from the start (a whole number of frames, taken modulo the
    // length): a rewind and a read of what lies before it, unless the decoder can jump.
    virtual void Seek(int32_t bytes);
    // Copies at most length bytes of PCM into buffer and returns how many were real samples.
    virtual int Read(void* buffer, int length, bool loop);
    virtual int Close(int code) { return code; }

    PcmFormat format;
    int32_t totalBytes = 0;  // PCM bytes from the start of the file to its end
    int32_t bytesRead = 0;   // PCM bytes delivered since the last Rewind
};

// A closed WavDecoder for "*.wav", a closed OggDecoder for "*.ogg" (the last extension,
// letters a to z in any case), null for anything else. The caller opens it with the same name.
std::unique_ptr<SoundDecoder> CreateDecoder(const char* name);

}  // namespace nacre
