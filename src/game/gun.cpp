// The gun and its shots: turning with the keys and the mouse, the colours it loads, the fire
// command with its timers, reload and swap, the flight of a shot, the hit test and inserting
// a shot into a chain.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/trig.h"
#include "game/aquatik.h"
#include "game/effects.h"
#include "game/flow.h"
#include "game/game_state.h"
#include "game/hud.h"
#include "game/level_sound.h"
#include "game/profile.h"

namespace nacre {

namespace {

// Turns and loads the gun, and carries a shot from the fire command to its place in a chain.
// fireCommand starts shotTimer; 25 ms later completeFire calls reloadGun, which copies the current
// pearl into the pool and moves the next one up. flyShot then advances that pool pearl until it
// leaves the field or touches a chain, where insertShot links it in and insertionStep makes room
// for it. shotPending is raised by reloadGun and dropped when the shot ends. Angle changes go
// through setGunAngle, so the loaded pearls follow the gun.
constexpr int kShotSpeed = 24;

// Good only for comparing two distances: the result is in shifted raw units, not in pixels.
int64_t squaredShifted(Vec2 a, Vec2 b) {
    const int64_t dx = (a.x - b.x).raw() >> 6;
    const int64_t dy = (a.y - b.y).raw() >> 6;
    return dx * dx + dy * dy;
}

}  // namespace

bool GameState::isPlaying() const { return openingOver() && !isWon() && !isLost(); }

void GameState::aimAt(int mx, int my) { setGunAngle(angleFromDelta(mx - gunX, my - gunY)); }

void GameState::arrowDown(bool left) {
    // keyTime is taken from the first key down, so adding the second does not restart the
    // speed-up.
    if (!leftHeld && !rightHeld) keyTime = now;
    (left ? leftHeld : rightHeld) = true;
}

void GameState::arrowUp(bool left) { (left ? leftHeld : rightHeld) = false; }

void GameState::turnWithKeys(int32_t t) {
    if (!leftHeld && !rightHeld) return;
    const float s = profile.sensitivity;
    const int32_t base = int32_t(s * 11468.8f);
    const int32_t extra = int32_t(s * 5734.4f);
    const int32_t held = t - keyTime;
    // The turn per call is base up to 100 ms, then grows by extra for every 50 ms held. At 1000 ms
    // the growth reaches 20 * extra, the same value the cap uses, so the speed does not jump
    // there.
    int32_t turn = base;
    if (held > 1000) {
        turn = base + 20 * extra;
    } else if (held > 100) {
        turn = base + extra * held / 50;
    }
    setGunAngle(leftHeld ? gunAngle + Fixed::fromRaw(turn) : gunAngle - Fixed::fromRaw(turn));
}

// Wraps the angle into 0 to 1024, a full turn: -10 becomes 1014, while exactly 1024 stays as it
// is.
void GameState::setGunAngle(Fixed angle) {
    while (angle.raw() < 0) angle += 1024_fx;
    while (angle > 1024_fx) angle -= 1024_fx;
    gunAngle = angle;
    placeGunPearls();
}

void GameState::placeGunPearls() {
    const Vec2 d = dirFromAngle(gunAngle);
    const Vec2 gun{Fixed::fromInt(gunX), Fixed::fromInt(gunY)};
    Vec2 out = d * 50;
    // A stone sits a tenth further out, at 55 instead of 50.
    if (current.kind == kKindStone) out = {scaleBy(out.x, 1.1f), scaleBy(out.y, 1.1f)};
    current.dir = d;
    current.pos = gun + out;
    nextPearl.dir = d;
    nextPearl.pos = gun + d * 8;
}

int GameState::nextGunColour() {
    const int scripted = config.fgun.take();
    if (scripted >= 0) return scripted;
    // A random colour should be one that a pearl on a track still has, so the shot can be of use.
    bool onBoard[kColourCount] = {};
    for (const Pearl& p : pearls)
        if (p.state == kPearlOnTrack) onBoard[p.colour] = true;
    auto draw = [this] {
        const int n = std::clamp(config.byTime(config.BubbleStart, config.BubbleFinish, now), 0, kColourCount);
        return rng.below(n) & 7;
    };
    int c = draw();
    // The limit of 20 redraws ends the search when no drawable colour is on the board, as with
    // empty tracks; the last draw is then taken anyway.
    for (int redraws = 0; !onBoard[c] && redraws < 20; ++redraws) c = draw();
    return c;
}

void GameState::reloadGun() {
    shotPending = true;
    config.nShot -= 1;
    showShotsOrStars();
    combo = 0;
    // A loaded pearl has the state kPearlFlying even while it waits in the gun; kPearlFree marks
    // an empty slot. A gun with both slots empty gets both filled in one call.
    auto load = [this](Pearl& p) {
        p.state = kPearlFlying;
        p.setColour(nextGunColour());
        placeGunPearls();
    };
    if (current.state == kPearlFlying) {
        const int shot = allocPearl();
        if (shot < 0) {
            shotPending = false;  // no room for another ball: the gun keeps its pearl
            return;
        }
        pearls[shot] = current;
        // The gun pearl's dir is its aim; scaled here, it becomes the distance flyShot adds at
        // each call.
        pearls[shot].dir = current.dir * kShotSpeed;
        current = nextPearl;
        placeGunPearls();
        nextPearl.empty();
        for (Pearl* p : {&current, &nextPearl}) {
            if (multiShots > 0 && p->kind != kKindMulticolour) {
                p->setKind(kKindMulticolour);
                multiShots -= 1;
            }
        }
    } else if (current.state == kPearlFree) {
        load(current);
    }
    if (nextPearl.state == kPearlFree) load(nextPearl);
}

void GameState::swapGunPearls() {
    if (!isPlaying()) return;
    spare = current;
    current = nextPearl;
    nextPearl = spare;
    levelSoundAt(*this, "changegun", Fixed::fromInt(gunX), SoundStart::IfIdle);
    // The positions were swapped along with the pearls, so both must be placed again.
    placeGunPearls();
    spare.empty();
}

void GameState::fireCommand() {
    if (levelUpTimer.isRunning(now)) return;
    // The sum is made in 64 bits because a start close to the int32_t limit would overflow when
    // 1000 is added.
    if (now >= int64_t(winTimer.start) + 1000) {
        finishWon(*this);
        return;
    }
    if (now >= int64_t(defeatTimer.start) + 1000) {
        finishLost(*this);
        return;
    }
    if (openingTimer.isRunning(now) && now < openingTimer.start + kPreviewLength && mode() != kModeStrategy) {
        now = openingTimer.start + kPreviewLength;  // skip the preview of the tracks
    } else if (!isWon() && !shotTimer.isRunning(now) && now >= int64_t(shortTimer.start) + kRefireLength &&
               openingOver() && (config.nShot > 0 || mode() != kModePuzzle)) {
        // The refire guard only starts 175 ms into a shot; until then the running shot itself
        // holds the gun, so that shots stay 475 ms apart.
        shotTimer.restart(now, kRefireLength);
        gunAnim = 0;
    }
}

void GameState::completeFire(int32_t t) {
    // Both moments are tested for equality, so this must be called on every 25 ms step. A shot
    // fired at 1000 leaves at 1025, starts the guard at 1175 and allows the next at 1475.
    if (t == int64_t(shotTimer.start) + 25) {
        reloadGun();
        levelSoundPanned(*this, "shot", float(gunX - 320) * 0.0015625f);
    }
    if (t == int64_t(shotTimer.start) + 175 && !shortTimer.isRunning(t)) shortTimer.restart(t, kRefireLength);
}

void GameState::flyShot(int index) {
    Pearl& shot = pearls[index];
    shot.pos += shot.dir;
    const bool stone = shot.kind == kKindStone;
    if (stone) emitStoneWake(*this, roundToInt(shot.pos.x), roundToInt(shot.pos.y));
    if (shot.pos.x.raw() < 0 || shot.pos.y.raw() < 0 || shot.pos.x > 640_fx || shot.pos.y > 480_fx) {
        streak = 0;
        shotPending = false;
        // The position is read before unlinkPearl gives the pearl up.
        if (!stone) levelSoundAt(*this, "ncollapse", shot.pos.x);
        unlinkPearl(index);
        return;
    }
    if (stone) {
        // The stone passes through the chains, popping what it touches.
        checkMatch(index, MatchMode::Run);
        return;
    }
    // After a win a shot still flies on and can leave the field, but no longer joins a chain.
    if (isWon()) return;
    const int sx = roundToInt(shot.pos.x);
    const int sy = roundToInt(shot.pos.y);
    for (int h = 0; h < kPearlPool; ++h) {
        const Pearl& p = pearls[h];
        if (p.state != kPearlOnTrack || !p.visible) continue;
        const int dx = sx - roundToInt(p.pos.x);
        const int dy = sy - roundToInt(p.pos.y);
        // 1024 is 32 squared. The first pearl in pool order within that distance takes the shot,
        // even if another is nearer. The return matters, as the insertion may already have freed
        // the shot.
        if (int64_t(dx) * dx + int64_t(dy) * dy <= 1024) {
            insertShot(index, h);
            return;
        }
        if (AquatikHit(creature, shot.pos, 16_fx)) {
            levelSound(*this, "liveadd");
            const int m = mode();
            profile.lives[m] += 1;
            char text[16];
            std::snprintf(text, sizeof text, "%d", profile.lives[m]);
            hudSetText(*this, "lives", text);
        }
    }
}

// Links shot s in next to pearl h, on the side whose neighbouring place on the path is nearer to
// the shot; a tie goes behind. next leads to greater distances, and a track's head is the pearl
// without a prev.
void GameState::insertShot(int s, int h) {
    Pearl& shot = pearls[s];
    Pearl& hit = pearls[h];
    levelSoundAt(*this, "collision", shot.pos.x);
    const TrackPath& path = tracks[hit.track].path;
    Vec2 behind = hit.pos;
    Vec2 ahead = hit.pos;
    Vec2 unused;
    path.positionAt(hit.dist - kPearlDiameter, behind, unused);
    path.positionAt(hit.dist + kPearlDiameter, ahead, unused);
    shot.track = hit.track;
    shot.state = kPearlInserting;
    if (squaredShifted(shot.pos, ahead) < squaredShifted(shot.pos, behind)) {
        // A provisional distance, half way to the neighbouring place: a hit at 300 gives 316.
        // insertionStep uses it to choose a side in a wide gap.
        shot.dist = hit.dist + 16_fx;
        shot.prev = int16_t(h);
        shot.next = hit.next;
        if (hit.next >= 0) pearls[hit.next].prev = int16_t(s);
        hit.next = int16_t(s);
    } else {
        shot.dist = hit.dist - 16_fx;
        shot.next = int16_t(h);
        shot.prev = hit.prev;
        if (hit.prev >= 0) {
            pearls[hit.prev].next = int16_t(s);
        } else {
            tracks[hit.track].head = int16_t(s);
        }
        hit.prev = int16_t(s);
    }
    insertionStep(s);
    const int x = roundToInt(pearls[s].pos.x);
    const int y = roundToInt(pearls[s].pos.y);
    gameEmit(*this, GameEmitter::SparkDot, x, y);
    gameEmit(*this, GameEmitter::BigBubble, x, y);
    gameEmit(*this, GameEmitter::SmallBubble, x, y);
    // A shot already taken by the collapse that its own push caused has scored.
    const bool taken = pearls[s].state == kPearlFree;
    if (!taken && !checkMatch(s, MatchMode::Run)) streak = 0;
    shotPending = false;
}

// Seats the shot at once if it has a free side or a gap of 64. Otherwise it widens the gap by up
// to 4 per call and leaves the state at kPearlInserting, so the call must be repeated until the
// shot is seated.
void GameState::insertionStep(int s) {
    Pearl& shot = pearls[s];
    const TrackPath& path = tracks[shot.track].path;
    auto seat = [&](Fixed d) {
        shot.dist = d;
        path.positionAt(d, shot.pos, shot.dir);
        shot.state = kPearlOnTrack;
    };
    if (shot.prev < 0 && shot.next < 0) {
        seat(shot.dist);
        return;
    }
    if (shot.prev < 0) {
        seat(pearls[shot.next].dist - kPearlDiameter);
        return;
    }
    if (shot.next < 0) {
        seat(pearls[shot.prev].dist + kPearlDiameter);
        return;
    }
    const Pearl& prev = pearls[shot.prev];
    const Pearl& next = pearls[shot.next];
    Fixed g = next.dist - prev.dist;
    if (g >= 64_fx) {
        // With room to spare, the shot goes against the nearer neighbour instead of floating
        // between them.
        seat(next.dist - shot.dist < shot.dist - prev.dist ? next.dist - kPearlDiameter : prev.dist + kPearlDiameter);
        return;
    }
    // The last push is cut so that the gap ends at exactly 64: a gap of 62 gets 2, one of 32 gets
    // 4.
    const Fixed push = g + 4_fx > 64_fx ? 64_fx - g : 4_fx;
    moveSegment(shot.next, true, push, push);
    // The push can close a seam ahead into a run that takes the shot with it.
    if (shot.state == kPearlFree) return;
    // prev and next refer to the pool, so this reads the gap as the push left it.
    g = next.dist - prev.dist;
    shot.dist = Fixed::fromRaw(int32_t((int64_t(prev.dist.raw()) + next.dist.raw()) / 2));
    if (g >= 64_fx) {
        seat(shot.dist);
        return;
    }
    // Not yet room: the shot rests beside the chain, touching both neighbours, on its side.
    const Vec2 d = next.pos - prev.pos;
    const float half = g.toFloat() / 2.0f;
    // Height of the triangle with two sides of 32 over the gap: a gap of 32 gives about 27.7, a
    // gap of 64 gives 0, so the shot sinks into line as the chain opens. The max keeps rounding
    // from passing sqrt a negative number.
    const Fixed rise = Fixed::fromFloat(std::sqrt(std::max(0.0f, 1024.0f - half * half)));
    Vec2 w = setLength({d.y, -d.x}, rise);
    const int64_t along =
        int64_t(w.x.raw() >> 6) * (shot.dir.x.raw() >> 6) + int64_t(w.y.raw() >> 6) * (shot.dir.y.raw() >> 6);
    // Until seat overwrites it, dir is still the flight direction. A rise pointing the same way
    // would put the shot on the far side of the chain, so it is turned round.
    if (along > 0) w = {-w.x, -w.y};
    shot.pos = prev.pos + div(d, 2_fx) + w;
}

}  // namespace nacre
