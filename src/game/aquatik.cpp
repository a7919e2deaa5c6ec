// The extra-life creature's start and hit test, as the gameplay calls them.
#include "game/aquatik.h"

namespace nacre {

void AquatikStart(Aquatik& creature, int exposeSteps, int scoreStep, Rng& rng) {
    creature.exposeSteps = exposeSteps;
    creature.scoreStep = scoreStep;
    creature.rng = &rng;
    creature.caught = false;
}

// Filled by the extra-life creature work: until it swims in, nothing can be hit.
bool AquatikHit(Aquatik&, Vec2, Fixed) { return false; }

}  // namespace nacre
