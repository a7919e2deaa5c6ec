// A level's sounds go to its host, if it has one.
#include "game/level_sound.h"

#include "game/game_sound.h"
#include "game/game_state.h"

namespace nacre {

// Forwards a level's sound and music requests to the game's host and drops them when it has none.
// levelSound passes no pan at all; levelSoundAt turns a screen x into a pan and goes on through
// levelSoundPanned, which makes the host check for both.
void levelSound(const GameState& game, const char* name, SoundStart start) {
    if (game.host) game.host->playSound(name, start, std::nullopt);
}

void levelSoundAt(const GameState& game, const char* name, Fixed x, SoundStart start) {
    levelSoundPanned(game, name, panOf(x), start);
}

void levelSoundPanned(const GameState& game, const char* name, float pan, SoundStart start) {
    if (game.host) game.host->playSound(name, start, pan);
}

void levelRollingSound(const GameState& game, float volume) {
    if (game.host) game.host->rollingSoundVolume(volume);
}

void levelRollingSoundStop(const GameState& game) {
    if (game.host) game.host->rollingSoundStop();
}

void levelMusic(const GameState& game, const char* name) {
    if (game.host) game.host->playMusic(name);
}

}  // namespace nacre
