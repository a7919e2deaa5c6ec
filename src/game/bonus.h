// Bonus effects as the chains, the collapse and the shots call them: the effect of a destroyed
// bonus pearl, the two area effects, and the placement and expiry of bonus pearls.
#pragma once

namespace nacre {

class GameState;

// Fires the effect of pearl p's kind; 2 or 3 for the multipliers, points for blasts, else 0.
int bonusEffect(GameState& game, int p);
// Pops every pearl in use within r pixels of (x, y); its points times its multiplier.
int areaBlast(GameState& game, int x, int y, int r);
// The same for the flying stone, pearls on a track only.
int stoneHit(GameState& game, int x, int y, int r);
// Once per step of play, before the per-pearl pass: picks the pearl that gets a bonus.
void bonusPlacementStep(GameState& game);
// In the per-pearl pass, for pearl p on a track after its tunnels: gives or expires its bonus.
void bonusPearlStep(GameState& game, int p);

}  // namespace nacre
