// The extra-life creature: when the score has grown by a step, a manta brings a small creature
// in a bubble to one of the level's points; for 500 steps a shot that touches it frees it:
// the bubble bursts, the creature flies to its HUD icon and the player gains a life. Nobody
// frees it: the bubble shrinks away and it waits for the next score step. At most one life a
// level, none on a retry.
#pragma once

#include "core/rng.h"
#include "core/vec2.h"
#include "game/particles.h"
#include "game/track.h"

namespace nacre {

class LevelPictures;

class GameState;
class Sprite;

enum AquatikState {
    kAquatikWaiting = 0,
    kAquatikAppearing = 1,
    kAquatikArriving = 2,
    kAquatikExposed = 3,
    kAquatikVanishing = 4,
    kAquatikFreed = 6,
    kAquatikFlying = 7,
    kAquatikDone = 8,
    kAquatikFinished = 100,
};

// A plain value: its pictures are held by the level's pictures.
struct Aquatik {
    Vec2 pos;  // top-left corner of the creature picture
    // How much smaller than its picture the bubble is drawn: its size when invisible, 0 whole.
    Vec2 bubbleCut;
    // Steps in the current state; also the animation clock of its pictures.
    int counter = 0;
    Sprite* creatureImage = nullptr;
    Sprite* bubbleImage = nullptr;
    Sprite* burstImage = nullptr;
    Sprite* mantaImage = nullptr;
    int mantaY = 0, mantaX = 0;
    int mantaDY = 0, mantaDX = 0;
    int exposeSteps = 0;
    int scoreStep = 0;
    int lastScore = 0;
    bool caught = false;
    Emitter burst;
    ParticlePool particles;
    PointList points;
    bool enabled = false;
    float flyX = 0, flyY = 0;
    float flyStartX = 0, flyStartY = 0;
    float flyVX = 0, flyVY = 0;
    int state = kAquatikWaiting;
};

// The loader starts the creature of a level (not on a retry) with the game's generator; its
// pictures are loaded into pictures when the level has the creature. currentScore is the
// mode's score as the level starts.
void AquatikStart(Aquatik& creature, int exposeSteps, int scoreStep, int currentScore, Rng& rng,
                  LevelPictures& pictures);
// One step of the creature of game; nothing while it is not enabled.
void AquatikUpdate(GameState& game, int ms);
// The level's step 9: the creature's update during play, switched off for good once the
// level-up, win or defeat phase has begun.
void creatureStep(GameState& game);
// A shot at shotPos (touch size size) frees the exposed creature; true at most once (the
// level plays the freeing).
bool AquatikHit(Aquatik& creature, Vec2 shotPos, Fixed size);

}  // namespace nacre
