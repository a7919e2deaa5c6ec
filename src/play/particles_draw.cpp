// Drawing a particle pool: grouped by picture and mode, each particle as the frame of its age.
#include "play/particles_draw.h"

#include "game/particles.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// Texels of alpha 0 leave the picture as it was when the texture's alpha decides what shows
// (blended or added); then only the frame's visible rectangle needs drawing.
bool trimsTransparentTexels(uint32_t mode) {
    const int alphaOp = grModeAlphaOp(mode), blend = grModeBlend(mode);
    return (alphaOp == kAlphaTexture || alphaOp == kAlphaModulate) && (blend == kBlendAlpha || blend == kBlendAdd);
}

constexpr int kDrawGroups = 16;

}  // namespace

static void drawOne(const Particle& p) {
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

void drawParticlePool(const ParticlePool& pool) {
    // Particles of one picture and mode are drawn together, in pool order within each group,
    // so that a full pool costs a draw call per picture rather than one per change of picture.
    struct Group {
        const Sprite* sprite;
        uint32_t mode;
    };
    Group groups[kDrawGroups];
    int groupCount = 0;
    bool overflow = false;
    for (const Particle& p : pool.entries()) {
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
        for (const Particle& p : pool.entries())
            if (p.emitter && p.emitter->sprite == groups[g].sprite && p.emitter->mode == groups[g].mode) drawOne(p);
    if (!overflow) return;
    // More pictures than groups: the rest in pool order.
    for (const Particle& p : pool.entries()) {
        if (!p.emitter || !p.emitter->sprite) continue;
        bool grouped = false;
        for (int g = 0; g < groupCount && !grouped; ++g)
            grouped = groups[g].sprite == p.emitter->sprite && groups[g].mode == p.emitter->mode;
        if (!grouped) drawOne(p);
    }
}

}  // namespace nacre
