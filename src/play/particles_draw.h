// Drawing the particles of a pool, in one draw call per picture where the pool allows.
#pragma once

namespace nacre {

class ParticlePool;

void drawParticlePool(const ParticlePool& pool);

}  // namespace nacre
