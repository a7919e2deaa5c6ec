// The menu fish school: loading the kinds, spawning, swimming, turning, the edges, drawing.
#include "gui/menu_fish_school.h"

#include <memory>
#include <string>

#include "core/access_settings.h"
#include "core/ini.h"
#include "gfx/gfx.h"

namespace nacre {

namespace {

// Runs the fish as parallel arrays indexed by fish, of which the first count slots are live. Load
// fills the kind table from which fish borrow their pictures, so it must come before the first
// spawn. Each Update gives Spawn a chance, then either advances a fish's turn or moves it; a
// run-out timer or an edge leads to NewCourse, which draws new speeds and has faceCourse start a
// turn when the horizontal direction flips. Draw only reads this state and uses heading as the
// animation clock.
constexpr Fixed kEdgeMargin = 64_fx;
// A leftward turn runs 98, 93, ... and ends at 8, a rightward one 1, 6, ... and ends at 91, so
// both take 18 steps. Changing the step or either end changes how long a fish stands still.
constexpr Fixed kTurnStep = 5_fx;
constexpr Fixed kFacesLeft = 10_fx;   // a leftward turn ends at or below this clock
constexpr Fixed kFacesRight = 90_fx;  // a rightward one at or above
constexpr Fixed kTurnFromRight = 98_fx;
constexpr Fixed kTurnFromLeft = 1_fx;

std::unique_ptr<MenuFishSchool> gSchool;

int8_t directionOf(Fixed vx) { return vx.raw() <= 0 ? -1 : 1; }

// A speed of the given sign from a 15-bit draw: up to just under one pixel per step.
Fixed bounceSpeed(int r, bool negative) { return Fixed::fromRaw(negative ? -(r * 4096 / 32768) : r * 4096 / 32768); }

}  // namespace

MenuFishSchool::~MenuFishSchool() { releaseKinds(); }

void MenuFishSchool::releaseKinds() {
    for (int k = 0; k < kSlots; ++k) {
        // Covers every slot rather than kindCount, and clears the pointers so that a later call
        // cannot release the same sprite twice.
        grReleaseSprite(kindSprites[k]);
        grReleaseSprite(kindGlows[k]);
        kindSprites[k] = kindGlows[k] = nullptr;
    }
}

Fixed MenuFishSchool::randomSpeed() {
    seed.advance();
    // The high half runs from -32768 to 32767, so the raw result runs from -4096 to 4095, where
    // 4096 is one pixel per step.
    return Fixed::fromRaw((seed.state >> 16) / 8);
}

int MenuFishSchool::OnMouseMove(int, uint32_t) { return 1; }

void MenuFishSchool::Load(int width, int height) {
    releaseKinds();
    const int number = iniGetInt(kMenuFishFile, "main", "number");
    // Clamped before the narrowing: 300 would become 44 as an int8_t and run past the 11 slots.
    kindCount = int8_t(number < 0 ? 0 : number > kSlots ? kSlots : number);
    minX = minY = Fixed();
    maxX = Fixed::fromInt(width);
    maxY = Fixed::fromInt(height);
    for (int k = 0; k < kindCount; ++k) {
        const std::string section = std::to_string(k);
        const char* s = section.c_str();
        const std::string name = iniGetString(kMenuFishFile, s, "name");
        const std::string alpha = iniGetString(kMenuFishFile, s, "name_alpha");
        kindSprites[k] = grLoadSprite(name.c_str(), alpha.c_str(), true);
        // The keys are looked up exactly as spelled here, so the fish file must use the same
        // spelling. A zero time or frame count leaves the sprite's animation unset.
        const int time = iniGetInt(kMenuFishFile, s, "time"), frames = iniGetInt(kMenuFishFile, s, "lenght");
        if (time && frames) grSetSpriteAnimation(kindSprites[k], time, frames);
        const std::string glow = iniGetString(kMenuFishFile, s, "glow");
        kindGlows[k] = grLoadSprite(glow.c_str(), nullptr, false);
        const int glowTime = iniGetInt(kMenuFishFile, s, "timeGlow");
        const int glowFrames = iniGetInt(kMenuFishFile, s, "lenghtGlow");
        if (glowTime && glowFrames) grSetSpriteAnimation(kindGlows[k], glowTime, glowFrames);
    }
    spawnDelay = 3;
}

void MenuFishSchool::SetEnabled(bool on) { enabled = on; }

void MenuFishSchool::Spawn() {
    // Refused calls count the delay down too: a delay of 3 turns away three calls and the fourth
    // adds a fish. While the school is off or full the counter sinks below zero, which counts as a
    // wait that is over.
    if (capacity == 0 || count >= capacity || spawnDelay > 0 || !enabled) {
        --spawnDelay;
        return;
    }
    const int f = count;
    spawnDelay = seed.below(6);
    const int kind = seed.below(kindCount);
    timer[f] = Fixed::fromInt(seed.below(400));
    // Fish start at least 10 pixels inside the area, so both sides must be longer than 20 pixels
    // for the draws to have a positive bound.
    const int width = floorToInt(maxX), height = floorToInt(maxY);
    pos[f].x = minX + (10 + seed.below(width - 20));
    pos[f].y = minY + (10 + seed.below(height - 20));
    fishSprites[f] = kindSprites[kind];
    fishGlows[f] = kindGlows[kind];
    vel[f].x = randomSpeed();
    vel[f].y = randomSpeed();
    dir[f] = directionOf(vel[f].x);
    // Set equal to dir because the turn is started by hand on the next line; a new fish thus
    // begins with a turn whichever way it heads.
    shownDir[f] = dir[f];
    faceCourse(f);
    ++count;
}

// The turn starts from the end of the picture's animation that faces away from the course.
void MenuFishSchool::faceCourse(int i) {
    heading[i] = dir[i] < 0 ? kTurnFromRight : kTurnFromLeft;
    state[i] = kTurning;
}

void MenuFishSchool::NewCourse(int i, bool keepX, bool keepY) {
    if (!keepY) vel[i].y = randomSpeed();
    if (!keepX) vel[i].x = randomSpeed();
    dir[i] = directionOf(vel[i].x);
    timer[i] = Fixed::fromInt(seed.below(300));
    // Compared with the side shown, not with the old speed, so a new speed of the same sign lets
    // the fish swim on without a turn.
    if (dir[i] != shownDir[i]) {
        shownDir[i] = dir[i];
        faceCourse(i);
    }
}

void MenuFishSchool::BounceX(int i) {
    const bool beyondRight = pos[i].x >= maxX + kEdgeMargin;
    // A fish already heading back may need several steps to get inside the margin. Without this
    // return each of them would reverse it again and it could hang at the edge.
    if ((beyondRight && dir[i] == -1) || (!beyondRight && dir[i] == 1)) return;
    // A draw of 16384 gives 2048 raw, half a pixel per step. NewCourse keeps this speed but
    // redraws the vertical one and the timer.
    vel[i].x = bounceSpeed(seed.next(), vel[i].x.raw() > 0);
    dir[i] = int8_t(-dir[i]);
    NewCourse(i, true, false);
}

// Has no early return, so each moving step that still ends past the edge draws another inward
// speed, another horizontal speed and another look.
void MenuFishSchool::BounceY(int i) {
    // Always inward: a fish that came back in already must not be sent out again.
    vel[i].y = bounceSpeed(seed.next(), pos[i].y >= maxY + kEdgeMargin);
    NewCourse(i, false, true);
    fishSprites[i] = kindSprites[seed.below(kindCount)];  // a new look; the glow stays
}

int MenuFishSchool::Update(int ms) {
    // Comes before the reduced motion check, so fish still appear there, though they neither turn
    // nor swim.
    Spawn();
    // Under reduced motion the school hangs in the water instead of darting about.
    if (reducedMotion()) return ms;
    for (int i = 0; i < count; ++i) {
        if (state[i] == kTurning) {
            heading[i] += kTurnStep * dir[i];
            if ((heading[i] <= kFacesLeft && dir[i] == -1) || (heading[i] >= kFacesRight && dir[i] == 1)) {
                state[i] = kSwimming;
            }
            continue;  // a turning fish stands still
        }
        pos[i] += vel[i];
        // Only swimming steps count, since a turning fish never gets here. A timer of 2 lasts two
        // steps and the third picks a new course.
        if (timer[i] > Fixed()) {
            timer[i] -= 1_fx;
        } else {
            NewCourse(i, false, false);
        }
        // Tested after the timer, so a random course that points outward past an edge is corrected
        // in the same step. In a corner both bounces run, and the second redraws the horizontal
        // speed.
        if (pos[i].x <= minX - kEdgeMargin || pos[i].x >= maxX + kEdgeMargin) BounceX(i);
        if (pos[i].y <= minY - kEdgeMargin || pos[i].y >= maxY + kEdgeMargin) BounceY(i);
    }
    return ms;
}

int MenuFishSchool::Draw() const {
    if (!enabled) return 0;
    for (int i = 0; i < count; ++i) {
        Sprite* picture = fishSprites[i];
        if (!picture) continue;
        const int x = floorToInt(pos[i].x), y = floorToInt(pos[i].y), t = floorToInt(heading[i]);
        grDrawSpriteRect(x, y, picture->width, picture->frameHeight, picture, 0, 0, t);
        // Lays the picture down once more per offset. With the default zero offsets all these
        // copies land exactly on the fish.
        for (const Vec2& o : schoolOffsets) {
            grDrawSpriteRect(x + floorToInt(o.x), y + floorToInt(o.y), picture->width, picture->frameHeight, picture, 0,
                             0, t);
        }
        if (Sprite* glow = fishGlows[i]) {
            const int gw = glow->width, gh = glow->frameHeight;
            grDrawSpriteStretchColor(kModeAdditive, x + (picture->width - gw) / 4, y + (picture->frameHeight - gh) / 4,
                                     gw / 2, gh / 2, glow, 0, 0, gw, gh, 0, 0);
        }
    }
    return 1;
}

MenuFishSchool* menuFishSchool() { return gSchool.get(); }

void createMenuFishSchool(int width, int height) {
    // The new school starts switched off, so nothing spawns or shows until SetEnabled(true).
    gSchool = std::make_unique<MenuFishSchool>();
    gSchool->Load(width, height);
}

// Releases the sprites through the destructor now; otherwise that would wait for static
// destruction at program exit.
void destroyMenuFishSchool() { gSchool.reset(); }

void MenuFishSetEnabled(bool on) {
    if (gSchool) gSchool->SetEnabled(on);
}

}  // namespace nacre
