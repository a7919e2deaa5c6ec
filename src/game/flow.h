// The phases of a level as the chains and the gun reach them: defeat, the early finish of a
// won or lost level, and the strategy targets that the marker arms and the pops free.
#pragma once

#include "core/vec2.h"

namespace nacre {

class GameState;

// A chain reached its finish (or the shots ran out): the defeat phase starts now.
void defeat(GameState& game);
void finishWon(GameState& game);
// One step of the win count and of the defeat sequence, which replace play.
void winSequenceStep(GameState& game);
void defeatSequenceStep(GameState& game);
void finishLost(GameState& game);

// Strategy mode: one target per entry of the level's point-pair list.
void createTargets(GameState& game);
// Strategy mode: targets near the marker's position while it is visible appear.
void armTargetsNear(GameState& game, Vec2 pos);
// Strategy mode: armed targets within 21 pixels of a popping pearl are freed.
void popTargetsNear(GameState& game, Vec2 pos);

}  // namespace nacre
