// Integrated loudness after ITU-R BS.1770: K-weighted mean square in 400 ms blocks (75 %
// overlap), gated at -70 LUFS and then 10 LU below the ungated mean. Music is levelled with it,
// effects by their loudest moment on the same K weighting.
#pragma once

#include <vector>

namespace nacre::assetgen {

// LUFS of a stereo signal at 44100 Hz; -70 or below for silence.
double integratedLoudness(const std::vector<float>& left, const std::vector<float>& right);

// The K-weighted mean square of the loudest stretch of a mono signal (the whole of a shorter
// one): how loud a short effect strikes the ear, bright or dark alike.
double loudestStretch(const std::vector<float>& mono, double seconds);

}  // namespace nacre::assetgen
