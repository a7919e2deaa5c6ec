// The extra-life creature: a manta brings a small creature in a bubble to one of the level's
// points when the score has grown by a step; a shot that touches it frees it for a life.
#pragma once

#include "core/rng.h"
#include "core/vec2.h"
#include "game/track.h"

namespace nacre {

struct Aquatik {
    PointList points;
    bool enabled = false;
    bool caught = false;
    int exposeSteps = 0;
    int scoreStep = 0;
    Rng* rng = nullptr;
};

// The loader starts the creature of a level (not on a retry) with the game's generator.
void AquatikStart(Aquatik& creature, int exposeSteps, int scoreStep, Rng& rng);
// A shot at shotPos (touch size size) frees the creature; true at most once per creature.
bool AquatikHit(Aquatik& creature, Vec2 shotPos, Fixed size);

}  // namespace nacre
