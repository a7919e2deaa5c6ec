// GameState: the whole state of one level as the game screen owns it: the pearl pool, up to
// three tracks with their chains, the gun and its shots, the scoring counters, the phase
// timers and the level's random generator. It runs headless; time comes in as the screen's
// age and input as calls, so the same inputs at the same steps give the same game.
#pragma once

#include <cstdint>
#include <optional>

#include "core/interval.h"
#include "core/rng.h"
#include "game/aquatik.h"
#include "game/bonus.h"
#include "game/boss.h"
#include "game/level_config.h"
#include "game/level_pictures.h"
#include "game/pearl.h"
#include "game/track.h"
#include "gfx/cursors.h"

namespace nacre {

class GameHost;
struct Profile;
class Sprite;

constexpr int kTrackLimit = 3;

// The level clock's step: every timed value of a level is met only on multiples of it.
constexpr int kLevelStepMs = 25;
// How far a match reaches from the pearl tested: its run when that is three or more of its
// colour; also the runs on both sides when it has a neighbour of its colour; or the runs on both
// sides whatever it touches. The earthquake's strength chooses; any other value matches nothing.
enum class MatchMode : uint8_t { Run = 0, PairAndRunsBeside = 1, RunsBeside = 2 };
// The opening: the preview's marker runs the tracks, then the pearls roll in, fast then slow.
constexpr int kOpeningLength = 4500;
constexpr int kPreviewLength = 2500;
constexpr int kRefireLength = 300;

struct Track {
    TrackPath path;
    int16_t head = kNoPearl;
    Fixed entry;
    Fixed front;
    bool stopSoundPlayed = false;
    Pearl marker;
    int16_t finishX = 0;
    int16_t finishY = 0;
    int16_t finishW = 0;
    int16_t finishH = 0;
    Tunnel tunnels[kTunnelLimit];
    // The warning glow of the finish hole and the opening of its shell, which the glow follows.
    int glowAlpha = 0;
    bool glowRising = true;
    int shellFrame = 0;
};

// Everything one level plays with, each field at its starting value: loading a level starts
// from a fresh LevelState instead of resetting fields one by one, so a field added here can
// never be left over from before. It is a plain value: it owns nothing (its pictures are the
// level's pictures), so a copy is one assignment and plays on exactly as the original. What
// outlives a load (the clock, the screen, the shell's size, the debug view) is GameState's own.
struct LevelState {
    Pearl pearls[kPearlPool];

    LevelConfig config;
    Sprite* background = nullptr;  // held by the level's pictures
    int trackCount = 0;
    Track tracks[kTrackLimit];
    int levelIndex = 0;
    // The playfield's seabed is a plain one, so the drawing shows where the tracks run.
    bool drawsGrooves = false;

    int spawned = 0;
    Fixed speed;
    Fixed maxVel;
    Fixed backSpeed = -2_fx;
    int8_t lastColour = -1;
    // Restarts at the seed for every level.
    Rng rng;

    int16_t gunX = 0;
    int16_t gunY = 0;
    Fixed gunAngle;
    Pearl current;
    Pearl nextPearl;
    Pearl spare;
    bool leftHeld = false;
    bool rightHeld = false;
    int32_t keyTime = 0;
    Interval shotTimer;
    Interval shortTimer;
    bool shotPending = false;
    int multiShots = 0;
    int gunAnim = 0;

    int8_t combo = 0;
    int8_t streak = 0;
    int bestShot = 0;
    int8_t popCount = 0;

    Interval openingTimer;
    Interval levelUpTimer;
    Interval winTimer;
    Interval defeatTimer;
    Interval quakeTimer;
    Interval stopTimer;
    Interval backTimer;
    bool winShown = false;
    int levelBonus = 0;
    int targetsLeft = 0;
    // What the HUD's progress panel shows (targets left, or per cent come in); -1: nothing yet.
    int shownProgress = -1;

    int starCount = 0;
    Fixed shakeX;
    Fixed shakeY;
    int shakeNext = 50;
    bool cheatKinds[kImageKinds] = {};  // the kinds new bonus pearls take while debugging
    int glowPulse = 0;
    int8_t glowStep = 1;

    BonusState bonus;
    // The pointer the screen shows over the level: a kCursor id of gfx/cursors.h.
    int cursor = kCursorMenus;
    std::optional<Boss> boss;
    Aquatik creature;
};

class GameState : public LevelState {
public:
    // playing: the profile the level plays for, which its score, lives and stars go to.
    explicit GameState(Profile& playing);
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // ---- level loading (level_loader.cpp)
    // Sets up the level of the current profile's mode and level; retry skips the creature.
    void loadLevel(bool retry);
    // Gives back what the level holds (its seabed, the boss, the rolling sound); also run when
    // the level is left.
    void releaseLevel();

    // ---- chains (chain.cpp)
    int allocPearl();
    int spawnPearl(int track, Fixed d);
    void unlinkPearl(int p);
    int runEnd(int p, bool forward) const;
    void moveSegment(int p, bool forward, Fixed delta, Fixed v);
    void updateChains(int32_t now);
    void updatePearlsOnTrack(int32_t now);
    void applyTunnels(Pearl& pearl) const;
    // Places the track marker at distance d and applies the marker rules.
    void updateMarker(int track, Fixed d);
    // The flowing sound of the chains from this step's fastest segment.
    void updateRollingSound();
    // Each finish shell opens as the marker nears the end of its track, with "open" at every
    // change of frame; the hole's glow starts rising then.
    void updateFinishShells();

    // ---- gun and shots (gun.cpp)
    void aimAt(int mx, int my);
    void arrowDown(bool left);
    void arrowUp(bool left);
    void turnWithKeys(int32_t now);
    void setGunAngle(Fixed angle);
    void placeGunPearls();
    void reloadGun();
    int nextGunColour();
    void swapGunPearls();
    void fireCommand();
    // The two timed halves of a fire command: the pearl leaves at +25, the guard at +175.
    void completeFire(int32_t now);
    void flyShot(int p);
    void insertShot(int shot, int hit);
    void insertionStep(int p);
    bool isPlaying() const;
    bool openingOver() const { return now >= openingTimer.start + kOpeningLength; }

    // ---- matching and scoring (match.cpp)
    int countRun(int p, bool forward, int& end) const;
    bool checkMatch(int p, MatchMode mode);
    void collapseRun(int rear, int front);
    void popPearl(int p);
    void addScore(int n);
    void refreshGunColours();

    // A copy to try moves on (the bot's trials): every value of the level and its clock, but
    // not the screen, so it runs levelStep like the original and shows nothing.
    void copyForTrial(const GameState& from);

    bool isStopRunning() const { return stopTimer.isRunning(now); }
    bool isBackRunning() const { return backTimer.isRunning(now); }
    bool isQuakeRunning() const { return quakeTimer.isRunning(now); }
    bool isLost() const { return defeatTimer.start <= now; }
    bool isWon() const { return winTimer.start <= now || levelUpTimer.start <= now; }
    int mode() const;
    int difficulty() const;
    // The HUD's "stars": shots left in puzzle mode, else the profile's stars.
    void showShotsOrStars();

    // The screen's age in ms: 0 at construction, +25 per update step.
    int32_t now = 0;
    // Width and frame height of the finish shell picture, set from the shared images.
    int shellWidth = 0;
    int shellHeight = 0;
    bool debugMode = false;

    // The screen that shows the level (HUD, messages, effects, targets, routes); null when the
    // level runs on its own.
    GameHost* host = nullptr;
    // The profile the level reads its mode, level, difficulty and upgrades from and scores into.
    Profile& profile;
    // The seabed, the boss's and the creature's pictures of the level loaded last.
    LevelPictures pictures;

private:
    // The passes of updateChains over one track, in their order.
    void runPreviewMarker(int track, int32_t now);
    void enterPearls(int track, int32_t now);
    void setPushSpeed(Track& track, int32_t now);
    void movePusher(Track& track);
    Fixed pushTail(Track& track, int32_t now);
    void moveDetachedSegments(Track& track, Fixed v);
    void testChainEnd(Track& track);
};

}  // namespace nacre
