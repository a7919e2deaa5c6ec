// The playfield's lowest layers (the seabed, the grooves, the finish shells and the caustics)
// change only now and then: when the caustics show their next frame, a shell opens or its
// glow pulses. While they show the same, the device keeps their picture and each frame copies
// it in one opaque pass instead of drawing the seabed and the twelve additive caustic tiles
// again. What they show is the key; it is drawing-side state, never part of the game's.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace nacre {

struct GameResources;

struct BackdropKey {
    struct TrackLook {
        int16_t finish[4] = {};
        int glowAlpha = 0, shellFrame = 0;
        // The path's extent and ends, and its tunnels: the grooves and a new level's tracks.
        int16_t count = 0, step = 0;
        int32_t ends[4] = {};
        int tunnels[kTunnelLimit * 2] = {};
        bool operator==(const TrackLook&) const = default;
    };
    const Sprite* background = nullptr;
    int backgroundRow = 0, causticRow = 0, levelIndex = 0, trackCount = 0;
    bool grooves = false;
    TrackLook tracks[kTrackLimit];
    bool operator==(const BackdropKey&) const = default;
};

// What the layers show at the state's time; false when their picture cannot stand in for
// them: no opaque seabed over the whole screen, a shaking screen, the preview markers running
// along the tracks, a viewport short of the screen.
bool backdropKey(const GameState& g, const GameResources& r, BackdropKey& key);

// The key of the picture the device keeps for the game screen, and its number there.
struct KeptBackdrop {
    BackdropKey key;
    uint32_t number = 0;
    bool readied = false;  // the device made its first copy (see drawBackdrop)
};

}  // namespace nacre
