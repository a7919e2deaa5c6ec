// The sound layer's public face: sounds and groups in the sound list, the device start and
// stop, per-sound play, stop, volume, pan, frequency and fades, the named sound libraries,
// play-by-name, music, and the diagnostics dump. Every operation takes the sound lock and
// accepts null; without an audio device every operation works on the objects and nothing is
// heard.
#pragma once

#include <cstdint>
#include <memory>

namespace nacre {

class SoundBuffer;
class SoundDecoder;

// Kinds of sound; each kind has its own volume (the options screen sets them).
constexpr int SNDTYPE_SOUND = 0;
constexpr int SNDTYPE_MUSIC = 1;

// Bits of SoundItem::flags.
constexpr uint32_t kSoundIsPlay = 1u << 0;  // playing as far as the layer knows
constexpr uint32_t kSoundLoop = 1u << 1;
constexpr int kSoundKindShift = 2;  // two bits: SNDTYPE_*
constexpr uint32_t kSoundKindMask = 3u << kSoundKindShift;
constexpr uint32_t kSoundQuant = 1u << 4;  // the streaming thread services the sound
constexpr uint32_t kSoundAuto = 1u << 5;   // deleted once it has stopped (sndPlay)
constexpr int kSoundFadeShift = 6;         // two bits: 0 none, 1 in, 2 out
constexpr uint32_t kSoundFadeMask = 3u << kSoundFadeShift;
constexpr int kSoundVariantShift = 8;  // four bits: variants of a SoundGroup
constexpr uint32_t kSoundVariantMask = 15u << kSoundVariantShift;

constexpr int kFadeIn = 1;
constexpr int kFadeOut = 2;

constexpr int kSoundNameSize = 64;  // ids and file names keep at most 63 characters

// Everything in the sound list: the fields every item shares.
struct SoundItem {
    virtual ~SoundItem() = default;
    int kind() const { return int((flags & kSoundKindMask) >> kSoundKindShift); }

    uint32_t flags = 0;
    float volume = 1.0f;
    int32_t rangeSq = 0;  // square of the library key "r"; kept for callers
    char id[kSoundNameSize] = {};
};

// One playable sound. It is streamed exactly when it has a decoder.
struct Sound : SoundItem {
    Sound();
    ~Sound() override;

    char file[kSoundNameSize] = {};
    int32_t fadeTimer = 0;  // milliseconds left of the running fade
    float minVolume = 0.0f, maxVolume = 1.0f;
    float minFrequency = 0.0f, maxFrequency = 1.0f;
    float pan = 0.0f;  // pan strength of the library entry
    void (*fadeCallback)() = nullptr;
    std::unique_ptr<SoundBuffer> buffer;    // null when silent or without a device
    std::unique_ptr<SoundDecoder> decoder;  // only for a streamed sound
    int32_t written = 0;                    // bytes written into the ring since the stream was last rewound
};

// A library item that stands for up to eight variants; each play picks one at random.
struct SoundGroup : SoundItem {
    static constexpr int kMaxVariants = 8;
    int variantCount() const { return int((flags & kSoundVariantMask) >> kSoundVariantShift); }

    std::shared_ptr<SoundItem> variants[kMaxVariants];
};

// Device and sound list.
void sndInit();  // opens the audio device and starts the streaming thread
void sndDone();  // stops the thread, deletes every item, closes the device
bool sndAvailable();
Sound* sndCreate(const char* file, int kind);
void sndDelete(SoundItem* item);  // nothing when the item is not in the list

// Per-sound operations.
int sndStart(Sound* sound, int loop);  // loop: -1 keep, 0 once, 1 loop; nonzero when started
void sndStop(Sound* sound);            // stops and rewinds
// A streamed sound's place in its file, in bytes from the start (a loop's taken modulo its
// length); 0 for a whole sound.
int32_t sndStreamPosition(Sound* sound);
// Puts a stopped streamed sound at that place in its file: its next start plays from there.
void sndSeekStream(Sound* sound, int32_t bytes);
bool sndIsPlaying(SoundItem* item);
void sndSetVolume(SoundItem* item, float volume);               // 0 to 1; nothing for a group
Sound* sndSetPan(Sound* sound, float pan);                      // -1 left to 1 right, times the entry's pan
void sndSetFrequency(Sound* sound, float factor);               // factor of 44100 Hz
void sndFade(Sound* sound, int direction, void (*callback)());  // kFadeIn / kFadeOut, 1 s
float sndGetKindVolume(int kind);
void sndSetKindVolume(float volume, int kind);

// Sound libraries and play-by-name.
void sndLoadLibrary(const char* file);
void sndUnloadLibrary(const char* file);
Sound* sndLoadEntry(const char* file, const char* section);
// A new instance of the library item with that name, or a new sound from the file of that name.
Sound* sndGet(const char* name, int kind);
Sound* sndInstance(SoundItem* item);
// Plays the named sound once (or looping when its entry loops) and returns it; it deletes itself
// once it has stopped, so do not keep it. Null for an empty name or a muted kind.
Sound* sndPlay(const char* name, int kind = SNDTYPE_SOUND);
// sndPlay unless the item of that name is playing already.
Sound* sndPlayIfIdle(const char* name);
// Plays with the volume and frequency taken between the entry's ranges by the fractions.
void sndPlayVaried(SoundItem* item, float volumeFraction, float frequencyFraction);
void sndStopKind(int kind);
void sndCollect();
const char* sndGetName(SoundItem* item);

// Music, named in "data/snd/music.ini" (or an ".ogg" file name); changes fade out and in.
void musicPlay(const char* name);  // null: resume the current music
void musicResume();                // a piece marked "resume" goes on where it stood
void musicStop();

// Writes the sound list to the diagnostics log.
void sndDBGOut();

}  // namespace nacre
