// FNV-1a over every value of the level state that play changes or reads.
#include "game/state_digest.h"

#include "game/game_state.h"
#include "game/profile.h"

namespace nacre {

namespace {

// Reduces a level to one 64-bit number by feeding its fields one after another into a running
// hash. The add overloads break each compound value down to 64-bit integers, so struct padding
// never enters the result. The order of the calls is part of the digest: moving, adding or
// dropping one changes the value for the same state.
class Digest {
public:
    void add(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            // Bytes go in lowest first by shifting, which makes the result independent of the
            // machine's byte order.
            hash_ ^= uint8_t(uint64_t(v) >> (8 * i));
            hash_ *= 1099511628211ull;
        }
    }
    void add(Fixed v) { add(v.raw()); }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(const Interval& i) {
        add(i.start);
        add(i.length);
    }
    void add(const Pearl& p) {
        add(p.pos);
        add(p.dir);
        add(p.dist);
        add(p.vel);
        // State takes bits 0 to 2, colour 3 to 5, visible 6, track 7 to 8 and kind the rest: state
        // 1, colour 2, visible, track 1, kind 3 gives 1745. A state or colour above 7, or a track
        // above 3, would run into its neighbour.
        add(p.state | p.colour << 3 | int(p.visible) << 6 | p.track << 7 | p.kind << 9);
        add(p.prev);
        add(p.next);
        add(p.stamp);
        add(p.size);
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

uint64_t stateDigest(const GameState& g) {
    Digest d;
    d.add(g.now);
    for (const Pearl& p : g.pearls) d.add(p);
    d.add(g.trackCount);
    for (int t = 0; t < g.trackCount; ++t) {
        const Track& track = g.tracks[t];
        d.add(track.head);
        d.add(track.entry);
        d.add(track.front);
        d.add(track.stopSoundPlayed);
        d.add(track.marker);
        d.add(track.glowAlpha);
        d.add(track.glowRising);
        d.add(track.shellFrame);
    }
    d.add(g.spawned);
    d.add(g.config.nElem);
    d.add(g.config.nShot);
    d.add(g.config.flevel.pos);
    d.add(g.config.fgun.pos);
    d.add(g.speed);
    d.add(g.maxVel);
    d.add(g.lastColour);
    // Two runs that look alike but have drawn a different number of random values already differ
    // here.
    d.add(g.rng.state);
    d.add(g.gunAngle);
    d.add(g.current);
    d.add(g.nextPearl);
    d.add(g.leftHeld);
    d.add(g.rightHeld);
    d.add(g.keyTime);
    d.add(g.shotTimer);
    d.add(g.shortTimer);
    d.add(g.shotPending);
    d.add(g.multiShots);
    d.add(g.gunAnim);
    d.add(g.combo);
    d.add(g.streak);
    d.add(g.bestShot);
    d.add(g.popCount);
    for (const Interval* i :
         {&g.openingTimer, &g.levelUpTimer, &g.winTimer, &g.defeatTimer, &g.quakeTimer, &g.stopTimer, &g.backTimer})
        d.add(*i);
    d.add(g.starCount);
    d.add(g.profile.score[g.mode()]);
    d.add(g.profile.lives[g.mode()]);
    return d.value();
}

}  // namespace nacre
