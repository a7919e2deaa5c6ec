// The fish school that swims about the menus while a screen switches it on. Fish come in one by
// one at random places, swim straight at a slow random speed, change course at random moments
// and once they have drifted 64 pixels past an edge, and turn with a short animation whenever
// their horizontal direction flips. There is one school for the whole program: start-up makes
// it, the shell updates it every step, and screens draw it over their background pieces.
#pragma once

#include <cstdint>

#include "core/fixed.h"
#include "core/rng.h"
#include "core/vec2.h"

namespace nacre {

class Sprite;

constexpr const char* kMenuFishFile = "data\\beerka\\beerka.ini";

class MenuFishSchool {
public:
    static constexpr int kSlots = 11;  // kinds, and fish (of which at most capacity swim)
    static constexpr int kSchoolDraws = 6;
    static constexpr int32_t kSwimming = 0;
    static constexpr int32_t kTurning = 2;

    MenuFishSchool() = default;
    ~MenuFishSchool();  // releases the kind pictures and glows
    MenuFishSchool(const MenuFishSchool&) = delete;
    MenuFishSchool& operator=(const MenuFishSchool&) = delete;

    // The fish do not react to the pointer.
    int OnMouseMove(int buttons, uint32_t pos);
    // One update step (the fish move by steps, whatever its length); returns ms.
    int Update(int ms);
    // Draws the fish; 0 when switched off, else 1.
    int Draw() const;
    // Sets the area (0 to width, 0 to height) and loads the kinds of the fish file.
    void Load(int width, int height);
    // Off stops spawning and drawing; the fish that are there keep swimming.
    void SetEnabled(bool on);
    void Spawn();
    void NewCourse(int fish, bool keepX, bool keepY);
    void BounceX(int fish);
    void BounceY(int fish);

    int8_t capacity = 10;
    int8_t count = 0;
    int8_t kindCount = 0;
    Vec2 pos[kSlots] = {};  // top-left corner of each fish's picture
    Vec2 vel[kSlots] = {};  // pixels per step, each component from -1.0 to just under 1.0
    int32_t state[kSlots] = {};
    Vec2 schoolOffsets[kSchoolDraws] = {};
    Sprite* kindSprites[kSlots] = {};  // owned
    Sprite* fishSprites[kSlots] = {};  // one of kindSprites
    Sprite* kindGlows[kSlots] = {};    // owned, may be null
    Sprite* fishGlows[kSlots] = {};    // one of kindGlows
    Fixed timer[kSlots] = {};          // steps left before the fish changes course by itself
    // The animation clock of the fish's picture: at 10.0 or below it faces left, at 90.0 or
    // above right; a turn sweeps between the two ends.
    Fixed heading[kSlots] = {};
    int8_t dir[kSlots] = {};       // horizontal course: -1 left (also for a speed of 0), +1 right
    int8_t shownDir[kSlots] = {};  // where the picture faces, or is turning to
    Fixed minX, maxX, minY, maxY;
    Rng seed;
    int32_t spawnDelay = 0;  // steps to wait before the next fish comes
    bool enabled = false;

private:
    // A random speed component: the signed high half of the next state over 8, in raw units.
    Fixed randomSpeed();
    void faceCourse(int fish);
    void releaseKinds();
};

// The program's school: null before start-up makes it and after shut-down destroys it.
MenuFishSchool* menuFishSchool();
void createMenuFishSchool(int width, int height);
void destroyMenuFishSchool();

// What screens call: switches the program's school on or off (nothing without one).
void MenuFishSetEnabled(bool on);

}  // namespace nacre
