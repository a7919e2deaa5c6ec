// The software mixer: per-buffer gains from volume and pan, linear-interpolating resampling
// when a buffer's rate differs from the mix rate, float accumulation and a soft-knee limiter on
// the way to 16 bits, so that many loud voices at once bend instead of clipping.
#include "snd/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace nacre {

namespace {

// Mixes the playing buffers into interleaved 16-bit stereo. Control calls change a buffer's state
// and render reads it, so both take the mixer's one mutex, which render holds for the mixing
// helpers too. Duplicates share one sample block, while position, volume, pan and rate belong to
// each buffer. releaseIdle can empty idle unloadable blocks; restore then brings back silent
// memory, to be filled through lock and unlock before play.
constexpr uint64_t kOne = uint64_t(1) << 32;  // one frame in 32.32 fixed point

// Linear gain of an attenuation in hundredths of a decibel; the bottom of the scale is silence.
float gainOf(int hundredthsDb) {
    if (hundredthsDb <= kVolumeSilent) return 0.0f;
    // Dividing by 2000 turns hundredths of a decibel into the exponent of an amplitude ratio: -600
    // gives 10^-0.3, about 0.5.
    return float(std::pow(10.0, hundredthsDb / 2000.0));
}

template <int Channels, int Bits>
inline void fetch(const uint8_t* data, uint32_t frame, float& left, float& right) {
    constexpr int kBytes = Bits / 8;
    const uint8_t* p = data + size_t(frame) * Channels * kBytes;
    if constexpr (Bits == 16) {
        left = float(int16_t(uint16_t(p[0] | p[1] << 8)));
        right = Channels == 2 ? float(int16_t(uint16_t(p[2] | p[3] << 8))) : left;
    } else {
        // Unsigned 8-bit samples are moved to the 16-bit scale: 0 becomes -32768, 128 becomes 0
        // and 255 becomes 32512.
        left = float((int(p[0]) - 128) * 256);
        right = Channels == 2 ? float((int(p[1]) - 128) * 256) : left;
    }
}

}  // namespace

SoundBuffer::SoundBuffer(Mixer& mixer, const PcmFormat& format, Samples samples) : mixer_(mixer) {
    assign(format, std::move(samples));
}

// Takes no lock, so the buffer must not be in buffers_ yet. makeBuffer has ruled out a zero
// blockAlign and a size below one frame, so frames_ is at least 1; bytes past the last whole frame
// are not played.
void SoundBuffer::assign(const PcmFormat& format, Samples samples) {
    format_ = format;
    samples_ = std::move(samples);
    size_ = samples_->size;
    frames_ = size_ / format.blockAlign;
    playing_ = false;
    looping_ = false;
    position_ = 0;
    volume_ = kVolumeFull;
    pan_ = 0;
    frequency_ = std::clamp(format.samplesPerSec, kFrequencyMin, kFrequencyMax);
    updateStep();
    updateGains();
}

// Leaving the list under the lock keeps render from reaching a dying buffer, so the deleting
// thread must not hold the mutex.
SoundBuffer::~SoundBuffer() {
    std::lock_guard lock(mixer_.mutex_);
    std::erase(mixer_.buffers_, this);
}

SoundBuffer::Region SoundBuffer::lock(uint32_t offset, uint32_t bytes) {
    Region region;
    if (samples_->bytes.size() != size_) return region;  // samples away: nothing to write into
    // The region wraps like a ring: of 1000 bytes, a lock of 300 at offset 900 gives 100 bytes at
    // the end and 200 from the start.
    offset %= size_;
    bytes = std::min(bytes, size_);
    region.first = samples_->bytes.data() + offset;
    region.firstBytes = std::min(bytes, size_ - offset);
    region.secondBytes = bytes - region.firstBytes;
    if (region.secondBytes) region.second = samples_->bytes.data();
    return region;
}

void SoundBuffer::unlock() {
    // Taking the mixer's lock orders the bytes written since lock before the audio thread's
    // next read of them.
    std::lock_guard lock(mixer_.mutex_);
}

bool SoundBuffer::resident() const {
    std::lock_guard lock(mixer_.mutex_);
    return samples_->bytes.size() == size_;
}

// Brings back the memory, not the sound: the block holds silence until the caller writes the
// samples again.
void SoundBuffer::restore() {
    if (resident()) return;
    // Made outside the lock: the audio thread waits for no allocation. No buffer of these
    // samples plays while they are away, so nothing reads them meanwhile.
    std::vector<uint8_t> bytes(size_, format_.bitsPerSample == 8 ? 0x80 : 0);
    std::lock_guard lock(mixer_.mutex_);
    samples_->bytes.swap(bytes);
}

// Does nothing while the samples are away, so they must be restored first. The position is kept,
// so a stopped buffer goes on where it was; the play number tells releaseIdle how recently the
// block was used.
void SoundBuffer::play(bool looping) {
    std::lock_guard lock(mixer_.mutex_);
    if (samples_->bytes.size() != size_) return;
    samples_->lastPlayed = ++mixer_.plays_;
    playing_ = true;
    looping_ = looping;
}

void SoundBuffer::stop() {
    std::lock_guard lock(mixer_.mutex_);
    playing_ = false;
}

bool SoundBuffer::isPlaying() const {
    std::lock_guard lock(mixer_.mutex_);
    return playing_;
}

uint32_t SoundBuffer::position() const {
    std::lock_guard lock(mixer_.mutex_);
    return uint32_t(position_ >> 32) * format_.blockAlign;
}

void SoundBuffer::setPosition(uint32_t bytes) {
    std::lock_guard lock(mixer_.mutex_);
    // Rounds down to a whole frame and wraps: with 100 frames of 4 bytes, byte 410 is frame 102,
    // which becomes frame 2.
    position_ = uint64_t((bytes / format_.blockAlign) % frames_) << 32;
}

void SoundBuffer::setVolume(int hundredthsDb) {
    std::lock_guard lock(mixer_.mutex_);
    volume_ = std::clamp(hundredthsDb, kVolumeSilent, kVolumeFull);
    updateGains();
}

int SoundBuffer::volume() const {
    std::lock_guard lock(mixer_.mutex_);
    return volume_;
}

void SoundBuffer::setPan(int pan) {
    std::lock_guard lock(mixer_.mutex_);
    pan_ = std::clamp(pan, kPanLeft, kPanRight);
    updateGains();
}

int SoundBuffer::pan() const {
    std::lock_guard lock(mixer_.mutex_);
    return pan_;
}

void SoundBuffer::setFrequency(uint32_t hz) {
    std::lock_guard lock(mixer_.mutex_);
    frequency_ = std::clamp(hz, kFrequencyMin, kFrequencyMax);
    updateStep();
}

uint32_t SoundBuffer::frequency() const {
    std::lock_guard lock(mixer_.mutex_);
    return frequency_;
}

// Pan attenuates the far side only, in hundredths of a decibel, on top of the volume.
void SoundBuffer::updateGains() {
    // At volume -500 and pan 300 the left side gets -800, a gain of about 0.40, and the right
    // stays at -500, about 0.56.
    gainLeft_ = gainOf(volume_ - std::max(pan_, 0));
    gainRight_ = gainOf(volume_ + std::min(pan_, 0));
}

// Shifting before the division keeps the fraction: half the mix rate gives 2^31, half a source
// frame per output frame. The mix rate itself gives exactly kOne, which mixInto tests for.
void SoundBuffer::updateStep() { step_ = (uint64_t(frequency_) << 32) / Mixer::kRate; }

// Adds to mix, so the caller clears it beforehand. Needs resident samples and a position before
// the end, since the first frame is read before any check.
template <int Channels, int Bits, bool Resample>
void SoundBuffer::mixFrames(float* mix, int frames) {
    const uint8_t* data = samples_->bytes.data();
    const uint64_t end = uint64_t(frames_) << 32;
    const uint64_t step = Resample ? step_ : kOne;
    const float gainLeft = gainLeft_;
    const float gainRight = gainRight_;
    uint64_t position = position_;
    for (int i = 0; i < frames; ++i) {
        const auto frame = uint32_t(position >> 32);
        float left, right;
        fetch<Channels, Bits>(data, frame, left, right);
        if constexpr (Resample) {
            uint32_t next = frame + 1;
            // The last frame blends into the first when looping and into itself otherwise, which
            // avoids a read past the end.
            if (next >= frames_) next = looping_ ? 0 : frame;
            float nextLeft, nextRight;
            fetch<Channels, Bits>(data, next, nextLeft, nextRight);
            // The low 32 bits are the way to the next frame: position 2.25 blends 0.75 of frame 2
            // with 0.25 of frame 3.
            const float t = float(uint32_t(position)) * (1.0f / 4294967296.0f);
            left += (nextLeft - left) * t;
            right += (nextRight - right) * t;
        }
        mix[2 * size_t(i)] += left * gainLeft;
        mix[2 * size_t(i) + 1] += right * gainRight;
        position += step;
        if (position >= end) {
            if (!looping_) {
                playing_ = false;
                position_ = 0;
                return;
            }
            // The remainder keeps the overshoot, so a loop does not drift, and it copes with a
            // step longer than the whole buffer.
            position %= end;
        }
    }
    position_ = position;
}

void SoundBuffer::mixInto(float* mix, int frames) {
    const bool resample = step_ != kOne;
    const int kind = (format_.channels == 2 ? 1 : 0) | (format_.bitsPerSample == 16 ? 2 : 0) | (resample ? 4 : 0);
    switch (kind) {
        case 0: mixFrames<1, 8, false>(mix, frames); break;
        case 1: mixFrames<2, 8, false>(mix, frames); break;
        case 2: mixFrames<1, 16, false>(mix, frames); break;
        case 3: mixFrames<2, 16, false>(mix, frames); break;
        case 4: mixFrames<1, 8, true>(mix, frames); break;
        case 5: mixFrames<2, 8, true>(mix, frames); break;
        case 6: mixFrames<1, 16, true>(mix, frames); break;
        default: mixFrames<2, 16, true>(mix, frames); break;
    }
}

Mixer::Mixer() {
    buffers_.reserve(kBufferCapacity);
    spare_.reserve(kSpareCapacity);
}

Mixer::~Mixer() = default;

std::unique_ptr<SoundBuffer> Mixer::createBuffer(const PcmFormat& format, uint32_t bytes) {
    return makeBuffer(format, bytes, false);
}

std::unique_ptr<SoundBuffer> Mixer::createUnloadedBuffer(const PcmFormat& format, uint32_t bytes) {
    return makeBuffer(format, bytes, true);
}

std::unique_ptr<SoundBuffer> Mixer::makeBuffer(const PcmFormat& format, uint32_t bytes, bool unloaded) {
    const bool layout = (format.channels == 1 || format.channels == 2) &&
                        (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                        format.blockAlign == format.channels * format.bitsPerSample / 8;
    const bool rate = format.samplesPerSec >= kFrequencyMin && format.samplesPerSec <= kFrequencyMax;
    if (!layout || !rate || bytes < format.blockAlign) return nullptr;
    // Unsigned 8-bit samples are silent at 128, signed 16-bit ones at 0.
    const uint8_t silence = format.bitsPerSample == 8 ? 0x80 : 0;
    auto samples = std::make_shared<SoundBuffer::SampleBlock>();
    samples->size = bytes;
    samples->unloadable = unloaded;
    if (!unloaded) samples->bytes.assign(bytes, silence);
    std::unique_ptr<SoundBuffer> buffer(new SoundBuffer(*this, format, std::move(samples)));
    std::lock_guard lock(mutex_);
    buffers_.push_back(buffer.get());
    return buffer;
}

std::unique_ptr<SoundBuffer> Mixer::duplicate(const SoundBuffer& original) {
    std::unique_ptr<SoundBuffer> buffer;
    {
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            buffer = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    // A spare buffer is in no one's hands and not in the mix, so it is set up outside the lock.
    if (buffer) {
        buffer->assign(original.format_, original.samples_);
    } else {
        buffer.reset(new SoundBuffer(*this, original.format_, original.samples_));
    }
    std::lock_guard lock(mutex_);
    // assign and the constructor set full volume, centre and the format's rate, so the original's
    // settings are copied afterwards. Its position and playing state are not: the copy starts
    // stopped at 0.
    buffer->volume_ = original.volume_;
    buffer->pan_ = original.pan_;
    buffer->frequency_ = original.frequency_;
    buffer->updateStep();
    buffer->updateGains();
    buffers_.push_back(buffer.get());
    return buffer;
}

void Mixer::recycle(std::unique_ptr<SoundBuffer> buffer) {
    if (!buffer) return;
    SoundBuffer::Samples samples;  // let go of outside the lock: it may be the last owner
    {
        std::lock_guard lock(mutex_);
        std::erase(buffers_, buffer.get());
        buffer->playing_ = false;
        samples = std::move(buffer->samples_);
        // When the pool is full, the buffer dies with the parameter, after this scope; destroyed
        // inside it, its destructor would lock the held mutex again.
        if (spare_.size() < kSpareCapacity) spare_.push_back(std::move(buffer));
    }
}

void Mixer::releaseIdle(size_t keptBytes) {
    std::vector<std::vector<uint8_t>> released;  // freed outside the lock
    {
        std::lock_guard lock(mutex_);
        struct Block {
            SoundBuffer::SampleBlock* samples;
            bool playing;
        };
        std::vector<Block> blocks;
        for (SoundBuffer* buffer : buffers_) {
            SoundBuffer::SampleBlock* samples = buffer->samples_.get();
            if (!samples->unloadable || samples->bytes.empty()) continue;
            // Duplicates share a block, so it is listed once, and one playing user is enough to
            // keep it.
            auto known =
                std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return b.samples == samples; });
            if (known == blocks.end()) known = blocks.insert(blocks.end(), {samples, false});
            known->playing = known->playing || buffer->playing_;
        }
        std::erase_if(blocks, [](const Block& b) { return b.playing; });
        std::sort(blocks.begin(), blocks.end(),
                  [](const Block& a, const Block& b) { return a.samples->lastPlayed > b.samples->lastPlayed; });
        size_t kept = 0;
        for (const Block& b : blocks) {
            kept += b.samples->size;
            // kept also counts released blocks, so once the limit is passed every older block goes
            // too: with 100 bytes allowed, sizes 60, 50 and 30, latest first, leave just the 60.
            if (kept > keptBytes) released.push_back(std::exchange(b.samples->bytes, {}));
        }
    }
}

// The limiter's envelope follows the louder side's peak at once and lets go slowly; below the
// knee the gain is exactly one, above it the level bends smoothly towards the ceiling, which a
// sample never reaches: x * gain <= envelope * gain = the bent level < the ceiling.
void Mixer::limit(int16_t* out, int frames) {
    constexpr float kKnee = 29500.0f;     // about -0.9 dBFS: the levelled music passes untouched
    constexpr float kCeiling = 32000.0f;  // about -0.2 dBFS
    constexpr float kRange = kCeiling - kKnee;
    // Falls to 1/e in 150 ms: no pumping on single loud moments, back to unity soon after.
    static const float kRelease = std::exp(-1.0f / (0.15f * float(kRate)));
    for (int i = 0; i < frames; ++i) {
        float& left = mix_[2 * i];
        float& right = mix_[2 * i + 1];
        envelope_ = std::max({std::fabs(left), std::fabs(right), envelope_ * kRelease});
        if (envelope_ > kKnee) {
            const float gain = (kKnee + kRange * std::tanh((envelope_ - kKnee) / kRange)) / envelope_;
            left *= gain;
            right *= gain;
        }
        out[2 * i] = int16_t(std::lrint(left));
        out[2 * i + 1] = int16_t(std::lrint(right));
    }
}

void Mixer::render(int16_t* out, int frames) {
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        const int count = std::min(frames, kChunkFrames);
        std::fill_n(mix_, count * kChannels, 0.0f);
        for (SoundBuffer* buffer : buffers_) {
            if (buffer->playing_) buffer->mixInto(mix_, count);
        }
        limit(out, count);
        out += size_t(count) * kChannels;
        frames -= count;
    }
}

}  // namespace nacre
