// The game screen's shared resources: pictures, the second sound library, the kept sounds
// and the particle emitter templates, loaded by the first game screen of the run and
// released once at shut-down.
#pragma once

#include "game/particles.h"

namespace nacre {

class Sprite;
class StretchedFrame;
struct Sound;

// The caustics: one frame of the caustic picture tinted blue, repeated in square tiles.
constexpr int kCausticTile = 160;
constexpr uint32_t kCausticTint = 0xFF0000FFu;

enum GameEmitterIndex {
    kEmitSparkDot,
    kEmitSparkStar,
    kEmitPearl,
    kEmitTrail,
    kEmitBigBubble,
    kEmitSmallBubble,
    kEmitCount
};

struct GameResources {
    Sprite* gunStop = nullptr;
    Sprite* gunShot = nullptr;
    Sprite* gunWin = nullptr;
    Sprite* gunLose = nullptr;
    Sprite* mob = nullptr;
    Sprite* mobLastic = nullptr;
    Sprite* shell = nullptr;
    Sprite* marker = nullptr;
    Sprite* bubbles = nullptr;
    Sprite* soapBubble = nullptr;
    Sprite* caustic = nullptr;
    StretchedFrame* causticTile = nullptr;  // the caustic's frame as one screen tile draws it
    Sprite* stone = nullptr;
    Sprite* rain = nullptr;
    Sprite* rainAdd = nullptr;
    Sprite* shadow = nullptr;
    Sprite* ring = nullptr;
    Sprite* flare = nullptr;
    Sprite* bonusGlow = nullptr;
    Sprite* redGlow = nullptr;
    Sprite* restoredPearl = nullptr;  // the final win's ceremony
    Sound* move = nullptr;
    Sound* bonusScore = nullptr;
    Emitter emitters[kEmitCount];
    bool loaded = false;
};

GameResources& gameResources();
// Loads everything once, the pearls in the player's style; later calls do nothing.
void loadGameResources(int pearlStyle);
// Shut-down: releases what loadGameResources took.
void releaseGameResources();

}  // namespace nacre
