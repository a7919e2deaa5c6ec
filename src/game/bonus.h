// Bonus effects as the chains, the collapse and the shots call them: the effect of a destroyed
// bonus pearl, the blasts of bombs and of the stone, the colour bomb, the timed bonuses (aim
// help, stop, back) and the placement and expiry of bonus pearls. The stars, the earthquake
// and the HUD pulse live in their own files; their state sits here with the rest of a level's
// bonus state, which the level loader resets in one go.
#pragma once

#include <cstdint>

namespace nacre {

class GameState;
class Sprite;

constexpr int kStarFlights = 5;
constexpr int kAimHelpSteps = 1000;
constexpr int32_t kBonusLifeMs = 20000;

// A collected star (or nothing) on its way to the HUD's star icon.
struct StarFlight {
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    bool active = false;
};

struct BonusState {
    // Pearls on a track counted by this step's per-pearl pass; the last pass's count picks
    // the pearl that is offered a bonus.
    int16_t onTrackCount = 0;
    // The index in pass order of the pearl offered a bonus this step; -1 for none.
    int chosen = -1;
    bool aimHelp = false;
    int aimHelpSteps = 0;
    // Alternates at every shake; kept from one earthquake to the next within a level.
    bool shakeToggle = false;
    int lastStarScore = 0;
    bool starsFlying = false;
    Sprite* starImage = nullptr;
    StarFlight flights[kStarFlights];
    int nextFlight = 0;
    bool pulseOn = false;
    Sprite* pulseImage = nullptr;
    int pulseX = 0, pulseY = 0;
    int pulseW = 0, pulseH = 0;
    int pulseStep = 1;
    uint32_t pulseColour = 0;
};

// At the start of a level (all else starts from its fresh state): stars are counted from the
// current score.
void startBonuses(GameState& game);

// Fires the effect of pearl p's kind; 2 or 3 for the multipliers, points for blasts, else 0.
int bonusEffect(GameState& game, int p);
// Pops every pearl in use within r pixels of (x, y); its points times its multiplier.
int areaBlast(GameState& game, int x, int y, int r);
// The same for the flying stone, pearls on a track only; the stone sets off every bomb.
int stoneHit(GameState& game, int x, int y, int r);
// Pops every pearl in use of colour c (stars among them are collected); its points.
int colourBomb(GameState& game, int c);

// x: the whole-pixel x of the pearl that fired it, for the pan of the sound.
void startAimHelp(GameState& game, int x);
void startStopBonus(GameState& game, int x);
void startBackBonus(GameState& game, int x);
// Hands out nShotsElem multicoloured shots, loading the gun's two pearls first.
void grantMulticolour(GameState& game);
// Each step: the aim help counts down and goes out.
void aimHelpStep(GameState& game);

// Once per step of play, before the per-pearl pass: picks the pearl that gets a bonus and
// places a star when one is due.
void bonusPlacementStep(GameState& game);
// In the per-pearl pass, for pearl p on a track after its tunnels: gives or expires its bonus.
void bonusPearlStep(GameState& game, int p);

}  // namespace nacre
