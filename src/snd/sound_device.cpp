// Start and stop of the sound layer: the mixer, the audio device that renders it, and the
// streaming work whose passes refill the rings of streamed sounds and advance the fades.
#include "platform/audio_device.h"
#include "platform/periodic_work.h"
#include "snd/sound_system.h"

namespace nacre {

namespace {

// The device and the streaming work live apart from the sound list: stopping them must not
// hold the sound lock, which a streaming pass takes.
struct Runtime {
    std::unique_ptr<platform::AudioDevice> device;
    std::unique_ptr<platform::PeriodicWork> streaming;
};

Runtime& runtime() {
    static Runtime instance;
    return instance;
}

void renderMixer(void* mixer, int16_t* out, int frames) { static_cast<Mixer*>(mixer)->render(out, frames); }

// The fade step of one pass: 20 passes of 50 ms; the level rises (or falls) in steps of 0.05.
void advanceFade(Sound& sound) {
    const int32_t t = sound.fadeTimer;
    sound.fadeTimer = t - kStreamPeriodMs;
    const int direction = int((sound.flags & kSoundFadeMask) >> kSoundFadeShift);
    if (t > kStreamPeriodMs) {
        if (t < kFadeMs + kStreamPeriodMs && sound.buffer) {
            const int level = direction == kFadeIn ? kFadeMs + kStreamPeriodMs - t : t - kStreamPeriodMs;
            const float kind = soundState().kindVolume[sound.kind()];
            sound.buffer->setVolume(sndVolumeToDevice(kind * sound.volume * float(level) * 0.001f));
        }
        return;
    }
    if (!sound.decoder) sound.flags &= ~kSoundQuant;
    if (direction == kFadeOut) sndStop(&sound);
    sndSetVolume(&sound, sound.volume);
    sound.fadeTimer = 0;
    sound.flags &= ~kSoundFadeMask;
    if (auto* callback = sound.fadeCallback) {
        sound.fadeCallback = nullptr;
        callback();
    }
}

// Refills the part of the ring played since the last pass; false when nothing was played.
bool refillStream(Sound& sound) {
    const auto play = int32_t(sound.buffer->position());
    const int32_t from = sound.written % kStreamBytes;
    int32_t n = play - from;
    if (play < from) n += kStreamBytes;
    if (n < 1) return false;
    fillRegion(sound, uint32_t(from), uint32_t(n));
    // The ring holds the written bytes of the stream right up to the play position, so the
    // position in the stream is written minus the ring. Stopping there lets the last samples play.
    if (!(sound.flags & kSoundLoop) && sound.written - kStreamBytes >= sound.decoder->totalBytes) sndStop(&sound);
    return true;
}

}  // namespace

void sndStreamPass() {
    std::lock_guard lock(soundLock());
    auto& list = soundState().list;
    // Items added during the pass are visited too; each is kept alive while it is serviced,
    // since a fade callback may delete it.
    for (size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<SoundItem> item = list[i];
        if (!item || !(item->flags & kSoundQuant)) continue;
        auto* sound = dynamic_cast<Sound*>(item.get());
        if (!sound) continue;
        if (sound->decoder && !refillStream(*sound)) continue;
        if (sound->flags & kSoundFadeMask) advanceFade(*sound);
    }
}

void sndInit() {
    std::lock_guard lock(soundLock());
    auto& state = soundState();
    Runtime& run = runtime();
    if (state.mixer) return;
    state.mixer = std::make_unique<Mixer>();
    run.device =
        platform::AudioDevice::open(Mixer::kRate, Mixer::kChannels, kDeviceFrames, renderMixer, state.mixer.get());
    if (!run.device) {
        // Without a device the mixer would never advance; the game goes on without sound.
        state.mixer.reset();
        return;
    }
    if (!run.streaming) run.streaming = std::make_unique<platform::PeriodicWork>(kStreamPeriodMs, sndStreamPass);
}

void sndInitOffline() {
    std::lock_guard lock(soundLock());
    auto& state = soundState();
    if (!state.mixer) state.mixer = std::make_unique<Mixer>();
}

void sndDone() {
    Runtime& run = runtime();
    run.streaming.reset();
    std::lock_guard lock(soundLock());
    auto& state = soundState();
    for (size_t i = state.list.size(); i-- > 0;) {
        if (SoundItem* item = state.list[i].get()) sndDelete(item);
    }
    state.list.clear();
    state.spareSounds.clear();
    state.currentMusic = state.nextMusic = nullptr;
    run.device.reset();
    state.mixer.reset();
}

bool sndAvailable() {
    std::lock_guard lock(soundLock());
    return soundState().mixer != nullptr;
}

Mixer* sndMixer() {
    std::lock_guard lock(soundLock());
    return soundState().mixer.get();
}

}  // namespace nacre
