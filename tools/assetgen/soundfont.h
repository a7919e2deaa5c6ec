// Plays scores on General MIDI instruments through FluidSynth and the build's soundfont. The
// synthesiser runs on the calling thread only, at 44100 Hz, with its reverb and chorus set by
// the score, so the same score always gives the same samples.
#pragma once

#include <memory>
#include <vector>

#include "score.h"

namespace nacre::assetgen {

struct StereoSamples {
    std::vector<float> left, right;
};

class Soundfont {
public:
    // Loads the soundfont; one Soundfont per thread.
    explicit Soundfont(const Score& settings);
    ~Soundfont();
    Soundfont(const Soundfont&) = delete;
    Soundfont& operator=(const Soundfont&) = delete;

    // Plays the given sections of the score one after another, from a silent, reset synth, and
    // renders tailSeconds more after the last note ends (ringing notes and reverb).
    StereoSamples play(const Score& score, const std::vector<int>& sections, double tailSeconds);

private:
    struct Fluid;
    std::unique_ptr<Fluid> fluid_;
};

}  // namespace nacre::assetgen
