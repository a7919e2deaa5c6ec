// Walks every chain from its head once, marking the pearls it meets, then looks for the
// chain pearls that no walk met.
#include "game/chain_check.h"

#include "game/game_state.h"

namespace nacre {

namespace {

// These are the states unlinkPearl unhooks from a chain; a flying pearl has left or not yet joined
// one.
bool inChain(const Pearl& p) {
    return p.state == kPearlOnTrack || p.state == kPearlInserting || p.state == kPearlDying;
}

std::string fault(const char* what, int track, int pearl) {
    return std::string(what) + " (track " + std::to_string(track) + ", pearl " + std::to_string(pearl) + ")";
}

}  // namespace

std::string chainFault(const GameState& g) {
    // Shared by all the tracks' walks, so a pearl reached twice ends the check and no walk can run
    // forever.
    bool met[kPearlPool] = {};
    for (int t = 0; t < g.trackCount; ++t) {
        int prev = kNoPearl;
        for (int p = g.tracks[t].head; p >= 0; p = g.pearls[p].next) {
            // This has to come before p indexes met and the pool; a negative link just ends the
            // walk.
            if (p >= kPearlPool) return fault("a link points outside the pool", t, p);
            if (met[p]) return fault("a chain runs in a loop", t, p);
            met[p] = true;
            const Pearl& pearl = g.pearls[p];
            if (!inChain(pearl)) return fault("a free or flying pearl is linked", t, p);
            if (pearl.track != t) return fault("a pearl is linked into another track's chain", t, p);
            // prev starts as kNoPearl, so a head must have nothing behind it. With head 5 linked
            // to 9, pearl 9 must name 5 as its prev.
            if (pearl.prev != prev) return fault("a link does not run both ways", t, p);
            prev = p;
        }
    }
    for (int p = 0; p < kPearlPool; ++p)
        if (inChain(g.pearls[p]) && !met[p]) return fault("a chain pearl is cut off its chain", g.pearls[p].track, p);
    return {};
}

}  // namespace nacre
