// WAV files: the whole file is read into memory once, the RIFF chunk walk finds the format and
// the samples, and Read copies straight out of the "data" chunk.
#pragma once

#include <vector>

#include "snd/decoder.h"

namespace nacre {

class WavDecoder : public SoundDecoder {
public:
    int Open(const char* name) override;
    void Rewind() override;
    // Copies the next bytes of the "data" chunk. A looping read carries on from the start of
    // the data, so a streamed WAV loops like an Ogg stream; otherwise 0 at the end of the data.
    int Read(void* buffer, int length, bool loop) override;
    int Close(int code) override;

private:
    std::vector<uint8_t> file_;
    uint32_t dataOffset_ = 0;
    uint32_t dataBytes_ = 0;
};

}  // namespace nacre
