/*
 * Measures perceived loudness by filtering samples with the K weighting, squaring them and
 * averaging the squares. One entry point gates overlapping blocks and gives a stereo sound's level
 * in LUFS; the other slides a window over a mono sound and gives a plain mean square, not
 * decibels.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>

#include "sound_io.h"

namespace nacre::assetgen {
namespace {

// A second-order filter with coefficients divided by d0. It remembers two inputs and two outputs,
// so each channel needs fresh instances.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(double c0, double c1, double c2, double d0, double d1, double d2)
        : b0(c0 / d0), b1(c1 / d0), b2(c2 / d0), a1(d1 / d0), a2(d2 / d0) {}
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K filter, a +4 dB shelf above 1.7 kHz (the head) and a high pass at
// 38 Hz, designed for our rate from their analogue prototypes (the constants of BS.1770's
// 48 kHz filters, moved to 44100 Hz by the bilinear transform).
std::vector<double> kWeightedSquares(const std::vector<float>& in) {
    const double pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / kRate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    Biquad shelf(vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k, 1 + k / q + k * k, 2 * (k * k - 1),
                 1 - k / q + k * k);
    k = std::tan(pi * 38.13547087602444 / kRate), q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;  // the high pass keeps its numerator unscaled
    Biquad high(a0, -2 * a0, a0, a0, 2 * (k * k - 1), 1 - k / q + k * k);
    std::vector<double> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const double y = high.run(shelf.run(in[i]));
        out[i] = y * y;
    }
    return out;
}

// The floor keeps silence away from log10(0) and gives about -120.7.
double lufs(double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-12)); }

}  // namespace

// right must be at least as long as left. Sounds shorter than one 400 ms block yield no blocks and
// measure as silence.
double integratedLoudness(const std::vector<float>& left, const std::vector<float>& right) {
    const std::vector<double> l = kWeightedSquares(left), r = kWeightedSquares(right);
    const size_t block = kRate * 4 / 10, hop = block / 4;
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= l.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += l[i] + r[i];
        blocks.push_back(sum / block);
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks) {
            if (lufs(b) > gate) sum += b, ++n;
        }
        return n ? sum / n : 0.0;
    };
    // Two passes: blocks above -70 set a first mean, then only those within 10 of it count. If
    // that mean is -20, blocks at -30 or lower drop out, so pauses do not pull the result down.
    const double ungated = gatedMean(-70);
    return lufs(gatedMean(lufs(ungated) - 10));
}

double loudestStretch(const std::vector<float>& mono, double seconds) {
    const std::vector<double> squares = kWeightedSquares(mono);
    const size_t window =
        std::clamp<size_t>(static_cast<size_t>(seconds * kRate), 1, std::max<size_t>(squares.size(), 1));
    double sum = 0, best = 0;
    for (size_t i = 0; i < squares.size(); ++i) {
        sum += squares[i];
        // Keeps a running sum by dropping the square that leaves the window, so each sample is
        // added and removed once.
        if (i >= window) sum -= squares[i - window];
        if (i + 1 >= window || i + 1 == squares.size()) best = std::max(best, sum / window);
    }
    return best;
}

}  // namespace nacre::assetgen
