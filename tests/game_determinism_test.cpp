// The same scripted inputs at the same steps give bit-identical games: a few thousand steps of
// play on three tracks, hashed whole, twice.
#include <cmath>
#include <cstdio>

#include "game/state_digest.h"
#include "game_level_fixture.h"

namespace nacre {
namespace {

using test::LevelFixture;

class DeterminismTest : public LevelFixture {
protected:
    // A serpentine of rows 36 pixels apart joined by half circles, sampled every step pixels
    // along its length, written with the file's upward y.
    void writeSerpentine(const std::string& name, int top, int points, int step) {
        std::string text = std::to_string(points) + " " + std::to_string(step) + "\n";
        const double row = 520.0;
        const double radius = 18.0;
        const double turn = M_PI * radius;
        for (int k = 0; k < points; ++k) {
            const double s = double(k) * step;
            const int lap = int(s / (row + turn));
            double along = s - lap * (row + turn);
            const bool rightwards = lap % 2 == 0;
            const double y0 = top + lap * 2 * radius;
            double x;
            double y;
            if (along < row) {
                x = rightwards ? 60 + along : 580 - along;
                y = y0;
            } else {
                const double a = (along - row) / radius;
                x = rightwards ? 580 + radius * std::sin(a) : 60 - radius * std::sin(a);
                y = y0 + radius - radius * std::cos(a);
            }
            char line[64];
            std::snprintf(line, sizeof line, "%.4f %.4f\n", x, 480.0 - y);
            text += line;
        }
        data_.write(name, text);
    }

    void writePlayfield() {
        writeSerpentine("a.txt", 20, 1000, 6);
        writeSerpentine("b.txt", 150, 1000, 6);
        writeSerpentine("c.txt", 280, 1000, 6);
        writeLevel(kModeAdventure,
                   "nElem=120\nBubbleStart=3\nBubbleFinish=5\nTimeGamePlay=60000\nvMinStart=0.4\nvMaxStart=0.8\n"
                   "vMinFinish=0.6\nvMaxFinish=1.2\nVelocityStartMin=3\nVelocityStartMax=6\nscoreStars=200\n",
                   "xgun=320\nygun=440\ntrack0=ta\ntrack1=tb\ntrack2=tc\n"
                   "[ta]\ntrack=data/a.txt\nLayerStart0=400\nLayerFinish0=520\n"
                   "[tb]\ntrack=data/b.txt\n[tc]\ntrack=data/c.txt\n");
    }

    struct Outcome {
        uint64_t digest = 0;
        int score = 0;
        int spawned = 0;
        int shots = 0;
    };

    // Plays steps scripted steps; extraFireAt adds one fire command at that step.
    Outcome play(int steps, int extraFireAt = -1) {
        player = Profile();
        player.difficulty = 1;
        player.sensitivity = 0.9f;
        player.mode = kModeAdventure;
        ResetUpgrades(player);
        heard().clear();
        auto g = load();
        uint32_t script = 7;
        for (int i = 0; i < steps; ++i) {
            script = script * 1103515245u + 12345u;
            if (i % 3 == 0) g->aimAt(int(script >> 8) % 640, int(script >> 20) % 400);
            if (i % 14 == 0 || i == extraFireAt) g->fireCommand();
            if (i % 97 == 50) g->swapGunPearls();
            if (i % 200 == 120) g->arrowDown(true);
            if (i % 200 == 150) g->arrowUp(true);
            levelStep(*g);
        }
        return {stateDigest(*g), player.score[kModeAdventure], g->spawned, timesHeard("shot")};
    }
};

TEST_F(DeterminismTest, TheSameInputsGiveTheSameGame) {
    writePlayfield();
    const Outcome first = play(3000);
    const Outcome second = play(3000);
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(first.score, second.score);
    // The script really plays: pearls entered, shots flew and runs collapsed.
    EXPECT_GT(first.spawned, 60);
    EXPECT_GT(first.shots, 100);
    EXPECT_GT(first.score, 0);

    const Outcome other = play(3000, 1001);
    EXPECT_NE(other.digest, first.digest);
}

}  // namespace
}  // namespace nacre
