// The music loops, played from their scores (scores/*.score) on the soundfont's instruments:
// "menu", a gameplay piece for each seabed theme ("gameplay" for the reef, "gameplay_kelp",
// "gameplay_wreck", "gameplay_trench") and "gameover". Each is rendered with a tail after its last
// bar (ringing notes, reverb), and the tail is folded back onto the start, so the loop's end
// runs on into its start without a seam. Every loop is levelled to the same loudness.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "generators.h"
#include "loudness.h"
#include "sound_io.h"
#include "soundfont.h"

namespace nacre::assetgen {
namespace {

constexpr double kTargetLufs = -16.0;
constexpr double kPeakLimit = 0.89;  // leaves room for the encoder's overshoot
constexpr double kTailSeconds = 6.0;

// The soundfont's instruments leave a standing offset in the mix (up to a tenth of full scale),
// which costs the mixer headroom. A 10 Hz high pass takes it out; it runs round the loop twice
// and keeps the second round, so it has settled when it reaches the start and the seam stays whole.
void removeOffset(std::vector<float>& loop) {
    const double pole = std::exp(-2 * 3.14159265358979 * 10 / kRate);
    double previousIn = 0, previousOut = 0;
    for (int round = 0; round < 2; ++round) {
        for (float& v : loop) {
            const double out = v - previousIn + pole * previousOut;
            previousIn = v;
            previousOut = out;
            if (round == 1) v = static_cast<float>(out);
        }
    }
}

std::vector<uint8_t> renderLoop(const std::string& name) {
    const Score score = loadScore(std::string(NACRE_SCORE_DIR) + "/" + name + ".score");
    Soundfont soundfont(score);
    StereoSamples s = soundfont.play(score, score.form, kTailSeconds);
    const size_t loop = static_cast<size_t>(std::lround(score.formSeconds() * kRate));
    for (size_t i = loop; i < s.left.size(); ++i) {
        s.left[(i - loop) % loop] += s.left[i];
        s.right[(i - loop) % loop] += s.right[i];
    }
    s.left.resize(loop);
    s.right.resize(loop);
    removeOffset(s.left);
    removeOffset(s.right);

    double gain = std::pow(10.0, (kTargetLufs - integratedLoudness(s.left, s.right)) / 20);
    float peak = 0;
    for (size_t i = 0; i < loop; ++i) peak = std::max({peak, std::fabs(s.left[i]), std::fabs(s.right[i])});
    // A piece whose peaks stand far above its body is levelled by its peaks instead.
    if (peak * gain > kPeakLimit) {
        if (peak * gain > kPeakLimit * 1.12)  // over 1 dB short of the target: worth saying
            std::fprintf(stderr, "assetgen: %s peaks high; levelled %.1f dB below %.0f LUFS\n", name.c_str(),
                         20 * std::log10(peak * gain / kPeakLimit), kTargetLufs);
        gain = kPeakLimit / peak;
    }
    for (size_t i = 0; i < loop; ++i) {
        s.left[i] = static_cast<float>(s.left[i] * gain);
        s.right[i] = static_cast<float>(s.right[i] * gain);
    }
    return encodeOgg(s.left, s.right, 0.1f);
}

}  // namespace

void generateMusic(Output& out) {
    // One piece after the other: FluidSynth fills its shared tables when its first synthesiser
    // is made, and a second one made meanwhile on another thread renders from half-filled
    // tables, so side-by-side rendering gave different bytes now and then.
    for (const char* name :
         {"menu", "gameplay", "gameplay_kelp", "gameplay_wreck", "gameplay_trench", "gameover", "finale"})
        out.write(std::string("snd/music/") + name + ".ogg", renderLoop(name));
}

}  // namespace nacre::assetgen
