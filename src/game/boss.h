// The boss of a level: a large creature that glides back and forth along a track of its own,
// keeps turning to face the gun, and every few seconds stops to attack: a warning sound, one
// pass of its attack animation, then a ring of seven pearls that fly like the player's shots.
// It cannot be hit. Its file (an INI file named by the level's "boss" key) gives the track,
// the box, the attack period and one animation per mode.
#pragma once

#include <cstdint>
#include <string>

#include "core/vec2.h"
#include "game/track.h"

namespace nacre {

class GameState;
class LevelPictures;
class Sprite;

enum BossMode : int16_t { kBossNone = 0, kBossStop = 1, kBossMove = 2, kBossAttack = 3 };
constexpr int kBossModes = 4;
constexpr int kBossRingShots = 7;

struct BossAnim {
    int16_t sprx = 0, spry = 0;  // the picture's centre relative to the boss's position
    Sprite* sprite = nullptr;    // held by the level's pictures
};

// Where a level puts its boss: the playfield's boss path (empty: the boss file's) and the
// level's mirroring, as its tracks have it.
struct BossPlace {
    std::string track;
    int xoff = 0, yoff = 0, xmul = 1, ymul = 1;
};

struct Boss {
    // Reads the boss file and faces target, the gun's centre, its pictures loaded into pictures.
    // Its path is the playfield's own when the place names one (else the file's), mirrored as
    // the level is; a missing file leaves a still, invisible boss.
    void Load(const char* file, Vec2 target, const BossPlace& place, LevelPictures& pictures);
    void SetMode(int m);
    // True when this step begins an attack (the level plays its warning).
    bool Update(int ms);

    // Radius of the ring around the box's top-left corner.
    int ringRadius() const;
    // The clock of the picture: an attack plays its animation from the first frame.
    int32_t animationTime() const { return mode == kBossAttack ? time - modeStart : time; }

    Vec2 pos;
    Vec2 heading;
    Fixed dist;
    Fixed speed;
    int16_t mode = kBossNone;
    int16_t bbx1 = 0, bbx2 = 0, bby1 = 0, bby2 = 0;
    int32_t time = 0;
    int32_t modeStart = 0;
    BossAnim anims[kBossModes];
    TrackPath track;
    int32_t periodAttack = 0;
    // Set when an attack has played to its end; the level clears it and fires the ring.
    bool attackDone = false;
    Vec2 target;
    float angle = 0;
    bool bRect = false;
    // Faces away from the target and is drawn by rotation; clear: faces it, drawn by direction.
    bool br = false;
};

// The level's boss step during play: its update, then the ring of an ended attack.
void bossStep(GameState& game);
// Fires the ring of seven pearls from the boss's box into the pool as flying shots.
void fireBossRing(GameState& game);

}  // namespace nacre
