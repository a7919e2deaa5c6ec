// The software mixer: sound buffers of PCM samples (8 or 16 bits, mono or stereo, any rate)
// mixed into 44100 Hz stereo 16-bit frames with per-buffer volume, pan and playback rate.
// It knows no device: the audio callback asks it for frames, and tests render into memory.
// Thread safety: every operation may run on any thread; render runs on the audio thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "snd/decoder.h"

namespace nacre {

class Mixer;

// Attenuation in hundredths of a decibel: -10000 is silence, 0 full volume.
constexpr int kVolumeSilent = -10000;
constexpr int kVolumeFull = 0;
// Pan: -10000 full left, 0 centre, 10000 full right.
constexpr int kPanLeft = -10000;
constexpr int kPanRight = 10000;
constexpr uint32_t kFrequencyMin = 100;
constexpr uint32_t kFrequencyMax = 200000;

// One playable buffer of samples. Duplicates share their samples with the original. The samples
// of an unloaded buffer (Mixer::createUnloadedBuffer) take memory only between restore() and the
// mixer's next releaseIdle that finds them idle: their owner can read them again at any time.
class SoundBuffer {
public:
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // A region of the buffer to write into; it wraps around the end in two parts.
    struct Region {
        uint8_t* first = nullptr;
        uint32_t firstBytes = 0;
        uint8_t* second = nullptr;
        uint32_t secondBytes = 0;
    };
    // The region [offset, offset + bytes) (offset taken modulo the size, bytes at most the size).
    // Write only behind the play position of a playing buffer; unlock publishes the bytes. Empty
    // while the samples are not in memory.
    Region lock(uint32_t offset, uint32_t bytes);
    void unlock();

    // Whether the samples are in memory; a buffer without them does not play.
    bool resident() const;
    // Gives the samples of this buffer and its duplicates their memory again, as silence, for
    // lock() to write; nothing when they are in memory.
    void restore();

    // Plays from the current position; a buffer that plays already continues where it is, with
    // the new looping choice. A buffer that plays once stops at its end and rewinds to 0.
    void play(bool looping);
    // Stops where it is.
    void stop();
    bool isPlaying() const;
    // The play position in bytes, exact to the sample frame.
    uint32_t position() const;
    void setPosition(uint32_t bytes);

    void setVolume(int hundredthsDb);  // clamped to -10000..0
    int volume() const;
    void setPan(int pan);  // clamped to -10000..10000
    int pan() const;
    void setFrequency(uint32_t hz);  // clamped to 100..200000
    uint32_t frequency() const;

    uint32_t size() const { return size_; }
    const PcmFormat& format() const { return format_; }

private:
    friend class Mixer;
    // What a buffer and its duplicates share.
    struct SampleBlock {
        std::vector<uint8_t> bytes;  // empty while an unloaded buffer's samples are away
        uint32_t size = 0;
        bool unloadable = false;
        uint64_t lastPlayed = 0;  // the mixer's count of plays when one of the buffers last started
    };
    using Samples = std::shared_ptr<SampleBlock>;
    SoundBuffer(Mixer& mixer, const PcmFormat& format, Samples samples);
    // Takes the format and samples with the state of a new buffer: stopped at 0, full volume,
    // centred, at the format's rate.
    void assign(const PcmFormat& format, Samples samples);
    void updateGains();
    void updateStep();
    // Adds frames of this buffer into the stereo float mix; called by Mixer::render.
    void mixInto(float* mix, int frames);
    template <int Channels, int Bits, bool Resample>
    void mixFrames(float* mix, int frames);

    Mixer& mixer_;
    PcmFormat format_;
    Samples samples_;
    uint32_t size_ = 0;
    uint32_t frames_ = 0;  // whole sample frames in the buffer
    // The fields below are guarded by the mixer's lock.
    bool playing_ = false;
    bool looping_ = false;
    uint64_t position_ = 0;  // in frames, 32.32 fixed point
    uint64_t step_ = 0;      // frames per output frame, 32.32 fixed point
    int volume_ = kVolumeFull;
    int pan_ = 0;
    uint32_t frequency_ = 0;
    float gainLeft_ = 1.0f;
    float gainRight_ = 1.0f;
};

class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A silent, stopped buffer of bytes bytes in the format, at the format's own rate; null when
    // the format is not 8/16-bit mono/stereo PCM at 100 to 200000 Hz, or bytes hold no frame.
    std::unique_ptr<SoundBuffer> createBuffer(const PcmFormat& format, uint32_t bytes);
    // The same buffer with its samples not in memory until restore().
    std::unique_ptr<SoundBuffer> createUnloadedBuffer(const PcmFormat& format, uint32_t bytes);
    // A stopped buffer at position 0 that plays the samples of the original, starting with its
    // volume, pan and frequency. A recycled buffer is taken when there is one, so that
    // duplicating then allocates nothing.
    std::unique_ptr<SoundBuffer> duplicate(const SoundBuffer& original);
    // Stops the buffer, takes it out of the mix and keeps it (without its samples) for the next
    // duplicate; deletes it when enough are kept already.
    void recycle(std::unique_ptr<SoundBuffer> buffer);

    // Lets go of the samples of unloaded buffers that nothing plays, the least recently played
    // first, until the ones left in memory without playing hold at most keptBytes.
    void releaseIdle(size_t keptBytes);

    // Mixes the next frames of every playing buffer into interleaved stereo samples; a mix that
    // would pass -0.9 dBFS is limited softly below full scale, a quieter one is left as it is.
    void render(int16_t* out, int frames);

private:
    friend class SoundBuffer;
    static constexpr int kChunkFrames = 256;
    static constexpr size_t kBufferCapacity = 256;  // registered buffers before the list grows
    static constexpr size_t kSpareCapacity = 64;    // recycled buffers kept

    std::unique_ptr<SoundBuffer> makeBuffer(const PcmFormat& format, uint32_t bytes, bool unloaded);
    // Takes frames of the float mix through the output limiter into out.
    void limit(int16_t* out, int frames);

    mutable std::mutex mutex_;
    std::vector<SoundBuffer*> buffers_;
    float mix_[kChunkFrames * kChannels] = {};
    float envelope_ = 0;  // the limiter's peak follower, in sample units
    uint64_t plays_ = 0;
    // Stopped, unregistered buffers without samples. Declared after the lock and the list, so
    // that it goes first: their destructors take the lock.
    std::vector<std::unique_ptr<SoundBuffer>> spare_;
};

}  // namespace nacre
