// Stars and the HUD pulse: placing star pearls (one per score step in adventure mode, a fixed
// number always on the board in puzzle mode), a collected star's flight to the HUD's star
// icon, and the pulse of a HUD icon that a star or the freed creature sets off.
#pragma once

#include <cstdint>

namespace nacre {

class GameState;

struct Velocity {
    float x = 0, y = 0;
};

// Velocity of a flight from the point (fx, fy) towards (tx, ty), speed pixels per step, along
// the nearest of the 1024 table directions.
Velocity velocityToward(int tx, int ty, float fx, float fy, float speed);

bool starDue(const GameState& game);
// Tries one random pool pearl; a plain one on a track becomes a star.
void placeStar(GameState& game);
// Credits star pearl p and sends it flying to the HUD.
void collectStar(GameState& game, int p);
// Starts the pulse of the HUD element's picture in that tint (additive).
void startPulse(GameState& game, const char* element, uint32_t colour);
// Each step: the star flights, then the pulse.
void starsStep(GameState& game);
// The level-up and win banners hide the flights and the pulse.
bool starsHiddenByBanner(const GameState& game);

}  // namespace nacre
