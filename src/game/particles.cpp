// Particle emission, movement, ageing and drawing.
#include "game/particles.h"

#include "core/trig.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace nacre {

void ParticlePool::Emit(Emitter& e) {
    e.carry = e.carry + Fixed::fromRaw(spreadBy(e.rate.raw(), e.rateSpread.raw(), rng.nextSigned()));
    while (e.carry.raw() >= Fixed::kOne) {
        // A full pool recycles its first particle.
        while (searchFrom < kParticleLimit && entries[searchFrom].emitter) ++searchFrom;
        if (searchFrom >= kParticleLimit) searchFrom = 0;
        Particle& p = entries[searchFrom];
        p.emitter = &e;
        p.life = Fixed();
        const int32_t life = spreadBy(e.lifeMs, e.lifeSpread, rng.nextSigned());
        p.lifeStep = Fixed::fromRaw(life > 0 ? 102400 / life : Fixed::kOne);
        p.x = Fixed::fromInt(spreadBy(e.ex, e.spreadX, rng.nextSigned()));
        p.y = Fixed::fromInt(spreadBy(e.ey, e.spreadY, rng.nextSigned()));
        p.jitter = Fixed::fromInt(int32_t(int64_t(e.jitterSpread.raw() >> 12) * rng.nextSigned() / 32768));
        if (e.speed.raw() == 0 && e.speedSpread.raw() == 0) {
            p.vx = p.vy = Fixed();
        } else {
            const int32_t s = spreadBy(e.speed.raw(), e.speedSpread.raw(), rng.nextSigned());
            const int a = spreadBy(e.angle, e.angleSpread, rng.nextSigned()) & (kAngleSteps - 1);
            p.vx = Fixed::fromRaw(int32_t(uint32_t(cosTable[a].raw() >> 6) * uint32_t(s >> 6)));
            p.vy = Fixed::fromRaw(int32_t(uint32_t(sinTable[a].raw() >> 6) * uint32_t(s >> 6)));
        }
        e.carry -= Fixed::fromRaw(Fixed::kOne);
    }
}

void ParticlePool::Update(int ms) {
    clock += ms;
    searchFrom = 0;
    for (Particle& p : entries) {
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

namespace {

// Texels of alpha 0 leave the picture as it was when the texture's alpha decides what shows
// (blended or added); then only the frame's visible rectangle needs drawing.
bool trimsTransparentTexels(uint32_t mode) {
    const int alphaOp = grModeAlphaOp(mode), blend = grModeBlend(mode);
    return (alphaOp == kAlphaTexture || alphaOp == kAlphaModulate) && (blend == kBlendAlpha || blend == kBlendAdd);
}

}  // namespace

void ParticlePool::drawOne(const Particle& p) {
    Sprite* sprite = p.emitter->sprite;
    const uint32_t mode = p.emitter->mode;
    const int time = int(int64_t(grSpriteCycleTime(sprite)) * p.life.raw() >> 12);
    const int x = (p.x.raw() >> 12) - sprite->width / 2, y = (p.y.raw() >> 12) - sprite->frameHeight / 2;
    if (!grShortcutsOn() || !trimsTransparentTexels(mode) || sprite->frameHeight <= 0) {
        grDrawSpriteColor(mode, x, y, sprite, 0, time);
        return;
    }
    // Most particle frames are a small spark or bubble inside a wide transparent border.
    const FrameBounds b = grSpriteFrameBounds(sprite, grFrameRowOffset(sprite, time) / sprite->frameHeight);
    if (!b.empty()) grDrawSpriteRectColor(mode, x + b.x, y + b.y, b.width, b.height, sprite, b.x, b.y, 0, time);
}

void ParticlePool::Draw() const {
    // Particles of one picture and mode are drawn together, in pool order within each group,
    // so that a full pool costs a draw call per picture rather than one per change of picture.
    struct Group {
        const Sprite* sprite;
        uint32_t mode;
    };
    Group groups[kDrawGroups];
    int groupCount = 0;
    bool overflow = false;
    for (const Particle& p : entries) {
        if (!p.emitter || !p.emitter->sprite) continue;
        int g = 0;
        while (g < groupCount && (groups[g].sprite != p.emitter->sprite || groups[g].mode != p.emitter->mode)) ++g;
        if (g < groupCount) continue;
        if (groupCount == kDrawGroups) {
            overflow = true;
            continue;
        }
        groups[groupCount++] = {p.emitter->sprite, p.emitter->mode};
    }
    for (int g = 0; g < groupCount; ++g)
        for (const Particle& p : entries)
            if (p.emitter && p.emitter->sprite == groups[g].sprite && p.emitter->mode == groups[g].mode) drawOne(p);
    if (!overflow) return;
    // More pictures than groups: the rest in pool order.
    for (const Particle& p : entries) {
        if (!p.emitter || !p.emitter->sprite) continue;
        bool grouped = false;
        for (int g = 0; g < groupCount && !grouped; ++g)
            grouped = groups[g].sprite == p.emitter->sprite && groups[g].mode == p.emitter->mode;
        if (!grouped) drawOne(p);
    }
}

void ParticlePool::forget(const Emitter& emitter) {
    for (Particle& p : entries)
        if (p.emitter == &emitter) p.emitter = nullptr;
}

int ParticlePool::liveCount() const {
    int n = 0;
    for (const Particle& p : entries) n += p.emitter ? 1 : 0;
    return n;
}

}  // namespace nacre
