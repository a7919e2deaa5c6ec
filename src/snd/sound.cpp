// Sounds: creation from a file (static buffer or streamed ring), start and stop, playing
// status, the volume scale and volume, pan and frequency, fades and the kind volumes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/file.h"
#include "core/log.h"
#include "snd/decoder.h"
#include "snd/sound_system.h"

namespace nacre {

namespace {

constexpr double kBaseFrequency = 44100.0;

// Attenuation of a level n of 0 to 255 on the device's scale of -10000 to 0.
int attenuationOf(long n) {
    n = std::clamp(n, 0L, 255L);
    return int(std::lround(10000.0 * std::log10(1.0 + 9.0 * std::log2(1.0 + double(n)) / 8.0))) - 10000;
}

// 255 x, rounded half away from zero; anything outside 0 to 1 (or not a number) is clamped.
long levelOf(double x) {
    const double scaled = 255.0 * x;
    if (!(scaled >= 0.0)) return 0;
    return std::lround(std::min(scaled, 255.0));
}

void setFlag(SoundItem& item, uint32_t flag, bool on) {
    if (on) {
        item.flags |= flag;
    } else {
        item.flags &= ~flag;
    }
}

bool loops(const Sound& sound) { return sound.flags & kSoundLoop; }

// The ring filled again from the start of the file.
void rewindStream(Sound& sound) {
    sound.written = 0;
    sound.decoder->Rewind();
    fillRegion(sound, 0, kStreamBytes);
}

}  // namespace

Sound::Sound() = default;

Sound::~Sound() = default;

int sndVolumeToDevice(float volume) { return attenuationOf(levelOf(volume)); }

// Every byte of the region is written, the ones the decoder does not deliver as silence, and
// all of them count in written: the ring then always holds exactly written bytes of the stream
// (silence included), which is what the end test of a non-looping stream measures against.
void fillRegion(Sound& sound, uint32_t from, uint32_t bytes) {
    const SoundBuffer::Region region = sound.buffer->lock(from, bytes);
    const uint8_t silence = sound.buffer->format().bitsPerSample == 8 ? 0x80 : 0;
    const bool loop = loops(sound);
    const auto fill = [&](uint8_t* part, uint32_t length) {
        if (!part) return;
        const int got = std::clamp(sound.decoder->Read(part, int(length), loop), 0, int(length));
        std::memset(part + got, silence, length - uint32_t(got));
    };
    fill(region.first, region.firstBytes);
    fill(region.second, region.secondBytes);
    sound.buffer->unlock();
    sound.written += int32_t(region.firstBytes + region.secondBytes);
}

void loadSoundData(Sound& sound, const char* asked) {
    Mixer* mixer = soundState().mixer.get();
    if (!asked || !*asked || !mixer) return;
    const std::string name = fileContentName(asked);
    const char* file = name.c_str();
    std::unique_ptr<SoundDecoder> decoder = CreateDecoder(file);
    if (!decoder) {
        logWarn("sound \"%s\": not a WAV or Ogg Vorbis file name", file);
        return;
    }
    const int opened = decoder->Open(file);
    if (opened != 0) {
        logWarn("sound \"%s\": %s", file, opened == 1 ? "file not found" : "not an Ogg Vorbis file");
        return;
    }
    const bool streamed = decoder->totalBytes > kStreamThreshold || sound.kind() == SNDTYPE_MUSIC;
    const uint32_t bytes = streamed ? kStreamBytes : uint32_t(std::max(decoder->totalBytes, 0));
    // A whole sound is read when it first plays, and again after the mixer let it go.
    sound.buffer =
        streamed ? mixer->createBuffer(decoder->format, bytes) : mixer->createUnloadedBuffer(decoder->format, bytes);
    if (!sound.buffer) {
        const PcmFormat& format = decoder->format;
        logWarn("sound \"%s\": no playable samples (%u channels, %u bits, %u Hz, %d bytes)", file,
                unsigned(format.channels), unsigned(format.bitsPerSample), unsigned(format.samplesPerSec),
                int(decoder->totalBytes));
        return;
    }
    if (streamed) {
        sound.decoder = std::move(decoder);
        fillRegion(sound, 0, bytes);
    }
    sndSetVolume(&sound, sound.volume);
}

bool restoreSamples(Sound& sound) {
    if (!sound.buffer || sound.decoder || sound.buffer->resident()) return false;
    const std::string file = fileContentName(sound.file);
    std::unique_ptr<SoundDecoder> decoder = CreateDecoder(file.c_str());
    if (!decoder || decoder->Open(file.c_str()) != 0) {
        logWarn("sound \"%s\": the file can no longer be read; the sound stays silent", sound.file);
        return false;
    }
    sound.buffer->restore();
    sound.decoder = std::move(decoder);
    fillRegion(sound, 0, sound.buffer->size());
    sound.decoder.reset();
    sound.written = 0;
    return true;
}

Sound* sndCreate(const char* file, int kind) {
    std::lock_guard lock(soundLock());
    Sound* sound = registerSound();
    copyName(sound->id, file);
    copyName(sound->file, file);
    sound->flags = uint32_t(kind & 3) << kSoundKindShift;
    loadSoundData(*sound, file);
    return sound;
}

int sndStart(Sound* sound, int loop) {
    std::lock_guard lock(soundLock());
    if (!sound) return 0;
    const bool looped = loops(*sound);
    if (loop == 0 || loop == 1) setFlag(*sound, kSoundLoop, loop == 1);
    if (!sound->buffer) return 0;
    // A stream waiting at its start was filled with the old loop flag: a short track would
    // play its first round with silence after its end. Fill it again for the new flag.
    if (sound->decoder && looped != loops(*sound) && !sound->buffer->isPlaying() && sound->buffer->position() == 0 &&
        sound->written == kStreamBytes) {
        rewindStream(*sound);
    }
    const bool read = restoreSamples(*sound);
    if (!sound->buffer->resident()) return 0;  // its file went away since it was listed
    // A ring always loops; the streaming thread decides when a stream ends.
    sound->buffer->play(loops(*sound) || sound->decoder);
    if (read) soundState().mixer->releaseIdle(kIdleSampleBytes);
    sound->flags |= kSoundIsPlay;
    if (sound->decoder) sound->flags |= kSoundQuant;
    return 1;
}

void sndStop(Sound* sound) {
    std::lock_guard lock(soundLock());
    if (!sound) return;
    sound->flags &= ~kSoundQuant;
    if (!sound->buffer) return;
    sound->buffer->stop();
    sound->buffer->setPosition(0);
    // Refill the whole ring so that the next start begins with the start of the file.
    if (sound->decoder) rewindStream(*sound);
    sound->flags &= ~kSoundIsPlay;
}

// The ring holds the kStreamBytes of the stream that follow the play position.
int32_t sndStreamPosition(Sound* sound) {
    std::lock_guard lock(soundLock());
    if (!sound || !sound->decoder || !sound->buffer) return 0;
    const int32_t total = sound->decoder->totalBytes;
    const int32_t played = std::max(sound->written - kStreamBytes, 0);
    return total > 0 ? played % total : 0;
}

void sndSeekStream(Sound* sound, int32_t bytes) {
    std::lock_guard lock(soundLock());
    if (!sound || !sound->decoder || !sound->buffer || sound->buffer->isPlaying()) return;
    const int32_t align = std::max<int32_t>(sound->buffer->format().blockAlign, 1);
    const int32_t total = std::max(sound->decoder->totalBytes, 1);
    const int32_t place = std::max(bytes, 0) % total / align * align;
    sound->decoder->Seek(place);
    // As if the bytes before it had been written: the ring's write position stays that of play.
    sound->written = place;
    const uint32_t at = uint32_t(place) % kStreamBytes;
    sound->buffer->setPosition(at);
    fillRegion(*sound, at, kStreamBytes);
}

bool sndIsPlaying(SoundItem* item) {
    std::lock_guard lock(soundLock());
    if (!item) return false;
    if (auto* group = dynamic_cast<SoundGroup*>(item)) {
        for (int i = 0; i < group->variantCount(); ++i) {
            if (sndIsPlaying(group->variants[i].get())) return true;
        }
        return false;
    }
    auto* sound = static_cast<Sound*>(item);
    if (!sound->buffer || !(sound->flags & kSoundIsPlay)) return false;
    setFlag(*sound, kSoundIsPlay, sound->buffer->isPlaying());
    return sound->flags & kSoundIsPlay;
}

void sndSetVolume(SoundItem* item, float volume) {
    std::lock_guard lock(soundLock());
    auto* sound = dynamic_cast<Sound*>(item);
    if (!sound) return;
    sound->volume = volume;
    if (sound->buffer) {
        sound->buffer->setVolume(sndVolumeToDevice(volume * soundState().kindVolume[sound->kind()]));
    }
}

Sound* sndSetPan(Sound* sound, float pan) {
    std::lock_guard lock(soundLock());
    if (!sound || !sound->buffer) return sound;
    const double c = double(pan) * sound->pan;
    const int a = attenuationOf(levelOf(1.0 - std::fabs(c)));
    sound->buffer->setPan(c > 0 ? -a : c < 0 ? a : 0);
    return sound;
}

void sndSetFrequency(Sound* sound, float factor) {
    std::lock_guard lock(soundLock());
    if (!sound || !sound->buffer) return;
    double hz = kBaseFrequency * factor;
    if (!(hz >= kFrequencyMin)) hz = kFrequencyMin;
    hz = std::min(hz, double(kFrequencyMax));
    sound->buffer->setFrequency(uint32_t(std::lround(hz)));
}

void sndFade(Sound* sound, int direction, void (*callback)()) {
    std::lock_guard lock(soundLock());
    if (!sound) return;
    sound->flags = (sound->flags & ~kSoundFadeMask) | (uint32_t(direction & 3) << kSoundFadeShift);
    sound->flags |= kSoundQuant;
    sound->fadeTimer = kFadeMs;
    sound->fadeCallback = callback;
    if (direction == kFadeIn && sound->buffer) sound->buffer->setVolume(kVolumeSilent);
}

float sndGetKindVolume(int kind) {
    std::lock_guard lock(soundLock());
    return soundState().kindVolume[kind & 3];
}

void sndSetKindVolume(float volume, int kind) {
    std::lock_guard lock(soundLock());
    auto& state = soundState();
    state.kindVolume[kind & 3] = volume;
    for (size_t i = state.list.size(); i-- > 0;) {
        if (SoundItem* item = state.list[i].get()) sndSetVolume(item, item->volume);
    }
}

}  // namespace nacre
