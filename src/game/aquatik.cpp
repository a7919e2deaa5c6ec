// The extra-life creature's state machine: waiting for the score step, the manta bringing it
// in from a random edge, the bubble growing, the exposure, and either the bubble shrinking
// away or the burst and the freed creature's flight to its HUD icon.
#include "game/aquatik.h"

#include <cmath>

#include "game/effects.h"
#include "game/game_draw.h"
#include "game/game_host.h"
#include "game/game_state.h"
#include "game/level_pictures.h"
#include "game/level_sound.h"
#include "game/profile.h"
#include "game/stars.h"
#include "gfx/device.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

constexpr const char* kIcon = "aqwaSmall";
constexpr uint32_t kIconPulse = 0x646065FFu;
// Pixels taken off or put back on each axis of bubbleCut per step, so a bubble 60 pixels wide
// needs 15 steps to grow or shrink.
constexpr Fixed kBubbleRate = 4_fx;
constexpr int kMantaSpeed = 5;
constexpr int kFreedSteps = 29;
constexpr float kFlightSpeed = 16.0f;

// A null picture measures zero, so AquatikPlace also works for a level without the creature, where
// no pictures are loaded.
int widthOf(const Sprite* s) { return s ? s->width : 0; }
int heightOf(const Sprite* s) { return s ? s->frameHeight : 0; }

int score(const GameState& game) { return game.profile.score[game.mode()]; }

// Picks one of the first ten points and the edge the manta comes from.
void AquatikPlace(Aquatik& c, Rng& rng, int currentScore) {
    const Vec2 p = c.points.points[rng.below(10)];
    // The bubble's box, with its corner at pos, ends up centred on the chosen point. The halves
    // are whole-number divisions: a width of 61 shifts pos by 30.
    c.pos = p - Vec2{Fixed::fromInt(widthOf(c.bubbleImage) / 2), Fixed::fromInt(heightOf(c.bubbleImage) / 2)};
    // Each case below sets just one of the two directions to 1 or -1. mantaStep and mantaPassed
    // rely on the other one staying 0.
    c.mantaDX = c.mantaDY = 0;
    switch (rng.below(4)) {
        case 3:
            // The manta starts wholly off the screen and shares its other coordinate with pos, so
            // its straight path crosses the bubble's corner. A picture 40 pixels high starts here
            // at y = -50.
            c.mantaY = -heightOf(c.mantaImage) - 10;
            c.mantaX = floorToInt(c.pos.x);
            c.mantaDY = 1;
            break;
        case 2:
            c.mantaY = heightOf(c.mantaImage) + 480;
            c.mantaX = floorToInt(c.pos.x);
            c.mantaDY = -1;
            break;
        case 1:
            c.mantaX = -widthOf(c.mantaImage) - 10;
            c.mantaY = floorToInt(c.pos.y);
            c.mantaDX = 1;
            break;
        default:
            c.mantaX = widthOf(c.mantaImage) + 640;
            c.mantaY = floorToInt(c.pos.y);
            c.mantaDX = -1;
            break;
    }
    // The next score step is counted from the moment of placement. Points made while the last
    // creature was out do not count towards it.
    c.lastScore = currentScore;
}

void mantaStep(GameState& game) {
    Aquatik& c = game.creature;
    // The test relies on the numeric order of the states: only kAquatikFinished lies above
    // kAquatikDone, so the manta swims on in every other state that calls this.
    if (c.state > kAquatikDone) return;
    if (c.mantaDX == 0) {
        c.mantaY += kMantaSpeed * c.mantaDY;
    } else if (c.mantaDY == 0) {
        c.mantaX += kMantaSpeed * c.mantaDX;
    }
    gameEmit(game, GameEmitter::Trail, c.mantaX + 23, c.mantaY + 13);
}

// After the flight the manta swims on out of sight: up or down until it is past -10 or 490, to
// the side until it is as far out as the edge it set out from (its width and ten pixels more).
bool mantaInView(const Aquatik& c) {
    if (c.mantaY <= -10 || c.mantaY >= 490) return false;
    const int w = widthOf(c.mantaImage);
    // A manta moving up or down has no sideways test. For one 40 pixels wide the range is -50 < x
    // < 680, both ends excluded, so its own starting place counts as out of view.
    return c.mantaDX == 0 || (-w - 10 < c.mantaX && c.mantaX < w + 640);
}

// Compares in raw fixed-point units, 4096 to the pixel, widened to 64 bits before multiplying.
// Equality is not yet a pass: from x = -50 at 5 pixels a step towards 300, the manta stands on 300
// after 70 steps and has passed after 71.
bool mantaPassed(const Aquatik& c) {
    const int64_t mx = int64_t(c.mantaX) * 4096, my = int64_t(c.mantaY) * 4096;
    if (c.mantaDY < 0) return my < c.pos.y.raw();
    if (c.mantaDY > 0) return my > c.pos.y.raw();
    if (c.mantaDX < 0) return mx < c.pos.x.raw();
    return mx > c.pos.x.raw();
}

void freeCreature(Aquatik& c) {
    c.counter = 0;
    // Half the difference of the two picture sizes is added to the creature's corner. With a burst
    // picture 80 wide and a creature 60 wide, that is 10 pixels to the right.
    c.burst.ex = int16_t(roundToInt(c.pos.x) + (widthOf(c.burstImage) - widthOf(c.creatureImage)) / 2);
    c.burst.ey = int16_t(roundToInt(c.pos.y) + (heightOf(c.burstImage) - heightOf(c.creatureImage)) / 2);
    c.particles.Emit(c.burst);
    c.state = kAquatikFreed;
    // The flight runs in float pixels from here on. The start is kept apart because the velocity
    // is worked out only when kAquatikFreed ends.
    c.flyX = c.flyStartX = float(c.pos.x.raw()) / 4096.0f;
    c.flyY = c.flyStartY = float(c.pos.y.raw()) / 4096.0f;
}

// The top-left corner of the HUD's creature icon; false (and the screen's corner) without one.
bool iconPosition(GameState& game, int& x, int& y) {
    const char16_t* text = nullptr;
    x = y = 0;
    return game.host && game.host->hudElement(kIcon, text, x, y);
}

// The flight ends on the icon (within the last step), or where it leaves the screen.
bool flightOver(GameState& game, const Aquatik& c) {
    // This test comes before the icon lookup, so a flight without an icon also ends: it heads for
    // the corner (0, 0) and stops once a coordinate drops below 0.
    if (c.flyX < 0 || c.flyY < 0 || c.flyX > 640 || c.flyY > 480) return true;
    int ex = 0, ey = 0;
    if (!iconPosition(game, ex, ey)) return false;
    // The reach equals one step of flight, so the creature cannot jump back and forth over the
    // icon. Coming straight in from 100 pixels away it stops at 4, after six steps.
    return std::hypot(c.flyX - float(ex), c.flyY - float(ey)) <= kFlightSpeed;
}

}  // namespace

// Reads enabled and points but sets neither, so the caller must fill both in first.
void AquatikStart(Aquatik& c, int exposeSteps, int scoreStep, int currentScore, Rng& rng, LevelPictures& pictures) {
    // Done before c.burst is replaced below, so the pool lets go of the old emitter first.
    c.particles.forget(c.burst);
    if (c.enabled) {
        c.creatureImage = pictures.loadAnimated("data\\gameinterf\\aquatik.tga", 60, 10);
        c.bubbleImage = pictures.loadAnimated("data\\gameinterf\\aquatik_bubble.tga", 1, 1);
        c.burstImage = pictures.loadAnimated("data\\gameinterf\\aquatik_bubble1.tga", 30, 8);
        c.mantaImage = pictures.loadAnimated("data\\gameinterf\\manta.tga", 20, 20);
    }
    c.exposeSteps = exposeSteps;
    c.scoreStep = scoreStep;
    c.caught = false;
    c.counter = 0;
    c.state = kAquatikWaiting;
    c.lastScore = currentScore;
    // Must follow the loading of the pictures, since the placement uses their sizes.
    AquatikPlace(c, rng, c.lastScore);

    Sprite* spark = c.enabled ? pictures.loadAnimated("data\\fx\\spark_star.tga", 800, 9) : nullptr;
    c.burst = Emitter();
    c.burst.type = 5;
    c.burst.spreadX = c.burst.spreadY = 8;
    // Raw values count 4096 to one: 5324 is about 1.3, 2457 about 0.6, and the drag's 3891 about
    // 0.95.
    c.burst.speed = Fixed::fromRaw(5324);
    c.burst.speedSpread = Fixed::fromRaw(2457);
    c.burst.angleSpread = 512;
    c.burst.drag = Fixed::fromRaw(3891);
    c.burst.lifeMs = 1700;
    c.burst.lifeSpread = 300;
    c.burst.rate = 20_fx;
    c.burst.rateSpread = 13_fx;
    c.burst.mode = kModeAdditive;
    c.burst.sprite = spark;
}

// Runs one state per call, so a change of state takes effect on the next call. The path is
// Waiting, Arriving, Appearing, Exposed, then either Vanishing and back to Waiting, or Freed,
// Flying, Done and Finished. The enum's numbers do not follow this order.
void AquatikUpdate(GameState& game, int ms) {
    Aquatik& c = game.creature;
    if (!c.enabled) return;
    const Vec2 bubble{Fixed::fromInt(widthOf(c.bubbleImage)), Fixed::fromInt(heightOf(c.bubbleImage))};
    switch (c.state) {
        case kAquatikWaiting:
            if (c.caught) break;
            c.counter += 1;
            // The sum is made in 64 bits so that a high score cannot overflow it. With lastScore
            // 1000 and a step of 500, the manta sets out at 1500.
            if (int64_t(score(game)) >= int64_t(c.lastScore) + c.scoreStep) {
                c.counter = 0;
                c.state = kAquatikArriving;
                // A cut as large as the picture keeps the bubble invisible until the manta has
                // passed.
                c.bubbleCut = bubble;
                c.lastScore = score(game);
            }
            break;
        case kAquatikArriving:
            mantaStep(game);
            c.counter += 1;
            if (mantaPassed(c)) {
                c.state = kAquatikAppearing;
                c.counter = 0;
            }
            break;
        case kAquatikAppearing:
            mantaStep(game);
            // The first axis to run out ends the growth. A cut of 60 by 60 reaches 0 in 15 steps
            // and the 16th exposes the creature, with counter still 0 from the end of the arrival.
            if (c.bubbleCut.x.raw() <= 0) {
                c.state = kAquatikExposed;
            } else {
                c.bubbleCut.x -= kBubbleRate;
                if (c.bubbleCut.y.raw() <= 0) {
                    c.state = kAquatikExposed;
                } else {
                    c.bubbleCut.y -= kBubbleRate;
                }
            }
            break;
        case kAquatikExposed:
            mantaStep(game);
            // AquatikHit only sets the flag; the change of state happens here. The flag is tested
            // before the time limit, so a hit just before the last exposed step still frees the
            // creature.
            if (c.caught) {
                freeCreature(c);
            } else if (++c.counter >= c.exposeSteps) {
                c.counter = 0;
                c.state = kAquatikVanishing;
            }
            break;
        case kAquatikVanishing:
            // The growth in reverse: the cut rises until either axis is back at full size, then
            // the creature is placed afresh for another visit.
            if (c.bubbleCut.x >= bubble.x) {
                c.state = kAquatikWaiting;
                AquatikPlace(c, game.rng, score(game));
            } else {
                c.bubbleCut.x += kBubbleRate;
                if (c.bubbleCut.y < bubble.y) {
                    c.bubbleCut.y += kBubbleRate;
                } else {
                    c.state = kAquatikWaiting;
                    AquatikPlace(c, game.rng, score(game));
                }
            }
            break;
        case kAquatikFreed:
            mantaStep(game);
            // The counter starts at 0 in freeCreature, so 29 calls count up and the 30th begins
            // the flight.
            if (c.counter >= kFreedSteps) {
                c.counter = 0;
                c.state = kAquatikFlying;
                int ix = 0, iy = 0;
                // The result is ignored on purpose: without an icon the target stays the screen's
                // corner.
                iconPosition(game, ix, iy);
                const Velocity v = velocityToward(ix, iy, c.flyStartX, c.flyStartY, kFlightSpeed);
                c.flyVX = v.x;
                c.flyVY = v.y;
            } else {
                c.counter += 1;
            }
            break;
        case kAquatikFlying:
            mantaStep(game);
            c.flyX += c.flyVX;
            c.flyY += c.flyVY;
            if (flightOver(game, c)) {
                c.counter = 0;
                c.state = kAquatikDone;
                startPulse(game, kIcon, kIconPulse);
            } else {
                c.counter += 1;
            }
            break;
        case kAquatikDone:
            if (mantaInView(c)) {
                mantaStep(game);
                c.counter += 1;
            } else {
                c.counter = 0;
                c.state = kAquatikFinished;
            }
            break;
        default: break;
    }
    // Runs after every state, Finished included, so the particles of the burst can play out while
    // the creature is enabled.
    c.particles.Update(ms);
}

void creatureStep(GameState& game) {
    if (game.isWon() || game.isLost()) {
        // Nothing in the update or in AquatikStart sets enabled again, so the creature stays off.
        game.creature.enabled = false;
        return;
    }
    AquatikUpdate(game, 25);
}

bool AquatikHit(Aquatik& c, Vec2 shotPos, Fixed size) {
    if (c.caught || c.state != kAquatikExposed) return false;
    const Vec2 far = c.pos + Vec2{Fixed::fromInt(widthOf(c.creatureImage)), Fixed::fromInt(heightOf(c.creatureImage))};
    const Vec2 shotFar = shotPos + Vec2{size, size};
    // Boxes that merely touch count as a hit. A creature from x = 100 is touched by a shot of size
    // 32 at x = 68, whose far edge is 100, but not by one at 67.
    const bool apart = shotFar.x < c.pos.x || far.x < shotPos.x || shotFar.y < c.pos.y || far.y < shotPos.y;
    c.caught = !apart;
    return c.caught;
}

}  // namespace nacre
