// Ogg Vorbis files through libvorbisfile, decoded to signed 16-bit little-endian PCM. The
// file stays open and is read as the decoding goes: a music track never sits in memory whole.
#pragma once

#include <memory>
#include <vector>

#include "snd/decoder.h"

namespace nacre {

class OggDecoder : public SoundDecoder {
public:
    OggDecoder();
    ~OggDecoder() override;
    int Open(const char* name) override;
    void Rewind() override;
    void Seek(int32_t bytes) override;
    // A looping read continues from the start of the stream without a gap; a read past the end
    // of a non-looping stream fills the rest of the buffer with silence. Either way the buffer
    // is filled to length and the count of real bytes is returned.
    int Read(void* buffer, int length, bool loop) override;
    int Close(int code) override;

    // The open file and libvorbisfile's state.
    struct Stream;

private:
    // Decodes into the buffer until it is full or the stream ends; bytes delivered.
    int fill(uint8_t* out, int length);
    // Frees libvorbisfile's state and the bytes, once.
    void release();

    std::unique_ptr<Stream> stream_;  // null while closed
};

}  // namespace nacre
