// Construction of a level's state and the small questions every part asks of it.
#include "game/game_state.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "game/boss.h"
#include "game/hud.h"
#include "game/profile.h"

namespace nacre {

// Builds, copies and releases a level's state and answers small questions about it. The mode and
// difficulty come from the shared profile and not from the state, so a trial copy sees the same
// ones as its original. The destructor runs releaseLevel, which is why a copy must not share
// anything that is given back there.
GameState::GameState() = default;

GameState::~GameState() { releaseLevel(); }

// Copies field by field because assignment is deleted; a new field that the trial needs must be
// added here by hand. Pearls link to each other by pool index, so the copied chains hold together
// without any fixing up.
void GameState::copyForTrial(const GameState& from) {
    now = from.now;
    std::copy(std::begin(from.pearls), std::end(from.pearls), std::begin(pearls));
    config = from.config;
    background = nullptr;
    trackCount = from.trackCount;
    std::copy(std::begin(from.tracks), std::end(from.tracks), std::begin(tracks));
    levelIndex = from.levelIndex;
    shellWidth = from.shellWidth;
    shellHeight = from.shellHeight;
    spawned = from.spawned;
    speed = from.speed;
    maxVel = from.maxVel;
    backSpeed = from.backSpeed;
    lastColour = from.lastColour;
    rng = from.rng;
    gunX = from.gunX;
    gunY = from.gunY;
    gunAngle = from.gunAngle;
    current = from.current;
    nextPearl = from.nextPearl;
    spare = from.spare;
    leftHeld = from.leftHeld;
    rightHeld = from.rightHeld;
    keyTime = from.keyTime;
    shotTimer = from.shotTimer;
    shortTimer = from.shortTimer;
    shotPending = from.shotPending;
    multiShots = from.multiShots;
    gunAnim = from.gunAnim;
    combo = from.combo;
    streak = from.streak;
    bestShot = from.bestShot;
    popCount = from.popCount;
    openingTimer = from.openingTimer;
    levelUpTimer = from.levelUpTimer;
    winTimer = from.winTimer;
    defeatTimer = from.defeatTimer;
    quakeTimer = from.quakeTimer;
    stopTimer = from.stopTimer;
    backTimer = from.backTimer;
    winShown = from.winShown;
    levelBonus = from.levelBonus;
    targetsLeft = from.targetsLeft;
    starCount = from.starCount;
    shakeX = from.shakeX;
    shakeY = from.shakeY;
    shakeNext = from.shakeNext;
    std::copy(std::begin(from.cheatKinds), std::end(from.cheatKinds), std::begin(cheatKinds));
    glowPulse = from.glowPulse;
    glowStep = from.glowStep;
    debugMode = from.debugMode;
    bonus = from.bonus;
    // The boss and the creature own their pictures; the trial goes without them (the
    // creature never turns a shot, the boss's rings are its own chance).
    boss.reset();
    creature = Aquatik();
    host = nullptr;
}

// The result indexes per-mode arrays such as the profile's lives, so a mode out of range falls
// back to adventure.
int GameState::mode() const {
    const int m = gProfile.mode;
    return m >= 0 && m < kModeCount ? m : kModeAdventure;
}

int GameState::difficulty() const {
    const int d = gProfile.difficulty;
    return d >= 0 && d <= 3 ? d : 1;
}

void GameState::showShotsOrStars() {
    // The longest int, sign and terminator included, takes 12 characters.
    char text[16];
    std::snprintf(text, sizeof text, "%d", mode() == kModePuzzle ? config.nShot : gProfile.stars());
    hudSetText(*this, "stars", text);
}

}  // namespace nacre
