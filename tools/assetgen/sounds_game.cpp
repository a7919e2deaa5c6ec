// Effects of the game screen, synthesised from glass, bubbles and water: glassy pearl clicks,
// bursts and cascades, the gun's puff of air, water booms, the boss's warning, the finish shell,
// the message panel's swishes and the rolling of the chains (a seamless loop). The bonus
// jingles, stars, extra life and the level's end are played on the soundfont from
// scores/jingles.score. Variants of the frequent sounds (collisions, collapses) are separate
// files that the sound library groups.
#include <cmath>
#include <string>

#include "generators.h"
#include "jingles.h"
#include "synth.h"

namespace nacre::assetgen {
namespace {

double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

auto decayEnv(double attack, double decay) {
    return [=](double t) { return pluck(t, attack, decay); };
}

Biquad band(double f, double q = 2.0) { return Biquad(Biquad::BandPass, f, q); }
Biquad low(double f, double q = 0.8) { return Biquad(Biquad::LowPass, f, q); }

// A filtered noise swish whose band moves from f0 to f1.
void addSwish(Samples& s, double start, double length, double f0, double f1, double amp, Noise& noise) {
    const int first = samplesOf(start), n = samplesOf(length);
    if (static_cast<int>(s.size()) < first + n) s.resize(first + n, 0.0f);
    Biquad f(Biquad::BandPass, f0, 1.6);
    for (int i = 0; i < n; ++i) {
        const double p = static_cast<double>(i) / n;
        f.set(f0 * std::pow(f1 / f0, p));
        const double env = std::sin(3.14159265 * p) * std::sin(3.14159265 * p);
        s[first + i] += static_cast<float>(amp * env) * f.run(noise.white());
    }
}

void addBoom(Samples& s, double start, double length, double f0, double amp, Noise& noise) {
    addTone(s, start, length, f0, f0 * 0.45, Wave::Sine, amp, decayEnv(0.004, length * 0.8));
    addNoise(s, start, length, low(600), amp * 1.4, decayEnv(0.002, length * 0.5), noise);
}

// The gun's puff: one round, low "thup" of air leaving the barrel and a small bubble after it.
// Low and single, so it never masks the bright, scattered sparkle of a collapse.
void shot(Output& out) {
    Samples s;
    Noise n(11);
    addBubble(s, 0, 330, 0.7, 0.09);
    addTone(s, 0, 0.16, 220, 120, Wave::Sine, 0.5, decayEnv(0.001, 0.12));
    addNoise(s, 0, 0.06, low(1800, 0.7), 0.6, decayEnv(0.0008, 0.035), n);
    addBubble(s, 0.065, 1000, 0.22, 0.04);
    saveEffect(out, "shot", s, 0.12);
}

void changeGun(Output& out) {
    Samples s;
    Noise n(12);
    addBell(s, 0, 1320, 0.35, 0.08, 0.5);
    addBell(s, 0.06, 1760, 0.4, 0.1, 0.5);
    addSwish(s, 0, 0.12, 1200, 4000, 0.3, n);
    saveEffect(out, "changegun", s, 0.2);
}

void collision(Output& out, int variant) {
    Samples s;
    const double f = 2100 * (1.0 + variant * 0.11);
    addBell(s, 0, f, 0.6, 0.07, 0.9);
    addBell(s, 0.004, f * 1.37, 0.3, 0.05, 0.6);
    Noise n(20 + variant);
    addNoise(s, 0, 0.01, band(5000), 0.6, decayEnv(0.0005, 0.006), n);
    saveEffect(out, "collision" + std::to_string(variant + 1), s, 0.2);
}

// A few pearls burst: quick glassy clinks falling over a fizz of small bubbles, bright and
// scattered. The clinks keep to the pentatonic notes (A C D E G) that sit with the game's music
// and the bonus jingles alike; each variant starts a step higher.
void collapse(Output& out, int variant) {
    Samples s;
    Noise n(30 + variant);
    const int pentatonic[] = {86, 88, 91, 93, 96, 98};  // D6 E6 G6 A6 C7 D7
    for (int i = 0; i < 4; ++i) addBell(s, i * 0.028, midi(pentatonic[variant + 3 - i]), 0.45 - i * 0.06, 0.28, 0.9);
    for (int i = 0; i < 9; ++i) {
        const double t = 0.01 + i * 0.026 + n.uniform() * 0.012;
        addBubble(s, t, 900 + n.uniform() * 900, 0.22, 0.02 + n.uniform() * 0.015);
    }
    addNoise(s, 0, 0.12, band(6500, 1.2), 0.25, decayEnv(0.0005, 0.08), n);
    saveEffect(out, "collapse" + std::to_string(variant + 1), s, 0.3);
}

// Ten pearls or more: a long cascade of clinks climbing an octave and a half, a rush of bubbles,
// and the soft whoomph of the water they leave.
void manyBall(Output& out) {
    Samples s;
    Noise n(40);
    addTone(s, 0, 0.5, 150, 70, Wave::Sine, 0.5, decayEnv(0.004, 0.4));
    addNoise(s, 0, 0.4, low(500), 0.5, decayEnv(0.002, 0.3), n);
    const int notes[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 11; ++i) addBell(s, 0.02 + i * 0.055, midi(notes[i]), 0.3, 0.5, 0.8);
    for (int i = 0; i < 22; ++i)
        addBubble(s, 0.03 + i * 0.03 + n.uniform() * 0.01, 600 + i * 40 + n.uniform() * 500, 0.2, 0.03);
    saveEffect(out, "manyball", s, 0.4);
}

void missed(Output& out) {
    Samples s;
    Noise n(41);
    addTone(s, 0, 0.3, 300, 110, Wave::Sine, 0.6, decayEnv(0.01, 0.25));
    addSwish(s, 0, 0.3, 1800, 400, 0.4, n);
    saveEffect(out, "ncollapse", s, 0.3);
}

void bubbleStop(Output& out) {
    Samples s;
    Noise n(42);
    for (int i = 0; i < 7; ++i) addBubble(s, i * 0.06 + n.uniform() * 0.02, 180 + n.uniform() * 160, 0.6, 0.08);
    addTone(s, 0, 0.45, 110, 80, Wave::Sine, 0.3, decayEnv(0.02, 0.4));
    saveEffect(out, "bubblestop", s, 0.3);
}

void shellClose(Output& out) {
    Samples s;
    Noise n(43);
    addTone(s, 0, 0.2, 180, 120, Wave::Sine, 0.6, decayEnv(0.002, 0.15));
    addNoise(s, 0, 0.05, band(1400, 3), 0.8, decayEnv(0.001, 0.03), n);
    addBubble(s, 0.08, 260, 0.4, 0.1);
    addBubble(s, 0.16, 340, 0.3, 0.08);
    saveEffect(out, "close", s, 0.35);
}

// The finish shell opens: a soft wooden knock and a bubble escaping.
void shellOpen(Output& out) {
    Samples s;
    Noise n(44);
    addTone(s, 0, 0.14, 260, 190, Wave::Sine, 0.5, decayEnv(0.002, 0.1));
    addNoise(s, 0, 0.03, band(900, 3), 0.4, decayEnv(0.001, 0.02), n);
    addBubble(s, 0.03, 420, 0.3, 0.07);
    saveEffect(out, "open", s, 0.15, 0.6);
}

// The chains' rolling: a 4-second loop of soft pearl clicks, bunched and spread as pearls
// jostle, over a faint low rumble that swells and ebbs (whole cycles of the loop, so the end
// joins the start), with the clicks placed on a circle of time for the same reason.
void rolling(Output& out) {
    const double length = 4.0;
    const int total = samplesOf(length);
    Samples s(total, 0.0f);
    Noise n(45);
    Samples rumble;
    addNoise(
        rumble, 0, length + 0.5, low(220, 1.2), 0.25, [](double) { return 1.0; }, n);
    // Crossfade the rumble's overrun into its start so the loop is seamless.
    const int over = samplesOf(0.5);
    for (int i = 0; i < total; ++i) s[i] = rumble[i];
    for (int i = 0; i < over; ++i) {
        const float k = static_cast<float>(i) / over;
        s[i] = s[i] * k + rumble[total + i] * (1 - k);
    }
    // The swell: three and then five cycles a loop, so it never repeats within it.
    for (int i = 0; i < total; ++i) {
        const double phase = 2 * 3.14159265358979 * i / total;
        s[i] *= static_cast<float>(0.55 + 0.3 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase + 1));
    }
    // Clicks come in bunches of two to five, a bunch every 80 to 200 ms.
    for (double t = 0; t < length - 0.05;) {
        const int bunch = 2 + int(n.uniform() * 4);
        for (int b = 0; b < bunch; ++b) {
            Samples click;
            addBell(click, 0, 1200 + n.uniform() * 1600, 0.05 + n.uniform() * 0.1, 0.02 + n.uniform() * 0.02, 0.5);
            const int at = samplesOf(t + b * (0.012 + n.uniform() * 0.02));
            for (size_t k = 0; k < click.size(); ++k) s[(at + k) % total] += click[k];
        }
        t += 0.08 + n.uniform() * 0.12;
    }
    // A bed under the music and the other effects: it moves, and it stays in the background.
    normalise(s, 0.3);
    out.write("snd/move.wav", encodeWav(s));
}

void moveForward(Output& out) {
    Samples s;
    Noise n(46);
    addTone(s, 0, 0.25, 420, 90, Wave::Sine, 0.7, decayEnv(0.005, 0.2));
    addBubble(s, 0.02, 240, 0.4, 0.1);
    addSwish(s, 0, 0.2, 900, 300, 0.3, n);
    saveEffect(out, "move_forward", s, 0.35);
}

void targetPop(Output& out) {
    Samples s;
    Noise n(47);
    addBubble(s, 0, 520, 0.8, 0.08);
    addNoise(s, 0, 0.04, band(4000, 1.5), 0.5, decayEnv(0.0005, 0.02), n);
    addBell(s, 0.03, midi(91), 0.25, 0.4, 0.7);
    addBell(s, 0.09, midi(96), 0.2, 0.35, 0.7);
    saveEffect(out, "bubble_pop", s, 0.4);
}

void targetAppear(Output& out) {
    Samples s;
    addTone(s, 0, 0.3, 200, 700, Wave::Sine, 0.6, [](double t) { return gate(t, 0.05, 0.2, 0.1); });
    addBubble(s, 0.2, 600, 0.4, 0.1);
    saveEffect(out, "bubble_appear", s, 0.4);
}

// The third combo arms an aquabomb: bubbles stream up ever faster and higher under a rising
// glassy whistle, and a bright chime says it is loaded.
void aquabombArm(Output& out) {
    Samples s;
    Noise n(48);
    double t = 0;
    for (int i = 0; i < 12; ++i, t += 0.055 - i * 0.0025) addBubble(s, t, 320 * std::pow(1.12, i), 0.35, 0.05);
    addTone(s, 0, 0.45, midi(72), midi(84), Wave::Sine, 0.22, [](double u) { return gate(u, 0.01, 0.38, 0.07); });
    addSwish(s, 0, 0.45, 800, 3500, 0.2, n);
    addBell(s, 0.42, midi(96), 0.4, 0.5, 0.8);
    addBell(s, 0.42, midi(91), 0.25, 0.45, 0.8);
    saveEffect(out, "aquabomb", s, 0.35);
}

void aquabombBlast(Output& out) {
    Samples s;
    Noise n(49);
    addBoom(s, 0, 1.0, 90, 0.8, n);
    addSwish(s, 0, 0.9, 3000, 500, 0.5, n);
    for (int i = 0; i < 25; ++i) addBubble(s, 0.1 + i * 0.04 + n.uniform() * 0.02, 250 + n.uniform() * 600, 0.3, 0.07);
    saveEffect(out, "bomb_aqua", s, 0.4);
}

void bomb(Output& out) {
    Samples s;
    Noise n(50);
    addBoom(s, 0, 0.9, 70, 1.0, n);
    addNoise(s, 0, 0.3, band(2000, 0.8), 0.4, decayEnv(0.001, 0.15), n);
    for (int i = 0; i < 10; ++i) addBubble(s, 0.15 + i * 0.05, 200 + n.uniform() * 300, 0.25, 0.08);
    saveEffect(out, "bomb", s, 0.35);
}

void colourBomb(Output& out) {
    Samples s;
    Noise n(51);
    addBoom(s, 0, 0.6, 110, 0.6, n);
    const int notes[] = {76, 79, 83, 86, 88, 91, 95};
    for (int i = 0; i < 7; ++i) addBell(s, 0.03 + i * 0.05, midi(notes[i]), 0.3, 0.5, 0.9);
    addSwish(s, 0, 0.7, 2000, 10000, 0.2, n);
    saveEffect(out, "bomb_color", s, 0.45);
}

void rockFly(Output& out) {
    Samples s;
    Noise n(52);
    addSwish(s, 0, 0.7, 400, 2200, 0.8, n);
    addTone(s, 0, 0.7, 90, 140, Wave::Sine, 0.3, [](double t) { return gate(t, 0.1, 0.5, 0.1); });
    saveEffect(out, "rock_fly", s, 0.25);
}

// A stone for the gun: a dull knock on the seabed, a crunch of shell and the bubbles it stirs.
void bonusRock(Output& out) {
    Samples s;
    Noise n(53);
    addNoise(s, 0, 0.4, low(300), 0.9, decayEnv(0.01, 0.3), n);
    addTone(s, 0.05, 0.3, 160, 120, Wave::Triangle, 0.5, decayEnv(0.002, 0.12));
    addNoise(s, 0.04, 0.08, band(2500, 1.5), 0.35, decayEnv(0.001, 0.05), n);
    addBell(s, 0.05, 520, 0.2, 0.2, 0.3);
    for (int i = 0; i < 5; ++i) addBubble(s, 0.12 + i * 0.06 + n.uniform() * 0.02, 300 + n.uniform() * 300, 0.2, 0.06);
    saveEffect(out, "bonus_rock", s, 0.3);
}

void quake(Output& out) {
    Samples s;
    Noise n(54);
    addNoise(
        s, 0, 1.6, low(120, 1.5), 1.0,
        [](double t) { return gate(t, 0.15, 1.2, 0.25) * (0.7 + 0.3 * std::sin(2 * 3.14159 * 9 * t)); }, n);
    for (int i = 0; i < 6; ++i) addBoom(s, i * 0.22 + n.uniform() * 0.05, 0.3, 60 + n.uniform() * 20, 0.35, n);
    saveEffect(out, "bonus_quake", s, 0.25);
}

// The chains are pushed back: a falling whoosh and a trail of bubbles sinking in pitch with it.
void back(Output& out) {
    Samples s;
    Noise n(55);
    addSwish(s, 0, 0.6, 4000, 500, 0.5, n);
    addTone(s, 0, 0.6, 900, 300, Wave::Triangle, 0.25, [](double t) { return gate(t, 0.3, 0.25, 0.05); });
    for (int i = 0; i < 8; ++i) addBubble(s, 0.03 + i * 0.065, 1300 * std::pow(0.84, i), 0.3, 0.05);
    saveEffect(out, "bonus_back", s, 0.35);
}

void boss(Output& out) {
    Samples warn;
    Noise n(56);
    addTone(warn, 0, 0.9, 55, 70, Wave::Saw, 0.5, [](double t) { return gate(t, 0.12, 0.6, 0.15); });
    addTone(warn, 0, 0.9, 82.5, 105, Wave::Saw, 0.3, [](double t) { return gate(t, 0.15, 0.6, 0.15); });
    lowPass(warn, 500);
    addNoise(
        warn, 0, 0.9, band(300, 1), 0.3, [](double t) { return gate(t, 0.2, 0.5, 0.2); }, n);
    saveEffect(out, "boss_preshot", warn, 0.4);

    Samples shot;
    addBoom(shot, 0, 0.7, 120, 0.8, n);
    addSwish(shot, 0, 0.5, 500, 3000, 0.4, n);
    for (int i = 0; i < 7; ++i) addBubble(shot, 0.05 + i * 0.03, 300 + i * 40, 0.3, 0.06);
    saveEffect(out, "boss_shot", shot, 0.35);
}

void messages(Output& out) {
    Samples show, hide;
    Noise n(57);
    addSwish(show, 0, 0.25, 600, 3500, 0.7, n);
    addBell(show, 0.15, midi(84), 0.15, 0.2, 0.4);
    saveEffect(out, "ShowMessage", show, 0.25, 0.6);
    addSwish(hide, 0, 0.18, 3000, 700, 0.6, n);
    saveEffect(out, "HideMessage", hide, 0.2, 0.5);
}

}  // namespace

void generateSoundsGame(Output& out) {
    shot(out);
    changeGun(out);
    for (int v = 0; v < 3; ++v) collision(out, v);
    for (int v = 0; v < 3; ++v) collapse(out, v);
    manyBall(out);
    missed(out);
    bubbleStop(out);
    shellClose(out);
    shellOpen(out);
    rolling(out);
    moveForward(out);
    targetPop(out);
    targetAppear(out);
    aquabombArm(out);
    aquabombBlast(out);
    bomb(out);
    colourBomb(out);
    rockFly(out);
    bonusRock(out);
    quake(out);
    back(out);
    boss(out);
    messages(out);
    // The musical ones, on the soundfont's instruments.
    saveJingles(out, "jingles",
                {{"bonus_2"},
                 {"bonus_3"},
                 {"bonus_color"},
                 {"bonus_star"},
                 {"finish_star"},
                 {"bonus_score", 0.5},
                 {"bonus_prompt"},
                 {"bonus_stop"},
                 {"liveadd"},
                 {"LevelUp"},
                 {"Defeat"}});
}

}  // namespace nacre::assetgen
