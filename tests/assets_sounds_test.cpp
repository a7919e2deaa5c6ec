// The generated sounds and music through the game's own decoders: every entry of both sound
// libraries decodes as 16-bit PCM at 44100 Hz (the rate the mixer's frequencies assume), starts
// at once, peaks below full scale and strikes about as loud as the others; every group names
// entries of its own file, every sound name the game plays is defined; every music track is a
// stereo Ogg Vorbis loop of its length, levelled to -16 LUFS, whose end joins its start. A busy
// game mixes them without clipping, and a faulty score is one clear error from the asset tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets_support.h"
#include "core/file.h"
#include "loudness.h"
#include "snd/decoder.h"
#include "support/run_game.h"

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
            EXPECT_GT(peak, 4000) << file << " is nearly silent";
            EXPECT_LT(peak, 32000) << file << " reaches full scale";
            // One loudness for the set: its loudest moment to the ear lies at the effects' level
            // or up to 10 dB under it (a quieter one by design), never lost under the others.
            std::vector<float> mono;
            for (size_t i = 0; i + decoder->format.channels <= pcm.size(); i += decoder->format.channels)
                mono.push_back(pcm[i] / 32768.0f);
            const double strike = 10 * std::log10(nacre::assetgen::loudestStretch(mono, 0.1));
            EXPECT_GT(strike, -27.0) << file << " is lost under the other effects";
            EXPECT_LT(strike, -16.5) << file << " strikes louder than the other effects";
            // Trimmed: it is heard (40 dB under its peak) within 25 ms.
            const auto heard =
                std::find_if(pcm.begin(), pcm.end(), [&](int16_t v) { return std::abs(v) * 100 > peak; });
            EXPECT_LT(heard - pcm.begin(), 44100 / 40 * decoder->format.channels) << file << " starts with silence";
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

// The chains' rolling plays under everything for minutes: it moves (its level swells and ebbs
// from one 50 ms stretch to the next) and is no hum (the low band of 150 to 320 Hz holds well
// under half of it).
TEST_F(AssetsSounds, TheRollingBedMovesAndDoesNotHum) {
    std::unique_ptr<SoundDecoder> decoder = CreateDecoder("data/snd/move.wav");
    ASSERT_NE(decoder, nullptr);
    ASSERT_EQ(decoder->Open("data/snd/move.wav"), 0);
    const std::vector<int16_t> pcm = decodeAll(*decoder);
    const int window = 44100 / 20 * decoder->format.channels;
    double quietest = 1e30, loudest = 0;
    for (size_t from = 0; from + window <= pcm.size(); from += window) {
        double sum = 0;
        for (size_t i = from; i < from + window; ++i) sum += double(pcm[i]) * pcm[i];
        quietest = std::min(quietest, sum);
        loudest = std::max(loudest, sum);
    }
    EXPECT_GT(10 * std::log10(loudest / quietest), 10.0) << "a steady level";
    // A band pass at 220 Hz an octave wide (the usual biquad), run over the loop twice.
    const double w = 2 * M_PI * 220 / 44100, alpha = std::sin(w) * std::sinh(std::log(2.0) / 2 * 1.1 * w / std::sin(w));
    const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, band = 0, all = 0;
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < pcm.size(); i += decoder->format.channels) {
            const double x = pcm[i], y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            if (round == 1) {
                band += y * y;
                all += x * x;
            }
        }
    }
    EXPECT_LT(band / all, 0.2) << "a hum in the low band";
}

// Each loop's length, its loudness on the meter that levelled it, stereo (the sides carry more
// than a trace), no sample at full scale, and a seam like any other step of the music.
TEST_F(AssetsSounds, MusicTracksAreLevelledStereoSeamlessLoops) {
    const struct {
        const char* track;
        double minSeconds;
    } cases[] = {{"menu", 120},           {"gameplay", 180},        {"gameplay_kelp", 150},
                 {"gameplay_wreck", 150}, {"gameplay_trench", 150}, {"gameover", 20}};
    const char* list = "data/snd/music.ini";
    for (const auto& c : cases) {
        const std::string file = value(list, c.track, "name");
        ASSERT_FALSE(file.empty()) << c.track;
        std::unique_ptr<SoundDecoder> decoder = CreateDecoder(file.c_str());
        ASSERT_NE(decoder, nullptr) << file;
        ASSERT_EQ(decoder->Open(file.c_str()), 0) << file;
        EXPECT_EQ(decoder->format.channels, 2) << file;
        EXPECT_EQ(decoder->format.samplesPerSec, 44100u) << file;
        ASSERT_GT(decoder->format.avgBytesPerSec, 0u);
        const double seconds = decoder->totalBytes / static_cast<double>(decoder->format.avgBytesPerSec);
        EXPECT_GE(seconds, c.minSeconds) << file;
        EXPECT_GT(std::atof(value(list, c.track, "maxvolume").c_str()), 0.01) << c.track;

        const std::vector<int16_t> pcm = decodeAll(*decoder);
        ASSERT_GT(pcm.size(), 4u);
        std::vector<float> left, right;
        double mid = 0, side = 0;
        int clipped = 0;
        for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
            left.push_back(pcm[i] / 32768.0f);
            right.push_back(pcm[i + 1] / 32768.0f);
            mid += std::pow(left.back() + right.back(), 2);
            side += std::pow(left.back() - right.back(), 2);
            clipped += std::abs(pcm[i]) >= 32767 || std::abs(pcm[i + 1]) >= 32767;
        }
        EXPECT_EQ(clipped, 0) << file;
        EXPECT_GT(side, 0.05 * mid) << file << " is all but mono";
        const double lufs = nacre::assetgen::integratedLoudness(left, right);
        EXPECT_NEAR(lufs, -16.0, 1.0) << file;
        std::printf("%s: %.1f s, %.1f LUFS\n", c.track, seconds, lufs);

        double typical = 0;
        for (size_t i = 2; i < pcm.size(); i += 2) typical += std::abs(pcm[i] - pcm[i - 2]);
        typical /= static_cast<double>(pcm.size()) / 2;  // per stereo frame
        const double seam = std::abs(pcm[0] - pcm[pcm.size() - 2]) + std::abs(pcm[1] - pcm[pcm.size() - 1]);
        EXPECT_LT(seam, 2 * 8 * typical + 200) << file << ": seam " << seam << ", typical step " << typical;
    }
}

// The meter against the reference: a 997 Hz sine at -23 dBFS in both channels reads -23 LUFS;
// silence after it is gated away (all but the blocks that straddle the tone's end).
TEST(Loudness, MeterReadsTheReferenceTone) {
    std::vector<float> tone(44100 * 5);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.0707946 * std::sin(2 * M_PI * 997 * i / 44100.0));
    EXPECT_NEAR(nacre::assetgen::integratedLoudness(tone, tone), -23.0, 0.1);
    std::vector<float> padded(tone);
    padded.resize(tone.size() * 3, 0.0f);
    EXPECT_NEAR(nacre::assetgen::integratedLoudness(padded, padded), -23.0, 0.2);
}

// A busy game (a shot every 20 steps, collapses, the music) captured through SDL's disk
// driver: the mixer's sum never reaches full scale.
TEST_F(AssetsSounds, ABusyGameMixesWithoutClipping) {
    std::string script = "40 click 320 100\n";
    for (int step = 330, k = 0; step < 1480; step += 20, ++k) {
        const int x = int(320 + 220 * std::cos(k * 0.61)), y = int(240 + 170 * std::sin(k * 0.61));
        script += std::to_string(step) + " mouse " + std::to_string(x) + " " + std::to_string(y) + "\n";
        script += std::to_string(step + 1) + " click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    script += "1500 quit\n";
    const std::filesystem::path capture = user / "capture.raw";
    const test::GameRun run = test::runScript(user, script, {"--play", "adventure", "1"},
                                              "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + capture.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::ifstream in(capture, std::ios::binary);
    std::vector<int16_t> pcm;
    for (int16_t v; in.read(reinterpret_cast<char*>(&v), sizeof v);) pcm.push_back(v);
    ASSERT_GT(pcm.size(), 44100u) << "less than half a second captured";
    int peak = 0, clipped = 0;
    for (int16_t v : pcm) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        clipped += std::abs(v) >= 32767;
    }
    EXPECT_GT(peak, 3000) << "the capture is nearly silent";
    EXPECT_EQ(clipped, 0) << "peak " << peak;
    std::printf("captured %.1f s, peak %.1f dBFS\n", pcm.size() / 88200.0, 20 * std::log10(peak / 32768.0));
}

// A faulty score stops the asset tool with one line that names the file, the line and the fault.
TEST_F(AssetsSounds, AFaultyScoreIsOneClearError) {
    const std::string head = "tempo 90\ninstrument lead program=73\n";
    const struct {
        const char* what;
        std::string text;
        const char* error;  // what the one line says, after "bad.score:"
    } cases[] = {
        {"a sound score", head + "section A 1\nlead | C4:2 E4 |\n", nullptr},
        {"a wrong note", head + "section A 1\nlead H4:4\n", "4: 'H4' is not a note"},
        {"a missing instrument", head + "section A 1\nflute C5:4\n", "4: no instrument named 'flute'"},
        {"an instrument with no sound", "instrument lead pan=0.5\n", "1: instrument 'lead' needs program=N or drums"},
        {"a note past MIDI", head + "section A 1\nlead G#9:4\n", "4: 'G#9' is outside the MIDI range"},
        {"a misplaced bar line", head + "section A 2\nlead C4:3 | D4:5\n", "4: lead: a bar line falls 3 beats"},
        {"a track longer than its section", head + "section A 1\nlead C4:6\n", "3: in section A, lead plays 6 beats"},
        {"an unknown section in the form", head + "section A 1\nlead C4:4\nform A B\n", "5: form names section 'B'"},
        {"a bad length", head + "section A 1\nlead C4:x\n", "4: C4:x: 'x' is not a number"},
    };
    for (const auto& c : cases) {
        user.write("bad.score", c.text);
        const std::string command = std::string("\"") + NACRE_ASSETGEN + "\" check_score \"" +
                                    (user / "bad.score").string() + "\" 2>\"" + (user / "err.txt").string() + "\"";
        const int status = std::system(command.c_str());
        const std::string error = user.read("err.txt");
        if (!c.error) {
            EXPECT_EQ(status, 0) << c.what << ": " << error;
            EXPECT_EQ(error, "") << c.what;
            continue;
        }
        EXPECT_NE(status, 0) << c.what;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << c.what << ": " << error;
        EXPECT_NE(error.find(std::string("bad.score:") + c.error), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace nacre
