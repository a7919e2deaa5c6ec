// A level on the test's straight track driven by the game's own update step: chains laid out
// by hand, shots that fly in and land where the test says, and a check that the chains are
// still whole (links both ways, no free pearl linked, distances in order).
#pragma once

#include <initializer_list>
#include <vector>

#include "game/level_step.h"
#include "game_level_fixture.h"

namespace nacre::test {

class StepFixture : public LevelFixture {
protected:
    struct Laid {
        int colour;
        int kind = 0;
    };

    static void steps(GameState& g, int n) {
        for (int i = 0; i < n; ++i) levelStep(g);
    }
    static void stepTo(GameState& g, int32_t t) {
        while (g.now < t) levelStep(g);
    }

    // Touching pearls on track 0 from distance from on (x = distance on the test track).
    static std::vector<int> lay(GameState& g, std::initializer_list<Laid> pearls, int from = 200) {
        std::vector<int> ids;
        for (const Laid& p : pearls) {
            const int i = put(g, 0, Fixed::fromInt(from + 32 * int(ids.size())), p.colour, p.kind);
            g.pearls[i].stamp = g.now;
            ids.push_back(i);
        }
        return ids;
    }

    // A shot of that colour 45 pixels above pearl target, falling onto it at the next step;
    // side > 0 lands it ahead of the target, side < 0 behind.
    static int shoot(GameState& g, int target, int colour, int side = 1, int kind = 0) {
        const int s = g.allocPearl();
        Pearl& shot = g.pearls[s];
        shot.state = kPearlFlying;
        shot.setColour(colour);
        shot.setKind(kind);
        shot.pos = g.pearls[target].pos + Vec2{Fixed::fromInt(4 * side), -45_fx};
        shot.dir = {Fixed(), 24_fx};
        return s;
    }

    static ::testing::AssertionResult chainsIntact(const GameState& g) {
        int linked = 0;
        for (int t = 0; t < g.trackCount; ++t) {
            int prev = kNoPearl;
            for (int p = g.tracks[t].head; p >= 0; p = g.pearls[p].next) {
                const Pearl& pearl = g.pearls[p];
                if (pearl.state == kPearlFree || pearl.state == kPearlFlying)
                    return ::testing::AssertionFailure() << "pearl " << p << " is linked in state " << int(pearl.state);
                if (pearl.prev != prev) return ::testing::AssertionFailure() << "pearl " << p << " has a wrong prev";
                if (prev >= 0 && g.pearls[prev].dist > pearl.dist)
                    return ::testing::AssertionFailure() << "pearl " << p << " lies behind its prev";
                if (++linked > kPearlPool) return ::testing::AssertionFailure() << "track " << t << " loops";
                prev = p;
            }
        }
        int onTracks = 0;
        for (const Pearl& p : g.pearls) onTracks += p.state == kPearlOnTrack || p.state == kPearlDying;
        if (onTracks > linked) return ::testing::AssertionFailure() << onTracks - linked << " chain pearls are unlinked";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace nacre::test
