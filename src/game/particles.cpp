// Particle emission, movement and ageing.
#include "game/particles.h"

#include "core/trig.h"

namespace nacre {

void ParticlePool::Emit(Emitter& e) {
    // Unspent rate stays in carry between calls: at a rate of 0.4 with no spread it goes 0.4, 0.8,
    // 1.2, so the third call emits one particle and keeps 0.2.
    e.carry = e.carry + Fixed::fromRaw(spreadBy(e.rate.raw(), e.rateSpread.raw(), rng.nextSigned()));
    while (e.carry.raw() >= Fixed::kOne) {
        // A full pool recycles its first particle.
        while (searchFrom < kParticleLimit && entries_[searchFrom].emitter) ++searchFrom;
        if (searchFrom >= kParticleLimit) searchFrom = 0;
        Particle& p = entries_[searchFrom];
        p.emitter = &e;
        p.life = Fixed();
        const int32_t life = spreadBy(e.lifeMs, e.lifeSpread, rng.nextSigned());
        // A life of zero or less gets a full step, so the next Update frees the particle.
        p.lifeStep = Fixed::fromRaw(life > 0 ? 102400 / life : Fixed::kOne);
        p.x = Fixed::fromInt(spreadBy(e.ex, e.spreadX, rng.nextSigned()));
        p.y = Fixed::fromInt(spreadBy(e.ey, e.spreadY, rng.nextSigned()));
        p.jitter = Fixed::fromInt(int32_t(int64_t(e.jitterSpread.raw() >> 12) * rng.nextSigned() / 32768));
        if (e.speed.raw() == 0 && e.speedSpread.raw() == 0) {
            p.vx = p.vy = Fixed();
        } else {
            const int32_t s = spreadBy(e.speed.raw(), e.speedSpread.raw(), rng.nextSigned());
            // The mask wraps negative and oversized angles into the tables, which relies on
            // kAngleSteps being a power of two.
            const int a = spreadBy(e.angle, e.angleSpread, rng.nextSigned()) & (kAngleSteps - 1);
            p.vx = Fixed::fromRaw(int32_t(uint32_t(cosTable[a].raw() >> 6) * uint32_t(s >> 6)));
            p.vy = Fixed::fromRaw(int32_t(uint32_t(sinTable[a].raw() >> 6) * uint32_t(s >> 6)));
        }
        e.carry -= Fixed::fromRaw(Fixed::kOne);
    }
}

// Motion and ageing advance one fixed step per call; ms only moves the clock.
void ParticlePool::Update(int ms) {
    clock += ms;
    // This pass may free earlier entries, so Emit searches from the start again.
    searchFrom = 0;
    for (Particle& p : entries_) {
        if (!p.emitter) continue;
        const int32_t shake = int32_t(int64_t(p.jitter.raw() >> 12) * rng.nextSigned() / 32768);
        p.x = p.x + p.vx + Fixed::fromInt(shake);
        p.y += p.vy;
        p.vx = mul(p.emitter->drag, p.vx);
        p.vy = mul(p.emitter->drag, p.vy);
        p.life += p.lifeStep;
        if (p.life.raw() >= Fixed::kOne) p.emitter = nullptr;
    }
}

// Update reads drag through each live particle's emitter pointer, so one left behind would read a
// destroyed emitter.
void ParticlePool::forget(const Emitter& emitter) {
    for (Particle& p : entries_)
        if (p.emitter == &emitter) p.emitter = nullptr;
}

int ParticlePool::liveCount() const {
    int n = 0;
    for (const Particle& p : entries_) n += p.emitter ? 1 : 0;
    return n;
}

}  // namespace nacre
