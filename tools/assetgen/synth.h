// The synthesiser shared by the sound effects and the music: oscillators, envelopes, filters,
// a small room reverb and mixing helpers, all on float samples at 44100 Hz. Deterministic: the
// noise comes from a seeded generator, never from the clock.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "output.h"
#include "sound_io.h"

namespace nacre::assetgen {

using Samples = std::vector<float>;

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float white();     // -1..1
    double uniform();  // 0..1
    int below(int n) { return static_cast<int>(uniform() * n) % n; }

private:
    uint32_t state_;
};

// Resonant two-pole filter (RBJ biquad); cutoff can change per sample.
class Biquad {
public:
    enum Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double cutoff, double q) : kind_(kind), q_(q) { set(cutoff); }
    void set(double cutoff);
    float run(float x);

private:
    Kind kind_;
    double q_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline int samplesOf(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }

// Attack and exponential decay envelope at time t (seconds): 0 before, rises linearly over
// attack, then falls by 60 dB over decay.
double pluck(double t, double attack, double decay);
// Attack, hold at 1 until release starts, then linear release.
double gate(double t, double attack, double length, double release);

enum class Wave { Sine, Triangle, Saw };
double wave(Wave w, double phase);  // phase in turns

// Adds a tone into out at start seconds: frequency glides exponentially from f0 to f1 over its
// length, amplitude follows the envelope function of t.
template <typename Env>
void addTone(Samples& out, double start, double length, double f0, double f1, Wave w, double amp, Env env) {
    const int first = samplesOf(start), n = samplesOf(length);
    if (static_cast<int>(out.size()) < first + n) out.resize(first + n, 0.0f);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / length);
        phase += f / kRate;
        out[first + i] += static_cast<float>(amp * env(t) * wave(w, phase));
    }
}

// A bell or glass tone: a few inharmonic partials, each decaying at its own rate.
void addBell(Samples& out, double start, double freq, double amp, double decay, double brightness = 1.0);
// A bubble: a sine whose pitch rises quickly as the bubble closes (the sound of a real bubble).
void addBubble(Samples& out, double start, double freq, double amp, double length = 0.06);
// Filtered noise with an envelope.
template <typename Env>
void addNoise(Samples& out, double start, double length, Biquad filter, double amp, Env env, Noise& noise) {
    const int first = samplesOf(start), n = samplesOf(length);
    if (static_cast<int>(out.size()) < first + n) out.resize(first + n, 0.0f);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[first + i] += static_cast<float>(amp * env(t)) * filter.run(noise.white());
    }
}

// Mono room reverb; returns the dry signal with the wet one added (tail appended).
Samples reverb(const Samples& dry, double wet, double room = 0.8, double tail = 0.6);
// Scales so that the loudest sample reaches peak; silence stays silence.
void normalise(Samples& s, double peak);
// Short fades at both ends so no sound starts or stops with a click.
void declick(Samples& s, double fadeIn = 0.002, double fadeOut = 0.01);
void lowPass(Samples& s, double cutoff);
void highPass(Samples& s, double cutoff);

// Finishes an effect (room reverb, trimmed to its first sound, level, soft edges) and writes it
// as "snd/<name>.wav". All effects are levelled to strike equally loud to the ear, with
// headroom; a level under 0.89 sets one lower by that ratio.
void saveEffect(Output& out, const std::string& name, const Samples& dry, double wet, double level = 0.89);

}  // namespace nacre::assetgen
