// The hero's voice and the sounds of his clips: a bright hello, soft murmured syllables while he
// talks, bubbly pops as his props appear and vanish, a giggle, and the little noises of his
// fidgets and his writing; his dance tune and his colour change are played on the soundfont
// from scores/stingers.score. Named by data/snd/snd1.ini, played by the clips that
// data/hero.ini gives a sound.
#include <cmath>

#include "generators.h"
#include "jingles.h"
#include "synth.h"

namespace nacre::assetgen {
namespace {

// One voiced syllable: a soft triangle tone gliding between two pitches, with a touch of its
// octave, shaped like a short "bo" or "ba".
void syllable(Samples& s, double start, double length, double f0, double f1, double amp) {
    auto env = [=](double t) { return gate(t, 0.015, length - 0.05, 0.04); };
    addTone(s, start, length, f0, f1, Wave::Triangle, amp, env);
    addTone(s, start, length, f0 * 2, f1 * 2, Wave::Sine, amp * 0.25, env);
}

void murmur(Output& out, const char* name, const double (&pitches)[5], double base) {
    Samples s;
    double at = 0;
    for (int i = 0; i < 5; ++i) {
        const double length = 0.09 + 0.03 * (i % 2);
        syllable(s, at, length, base * pitches[i], base * pitches[i] * 0.94, 0.35);
        at += length + 0.03;
    }
    lowPass(s, 2600);
    saveEffect(out, name, s, 0.2, 0.5);
}

}  // namespace

void generateSoundsHero(Output& out) {
    Noise n(77);

    Samples hello;  // "hi-ya!", rising, with a splash of bubbles
    syllable(hello, 0, 0.16, 420, 560, 0.5);
    syllable(hello, 0.2, 0.24, 560, 760, 0.55);
    for (int i = 0; i < 5; ++i) addBubble(hello, 0.3 + i * 0.05, 500 + 90 * i, 0.2, 0.06);
    saveEffect(out, "hero_hello", hello, 0.3, 0.7);

    const double a[5] = {1.0, 1.12, 0.94, 1.2, 1.0}, b[5] = {1.1, 0.95, 1.25, 1.05, 0.9},
                 c[5] = {0.92, 1.05, 1.15, 0.98, 1.22};
    murmur(out, "hero_speak1", a, 330);
    murmur(out, "hero_speak2", b, 300);
    murmur(out, "hero_speak3", c, 360);

    Samples in;  // a prop pops out of its bubble
    addTone(in, 0, 0.18, 300, 900, Wave::Sine, 0.4, [](double t) { return pluck(t, 0.01, 0.15); });
    addBubble(in, 0.12, 900, 0.5, 0.07);
    addBell(in, 0.16, 1650, 0.25, 0.3, 0.6);
    saveEffect(out, "hero_in", in, 0.25, 0.6);

    Samples outro;  // and bursts into bubbles again
    for (int i = 0; i < 4; ++i) addBubble(outro, i * 0.06, 1100 - 150 * i, 0.35, 0.06);
    saveEffect(out, "hero_out", outro, 0.25, 0.5);

    Samples blow;  // bubbles blown upwards
    addNoise(
        blow, 0, 0.25, Biquad(Biquad::BandPass, 900, 1.2), 0.15, [](double t) { return gate(t, 0.05, 0.15, 0.05); }, n);
    for (int i = 0; i < 4; ++i) addBubble(blow, 0.35 + i * 0.13, 450 + 120 * i, 0.4, 0.08);
    saveEffect(out, "hero_blow", blow, 0.3, 0.5);

    Samples yawn;  // a contented stretch: "hmmm-aah"
    syllable(yawn, 0, 0.5, 260, 330, 0.4);
    syllable(yawn, 0.45, 0.6, 330, 210, 0.35);
    lowPass(yawn, 1800);
    saveEffect(out, "hero_stretch", yawn, 0.3, 0.45);

    Samples scribble;  // pencil on a card
    for (int i = 0; i < 9; ++i) {
        addNoise(
            scribble, i * 0.11 + 0.02 * (i % 3), 0.08, Biquad(Biquad::BandPass, 3000 + 400 * (i % 4), 3.0), 0.5,
            [](double t) { return gate(t, 0.01, 0.05, 0.02); }, n);
    }
    addBell(scribble, 1.1, 1320, 0.25, 0.3, 0.5);
    saveEffect(out, "hero_name", scribble, 0.2, 0.45);

    // His dance tune and his colour change, on the soundfont like the menus' other tunes.
    saveJingles(out, "stingers", {{"hero_twirl", 0.45}, {"hero_mode", 0.5}});

    Samples giggle;  // "hee-hee-hee-hee", falling and wobbling
    for (int i = 0; i < 6; ++i) {
        const double f = 620 - 40 * i;
        syllable(giggle, i * 0.15, 0.11, f * 1.08, f, 0.45);
    }
    for (int i = 0; i < 4; ++i) addBubble(giggle, 0.4 + i * 0.2, 700 + 80 * i, 0.15, 0.06);
    saveEffect(out, "hero_laugh", giggle, 0.3, 0.6);
}

}  // namespace nacre::assetgen
