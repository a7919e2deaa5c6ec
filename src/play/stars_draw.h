// Drawing the flying stars and the pulsing HUD icon.
#pragma once

namespace nacre {

class GameState;

void drawStarFlights(const GameState& game);
void drawPulse(const GameState& game);

}  // namespace nacre
