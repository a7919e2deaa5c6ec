// The ambient fish school: spawning at the edges, peeking, swimming with turns and mutual
// avoidance, fleeing from the centre when the player fires, leaving and hiding.
#include "game/fish.h"

#include <cmath>

#include "core/trig.h"
#include "core/vec2.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// Moves each fish through a loop of states: hidden, spawning outside its edge, peeking in,
// swimming, and hidden again once it is off the screen. StartFish must come first, since it gives
// each fish its size and edge and sets the flag without which UpdateFish does nothing. Every
// update then passes the fish one by one to updateOne, which leaves spawning and edge moves to
// spawnOrEdge. ScareFish only raises a flag, and a later update answers it according to the state.
constexpr float kTurnStep = 0.2f;
constexpr Fixed kCreep = Fixed::fromRaw(2048);  // 0.5 pixel per update
// The home edge of each fish by index. Hiding leaves it alone, so a fish comes back from the same
// side.
constexpr uint8_t kSides[kFishCount] = {kSideLeft,   kSideRight, kSideBottom, kSideLeft,  kSideRight,
                                        kSideBottom, kSideLeft,  kSideRight,  kSideBottom};

float headingOf(Fixed vx, Fixed vy) { return std::atan2(-vy.toFloat(), vx.toFloat()); }

}  // namespace

FishSchool& gameFish() {
    static FishSchool school;
    return school;
}

void FishSchool::StartFish(Sprite* sprite) {
    StopFish();
    for (int i = 0; i < kFishCount; ++i) {
        Fish& f = fish[i];
        f = Fish();
        f.sprite = sprite;
        int w = 0, h = 0;
        if (sprite) {
            w = sprite->width;
            h = sprite->frameHeight;
        }
        f.w = Fixed::fromInt(w);
        f.h = Fixed::fromInt(h);
        f.side = kSides[i];
    }
    active = true;
}

void FishSchool::StopFish() {
    for (Fish& f : fish) f.sprite = nullptr;
    active = false;
}

void FishSchool::ScareFish() {
    for (Fish& f : fish) f.scared = true;
}

void FishSchool::UpdateFish(int) {
    if (!active) return;
    for (int i = 0; i < kFishCount; ++i) updateOne(i);
}

void FishSchool::hide(Fish& f, int32_t timer) {
    f.state = kFishHidden;
    f.scared = false;
    f.wait = 0;
    f.turns = 0;
    f.timer = timer;
    f.vx = f.vy = Fixed();
}

// The last step lands exactly on wantedHeading because updateOne compares the two floats for
// equality to see whether a turn is over. Only then does the target velocity take over, and the
// fish stands still for that update.
void FishSchool::turn(Fish& f, float step) {
    const float delta = f.wantedHeading - f.heading;
    if (std::fabs(delta) <= step) {
        f.heading = f.wantedHeading;
        f.vx = f.tvx;
        f.vy = f.tvy;
        return;
    }
    f.heading += delta > 0 ? step : -step;
    // The added quarter turn makes the sine table give the horizontal part and the cosine table
    // the vertical one, negative for up. The factor is 1024 / 2 pi, and the mask also wraps
    // negative angles: heading -3.0 gives -233, which becomes 791 with 1024 steps.
    const int a = int((f.heading + 1.57f) * 162.9748f) & (kAngleSteps - 1);
    f.vx = scaleBy(sinTable[a], f.pace);
    f.vy = scaleBy(cosTable[a], f.pace);
    f.x += f.vx;
    f.y += f.vy;
}

void FishSchool::pickDirection(Fish& f) {
    f.wait = rng.below(300);
    f.turns += 1;
    // From the fourth pick on, tvx is kept and only a gentler vertical drift is drawn, so the fish
    // holds its sideways course.
    if (f.turns > 3) {
        f.tvy = Fixed::fromRaw(int32_t(float(rng.nextSigned()) * 0.05f));
    } else {
        switch (f.side) {
            case kSideLeft:
            case kSideRight: {
                const int32_t along = int32_t(float(rng.next()) * 0.0875f);
                f.tvx = Fixed::fromRaw(f.side == kSideLeft ? along : -along);
                f.tvy = Fixed::fromRaw(int32_t(float(rng.nextSigned()) * 0.0875f));
                break;
            }
            case kSideTop: f.tvy = Fixed::fromRaw(int32_t(float(rng.next()) * 0.0875f)); break;
            default: f.tvy = Fixed::fromRaw(-int32_t(float(rng.next()) * 0.0875f)); break;
        }
    }
    f.wantedHeading = headingOf(f.tvx, f.tvy);
    f.pace = f.scared ? 3.0f : 0.2f + float(rng.next()) / 32768.0f * 2.0f;
}

void FishSchool::flee(Fish& f) {
    const Vec2 v = setLength({f.vx, f.vy}, 1_fx) * 20;
    f.vx = v.x;
    f.vy = v.y;
    f.heading = f.wantedHeading;
    // Without a velocity there is no direction to flee in. The fish stays swimming with scared
    // still set, starts a turn, and can flee on a later update.
    if (f.vx.raw() == 0 && f.vy.raw() == 0) {
        pickDirection(f);
        return;
    }
    // A fish lying across a centre line keeps its direction on that axis: at x 300 with width 40,
    // neither test holds. After a flip it first turns at its pace, then takes the fleeing speed
    // from tvx and tvy.
    f.state = kFishFleeing;
    // Always away from the centre of the screen.
    if ((f.x > 320_fx && f.vx.raw() < 0) || (f.x + f.w < 320_fx && f.vx.raw() > 0)) {
        f.vx = -f.vx;
        f.wantedHeading = headingOf(f.vx, f.vy);
    }
    if ((f.y > 240_fx && f.vy.raw() < 0) || (f.y + f.h < 240_fx && f.vy.raw() > 0)) {
        f.vy = -f.vy;
        f.wantedHeading = headingOf(f.vx, f.vy);
    }
    f.tvx = f.vx;
    f.tvy = f.vy;
}

static bool overlaps(const Fish& a, const Fish& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Returns 1 for a new overlap and 2 for one already noted in lastOverlap.
uint8_t FishSchool::overlapTest(int i) const {
    if (!overlapsAny(i)) return 0;
    return fish[i].lastOverlap != 0 ? 2 : 1;
}

bool FishSchool::overlapsAny(int i) const {
    for (int j = 0; j < kFishCount; ++j)
        if (j != i && fish[j].state != kFishHidden && overlaps(fish[i], fish[j])) return true;
    return false;
}

void FishSchool::updateOne(int i) {
    Fish& f = fish[i];
    switch (f.state) {
        case kFishFleeing:
            if (f.heading != f.wantedHeading) {
                turn(f, kTurnStep);
            } else if (f.x < -50_fx || f.x > 660_fx || f.y < -50_fx || f.y > 500_fx) {
                hide(f, 0);
            } else {
                f.x += f.vx;
                f.y += f.vy;
                f.timer += 100;
            }
            return;
        case kFishHidden:
            if (f.timer >= 300) {
                f.state = kFishSpawn;
            } else {
                f.timer += 1;
            }
            return;
        case kFishSwimming: {
            if (f.scared) {
                flee(f);
                if (f.state == kFishFleeing) return;
            }
            if (f.heading != f.wantedHeading) {
                turn(f, kTurnStep);
            } else {
                if (f.wait > 0 || f.avoiding) {
                    if (f.wait > 0) f.wait -= 1;
                } else {
                    pickDirection(f);
                }
                f.x += f.vx;
                f.y += f.vy;
            }
            const uint8_t overlap = overlapTest(i);
            if (overlap == 0) {
                f.avoiding = false;
            } else if (!f.avoiding) {
                // A new overlap sends the fish back the way it came. The reversed velocity must be
                // stored before vx and vy are cleared below; the next updates turn towards it, and
                // no other direction is picked while avoiding is set.
                if (overlap == 1) {
                    f.tvx = -f.vx;
                    f.tvy = -f.vy;
                    f.wantedHeading = headingOf(f.tvx, f.tvy);
                }
                f.avoiding = true;
                f.wait = rng.below(300);
                f.vx = f.vy = Fixed();
            }
            f.lastOverlap = overlap;
            f.timer += 30;
            if (f.x < -f.w - 5 || f.x > f.w + 645 || f.y < -f.h - 5 || f.y > f.h + 485) hide(f, 0);
            return;
        }
        default: spawnOrEdge(i); return;
    }
}

void FishSchool::spawnOrEdge(int i) {
    Fish& f = fish[i];
    if (f.state == kFishSpawn) {
        float heading = 0.0f;
        switch (f.side) {
            case kSideLeft:
                f.x = -f.w - 5;
                f.y = Fixed::fromInt(rng.below(400) + 40);
                break;
            case kSideRight:
                f.x = f.w + 645;
                f.y = Fixed::fromInt(rng.below(400) + 40);
                heading = -3.0f;
                break;
            case kSideBottom:
                f.x = Fixed::fromInt(rng.below(600) + 20);
                f.y = f.h + 445;
                heading = 1.5f;
                break;
            default:
                f.x = Fixed::fromInt(rng.below(600) + 20);
                f.y = -f.h - 5;
                heading = -1.5f;
                break;
        }
        f.heading = f.wantedHeading = heading;
        // If the place is taken, the fish stays in kFishSpawn and draws another on the next
        // update.
        if (!overlapsAny(i)) {
            f.state = kFishPeeking;
            f.timer = rng.below(500);
        }
        return;
    }
    // Peeking in and leaving: creep towards the place, then wait there or hide.
    const bool peeking = f.state == kFishPeeking;
    bool there = false;
    switch (f.side) {
        case kSideLeft:
            // A fish from the left starts with its right edge at -5 and creeps half a pixel an
            // update, so it takes 41 steps to pass 15.
            there = peeking ? f.x + f.w > 15_fx : f.x + f.w <= Fixed();
            if (!there) f.x += peeking ? kCreep : -kCreep;
            break;
        case kSideRight:
            there = peeking ? f.x <= 625_fx : f.x > 640_fx;
            if (!there) f.x += peeking ? -kCreep : kCreep;
            break;
        case kSideBottom:
            there = peeking ? f.y <= 465_fx : f.y >= 485_fx;
            if (!there) f.y += peeking ? -kCreep : kCreep;
            break;
        default:
            there = peeking ? f.y + f.h > 55_fx : f.y + f.h <= Fixed();
            if (!there) f.y += peeking ? kCreep : -kCreep;
            break;
    }
    if (!there) return;
    if (!peeking) {
        hide(f, rng.below(150));
        return;
    }
    // The timer starts below 500 and counts only in place, so a fish peeks for over 500 updates
    // before it gives up. A hundred updates without a scare let it swim off sooner; each scare
    // restarts that count, so only repeated scares make it leave.
    f.timer += 1;
    if (f.timer >= 1000) {
        f.state = kFishLeaving;
        return;
    }
    if (f.scared) {
        f.wait = 0;
        f.scared = false;
        return;
    }
    f.wait += 1;
    if (f.wait >= 100) {
        f.state = kFishSwimming;
        f.wait = 0;
    }
}
}  // namespace nacre
