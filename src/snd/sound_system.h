// The sound layer's shared state behind the public operations: the sound lock, the sound list,
// the mixer, the kind volumes and the music state, plus the pieces that tests and benchmarks
// drive directly (the mixer without a device, single passes of the streaming thread).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "snd/mixer.h"
#include "snd/sound.h"

namespace nacre {

constexpr int kStreamBytes = 131072;       // the ring of a streamed sound
constexpr int kStreamThreshold = 1048576;  // PCM bytes above which a sound is streamed
constexpr int kStreamPeriodMs = 50;        // the streaming thread's sleep after each pass
constexpr int kFadeMs = 1000;
constexpr int kDeviceFrames = 512;  // audio device buffer: about 12 ms
// Whole sounds that do not play stay in memory up to this many bytes, the most recently played
// ones: the sounds of a level that recur keep their samples, the rest are read again.
constexpr size_t kIdleSampleBytes = 2u << 20;

struct SoundState {
    std::recursive_mutex lock;  // the sound lock
    // The mixer outlives the list (buffers unregister from it), the device renders from it.
    std::unique_ptr<Mixer> mixer;
    std::vector<std::shared_ptr<SoundItem>> list;
    // Collected sounds, as new, kept for the next sounds made: playing by name allocates nothing.
    std::vector<std::shared_ptr<Sound>> spareSounds;
    float kindVolume[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    Rng variantRng;  // picks the variant of a sound group
    Sound* currentMusic = nullptr;
    Sound* nextMusic = nullptr;
    // Where each piece that goes on ("resume" in the music list) stood when it last stopped.
    std::vector<std::pair<std::string, int32_t>> musicPlaces;
};

SoundState& soundState();
std::recursive_mutex& soundLock();

// Starts the layer with a mixer that no device renders and without the streaming thread:
// tests render the mixer into memory and run the thread's passes themselves.
void sndInitOffline();
// The mixer, null without a device.
Mixer* sndMixer();
// One pass of the streaming thread: refills the rings of streamed sounds, advances fades.
void sndStreamPass();

// The device attenuation (hundredths of a decibel) of a linear volume 0 to 1.
int sndVolumeToDevice(float volume);

// List helpers; call them holding the sound lock.
void registerItem(std::shared_ptr<SoundItem> item);
// The first item whose id equals name (letters a to z in any case), or null.
SoundItem* findItem(const char* name);
std::shared_ptr<SoundItem> sharedItem(SoundItem* item);
// A new sound, registered in the list: a collected one when there is one.
Sound* registerSound();
// Takes the item out of the list as sndDelete does; a sound nobody else holds is kept, as new,
// for registerSound, and its buffer for the mixer's next duplicate.
void collectItem(SoundItem* item);
// Gives the sound its buffer (and decoder when streamed) from the file, as sndCreate does.
void loadSoundData(Sound& sound, const char* file);
// Reads the samples of a whole sound back in when its buffer has none, on the caller's thread
// (never the audio thread's); true when it read them.
bool restoreSamples(Sound& sound);
// Decodes into the region [from, from + bytes) of the sound's buffer; what the decoder does not
// deliver becomes silence. Adds the bytes to written.
void fillRegion(Sound& sound, uint32_t from, uint32_t bytes);
void copyName(char (&to)[kSoundNameSize], const char* from);

}  // namespace nacre
