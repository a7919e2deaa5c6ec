// A level on the test's straight track driven by the game's own update step: chains laid out
// by hand, shots that fly in and land where the test says, and the chains' integrity check.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/chain_check.h"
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

    // The step itself stops a debug build on a broken chain; this says so in any build.
    static ::testing::AssertionResult chainsIntact(const GameState& g) {
        const std::string fault = chainFault(g);
        if (fault.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << fault;
    }
};

}  // namespace nacre::test
