// The boss's file, its movement along its track with friction and bouncing ends, its modes,
// and the ring of pearls that an ended attack fires into the level.
#include "game/boss.h"

#include <cmath>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "core/trig.h"
#include "game/game_draw.h"
#include "game/game_state.h"
#include "game/level_pictures.h"
#include "game/level_sound.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// Indexed by BossMode, so the order must match the enum's values.
constexpr const char* kModeSections[kBossModes] = {"none", "stop", "move", "attack"};
// About 0.1 pixel per update; against the friction the speed settles near 0.91.
constexpr int32_t kThrust = 409;
constexpr int32_t kRestSpeed = 20;
// Seven even steps of the 1024 round the circle: no pearl of the ring hides another.
constexpr int kRingSteps[kBossRingShots] = {0, 146, 293, 439, 585, 731, 878};
constexpr int kRingSpeed = 24;

int16_t readShort(const char* file, const char* section, const char* key) {
    return int16_t(iniGetInt(file, section, key));
}

}  // namespace

// Leaves mode, time and speed alone. A fresh boss is in kBossNone, where Update gives no thrust,
// so it does not move until SetMode puts it in motion.
void Boss::Load(const char* file, Vec2 aim, const BossPlace& place, LevelPictures& pictures) {
    const std::string trackFile = place.track.empty() ? iniGetString(file, "properties", "track") : place.track;
    if (trackFile.empty()) logWarn("boss file %s has no track: the boss stays still and unseen", file);
    loadTrack(track, trackFile.c_str(), place.xoff, place.yoff, place.xmul, place.ymul, 480);
    bbx1 = readShort(file, "properties", "bbx1");
    bby1 = readShort(file, "properties", "bby1");
    bbx2 = readShort(file, "properties", "bbx2");
    bby2 = readShort(file, "properties", "bby2");
    periodAttack = iniGetInt(file, "properties", "PeriodAttack");
    bRect = iniGetInt(file, "properties", "bRect") != 0;
    for (int m = 0; m < kBossModes; ++m) {
        BossAnim& a = anims[m];
        // Cleared first, so a mode without a picture name keeps a null sprite and zero offsets.
        a = BossAnim();
        const char* section = kModeSections[m];
        const std::string name = iniGetString(file, section, "name");
        if (name.empty()) continue;
        a.sprite = pictures.load(name.c_str());
        gameSetAnimation(a.sprite, iniGetInt(file, section, "time"), iniGetInt(file, section, "length"));
        a.sprx = readShort(file, section, "sprx");
        a.spry = readShort(file, section, "spry");
    }
    target = aim;
    br = iniGetInt(file, "properties", "br") != 0;
}

void Boss::SetMode(int m) {
    // Both the end of an attack and animationTime are measured from this stamp.
    modeStart = time;
    mode = int16_t(m);
}

bool Boss::Update(int ms) {
    bool attackBegins = false;
    time += ms;
    // Friction keeps 57/64 of the speed, about 0.89: raw 4096 becomes 64 * 57 = 3648. Shifting
    // before multiplying keeps the product small, at the cost of the low six bits.
    speed = Fixed::fromRaw((speed.raw() >> 6) * 57);
    if (mode == kBossMove) {
        // The clock must land exactly on a multiple of the period, so the period has to fit the
        // step: at 25 ms a step, 5000 is met every 200 steps. The count runs on the boss's whole
        // clock, not from the last attack. A period of 0 means no attacks.
        if (periodAttack != 0 && time % periodAttack == 0) {
            SetMode(kBossAttack);
            attackBegins = true;
        } else {
            // Thrust follows the present direction, and a standstill counts as forward. An
            // attacking boss gets none, so friction slows it down.
            speed = Fixed::fromRaw(speed.raw() >= 0 ? speed.raw() + kThrust : speed.raw() - kThrust);
        }
    } else if (mode == kBossAttack) {
        // One full cycle of the attack picture: begun at 10000 with a cycle of 800, the attack
        // ends once time reaches 10800.
        if (int64_t(modeStart) + grSpriteCycleTime(anims[kBossAttack].sprite) <= time) {
            attackDone = true;
            SetMode(kBossMove);
        }
    }
    // Tested after the thrust, so a boss starting from rest, already at raw 409, is not held back.
    if (std::abs(speed.raw()) < kRestSpeed) speed = Fixed();
    dist += speed;
    const int64_t end = int64_t(track.trackLength()) * 4096;
    if (dist.raw() < 0) {
        dist = Fixed();
        speed = -speed;
    } else if (dist.raw() > end) {
        // Put back one pixel short of the end, with the speed reversed so that the thrust now
        // drives it the other way.
        dist = Fixed::fromRaw(int32_t(end - 4096));
        speed = -speed;
    }
    track.positionAt(dist, pos, heading);
    // Swapping the two points turns the angle by half a circle, away from the target.
    const Vec2 d = br ? pos - target : target - pos;
    angle = std::atan2(float(d.y.raw()) / 4096.0f, float(d.x.raw()) / 4096.0f);
    return attackBegins;
}

int Boss::ringRadius() const {
    const int w = (bbx2 - bbx1) / 2, h = (bby2 - bby1) / 2;
    // Half the box's longer side plus 27 pixels: a box of 100 by 60 gives 50 + 27 = 77.
    return (w > h ? w : h) + 27;
}

void bossStep(GameState& game) {
    if (!game.boss || game.isWon()) return;
    if (game.boss->Update(25)) levelSoundAt(game, "boss_preshot", game.boss->pos.x);
    if (!game.boss->attackDone) return;
    // Cleared before firing, so each ended attack gives one ring.
    game.boss->attackDone = false;
    fireBossRing(game);
}

// The caller must make sure that game.boss is set, as bossStep does.
void fireBossRing(GameState& game) {
    const Boss& boss = *game.boss;
    const Vec2 corner = boss.pos + Vec2{Fixed::fromInt(boss.bbx1), Fixed::fromInt(boss.bby1)};
    const int r = boss.ringRadius();
    for (const int k : kRingSteps) {
        const int p = game.allocPearl();
        // With the pool full the ring is simply left short; the pearls already placed still fly.
        if (p < 0) break;
        const Vec2 d{cosTable[k], sinTable[k]};
        Pearl& shot = game.pearls[p];
        // The same direction gives both the place on the ring and the flight, so every pearl moves
        // straight outwards.
        shot.pos = corner + d * r;
        shot.dir = d * kRingSpeed;
        shot.state = kPearlFlying;
        shot.setColour(game.nextGunColour());
    }
    levelSoundAt(game, "boss_shot", boss.pos.x);
}

}  // namespace nacre
