/*
 * Plays single sections of one score and turns each into a trimmed mono effect. One Soundfont
 * serves all the jingles; each is mixed down while its peak is measured, and that peak then sets
 * where the tail is cut.
 */
#include "jingles.h"

#include <algorithm>
#include <cmath>

#include "soundfont.h"
#include "synth.h"

namespace nacre::assetgen {

void saveJingles(Output& out, const std::string& scoreName, const std::vector<Jingle>& jingles) {
    const Score score = loadScore(std::string(NACRE_SCORE_DIR) + "/" + scoreName + ".score");
    Soundfont soundfont(score);
    for (const Jingle& jingle : jingles) {
        int section = -1;
        for (size_t i = 0; i < score.sections.size(); ++i) {
            if (score.sections[i].name == jingle.name) section = static_cast<int>(i);
        }
        if (section < 0) throw ScoreError(score.name + ": has no section " + jingle.name);
        const StereoSamples stereo = soundfont.play(score, {section}, 2.5);
        Samples mono(stereo.left.size());
        float top = 0;
        for (size_t i = 0; i < mono.size(); ++i) {
            mono[i] = 0.5f * (stereo.left[i] + stereo.right[i]);
            top = std::max(top, std::fabs(mono[i]));
        }
        // Ends where its ring falls 50 dB under the peak, fading over the last tenth of a second.
        size_t end = mono.size();
        while (end > 0 && std::fabs(mono[end - 1]) < top * 3e-3f) --end;
        mono.resize(end);
        const size_t fade = std::min<size_t>(mono.size(), kRate / 10);
        // Runs backwards from the last sample, which becomes exactly zero; a very short sound
        // fades over its whole length.
        for (size_t i = 0; i < fade; ++i) mono[mono.size() - 1 - i] *= static_cast<float>(i) / fade;
        saveEffect(out, jingle.name, mono, 0.0, jingle.level);
    }
}

}  // namespace nacre::assetgen
