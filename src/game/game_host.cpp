// A host's sounds, by default on the sound layer through the gameplay's sound door.
#include "game/game_host.h"

#include "game/game_resources.h"
#include "game/game_sound.h"
#include "game/profile.h"
#include "snd/sound.h"

namespace nacre {

// Routes a level's sound requests to the sound layer unless a derived host overrides them. Effects
// go by name through the gameplay's sound functions, with the start mode choosing which; the bonus
// count instead drives the instance kept in the shared resources.
void GameHost::playSound(const char* name, SoundStart start, std::optional<float> pan) {
    Sound* sound = start == SoundStart::IfIdle    ? gamePlayIfIdle(name)
                   : start == SoundStart::AsMusic ? gamePlayAsMusic(name)
                                                  : gamePlay(name);
    if (pan) gamePan(sound, *pan);
}

void GameHost::rollingSoundVolume(float volume) { nacre::rollingSoundVolume(volume); }

void GameHost::rollingSoundStop() { nacre::rollingSoundStop(); }

void GameHost::playMusic(const char* name) {
    if (name)
        gameMusicPlay(name);
    else
        gameMusicStop();
}

void GameHost::bonusCountSound(bool on) {
    // Null until loadGameResources has run, and again after the release; the count is then silent.
    Sound* count = gameResources().bonusScore;
    if (!count) return;
    if (on)
        sndStart(count, -1);
    else
        sndStop(count);
}

void GameHost::saveProfile() { SaveProfiles(); }

}  // namespace nacre
