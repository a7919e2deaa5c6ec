// Music: named tracks from "data/snd/music.ini" (or Ogg Vorbis files named directly), changed
// with a one-second fade out of the old track and a one-second fade in of the new one. The end
// of a fade out is handled on the streaming thread, inside its pass. A track marked "resume"
// goes on where it stood when it stopped or gave way, so that a long piece is heard through
// rather than its opening over and over.
#include <cstring>
#include <string>

#include "core/file.h"
#include "core/ini.h"
#include "snd/sound_system.h"

namespace nacre {

namespace {

constexpr const char* kMusicList = "data/snd/music.ini";

bool namesOggFile(const char* name) {
    const size_t length = std::strlen(name);
    return length >= 4 && name[length - 4] == '.' && strCompareNoCase(name + length - 3, "ogg") == 0;
}

// The music of that name, streamed. Its id is the name asked for, so asking again finds it.
Sound* musicLoad(const char* name) {
    if (namesOggFile(name)) return sndGet(name, SNDTYPE_MUSIC);
    const std::string file = iniGetString(kMusicList, name, "name");
    // A name missing from the list gives a silent music object.
    Sound* music = file.empty() ? sndCreate("", SNDTYPE_MUSIC) : sndGet(file.c_str(), SNDTYPE_MUSIC);
    copyName(music->id, name);
    const float volume = iniGetFloat(kMusicList, name, "maxvolume");
    if (volume > 0.01f) sndSetVolume(music, volume);
    return music;
}

bool isCurrent(const Sound* music, const char* name) { return music && strCompareNoCase(music->id, name) == 0; }

bool goesOn(const Sound* music) { return music && iniGetInt(kMusicList, music->id, "resume") != 0; }

// A piece that goes on keeps its place while it plays on to a stop or a change.
void rememberPlace(Sound* music) {
    if (!goesOn(music) || !sndIsPlaying(music)) return;
    auto& places = soundState().musicPlaces;
    const int32_t place = sndStreamPosition(music);
    for (auto& [name, at] : places) {
        if (strCompareNoCase(name.c_str(), music->id) == 0) {
            at = place;
            return;
        }
    }
    places.emplace_back(music->id, place);
}

// Starts the music where it stood, if it is a piece that goes on and stood somewhere.
void startMusic(Sound* music) {
    if (!music || sndIsPlaying(music)) return;
    auto& places = soundState().musicPlaces;
    for (auto it = places.begin(); it != places.end(); ++it) {
        if (strCompareNoCase(it->first.c_str(), music->id) != 0) continue;
        sndSeekStream(music, it->second);
        places.erase(it);
        break;
    }
    sndStart(music, 1);
}

// The end of a fade of the current music: after a fade out the waiting music takes its place.
void musicFadeDone() {
    auto& state = soundState();
    if (!state.nextMusic) return;
    sndDelete(state.currentMusic);
    state.currentMusic = state.nextMusic;
    state.nextMusic = nullptr;
    sndFade(state.currentMusic, kFadeIn, nullptr);
    startMusic(state.currentMusic);
}

}  // namespace

void musicPlay(const char* name) {
    std::lock_guard lock(soundLock());
    auto& state = soundState();
    if (state.currentMusic) {
        if (!name || isCurrent(state.currentMusic, name)) {
            musicResume();
            return;
        }
        // A change asked for while another waits replaces the waiting music.
        if (!isCurrent(state.nextMusic, name)) {
            sndDelete(state.nextMusic);
            state.nextMusic = musicLoad(name);
        }
        if (sndIsPlaying(state.currentMusic)) {
            const uint32_t fade = (state.currentMusic->flags & kSoundFadeMask) >> kSoundFadeShift;
            if (fade != kFadeOut) {
                rememberPlace(state.currentMusic);
                sndFade(state.currentMusic, kFadeOut, musicFadeDone);
            }
            return;
        }
        sndDelete(state.currentMusic);
        state.currentMusic = state.nextMusic;
        state.nextMusic = nullptr;
    } else {
        if (!name) return;
        state.currentMusic = musicLoad(name);
    }
    sndFade(state.currentMusic, kFadeIn, musicFadeDone);
    startMusic(state.currentMusic);
}

void musicResume() {
    std::lock_guard lock(soundLock());
    startMusic(soundState().currentMusic);
}

void musicStop() {
    std::lock_guard lock(soundLock());
    rememberPlace(soundState().currentMusic);
    sndStop(soundState().currentMusic);
}

}  // namespace nacre
