// The three music loops, composed here: "menu" (dreamy, 92 bpm), "gameplay" (driving, 116 bpm)
// and "gameover" (slow and wistful, 70 bpm). Each song has a chord progression, a bass line, a
// pad, an arpeggio, a melody grown from a seeded two-bar motif, soft percussion and bubbles.
// The song is rendered a little longer than its loop and the overhang (ringing notes, reverb)
// is folded back onto the start, so the loop joins without a seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "generators.h"
#include "synth.h"

namespace nacre::assetgen {
namespace {

double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Stereo {
    Samples left, right;
    explicit Stereo(int n) : left(n, 0.0f), right(n, 0.0f) {}
    // Mixes a mono voice in at a position with a pan of -1 (left) to 1 (right).
    void add(const Samples& voice, int at, double pan, double gain) {
        const float l = static_cast<float>(gain * std::sqrt(0.5 * (1 - pan)));
        const float r = static_cast<float>(gain * std::sqrt(0.5 * (1 + pan)));
        for (size_t i = 0; i < voice.size() && at + i < left.size(); ++i) {
            left[at + i] += voice[i] * l;
            right[at + i] += voice[i] * r;
        }
    }
};

struct Song {
    const char* name;
    double bpm;
    int bars;
    int root;                  // midi note of the key's tonic
    std::array<int, 7> scale;  // semitones of the seven degrees
    std::vector<int> chords;   // scale degree (0..6) of the chord of each bar, repeating
    uint32_t seed;
    double drive;       // 0 calm .. 1 driving: percussion and arpeggio density
    double brightness;  // pad filter opening
};

int degreeNote(const Song& song, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int d = degree - octave * 7;
    return song.root + octave * 12 + song.scale[d];
}

// A soft lead: triangle and sine with a gentle delayed vibrato.
Samples leadNote(double freq, double length) {
    Samples s;
    const int n = samplesOf(length + 0.3);
    s.resize(n);
    double phase = 0;
    Biquad tone(Biquad::LowPass, 2600, 0.7);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double vib = 1 + 0.004 * std::sin(2 * 3.14159265 * 5.2 * t) * std::min(1.0, t * 2.5);
        phase += freq * vib / kRate;
        const double env = gate(t, 0.02, length, 0.25) * (0.85 + 0.15 * std::exp(-t * 4));
        s[i] = tone.run(static_cast<float>(env * (0.6 * wave(Wave::Triangle, phase) + 0.4 * wave(Wave::Sine, phase))));
    }
    return s;
}

Samples padChord(const std::vector<double>& freqs, double length, double brightness) {
    Samples s(samplesOf(length + 1.0), 0.0f);
    for (double f : freqs) {
        for (double detune : {0.997, 1.0, 1.004}) {
            addTone(s, 0, length + 1.0, f * detune, f * detune, Wave::Saw, 0.05,
                    [length](double t) { return gate(t, 0.6, length - 0.2, 1.0); });
        }
    }
    Biquad filter(Biquad::LowPass, 400 + 1600 * brightness, 0.9);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        filter.set((500 + 1500 * brightness) * (1 + 0.3 * std::sin(t * 1.3)));
        s[i] = filter.run(s[i]);
    }
    return s;
}

Samples bassNote(double freq, double length) {
    Samples s;
    addTone(s, 0, length + 0.1, freq, freq, Wave::Sine, 0.7,
            [length](double t) { return gate(t, 0.005, length, 0.08); });
    addTone(s, 0, length + 0.1, freq * 2, freq * 2, Wave::Triangle, 0.15,
            [](double t) { return pluck(t, 0.005, 0.25); });
    return s;
}

Samples kick() {
    Samples s;
    addTone(s, 0, 0.35, 120, 45, Wave::Sine, 0.9, [](double t) { return pluck(t, 0.002, 0.3); });
    return s;
}

Samples hat(Noise& n, double length) {
    Samples s;
    addNoise(
        s, 0, length, Biquad(Biquad::HighPass, 7000, 0.7), 0.5, [length](double t) { return pluck(t, 0.001, length); },
        n);
    return s;
}

Samples shaker(Noise& n) {
    Samples s;
    addNoise(
        s, 0, 0.09, Biquad(Biquad::BandPass, 5000, 1.2), 0.6, [](double t) { return gate(t, 0.02, 0.03, 0.04); }, n);
    return s;
}

Samples bell(double freq, double decay) {
    Samples s;
    addBell(s, 0, freq, 0.5, decay, 0.6);
    return s;
}

// The melody: a two-bar motif from chord tones on strong beats and neighbouring scale steps
// between them, repeated with variations in an A A' B A'' plan.
struct Note {
    double beat;    // start, in beats from the song's start
    double length;  // in beats
    int degree;     // scale degree, around the middle octave
};

std::vector<Note> composeMelody(const Song& song, Noise& rng) {
    std::vector<Note> motif;
    double beat = 0;
    int degree = 7 + 2 * rng.below(2);
    while (beat < 8) {
        const bool strong = std::fmod(beat, 2.0) == 0;
        // Driving songs move in quavers; calm ones linger on the strong beats.
        double length = song.drive > 0.6 ? (strong && rng.uniform() < 0.4 ? 1.0 : 0.5)
                        : strong         ? (rng.uniform() < 0.5 ? 1.5 : 1.0)
                                         : (rng.uniform() < 0.6 ? 0.5 : 1.0);
        if (beat + length > 8) length = 8 - beat;
        if (rng.uniform() < (strong ? 0.08 : 0.2)) {  // rests let the line breathe
            beat += length;
            continue;
        }
        motif.push_back({beat, length * 0.95, degree});
        const int step = rng.below(5) - 2;
        degree = std::clamp(degree + (step == 0 ? 1 : step), 4, 12);
        beat += length;
    }
    std::vector<Note> melody;
    const int phrases = song.bars / 2;
    for (int p = 0; p < phrases; ++p) {
        const int section = (p / 2) % 4;               // A A' B A''
        if (song.drive < 0.3 && p % 4 == 3) continue;  // calm songs leave space
        const int chord = song.chords[(p * 2) % song.chords.size()];
        for (const Note& m : motif) {
            Note n = m;
            n.beat += p * 8;
            if (section == 1 && m.beat >= 4) n.degree += 1;
            if (section == 2) n.degree = n.degree + (chord % 2 ? 2 : -1);
            if (section == 3 && m.beat >= 6) n.degree = 7 + chord;
            melody.push_back(n);
        }
    }
    return melody;
}

std::vector<uint8_t> renderSong(const Song& song, float quality) {
    const double beat = 60.0 / song.bpm;
    const double loopSeconds = song.bars * 4 * beat;
    const int loop = samplesOf(loopSeconds);
    const int tail = samplesOf(4.0);
    Stereo mix(loop + tail);
    Noise rng(song.seed);
    auto at = [&](double beats) { return samplesOf(beats * beat); };

    for (int bar = 0; bar < song.bars; ++bar) {
        const int chord = song.chords[bar % song.chords.size()];
        const double barBeat = bar * 4.0;
        // Pad: the chord's triad, held for the bar.
        std::vector<double> triad;
        triad.reserve(3);
        for (int k = 0; k < 3; ++k) triad.push_back(midi(degreeNote(song, chord + 2 * k)));
        mix.add(padChord(triad, 4 * beat, song.brightness), at(barBeat), 0.0, 0.55);
        // Bass: root on the beats, with octave and fifth steps when the song drives.
        const double root = midi(degreeNote(song, chord) - 24);
        const int pulses = song.drive > 0.6 ? 8 : song.drive > 0.3 ? 4 : 2;
        for (int p = 0; p < pulses; ++p) {
            const double b = barBeat + p * 4.0 / pulses;
            const double f =
                (p % 4 == 3 && song.drive > 0.6) ? root * 1.5 : (p % 2 && song.drive > 0.6 ? root * 2 : root);
            mix.add(bassNote(f, 4.0 / pulses * beat * 0.9), at(b), 0.0, 0.5);
        }
        // Arpeggio: bell tones climbing the chord.
        const int steps = song.drive > 0.6 ? 16 : 8;
        for (int s = 0; s < steps; ++s) {
            if (song.drive < 0.3 && s % 2) continue;
            const int pattern[] = {0, 2, 4, 7, 4, 2, 4, 9};
            const int degree = chord + pattern[s % 8] + (steps > 8 ? 0 : 7);  // fast runs sit lower
            const double pan = std::sin(s * 0.8) * 0.5;
            mix.add(bell(midi(degreeNote(song, degree)), song.drive > 0.6 ? 0.35 : 0.9), at(barBeat + s * 4.0 / steps),
                    pan, 0.16);
        }
        // Percussion.
        for (int b = 0; b < 4; ++b) {
            const double bb = barBeat + b;
            if (song.drive > 0.6 || b % 2 == 0) mix.add(kick(), at(bb), 0.0, song.drive > 0.2 ? 0.55 : 0.3);
            if (song.drive > 0.2) {
                mix.add(shaker(rng), at(bb + 0.5), 0.3, 0.25);
                if (song.drive > 0.6) {
                    mix.add(hat(rng, 0.05), at(bb + 0.25), -0.35, 0.18);
                    mix.add(hat(rng, 0.05), at(bb + 0.75), -0.35, 0.18);
                    if (b % 2 == 1) mix.add(hat(rng, 0.18), at(bb), 0.2, 0.3);
                }
            }
        }
        // Bubbles drifting across the stereo field.
        for (int k = 0; k < 3; ++k) {
            Samples bubble;
            addBubble(bubble, 0, 300 + rng.uniform() * 700, 0.5, 0.06);
            mix.add(bubble, at(barBeat + rng.uniform() * 4), rng.uniform() * 2 - 1, 0.12);
        }
    }
    for (const Note& n : composeMelody(song, rng)) {
        mix.add(leadNote(midi(degreeNote(song, n.degree)), n.length * beat), at(n.beat), 0.15, 0.32);
    }

    // Room: a shared reverb per side, then fold the overhang onto the start.
    Stereo wet(0);
    wet.left = reverb(mix.left, 0.5, 0.82, 0.0);
    wet.right = reverb(mix.right, 0.5, 0.84, 0.0);
    Samples left(loop), right(loop);
    for (int i = 0; i < loop; ++i) {
        left[i] = wet.left[i];
        right[i] = wet.right[i];
    }
    for (size_t i = loop; i < wet.left.size(); ++i) {
        left[(i - loop) % loop] += wet.left[i];
        right[(i - loop) % loop] += wet.right[i];
    }
    highPass(left, 30);
    highPass(right, 30);
    float peak = 0;
    for (int i = 0; i < loop; ++i) peak = std::max(peak, std::max(std::fabs(left[i]), std::fabs(right[i])));
    const float k = peak > 0 ? 0.89f / peak : 1.0f;
    for (int i = 0; i < loop; ++i) {
        left[i] *= k;
        right[i] *= k;
    }
    return encodeOgg(left, right, quality);
}

}  // namespace

void generateMusic(Output& out) {
    const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    const std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
    const std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
    const Song songs[] = {
        {"menu", 92, 24, 62, major, {0, 5, 3, 4, 0, 5, 1, 4}, 1201, 0.25, 0.6},
        {"gameplay", 116, 32, 57, dorian, {0, 6, 5, 6, 0, 3, 6, 4}, 1733, 0.9, 0.8},
        {"gameover", 70, 18, 60, minor, {0, 5, 2, 6, 0, 3, 4, 4}, 977, 0.0, 0.35},
    };
    // The songs are independent: render them side by side, write them in order.
    std::vector<std::vector<uint8_t>> files(std::size(songs));
    std::vector<std::thread> workers;
    for (size_t i = 0; i < std::size(songs); ++i) {
        workers.emplace_back([&, i] { files[i] = renderSong(songs[i], 0.3f); });
    }
    for (std::thread& w : workers) w.join();
    for (size_t i = 0; i < std::size(songs); ++i)
        out.write(std::string("snd/music/") + songs[i].name + ".ogg", files[i]);
}

}  // namespace nacre::assetgen
