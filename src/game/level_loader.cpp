// Setting up a level: a fresh LevelState, then the mode file's section for the current level
// (or the section a level source names) and its playfield with up to three tracks, from
// "data/levels.ini" or the player's own levels file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ini.h"
#include "game/aquatik.h"
#include "game/boss.h"
#include "game/flow.h"
#include "game/game_draw.h"
#include "game/game_state.h"
#include "game/hud.h"
#include "game/level_sound.h"
#include "game/level_source.h"
#include "game/profile.h"

namespace nacre {

namespace {

// The INI store's result buffer is shared: keep a copy.
std::string text(const char* file, const char* section, const char* key) { return iniGetString(file, section, key); }

// Screen values of the data files are 16-bit; wild ones stop at the ends of that range.
int16_t clamp16(int64_t v) { return int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// Tunnel ends are distances along a track, which never reaches a million pixels.
int clampDistance(int v) { return std::clamp(v, -1000000, 1000000); }

int scaled(int v, float factor) { return Fixed::truncate(float(v) * factor); }

void readTrack(GameState& g, Track& track, int index, const char* section) {
    const LevelConfig& c = g.config;
    const char* levels = levelsFileFor(section);
    const std::string file = text(levels, section, "track");
    loadTrack(track.path, file.c_str(), c.xoff, c.yoff, c.xmul, c.ymul, 480);
    track.marker.track = uint8_t(index);

    track.finishW = clamp16(int64_t(iniGetInt(levels, section, "xsFinish")) * g.shellWidth * c.xmul);
    track.finishH = clamp16(int64_t(iniGetInt(levels, section, "ysFinish")) * g.shellHeight * c.ymul);
    int64_t x = int64_t(iniGetInt(levels, section, "xFinish")) * c.xmul + c.xoff;
    int64_t y = int64_t(iniGetInt(levels, section, "yFinish")) * c.ymul + c.yoff;
    if (c.xmul < 0) x += track.finishW;
    if (c.ymul < 0) y -= std::abs(track.finishH);
    track.finishX = clamp16(x);
    track.finishY = clamp16(y);

    for (int k = 0; k < kTunnelLimit; ++k) {
        char key[24];
        std::snprintf(key, sizeof key, "LayerStart%d", k);
        track.tunnels[k].start = clampDistance(iniGetInt(levels, section, key));
        std::snprintf(key, sizeof key, "LayerFinish%d", k);
        track.tunnels[k].finish = clampDistance(iniGetInt(levels, section, key));
    }
}

}  // namespace

void GameState::releaseLevel() {
    levelRollingSoundStop(*this);
    background = nullptr;
    boss.reset();
    creature = Aquatik();
    pictures.release();
}

void GameState::loadLevel(bool retry) {
    releaseLevel();
    static_cast<LevelState&>(*this) = LevelState();
    startBonuses(*this);

    const int m = mode();
    const LevelSource* source = levelSource();
    const char* modeFile = source ? source->numbersFile.c_str() : kModeFiles[m];
    levelIndex = profile.level[m];
    char section[64];
    std::snprintf(section, sizeof section, "%s",
                  source ? source->numbersSection.c_str() : std::to_string(levelIndex).c_str());
    readLevelNumbers(config, modeFile, section, difficulty());
    if (source) {
        // A playfield from the editor plays as it was drawn, in its own place.
        config.xmul = config.ymul = 1;
        config.xoff = config.yoff = 0;
        levelIndex = std::atoi(section);
    }
    showShotsOrStars();
    speed = config.vMaxStart;

    const std::string level = source ? source->playfield : text(modeFile, section, "level");
    const char* levels = levelsFileFor(level.c_str());
    // A playfield saved before the editor painted its seabed has a plain one: its tracks are
    // drawn over it.
    const std::string back = text(levels, level.c_str(), "back");
    drawsGrooves = levels != std::string_view(kLevelsFile) && back.find("plain_") != std::string::npos;
    gunX = clamp16(int64_t(iniGetInt(levels, level.c_str(), "xgun")) * config.xmul + config.xoff);
    gunY = clamp16(int64_t(iniGetInt(levels, level.c_str(), "ygun")) * config.ymul + config.yoff);
    background = pictures.load(back.c_str());

    const std::string bossName = text(modeFile, section, "boss");
    if (!bossName.empty()) {
        boss.emplace();
        const BossPlace place{text(levels, level.c_str(), "bosstrack"), config.xoff, config.yoff, config.xmul,
                              config.ymul};
        boss->Load(bossName.c_str(), {Fixed::fromInt(gunX), Fixed::fromInt(gunY)}, place, pictures);
        boss->SetMode(kBossMove);
    }

    config.flevel.load(text(levels, level.c_str(), "flevel").c_str());
    config.fgun.load(text(modeFile, section, "fgun").c_str());

    for (int k = 0; k < kTrackLimit; ++k) {
        char key[16];
        std::snprintf(key, sizeof key, "track%d", k);
        const std::string trackSection = text(levels, level.c_str(), key);
        if (trackSection.empty()) break;
        readTrack(*this, tracks[k], k, trackSection.c_str());
        trackCount = k + 1;
    }

    openingTimer.restart(now, kOpeningLength);
    shortTimer.restart(now, kRefireLength);
    reloadGun();

    const float stars = starFactor(difficulty());
    if (m == kModeAdventure)
        config.scoreStars = scaled(iniGetInt(kModeFiles[kModeAdventure], section, "scoreStars"), stars);
    if (m == kModeStrategy && !source) {
        loadPointPairList(config.puzzlepoint, text(modeFile, section, "puzzlepoint").c_str(), 1, 1, 480);
        targetsLeft = config.puzzlepoint.count;
        createTargets(*this);
    }
    if (!retry && !source) {
        config.live = uint8_t(iniGetInt(modeFile, section, "live"));
        if (config.live) loadPointList(config.livepoint, text(modeFile, section, "livepoint").c_str(), 1, 1, 480);
        config.scoreLive = scaled(iniGetInt(modeFile, section, "scoreLive"), stars);
        creature.points = config.livepoint;
        creature.enabled = config.live != 0;
        AquatikStart(creature, 500, config.scoreLive, profile.score[m], rng, pictures);
    }
    const std::string music = text(levels, level.c_str(), "music");  // its seabed's piece
    levelMusic(*this, music.empty() ? "gameplay" : music.c_str());
}

}  // namespace nacre
