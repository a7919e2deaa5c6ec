// The particle pool: short-lived sprites (sparks, stars, bubbles) emitted in bursts, drifting
// with a decaying speed and a sideways jitter, animating once over their life. Every screen
// may own one; the game screen owns two more and emits into them from its emitters.
#pragma once

#include <cstdint>
#include <span>

#include "core/fixed.h"
#include "core/rng.h"

namespace nacre {

class Sprite;

// One burst template; owned by the code that emits. Fields not set stay 0.
struct Emitter {
    int32_t type = 0;
    int16_t ex = 0, ey = 0;
    int16_t spreadX = 0, spreadY = 0;
    Fixed speed, speedSpread;
    int16_t angle = 0, angleSpread = 0;
    Fixed drag;
    int32_t lifeMs = 0, lifeSpread = 0;
    Fixed rate, rateSpread;
    Fixed carry;
    Fixed jitterSpread;
    uint32_t mode = 0;
    Sprite* sprite = nullptr;
};

struct Particle {
    Fixed life;
    Fixed lifeStep;
    Fixed x, y;
    Fixed vx, vy;
    Fixed jitter;
    const Emitter* emitter = nullptr;  // null: the entry is free
};

constexpr int kParticleLimit = 512;

class ParticlePool {
public:
    // Adds the emitter's rate to its carry and emits one particle per whole unit of it.
    void Emit(Emitter& emitter);
    void Update(int ms);
    // Frees every particle made by the emitter (before the emitter goes away).
    void forget(const Emitter& emitter);

    int liveCount() const;
    const Particle& entry(int i) const { return entries_[i]; }
    std::span<const Particle, kParticleLimit> entries() const { return entries_; }

    int32_t clock = 0;
    Rng rng;

private:
    // value + spread * r / 32768, truncated toward zero.
    static int32_t spreadBy(int32_t value, int32_t spread, int32_t r) {
        return value + int32_t(int64_t(spread) * r / 32768);
    }

    Particle entries_[kParticleLimit];
    int32_t searchFrom = 0;
};

}  // namespace nacre
