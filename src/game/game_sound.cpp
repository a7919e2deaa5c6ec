// Sound calls of the gameplay, onto the sound layer's play-by-name operations.
#include "game/game_sound.h"

#include "snd/sound.h"

namespace nacre {

namespace {
// Passes the gameplay's sound requests on to the sound layer. Effects asked for by name are
// reported to the watcher first, even if no sound results; music and the rolling sound are not
// reported.
GameSoundWatcher gWatcher = nullptr;
Sound* gRolling = nullptr;

void watch(const char* name) {
    if (gWatcher && name) gWatcher(name);
}
}  // namespace

void setGameSoundWatcher(GameSoundWatcher watcher) { gWatcher = watcher; }

// Dividing by 640 maps the screen's width to -0.5 to 0.5, cut to steps of 1/4096: x = 480 gives
// 0.25.
float panOf(Fixed x) { return float(int32_t(float((x - 320_fx).raw()) * 0.0015625f)) / 4096.0f; }

Sound* gamePlay(const char* name) {
    watch(name);
    return sndPlay(name, SNDTYPE_SOUND);
}

Sound* gamePlayIfIdle(const char* name) {
    watch(name);
    return sndPlayIfIdle(name);
}

Sound* gamePlayAsMusic(const char* name) {
    watch(name);
    return sndPlay(name, SNDTYPE_MUSIC);
}

void gamePan(Sound* sound, float pan) { sndSetPan(sound, pan); }

void setRollingSound(Sound* sound) { gRolling = sound; }

void rollingSoundVolume(float volume) {
    if (!gRolling) return;
    sndSetVolume(gRolling, volume);
    // Started only when idle, so frequent volume changes do not restart the sound.
    if (!sndIsPlaying(gRolling)) sndStart(gRolling, 1);
}

void rollingSoundStop() {
    if (gRolling && sndIsPlaying(gRolling)) sndStop(gRolling);
}

void gameMusicPlay(const char* name) { musicPlay(name); }
void gameMusicStop() { musicStop(); }

void setSoundVolumes(float sound, float music) {
    sndSetKindVolume(sound, SNDTYPE_SOUND);
    sndSetKindVolume(music, SNDTYPE_MUSIC);
}

}  // namespace nacre
