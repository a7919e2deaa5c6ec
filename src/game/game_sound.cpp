// Sound calls of the gameplay. The sound layer is merged separately; until then each call
// reaches the watcher only and is silent.
#include "game/game_sound.h"

namespace nacre {

namespace {
GameSoundWatcher gWatcher = nullptr;

void watch(const char* name) {
    if (gWatcher && name) gWatcher(name);
}
}  // namespace

void setGameSoundWatcher(GameSoundWatcher watcher) { gWatcher = watcher; }

float panOf(Fixed x) {
    return float(int32_t(float((x - 320_fx).raw()) * 0.0015625f)) / 4096.0f;
}

Sound* gamePlay(const char* name) {
    watch(name);
    return nullptr;
}

Sound* gamePlayIfIdle(const char* name) {
    watch(name);
    return nullptr;
}

void gamePan(Sound*, float) {}

void rollingSoundVolume(float) {}
void rollingSoundStop() {}

void gameMusicPlay(const char*) {}
void gameMusicStop() {}

void setSoundVolumes(float, float) {}

}  // namespace nacre
