// The key of the playfield's lowest layers: everything their picture depends on.
#include "play/backdrop.h"

#include "core/access_settings.h"
#include "game/game_resources.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace nacre {

// Decides whether a kept picture may stand for the lowest layers, then gathers what they show into
// a key to compare with that picture's. All refusals come first and leave the caller's key as it
// was.
bool backdropKey(const GameState& g, const GameResources& r, BackdropKey& key) {
    const Sprite* seabed = g.background;
    const GrViewport& vp = grViewport();
    if (!seabed || seabed->width < 640 || seabed->frameHeight < 480 || (grSpriteMode(seabed) & 0xFF) != kAlphaNone)
        return false;
    if (vp.left != 0 || vp.top != 0 || vp.right != 640 || vp.bottom != 480) return false;
    if (shownShake(roundToInt(g.shakeX)) != 0 || shownShake(roundToInt(g.shakeY)) != 0) return false;
    const bool preview = g.now < g.openingTimer.start + kPreviewLength;
    // The start is widened before 500 is added, so a very large start time cannot overflow the
    // sum.
    const bool counting = g.now >= int64_t(g.winTimer.start) + 500;
    if (preview || counting) return false;
    // Comparison covers the whole tracks array, so entries past trackCount must hold their
    // defaults, not leftovers from an earlier level.
    key = {};
    key.background = seabed;
    // The row of the frame is kept, not the time, which would make the key differ at each step.
    key.backgroundRow = grFrameRowOffset(seabed, g.now);
    key.causticRow = grFrameRowOffset(r.caustic, shownAnimationTime(g.now));
    key.levelIndex = g.levelIndex;
    key.trackCount = g.trackCount;
    key.grooves = g.drawsGrooves;
    for (int t = 0; t < g.trackCount; ++t) {
        const Track& track = g.tracks[t];
        const TrackPath& path = track.path;
        BackdropKey::TrackLook& look = key.tracks[t];
        look = {{track.finishX, track.finishY, track.finishW, track.finishH},
                track.glowAlpha,
                track.shellFrame,
                path.count,
                path.step,
                {}};
        // A path without points keeps its ends at zero; reading its last point would index -1.
        if (path.count > 0) {
            const Vec2 first = path.points[0], last = path.points[path.count - 1];
            look.ends[0] = first.x.raw();
            look.ends[1] = first.y.raw();
            look.ends[2] = last.x.raw();
            look.ends[3] = last.y.raw();
        }
        for (int n = 0; n < kTunnelLimit; ++n) {
            look.tunnels[2 * n] = track.tunnels[n].start;
            look.tunnels[2 * n + 1] = track.tunnels[n].finish;
        }
    }
    return true;
}

}  // namespace nacre
