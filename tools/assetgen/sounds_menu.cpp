// Menu and common sounds: the widgets' focus and press sounds (three variants each, grouped by
// the sound library) played on the soundfont from scores/stingers.score, the key click of text
// fields, and the map's creature call.
#include <cmath>
#include <string>

#include "generators.h"
#include "jingles.h"
#include "synth.h"

namespace nacre::assetgen {

void generateSoundsMenu(Output& out) {
    saveJingles(
        out, "stingers",
        {{"focus1", 0.7}, {"focus2", 0.7}, {"focus3", 0.7}, {"press1", 0.75}, {"press2", 0.75}, {"press3", 0.75}});
    // A key of a text field: a tiny glass tick with a drop of water under it.
    Samples key;
    Noise n(61);
    addBell(key, 0, 2600, 0.45, 0.08, 0.5);
    addBubble(key, 0, 1300, 0.3, 0.035);
    addNoise(
        key, 0, 0.02, Biquad(Biquad::BandPass, 4000, 2.0), 0.3, [](double t) { return pluck(t, 0.0005, 0.01); }, n);
    saveEffect(out, "key", key, 0.15, 0.5);

    // The map's creature: a slow, friendly whale-like call under a sonar ping and bubbles.
    Samples call;
    addTone(call, 0, 1.6, 180, 260, Wave::Sine, 0.5, [](double t) { return gate(t, 0.3, 1.0, 0.3); });
    addTone(call, 0.2, 1.2, 270, 360, Wave::Triangle, 0.15, [](double t) { return gate(t, 0.3, 0.7, 0.2); });
    addBell(call, 0, 1500, 0.2, 1.0, 0.2);
    for (int i = 0; i < 10; ++i)
        addBubble(call, 0.8 + i * 0.08 + n.uniform() * 0.03, 300 + n.uniform() * 400, 0.2, 0.07);
    saveEffect(out, "aquatic_map", call, 0.6);
}

}  // namespace nacre::assetgen
