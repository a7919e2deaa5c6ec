// Share codes: a player's playfield goes out as a line of text and comes back byte for byte;
// every damaged or unwelcome code is refused with its own reason, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/content_names.h"
#include "core/curve_file.h"
#include "core/curve_shape.h"
#include "core/paths.h"
#include "editor/level_editor.h"
#include "editor/level_exchange.h"
#include "editor/share_code.h"
#include "game/custom_levels.h"
#include "game_data_fixture.h"

namespace nacre {
namespace {

namespace fs = std::filesystem;

// Puts a playfield into the user folder through the game's own save call and reads that folder
// back as raw bytes. The tests compare those bytes with what a code decodes to and with what an
// import writes or leaves alone.
class ShareCodeTest : public test::GameDataTest {
protected:
    // An ASSERT that fails in here leaves only this helper: the calling test runs on, and must
    // notice for itself that no playfield was saved.
    void savePlayersField(const std::string& name) {
        Playfield f = newPlayfield(name);
        f.gun = {300, 320};
        std::vector<CurvePolyline> tracks;
        for (const CurveTrack& t : f.tracks) tracks.push_back(trackPoints(t));
        std::string error;
        ASSERT_TRUE(saveCustomLevel(f, tracks, kModeEndless, 0, error)) << error;
    }
    // A file that is missing or cannot be opened reads as an empty string, just like an empty one.
    // Binary mode keeps line ends untranslated, which the byte for byte comparison needs.
    std::string userFile(const std::string& name) const {
        std::ifstream in(user.path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every file of the user folder with its contents, to see that nothing changed.
    std::vector<std::pair<std::string, std::string>> userFolder() const {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& e : fs::recursive_directory_iterator(user.path()))
            if (e.is_regular_file()) {
                const std::string name = fs::relative(e.path(), user.path()).generic_string();
                // The log is left out, so a refused import may write to it without counting as a
                // change.
                if (name != "gerr.log") files.emplace_back(name, userFile(name));
            }
        // The directory iterator promises no order, so two listings compare equal only once
        // sorted.
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(ShareCodeTest, APlayersPlayfieldTravelsAsPlainTextAndComesBackByteForByte) {
    savePlayersField("reefrun");
    const std::string curve = userFile("curves/reefrun.curve");
    // Catches a failed save, since two empty strings would pass the comparisons below.
    ASSERT_FALSE(curve.empty());
    std::string code, error;
    // Puzzle and 2 differ from the endless and 0 the playfield was saved with, so the decoded
    // values must come from this call.
    ASSERT_TRUE(exportPlayfield("reefrun", kModePuzzle, 2, code, error)) << error;
    EXPECT_EQ(code.rfind("NACRE1-", 0), 0u);
    EXPECT_LT(code.size(), 400u);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos)
        << "safe in chat programs and URLs";

    SharedLevel level;
    // The space and the line break stand for a careless paste, which decoding has to accept.
    ASSERT_TRUE(decodeShareCode(" " + code + "\n", level, error)) << error;
    EXPECT_EQ(level.curveText, curve);
    EXPECT_EQ(level.mode, kModePuzzle);
    EXPECT_EQ(level.levelIndex, 2);

    // A friend without the playfield imports it.
    fs::remove_all(user.path() / "curves");
    fs::remove_all(user.path() / "tracks");
    fs::remove(user.path() / "custom_levels.ini");
    // Dropped after the deletions, so that nothing cached from the removed custom_levels.ini
    // answers for it during the import.
    iniFreeCache();
    std::string name;
    ASSERT_TRUE(importPlayfield(code, name, error)) << error;
    EXPECT_EQ(name, "reefrun");
    EXPECT_EQ(userFile("curves/reefrun.curve"), curve);
    EXPECT_EQ(customLevels(), std::vector<std::string>{"reefrun"});
}

TEST_F(ShareCodeTest, EveryShippedPlayfieldsCodeIsShort) {
    for (int n = 1; n <= 20; ++n) {
        std::string code, error;
        ASSERT_TRUE(exportPlayfield("field" + std::to_string(n), kModeEndless, 0, code, error)) << error;
        EXPECT_LT(code.size(), 400u) << "field" << n;
    }
}

TEST_F(ShareCodeTest, ADamagedOrUnwelcomeCodeIsRefusedWithItsReasonAndNothingIsWritten) {
    savePlayersField("reefrun");
    std::string good, error;
    ASSERT_TRUE(exportPlayfield("reefrun", kModeEndless, 0, good, error)) << error;
    std::string shipped;
    ASSERT_TRUE(exportPlayfield("field7", kModeEndless, 0, shipped, error)) << error;
    // The player's playfield under another name, with its track renamed too or not.
    auto renamed = [&](bool track) {
        // The counts 17 and 13 are the lengths of the phrases searched for. If the curve text
        // lacks a phrase, find gives npos and replace throws. Only the first match is changed.
        SharedLevel l;
        decodeShareCode(good, l, error);
        l.curveText.replace(l.curveText.find("playfield reefrun"), 17, "playfield sunken1");
        if (track) l.curveText.replace(l.curveText.find("track reefrun"), 13, "track sunken1");
        return l.curveText;
    };
    // Encodes the text afresh, so its checksum fits and the refusal has to come from a check on
    // the content.
    auto coded = [](const std::string& text, int mode, int level) { return encodeShareCode({text, mode, level}); };
    // Always a real change, and to a character codes may use: 'A' becomes 'B', anything else 'A'.
    // Index 7 is the first character after "NACRE1-".
    auto changedAt = [&](size_t at) {
        std::string c = good;
        c[at] = c[at] == 'A' ? 'B' : 'A';
        return c;
    };

    // Each reason is only a part of the expected message. A case should be faulty in one way: the
    // mode and level cases use the fully renamed text, or the name already taken could be the
    // reason instead.
    const struct {
        const char* what;
        std::string code;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a Nacre level code"},
        {"another text", "hello there", "not a Nacre level code"},
        {"a later version", "NACRE2-" + good.substr(7), "another version"},
        {"cut short", good.substr(0, good.size() / 2), "damaged"},
        {"a character changed", changedAt(good.size() / 2), "damaged"},
        {"its checksum changed", changedAt(7), "checksum"},
        {"a character no code has", good.substr(0, 20) + "!" + good.substr(21), "damaged"},
        {"far too long", "NACRE1-" + std::string(9000, 'A'), "too long"},
        {"more than a level inflated", coded(std::string(200000, ' '), kModeEndless, 0), "more than a level"},
        {"a level the game lacks", coded(renamed(true), kModeEndless, 999), "level the game does not have"},
        {"strategy, which the editor does not try", coded(renamed(true), kModeStrategy, 0),
         "level the game does not have"},
        {"no playfield", coded("just words\n", kModeEndless, 0), "checks"},
        {"a shipped playfield", shipped, "playfield of the game"},
        {"one the player has", good, "already have"},
        {"a track of one of the player's", coded(renamed(false), kModeEndless, 0), "would replace a track"},
    };
    // One snapshot serves all cases, as each must leave the folder exactly so.
    const auto before = userFolder();
    for (const auto& c : cases) {
        // Fresh strings for each case, so a reason left by the one before cannot match.
        std::string name, reason;
        EXPECT_FALSE(importPlayfield(c.code, name, reason)) << c.what;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(userFolder(), before) << c.what;
    }
    std::string name;
    // The same text that was refused above with level 999 and with strategy, which shows that only
    // the level and the mode were at fault there.
    EXPECT_TRUE(importPlayfield(coded(renamed(true), kModeEndless, 0), name, error))
        << error << ": the good one still goes";
    EXPECT_EQ(name, "sunken1");
}

}  // namespace
}  // namespace nacre
