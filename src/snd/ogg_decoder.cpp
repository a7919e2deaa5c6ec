// Ogg Vorbis decoding with libvorbisfile, reading the file as it plays.
#include "snd/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/file.h"

namespace nacre {

// Passed to libvorbisfile as the data source of its callbacks, so its address must not change
// while the stream is open; moving the unique_ptr that owns it leaves the object where it is.
struct OggDecoder::Stream {
    File* source = nullptr;
    OggVorbis_File file{};
    ~Stream() { fileClose(source); }
};

namespace {

// Follows fread: the result counts whole items, not bytes, hence the division by size, which the
// zero check guards.
size_t readBytes(void* ptr, size_t size, size_t count, void* source) {
    if (size == 0 || count == 0) return 0;
    File* file = static_cast<OggDecoder::Stream*>(source)->source;
    return size_t(fileRead(file, ptr, int(size * count))) / size;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    return fileSeek(static_cast<OggDecoder::Stream*>(source)->source, offset, whence);
}

long tellBytes(void* source) { return long(fileTell(static_cast<OggDecoder::Stream*>(source)->source)); }

// The stream closes its file; libvorbisfile has nothing to close.
int closeBytes(void*) { return 0; }

const ov_callbacks kFileCallbacks = {readBytes, seekBytes, closeBytes, tellBytes};

}  // namespace

OggDecoder::OggDecoder() = default;

OggDecoder::~OggDecoder() { release(); }

int OggDecoder::Open(const char* name) {
    // Drops any earlier stream first, so after a failed open stream_ is null and Read delivers
    // nothing.
    Close(1);
    auto stream = std::make_unique<Stream>();
    stream->source = fileOpen(name, kFileRead);
    if (fileSize(stream->source) == 0) return 1;
    // A failed open needs no ov_clear, as libvorbisfile has already cleared its state; the local
    // stream closes the file on return.
    if (ov_open_callbacks(stream.get(), &stream->file, nullptr, 0, kFileCallbacks) != 0) return 2;
    stream_ = std::move(stream);

    const vorbis_info* info = ov_info(&stream_->file, -1);
    format = PcmFormat{};
    format.formatTag = 1;
    format.channels = uint16_t(info->channels);
    format.samplesPerSec = uint32_t(info->rate);
    format.bitsPerSample = 16;
    format.blockAlign = uint16_t(format.channels * 2);
    format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
    const ogg_int64_t frames = ov_pcm_total(&stream_->file, 0);
    // An unknown length (negative) becomes 0, and fill then delivers nothing. The product is
    // 64-bit, so a long track is clamped to INT32_MAX instead of wrapping.
    const ogg_int64_t bytes = frames < 0 ? 0 : frames * format.bitsPerSample * format.channels / 8;
    totalBytes = int32_t(bytes > INT32_MAX ? INT32_MAX : bytes);
    Rewind();
    return 0;
}

void OggDecoder::Rewind() {
    bytesRead = 0;
    if (stream_) ov_pcm_seek(&stream_->file, 0);
}

void OggDecoder::Seek(int32_t bytes) {
    if (!stream_ || totalBytes <= 0 || format.blockAlign == 0) return Rewind();
    // Wraps past the end, then rounds down to a whole frame: with 1000 total bytes and a
    // blockAlign of 4, 1006 becomes 6, then frame 1, and bytesRead is 4.
    const int32_t frames = bytes % totalBytes / format.blockAlign;
    bytesRead = frames * format.blockAlign;
    ov_pcm_seek(&stream_->file, frames);
}

int OggDecoder::fill(uint8_t* out, int length) {
    int delivered = 0;
    while (delivered < length && bytesRead < totalBytes) {
        int section = 0;
        // One ov_read call may return far less than asked, hence the loop. The arguments 0, 2, 1
        // select little-endian, 16-bit, signed samples.
        const long got =
            ov_read(&stream_->file, reinterpret_cast<char*>(out + delivered), length - delivered, 0, 2, 1, &section);
        // Zero is the end of the stream and a negative value an error; both end the fill with what
        // was delivered so far.
        if (got <= 0) break;
        delivered += int(got);
        bytesRead += int32_t(got);
    }
    return delivered;
}

int OggDecoder::Read(void* buffer, int length, bool loop) {
    if (!stream_ || length <= 0) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    int delivered = fill(out, length);
    // A looping stream goes on from its start; a stream that yields nothing even from its start
    // would loop for ever, so it ends in silence like a non-looping one.
    while (loop && delivered < length) {
        // A 4000-byte track read into 10000 bytes yields 4000, 4000 and 2000, leaving bytesRead at
        // 2000.
        Rewind();
        const int more = fill(out + delivered, length - delivered);
        if (more == 0) break;
        delivered += more;
    }
    if (delivered < length) std::memset(out + delivered, 0, size_t(length - delivered));
    return delivered;
}

void OggDecoder::release() {
    if (!stream_) return;
    // Must come before the reset, because the state it frees lies inside the Stream.
    ov_clear(&stream_->file);
    stream_.reset();
}

int OggDecoder::Close(int code) {
    release();
    return code;
}

}  // namespace nacre
