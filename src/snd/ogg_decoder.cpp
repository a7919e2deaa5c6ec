// Ogg Vorbis decoding with libvorbisfile over the file's bytes in memory.
#include "snd/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/file.h"

namespace nacre {

struct OggDecoder::Stream {
    std::vector<uint8_t> bytes;
    size_t position = 0;
    OggVorbis_File file{};
};

namespace {

size_t readBytes(void* ptr, size_t size, size_t count, void* source) {
    auto* stream = static_cast<OggDecoder::Stream*>(source);
    if (size == 0) return 0;
    const size_t left = stream->bytes.size() - stream->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(ptr, stream->bytes.data() + stream->position, items * size);
    stream->position += items * size;
    return items;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<OggDecoder::Stream*>(source);
    const auto size = ogg_int64_t(stream->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = ogg_int64_t(stream->position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    stream->position = size_t(target);
    return 0;
}

long tellBytes(void* source) { return long(static_cast<OggDecoder::Stream*>(source)->position); }

// The bytes stay with the decoder; libvorbisfile has nothing to close.
int closeBytes(void*) { return 0; }

const ov_callbacks kMemoryCallbacks = {readBytes, seekBytes, closeBytes, tellBytes};

}  // namespace

OggDecoder::OggDecoder() = default;

OggDecoder::~OggDecoder() { release(); }

int OggDecoder::Open(const char* name) {
    Close(1);
    auto stream = std::make_unique<Stream>();
    if (fileReadAll(name, stream->bytes) == 0) return 1;
    if (ov_open_callbacks(stream.get(), &stream->file, nullptr, 0, kMemoryCallbacks) != 0) return 2;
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
    const ogg_int64_t bytes = frames < 0 ? 0 : frames * format.bitsPerSample * format.channels / 8;
    totalBytes = int32_t(bytes > INT32_MAX ? INT32_MAX : bytes);
    Rewind();
    return 0;
}

void OggDecoder::Rewind() {
    bytesRead = 0;
    if (stream_) ov_pcm_seek(&stream_->file, 0);
}

int OggDecoder::fill(uint8_t* out, int length) {
    int delivered = 0;
    while (delivered < length && bytesRead < totalBytes) {
        int section = 0;
        const long got =
            ov_read(&stream_->file, reinterpret_cast<char*>(out + delivered), length - delivered, 0, 2, 1, &section);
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
    ov_clear(&stream_->file);
    stream_.reset();
}

int OggDecoder::Close(int code) {
    release();
    return code;
}

}  // namespace nacre
