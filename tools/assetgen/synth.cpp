// Synthesiser building blocks.
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "loudness.h"

namespace nacre::assetgen {
namespace {
// Builds sounds by adding into float sample buffers and then shaping the whole buffer. The bell
// and bubble builders hand addTone a frequency, a wave and an envelope made from pluck, so layers
// simply sum. saveEffect is the last stage: it adds reverb, trims, removes rumble, measures
// loudness, scales, fades and encodes. Noise and Biquad keep state from one sample to the next, so
// samples must pass through them in time order.
constexpr double kTwoPi = 6.28318530717958647692;
}

float Noise::white() { return static_cast<float>(uniform() * 2.0 - 1.0); }

// A zero state would stay zero through every shift, which is why the constructor replaces seed 0
// with 1.
double Noise::uniform() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the top 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
    return (state_ >> 8) / 16777216.0;
}

void Biquad::set(double cutoff) {
    // At 44100 Hz the upper limit is 19845 Hz, below half the rate, so sin(w) and alpha stay
    // positive.
    cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
    const double w = kTwoPi * cutoff / kRate;
    const double alpha = std::sin(w) / (2 * q_);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    switch (kind_) {
        case LowPass:
            b0_ = (1 - c) / 2;
            b1_ = 1 - c;
            b2_ = (1 - c) / 2;
            break;
        case HighPass:
            b0_ = (1 + c) / 2;
            b1_ = -(1 + c);
            b2_ = (1 + c) / 2;
            break;
        case BandPass:
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
    }
    // The feedback terms are divided by a0 here and the b terms below, so run() needs no a0. The
    // sample history is untouched, which lets the cutoff move in mid-sound.
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
}

float Biquad::run(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

double pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    // exp(-6.9) is about 0.001, or 60 dB down, reached at attack + decay. An attack of 0 never
    // gets to the division above.
    return std::exp(-6.9 * (t - attack) / decay);
}

double gate(double t, double attack, double length, double release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < length) return 1;
    // length counts from t = 0 and includes the attack. With length 0.1 and release 0.05, t =
    // 0.125 gives 0.5.
    if (t < length + release) return 1 - (t - length) / release;
    return 0;
}

double wave(Wave w, double phase) {
    // floor also wraps negative phases: -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

void addBell(Samples& out, double start, double freq, double amp, double decay, double brightness) {
    static const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static const double gains[] = {1.0, 0.45, 0.3, 0.16, 0.08};
    for (int k = 0; k < 5; ++k) {
        const double f = freq * ratios[k];
        // The ratios ascend, so the first partial that is too high ends the loop. A 5000 Hz bell
        // keeps three, since 4.07 * 5000 = 20350 exceeds 19845.
        if (f > kRate * 0.45) break;
        const double g = gains[k] * (k == 0 ? 1.0 : brightness);
        const double d = decay / (1 + k * 0.7);
        addTone(out, start, decay * 1.2, f, f, Wave::Sine, amp * g, [d](double t) { return pluck(t, 0.002, d); });
    }
}

void addBubble(Samples& out, double start, double freq, double amp, double length) {
    // pluck alone is still above zero at length; the linear factor brings the tone down to nothing
    // there.
    addTone(out, start, length, freq, freq * 2.6, Wave::Sine, amp,
            [length](double t) { return pluck(t, 0.003, length) * (1.0 - t / length); });
}

Samples reverb(const Samples& dry, double wet, double room, double tail) {
    static const int combDelays[] = {1557, 1617, 1491, 1422, 1277, 1356};
    static const int allpassDelays[] = {225, 556, 441};
    Samples out(dry.size() + samplesOf(tail), 0.0f);
    std::copy(dry.begin(), dry.end(), out.begin());
    Samples wetSum(out.size(), 0.0f);
    // Six combs run side by side on the dry signal, their unequal delays keeping the echoes from
    // coinciding. room is the loop gain and must stay below 1 for the echoes to die away.
    for (int delay : combDelays) {
        std::vector<float> line(delay, 0.0f);
        int pos = 0;
        float filtered = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            // Past the dry end the combs are fed silence and ring on into the tail.
            const float input = i < dry.size() ? dry[i] : 0.0f;
            const float y = line[pos];
            filtered = y * 0.7f + filtered * 0.3f;  // damping
            line[pos] = input + filtered * static_cast<float>(room);
            pos = (pos + 1) % delay;
            wetSum[i] += y;
        }
    }
    for (int delay : allpassDelays) {
        std::vector<float> line(delay, 0.0f);
        int pos = 0;
        for (float& v : wetSum) {
            const float buffered = line[pos];
            // Store before v is overwritten on the next line; both need the incoming value.
            line[pos] = v + buffered * 0.5f;
            v = buffered - v * 0.5f;
            pos = (pos + 1) % delay;
        }
    }
    // 6.0 is the number of combs, so change it together with combDelays.
    for (size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(wet / 6.0) * wetSum[i];
    return out;
}

void normalise(Samples& s, double peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top < 1e-9f) return;
    const float k = static_cast<float>(peak / top);
    for (float& v : s) v *= k;
}

void declick(Samples& s, double fadeIn, double fadeOut) {
    // Clamped to the buffer, so in a very short sound the two fades overlap and multiply.
    const int in = std::min<int>(samplesOf(fadeIn), static_cast<int>(s.size()));
    const int out = std::min<int>(samplesOf(fadeOut), static_cast<int>(s.size()));
    for (int i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void lowPass(Samples& s, double cutoff) {
    Biquad f(Biquad::LowPass, cutoff, 0.707);
    for (float& v : s) v = f.run(v);
}

void highPass(Samples& s, double cutoff) {
    Biquad f(Biquad::HighPass, cutoff, 0.707);
    for (float& v : s) v = f.run(v);
}

void saveEffect(Output& out, const std::string& name, const Samples& dry, double wet, double level) {
    Samples s = wet > 0 ? reverb(dry, wet, 0.78, 0.5) : dry;
    // Trim the silent end of the reverb tail.
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < 1e-4f) --end;
    // Keeps at least 64 samples, padded with zeros, so even a silent effect yields a buffer.
    s.resize(std::max<size_t>(end, 64));
    highPass(s, 40);
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // Starts on its first sound (60 dB under its peak), a millisecond early for the fade in.
    size_t first = 0;
    while (first < s.size() && std::fabs(s[first]) < top * 1e-3f) ++first;
    s.erase(s.begin(), s.begin() + static_cast<long>(first - std::min<size_t>(first, kRate / 1000)));
    // -17 dB K-weighted over the loudest tenth of a second at the full level, and peaks of at
    // most 0.5 times the level: the headroom that lets a busy game and its music mix unclipped.
    const double strike = loudestStretch(s, 0.1);
    if (strike > 0 && top > 0) {
        const double emphasis = std::min(level, 0.89) / 0.89;
        // The smaller gain wins. With strike 0.01 and top 0.8, loudness asks for 1.41 but the peak
        // limit allows 0.625.
        const double gain = emphasis * std::min(std::pow(10.0, -17.0 / 20) / std::sqrt(strike), 0.5 / top);
        for (float& v : s) v = static_cast<float>(v * gain);
    }
    declick(s);
    out.write("snd/" + name + ".wav", encodeWav(s));
}

}  // namespace nacre::assetgen
