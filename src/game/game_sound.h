// The gameplay's door to the sound layer: named effects (played always or only when idle),
// panned by the screen x of their source, the rolling sound of the chains, the music and the
// two kind volumes.
#pragma once

#include "core/fixed.h"

namespace nacre {

struct Sound;

// sndPlay(name, SNDTYPE_SOUND); may give null.
Sound* gamePlay(const char* name);
// sndPlayIfIdle(name); may give null.
Sound* gamePlayIfIdle(const char* name);
// sndPlay(name, SNDTYPE_MUSIC): an effect at the music's volume; may give null.
Sound* gamePlayAsMusic(const char* name);
// sndSetPan(sound, pan); accepts null.
void gamePan(Sound* sound, float pan);

// Pan of a sound made at screen x: -0.5 at the left edge, 0.5 at the right.
float panOf(Fixed x);
inline Sound* gamePlayAt(const char* name, Fixed x) {
    Sound* s = gamePlay(name);
    gamePan(s, panOf(x));
    return s;
}
inline Sound* gamePlayIfIdleAt(const char* name, Fixed x) {
    Sound* s = gamePlayIfIdle(name);
    gamePan(s, panOf(x));
    return s;
}

// The kept instance of "move" that the shared game resources hold (sndGet); null: silent.
void setRollingSound(Sound* sound);
// Plays it looping at the volume (sndSetVolume, sndStart) or stops it (sndStop).
void rollingSoundVolume(float volume);
void rollingSoundStop();

// musicPlay(name) and musicStop().
void gameMusicPlay(const char* name);
void gameMusicStop();

// sndSetKindVolume for effects (kind 0) and music (kind 1).
void setSoundVolumes(float sound, float music);

// Watches every effect the gameplay asks for, by name; tests and the replay tools use it to
// see what was heard. Null switches it off.
using GameSoundWatcher = void (*)(const char* name);
void setGameSoundWatcher(GameSoundWatcher watcher);

}  // namespace nacre
