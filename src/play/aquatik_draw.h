// Drawing the extra-life creature, its bubble, the manta and their sparkles.
#pragma once

namespace nacre {

struct Aquatik;

void AquatikDraw(const Aquatik& creature);

}  // namespace nacre
