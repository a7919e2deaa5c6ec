// The generated sounds and music through the game's own decoders: every entry of both sound
// libraries decodes as 16-bit PCM at 44100 Hz (the rate the mixer's frequencies assume), every
// group names entries of its own file, every sound name the game plays is defined, and every
// music track is an Ogg Vorbis loop of at least a minute whose end joins its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "assets_support.h"
#include "core/file.h"
#include "snd/decoder.h"

namespace nacre {
namespace {

// The sound names the game screen, the flow, the bonuses, the boss, the creature, the map, the
// messages and the widgets of our layouts play.
const char* const kPlayedSounds[] = {
    "shot",        "changegun",   "collision",    "collapse",     "manyball",    "ncollapse",     "bubblestop",
    "close",       "open",        "move",         "move_forward", "bubble_pop",  "bubble_appear", "aquabomb",
    "bomb_aqua",   "bomb",        "bomb_color",   "rock_fly",     "bonus_2",     "bonus_3",       "bonus_color",
    "bonus_rock",  "bonus_quake", "bonus_star",   "bonus_prompt", "bonus_stop",  "bonus_back",    "bonus_score",
    "finish_star", "liveadd",     "boss_preshot", "boss_shot",    "ShowMessage", "HideMessage",   "LevelUp",
    "Defeat",      "aquatic_map", "focus",        "press",        "key"};

const char* const kLibraries[] = {"data/snd/snd1.ini", "data/snd/snd2.ini"};

// The whole PCM of a file, as 16-bit samples.
std::vector<int16_t> decodeAll(SoundDecoder& decoder) {
    std::vector<int16_t> pcm;
    std::vector<int16_t> chunk(32768);
    for (;;) {
        const int got = decoder.Read(chunk.data(), static_cast<int>(chunk.size() * 2), false);
        pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + got / 2);
        if (got < static_cast<int>(chunk.size() * 2)) break;
    }
    return pcm;
}

class AssetsSounds : public test::BuiltData {};

TEST_F(AssetsSounds, EveryLibraryEntryDecodesAtTheMixerRate) {
    std::set<std::string> defined;
    for (const char* library : kLibraries) {
        const std::vector<std::string> names = sections(library);
        ASSERT_FALSE(names.empty()) << library;
        for (const std::string& section : names) {
            if (strCompareNoCase(section.c_str(), "main") == 0) continue;
            defined.insert(section);
            const std::string file = value(library, section, "name");
            if (file.empty()) {
                // A group: its variants are sections of the same file.
                int variants = 0;
                for (int i = 0; i < 8; ++i) {
                    const std::string variant = value(library, section, ("name" + std::to_string(i)).c_str());
                    if (variant.empty()) break;
                    ++variants;
                    EXPECT_FALSE(value(library, variant, "name").empty()) << section << " names " << variant;
                }
                EXPECT_GE(variants, 2) << section;
                continue;
            }
            std::unique_ptr<SoundDecoder> decoder = CreateDecoder(file.c_str());
            ASSERT_NE(decoder, nullptr) << file;
            ASSERT_EQ(decoder->Open(file.c_str()), 0) << file;
            EXPECT_EQ(decoder->format.formatTag, 1) << file;
            EXPECT_EQ(decoder->format.samplesPerSec, 44100u) << file;
            EXPECT_EQ(decoder->format.bitsPerSample, 16) << file;
            EXPECT_GT(decoder->totalBytes, 2000) << file;
            EXPECT_LE(decoder->totalBytes, 1 << 20) << file << " would be streamed";
            const std::vector<int16_t> pcm = decodeAll(*decoder);
            int peak = 0;
            for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
            EXPECT_GT(peak, 8000) << file << " is nearly silent";
            const bool loops = std::atoi(value(library, section, "loop").c_str()) & 1;
            if (loops) {
                EXPECT_LT(std::abs(pcm.front() - pcm.back()), 3000) << file << " does not join up";
            } else {
                EXPECT_LT(std::abs(pcm.front()) + std::abs(pcm.back()), 2000) << file << " starts or ends with a click";
            }
            const std::string volume = value(library, section, "maxvolume");
            const double level =
                volume.empty() ? std::atof(iniGetString(library, "main", "maxvolume")) : std::atof(volume.c_str());
            EXPECT_GT(level, 0.01) << section << " would be silent";
            EXPECT_LE(level, 1.0) << section;
        }
    }
    for (const char* name : kPlayedSounds) EXPECT_TRUE(defined.count(name)) << name << " is played but not defined";
}

TEST_F(AssetsSounds, MusicTracksAreLongSeamlessLoops) {
    const char* list = "data/snd/music.ini";
    for (const char* track : {"menu", "gameplay", "gameover"}) {
        const std::string file = value(list, track, "name");
        ASSERT_FALSE(file.empty()) << track;
        std::unique_ptr<SoundDecoder> decoder = CreateDecoder(file.c_str());
        ASSERT_NE(decoder, nullptr) << file;
        ASSERT_EQ(decoder->Open(file.c_str()), 0) << file;
        EXPECT_EQ(decoder->format.channels, 2) << file;
        EXPECT_EQ(decoder->format.samplesPerSec, 44100u) << file;
        ASSERT_GT(decoder->format.avgBytesPerSec, 0u);
        EXPECT_GE(decoder->totalBytes / static_cast<double>(decoder->format.avgBytesPerSec), 60.0) << file;
        EXPECT_GT(std::atof(value(list, track, "maxvolume").c_str()), 0.01) << track;

        // The step from the last frame to the first must look like any other step of the music.
        const std::vector<int16_t> pcm = decodeAll(*decoder);
        ASSERT_GT(pcm.size(), 4u);
        double typical = 0;
        for (size_t i = 2; i < pcm.size(); i += 2) typical += std::abs(pcm[i] - pcm[i - 2]);
        typical /= static_cast<double>(pcm.size()) / 2;  // per stereo frame
        const double seam = std::abs(pcm[0] - pcm[pcm.size() - 2]) + std::abs(pcm[1] - pcm[pcm.size() - 1]);
        EXPECT_LT(seam, 2 * 8 * typical + 200) << file << ": seam " << seam << ", typical step " << typical;
    }
}

}  // namespace
}  // namespace nacre
