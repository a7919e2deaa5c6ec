// Strategy targets: arming, arriving with a growing bubble, floating with a wobble inside a
// small box, popping, and swimming away trailing bubbles.
#include "game/targets.h"

#include <cmath>

#include "game/game_resources.h"
#include "game/game_sound.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// Runs each target through its states: absent, arriving, floating, popping, leaving, then absent
// and inactive. create lays the targets out, armNear starts the arrival, popNear bursts those that
// float, and update makes the remaining transitions and moves everything by one step. The centre
// that popNear tests is home plus wobble, so it follows the floating motion. Arrival, wobble and
// bubble size are worked out per axis, with axis choosing the component.
Fixed& axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

bool reached(Fixed value, Fixed step, Fixed goal) {
    // A very small shape component can divide down to a zero step, so its heading stays at 0 and
    // would never get to the goal. Without this test such a target would go on arriving for ever.
    if (step.raw() == 0 && value.raw() == 0) return true;
    return goal.raw() >= 0 ? value >= goal : value <= goal;
}

// 0 to just under half a pixel per step.
Fixed newWobbleStep(Rng& rng) { return Fixed::fromRaw(int32_t(float(rng.next()) / 65536.0f * 4096.0f)); }

bool near(Vec2 a, Vec2 b, int pixels) {
    const Fixed r = Fixed::fromInt(pixels);
    const Fixed dx = a.x - b.x, dy = a.y - b.y;
    // This is a square with open edges, not a circle: exactly the given number of pixels apart on
    // either axis is already too far.
    return -r < dx && dx < r && -r < dy && dy < r;
}

}  // namespace

StrategyTargets::~StrategyTargets() { clear(); }

void StrategyTargets::clear() {
    for (StrategyTarget& t : entries) t = StrategyTarget();
    count = 0;
}

void StrategyTargets::create(const Vec2* points, const Vec2* shapes, int n) {
    clear();
    const GameResources& r = gameResources();
    // Both arrays must hold at least this many entries; points beyond the limit of 21 are ignored.
    count = n < kTargetLimit ? n : kTargetLimit;
    for (int i = 0; i < count; ++i) {
        StrategyTarget& t = entries[i];
        t.active = true;
        t.state = kTargetAbsent;
        t.home = points[i];
        t.shape = shapes[i];
        t.boxMin = t.home - Vec2{5_fx, 5_fx};
        t.boxMax = t.home + Vec2{5_fx, 5_fx};
        // A fortieth of the way per step, but update lengthens the step by 1/120 each time: a
        // shape of 80 pixels starts at 2 pixels a step and takes about 35 steps instead of 40.
        t.step = {t.shape.x / 40, t.shape.y / 40};
        t.bubbleSize[0] = t.bubbleSize[1] = Fixed::fromRaw(4);
        t.fishImage = r.marker;
        t.bubbleImage = r.soapBubble;
        // Each target has its own copy of the emitter, because update writes the target's position
        // into it.
        t.emitter = r.emitters[kEmitSmallBubble];
        t.emitter.carry = Fixed();
    }
}

void StrategyTargets::armNear(Vec2 pos) {
    for (int i = 0; i < count; ++i) {
        StrategyTarget& t = entries[i];
        if (!t.active || t.state != kTargetAbsent || !near(t.home, pos, 20)) continue;
        gamePlayAt("bubble_appear", pos.x);
        t.state = kTargetArriving;
    }
}

int StrategyTargets::popNear(Vec2 pos) {
    int popped = 0;
    for (int i = 0; i < count; ++i) {
        StrategyTarget& t = entries[i];
        if (!t.active || t.state != kTargetFloating || !near(t.centre(), pos, 21)) continue;
        gamePlayAt("bubble_pop", t.centre().x);
        t.bubbleImage = gameResources().bubbles;
        t.state = kTargetPopping;
        t.popSteps = 0;
        t.frame = 0;
        ++popped;
    }
    return popped;
}

void StrategyTargets::update(ParticlePool& particles) {
    for (int i = 0; i < count; ++i) {
        StrategyTarget& t = entries[i];
        if (!t.active || t.state == kTargetAbsent) continue;
        switch (t.state) {
            case kTargetArriving: {
                // Both axes must be there before the target floats; the heading may have overshot
                // by part of a step, so it is set to the exact shape.
                if (reached(t.heading.x, t.step.x, t.shape.x) && reached(t.heading.y, t.step.y, t.shape.y)) {
                    t.heading = t.shape;
                    t.state = kTargetFloating;
                    for (int a = 0; a < 2; ++a) {
                        t.rng.next();
                        const int32_t high = t.rng.state >> 16;
                        axis(t.wobble, a) = Fixed::fromInt(high / 32768);
                        t.wobbleDir[a] = axis(t.wobble, a).raw() < 0 ? -1 : 1;
                        axis(t.wobbleStep, a) = newWobbleStep(t.rng);
                    }
                    break;
                }
                // y moves by the old step and x by the lengthened one, so reordering these lines
                // changes the positions.
                t.heading.y += t.step.y;
                t.step.y += t.step.y / 120;
                t.step.x += t.step.x / 120;
                t.heading.x += t.step.x;
                int size[2] = {0, 0};
                if (t.bubbleImage) {
                    size[0] = t.bubbleImage->width;
                    size[1] = t.bubbleImage->frameHeight;
                }
                for (int a = 0; a < 2; ++a) {
                    const Fixed full = Fixed::fromInt(size[a]);
                    // The bubble grows 3 pixels a step and only while arriving: a 64-pixel picture
                    // is full size on step 22.
                    t.bubbleSize[a] = t.bubbleSize[a] < full ? t.bubbleSize[a] + 3_fx : full;
                    if (t.bubbleSize[a] > full) t.bubbleSize[a] = full;
                }
                break;
            }
            case kTargetFloating:
                for (int a = 0; a < 2; ++a) {
                    const Fixed at = axis(t.home, a) + axis(t.wobble, a);
                    // The position is tested before the move, so a target can pass the edge by
                    // under half a pixel and turns on the next step. If the new step is drawn as
                    // zero, the target is still outside and draws again.
                    if (at < axis(t.boxMin, a) && axis(t.wobble, a).raw() < 0) {
                        t.wobbleDir[a] = 1;
                        axis(t.wobbleStep, a) = newWobbleStep(t.rng);
                    } else if (at >= axis(t.boxMax, a) && axis(t.wobble, a).raw() > 0) {
                        t.wobbleDir[a] = -1;
                        axis(t.wobbleStep, a) = newWobbleStep(t.rng);
                    }
                    axis(t.wobble, a) += mul(Fixed::fromInt(t.wobbleDir[a]), axis(t.wobbleStep, a));
                }
                t.animTime += 8;
                t.frame += 1;
                break;
            case kTargetPopping:
                if (t.popSteps < kTargetPopSteps) {
                    t.popSteps += 1;
                    t.frame += 1;
                    t.animTime += 20;
                } else {
                    t.state = kTargetLeaving;
                    // This emitter is the shared one, so its position has to be set right before
                    // each burst.
                    Emitter& stars = gameResources().emitters[kEmitSparkStar];
                    stars.ex = int16_t(roundToInt(t.centre().x));
                    stars.ey = int16_t(roundToInt(t.centre().y));
                    particles.Emit(stars);
                }
                break;
            case kTargetLeaving: {
                // The fish swims against its shape vector, a quarter of it per step: a shape of
                // (80, 40) moves home by (-20, -10). The wobble stays frozen, so the centre moves
                // by the same amount.
                t.home = t.home - Vec2{t.shape.x / 4, t.shape.y / 4};
                t.animTime += 40;
                const Vec2 c = t.centre();
                t.emitter.ex = int16_t(roundToInt(c.x));
                t.emitter.ey = int16_t(roundToInt(c.y));
                particles.Emit(t.emitter);
                // The 640x480 picture with a margin of 10 pixels on each side.
                if (c.x < -10_fx || c.x > 650_fx || c.y < -10_fx || c.y > 490_fx) {
                    // Gone for good: a freed target must never be armed and counted again.
                    t.state = kTargetAbsent;
                    t.active = false;
                }
                break;
            }
            default: break;
        }
    }
}
}  // namespace nacre
