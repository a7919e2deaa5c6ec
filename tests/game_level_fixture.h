// A small playfield written by the test: a mode file, "data/levels.ini" and straight track
// files in a fresh data directory, a fresh profile, and a loaded GameState that plays for it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/paths.h"
#include "core/trig.h"
#include "game/game_host.h"
#include "game/game_sound.h"
#include "game/game_state.h"
#include "game/level_config.h"
#include "game/level_step.h"
#include "game/profile.h"
#include "support/temp_dir.h"

namespace nacre::test {

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        buildTrigTables();
        setDataDir(data_.path());
        setUserDir(user_.path());
        iniFreeCache();
        player = Profile();
        player.difficulty = 1;
        player.sensitivity = 1.0f;
        ResetUpgrades(player);
        heard().clear();
        setGameSoundWatcher([](const char* name) { heard().push_back(name); });
    }
    void TearDown() override {
        setGameSoundWatcher(nullptr);
        iniFreeCache();
    }

    static std::vector<std::string>& heard() {
        static std::vector<std::string> names;
        return names;
    }
    static int timesHeard(const std::string& name) {
        int n = 0;
        for (const std::string& s : heard()) n += s == name;
        return n;
    }

    // A horizontal track from (x0, y) to the right, count points step pixels apart.
    void writeStraightTrack(const std::string& name, int count, int step, int x0 = 0, int y = 240) {
        std::string text = std::to_string(count) + " " + std::to_string(step) + "\n";
        for (int k = 0; k < count; ++k) text += std::to_string(x0 + k * step) + " " + std::to_string(480 - y) + "\n";
        data_.write(name, text);
    }

    // Writes section "0" of the mode's file (plus extra sections) and "data/levels.ini".
    void writeLevel(int mode, const std::string& levelKeys, const std::string& playfield,
                    const std::string& extraModeSections = "") {
        data_.write(std::string(kModeNames[mode]) + ".ini",
                    "[0]\nlevel=field\n" + levelKeys + "\n" + extraModeSections);
        data_.write("levels.ini", "[field]\n" + playfield + "\n");
        player.mode = mode;
        iniFreeCache();
    }

    // One straight 1000-pixel track, gun at (320, 400), no pearls entering unless asked.
    void writeSimpleLevel(int mode = kModeEndless, const std::string& levelKeys = "") {
        writeStraightTrack("line.txt", 101, 10);
        const bool colours = levelKeys.find("BubbleStart") != std::string::npos;
        writeLevel(mode, (colours ? "" : "BubbleStart=4\nBubbleFinish=4\n") + levelKeys,
                   "xgun=320\nygun=400\ntrack0=t0\n[t0]\ntrack=data/line.txt\n");
    }

    std::unique_ptr<GameState> load(bool retry = false) {
        auto game = std::make_unique<GameState>(player);
        game->host = &host;
        game->shellWidth = 64;
        game->shellHeight = 48;
        game->loadLevel(retry);
        return game;
    }

    // Appends a pearl on the track as the new front of its chain.
    static int put(GameState& g, int track, Fixed dist, int colour, int kind = 0) {
        const int i = g.allocPearl();
        Pearl& p = g.pearls[i];
        p.state = kPearlOnTrack;
        p.setColour(colour);
        p.setKind(kind);
        p.track = uint8_t(track);
        p.dist = dist;
        p.prev = p.next = kNoPearl;  // a reused pool entry keeps its old links
        g.tracks[track].path.positionAt(dist, p.pos, p.dir);
        int last = g.tracks[track].head;
        if (last < 0) {
            g.tracks[track].head = int16_t(i);
        } else {
            while (g.pearls[last].next >= 0) last = g.pearls[last].next;
            g.pearls[last].next = int16_t(i);
            p.prev = int16_t(last);
        }
        return i;
    }

    // Runs the level's update steps until the clock reaches t.
    static void runTo(GameState& g, int32_t t) {
        while (g.now < t) levelStep(g);
    }

    // The profile the levels play for, and their host: no screen, the real sounds.
    Profile player;
    GameHost host;
    TempDir data_;
    TempDir user_;
};

}  // namespace nacre::test
