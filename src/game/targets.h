// Strategy targets: soap bubbles holding a fish, armed as the track preview passes them,
// freed (popped) by a collapse nearby, then swimming away.
#pragma once

#include <cstdint>

#include "core/rng.h"
#include "core/vec2.h"
#include "game/particles.h"

namespace nacre {

class Sprite;
class ParticlePool;

enum TargetState : int16_t {
    kTargetAbsent = 0,
    kTargetArriving = 1,
    kTargetFloating = 2,
    kTargetPopping = 3,
    kTargetLeaving = 4,
};

constexpr int kTargetLimit = 21;
constexpr int kTargetPopSteps = 39;

struct StrategyTarget {
    bool active = false;
    int16_t state = kTargetAbsent;
    Vec2 home, shape, heading, step, wobble, wobbleStep;
    int8_t wobbleDir[2] = {1, 1};
    Vec2 boxMin, boxMax;
    Fixed bubbleSize[2];
    Sprite* fishImage = nullptr;
    Sprite* bubbleImage = nullptr;
    int animTime = 0;
    int frame = 0;
    int popSteps = 0;
    Rng rng;
    Emitter emitter;

    Vec2 centre() const { return home + wobble; }
};

class StrategyTargets {
public:
    StrategyTargets() = default;
    ~StrategyTargets();
    StrategyTargets(const StrategyTargets&) = delete;
    StrategyTargets& operator=(const StrategyTargets&) = delete;

    // One target per point pair; pictures come from the shared game resources.
    void create(const Vec2* points, const Vec2* shapes, int count);
    void clear();
    // Absent targets whose home lies within 20 pixels of pos (both axes) start arriving.
    void armNear(Vec2 pos);
    // Floating targets within 21 pixels of pos (both axes) pop; the number popped.
    int popNear(Vec2 pos);
    // One step; particles receive the leaving trails and the star bursts.
    void update(ParticlePool& particles);

    StrategyTarget entries[kTargetLimit];
    int count = 0;
};

}  // namespace nacre
