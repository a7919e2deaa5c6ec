// The ambient fish: nine small fish that peek in at the edges of the playfield, swim across
// it, avoid each other, dart away from the centre when the player fires, and leave again.
// One school lives for the whole program; the game screen updates and draws it.
#pragma once

#include <cstdint>

#include "core/fixed.h"
#include "core/rng.h"

namespace nacre {

class Sprite;

enum FishState : int32_t {
    kFishSpawn = 0,
    kFishPeeking = 1,
    kFishLeaving = 2,
    kFishSwimming = 3,
    kFishFleeing = 5,
    kFishHidden = 6,
};

enum FishSide : uint8_t { kSideLeft = 1, kSideTop = 2, kSideRight = 3, kSideBottom = 4 };

struct Fish {
    Fixed x, w, y, h;
    Fixed vx, vy;
    Fixed tvx, tvy;
    Sprite* sprite = nullptr;
    int32_t state = kFishSpawn;
    int32_t timer = 0;
    float heading = 0.0f;
    float wantedHeading = 0.0f;
    bool scared = false;
    uint8_t lastOverlap = 0;
    bool avoiding = false;
    uint8_t side = kSideLeft;
    int32_t wait = 0;
    int32_t turns = 0;
    float pace = 0.0f;
};

constexpr int kFishCount = 9;

class FishSchool {
public:
    // Gives all nine fish the sprite and their sides; the school becomes active. The caller
    // keeps the sprite loaded while the school is active.
    void StartFish(Sprite* sprite);
    // Forgets the sprite; the school is inactive again.
    void StopFish();
    void UpdateFish(int ms);
    void ScareFish();

    Fish fish[kFishCount];
    Rng rng;  // shared by the school
    bool active = false;

private:
    void updateOne(int i);
    void spawnOrEdge(int i);
    void pickDirection(Fish& f);
    void turn(Fish& f, float step);
    void flee(Fish& f);
    void hide(Fish& f, int32_t timer);
    // 0 none, 1 a new overlap, 2 one that goes on from the last update.
    uint8_t overlapTest(int i) const;
    bool overlapsAny(int i) const;
};

// The program's one school; start-up gives it its sprite.
FishSchool& gameFish();

}  // namespace nacre
