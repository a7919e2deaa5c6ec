// What a level asks of the screen that shows it: its playfield's piece when it starts, and the
// profile kept when it ends (not for a level beside the player's progress).
#include <string>
#include <vector>

#include "game/flow.h"
#include "game/game_host.h"
#include "game_level_fixture.h"

namespace nacre {
namespace {

// Records what a level asks of its host, so a test can read it back afterwards. The game keeps
// only a pointer to it, so each test declares the recorder before the game, which is then
// destroyed first.
struct RecordingHost : GameHost {
    // A null name is stored as "(stop)", because a std::string must not be built from a null
    // pointer.
    void playMusic(const char* name) override { music.emplace_back(name ? name : "(stop)"); }
    void saveProfile() override { ++saves; }
    std::vector<std::string> music;
    int saves = 0;
};

class LevelHostTest : public test::LevelFixture {
protected:
    // The host is set before loadLevel because the music request comes during loading; set later,
    // the recorder would miss it.
    std::unique_ptr<GameState> loadFor(RecordingHost& recorder) {
        auto game = std::make_unique<GameState>(player);
        game->host = &recorder;
        game->loadLevel(false);
        return game;
    }
};

TEST_F(LevelHostTest, ALevelPlaysItsPlayfieldsPiece) {
    const struct {
        const char* key;
        const char* piece;
    } cases[] = {{"", "gameplay"}, {"music=gameplay_kelp\n", "gameplay_kelp"}};
    for (const auto& c : cases) {
        writeStraightTrack("line.txt", 101, 10);
        // The music key goes ahead of [t0], so it belongs to the playfield's section and not to
        // the track's.
        writeLevel(kModeEndless, "BubbleStart=4\nBubbleFinish=4\n",
                   std::string(c.key) + "xgun=320\nygun=400\ntrack0=t0\n[t0]\ntrack=data/line.txt\n");
        RecordingHost recorder;
        auto g = loadFor(recorder);
        // Comparing the whole list also proves that loading asks for exactly one piece.
        EXPECT_EQ(recorder.music, std::vector<std::string>{c.piece}) << c.key;
    }
}

TEST_F(LevelHostTest, ALevelsEndKeepsTheProfileUnlessItPlaysBesideTheProgress) {
    for (const bool beside : {false, true}) {
        writeSimpleLevel();
        RecordingHost recorder;
        recorder.keepsProfile = beside;
        auto g = loadFor(recorder);
        finishWon(*g);
        EXPECT_EQ(recorder.saves, beside ? 0 : 1) << "won, beside the progress: " << beside;
        EXPECT_EQ(player.level[kModeEndless], beside ? 0 : 1);
        // The same game and host go through a second ending, so the flag from the win is cleared
        // first.
        recorder.finished = false;
        finishLost(*g);
        EXPECT_EQ(recorder.saves, beside ? 0 : 2) << "lost, beside the progress: " << beside;
        // The win raised player.level to 1 in the fixture's own profile; the next pass expects 0.
        player = Profile();
    }
}

}  // namespace
}  // namespace nacre
