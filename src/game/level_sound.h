// The sounds of a level, through the host that shows it: silent without one (the bot's
// trials), so trying a move is never heard.
#pragma once

#include "core/fixed.h"
#include "game/game_host.h"

namespace nacre {

class GameState;

void levelSound(const GameState& game, const char* name, SoundStart start = SoundStart::Always);
// Panned by the screen x of its source.
void levelSoundAt(const GameState& game, const char* name, Fixed x, SoundStart start = SoundStart::Always);
void levelSoundPanned(const GameState& game, const char* name, float pan, SoundStart start = SoundStart::Always);
// The chains' rolling sound at a volume, or stopped; the level's music by name (null stops it).
void levelRollingSound(const GameState& game, float volume);
void levelRollingSoundStop(const GameState& game);
void levelMusic(const GameState& game, const char* name);

}  // namespace nacre
