/*
 * Plays chosen score sections through one long-lived FluidSynth synth. The constructor loads the
 * soundfont and fixes the reverb; play then clears the synth, gives each instrument a channel,
 * turns the notes into timed on and off events, and renders the stretch of samples before each
 * event. All times are absolute sample positions from the start of the piece, so an event takes
 * effect exactly at its sample.
 */
#include "soundfont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

#include "sound_io.h"

namespace nacre::assetgen {

struct Soundfont::Fluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    // The synth goes first because it was created from the settings. The null checks matter when
    // the constructor throws: fluid_ is already built by then, so this still runs.
    ~Fluid() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

namespace {

constexpr int kDrumChannel = 9;

struct Event {
    int at;  // sample
    bool on;
    int channel, key, velocity;
};

// The synthesiser's samples between the events, straight into the buffers.
void render(fluid_synth_t* synth, StereoSamples& out, int from, int to) {
    // Events at the same sample give an empty stretch, which is skipped. Both buffers must hold at
    // least to samples.
    if (to > from) fluid_synth_write_float(synth, to - from, out.left.data(), from, 1, out.right.data(), from, 1);
}

}  // namespace

Soundfont::Soundfont(const Score& score) : fluid_(std::make_unique<Fluid>()) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    // Settings such as the sample rate must be in place before the synth is created from them.
    fluid_->settings = new_fluid_settings();
    fluid_settings_setnum(fluid_->settings, "synth.sample-rate", kRate);
    fluid_settings_setint(fluid_->settings, "synth.cpu-cores", 1);
    fluid_settings_setint(fluid_->settings, "synth.reverb.active", 1);
    fluid_settings_setint(fluid_->settings, "synth.chorus.active", 1);
    fluid_settings_setint(fluid_->settings, "synth.polyphony", 256);
    fluid_->synth = new_fluid_synth(fluid_->settings);
    if (!fluid_->synth || fluid_synth_sfload(fluid_->synth, NACRE_SOUNDFONT, 1) == FLUID_FAILED)
        throw ScoreError(std::string("the soundfont ") + NACRE_SOUNDFONT + " cannot be loaded");
    // The group -1 means all effect groups. Reverb comes from the constructor's score; play does
    // not read it from its own.
    fluid_synth_set_reverb_group_roomsize(fluid_->synth, -1, score.reverbRoom);
    fluid_synth_set_reverb_group_damp(fluid_->synth, -1, score.reverbDamp);
    fluid_synth_set_reverb_group_width(fluid_->synth, -1, score.reverbWidth);
    fluid_synth_set_reverb_group_level(fluid_->synth, -1, score.reverbLevel);
}

Soundfont::~Soundfont() = default;

StereoSamples Soundfont::play(const Score& score, const std::vector<int>& sections, double tailSeconds) {
    fluid_synth_t* synth = fluid_->synth;
    // A clean start: no voice, controllers at rest, and the reverb of any earlier piece gone.
    fluid_synth_all_sounds_off(synth, -1);
    fluid_synth_system_reset(synth);
    {
        // Four seconds are rendered and thrown away, which lets the old reverb tail run out.
        StereoSamples flush{std::vector<float>(kRate * 4), std::vector<float>(kRate * 4)};
        render(synth, flush, 0, kRate * 4);
    }

    std::vector<int> channels;
    int melodic = 0;
    for (const ScoreInstrument& inst : score.instruments) {
        // Melodic instruments take 0 to 8, then 10 to 15, so fifteen fit and a sixteenth would get
        // 16 and throw. Drum instruments share channel 9, where the last one's controllers win.
        if (!inst.drums && melodic == kDrumChannel) ++melodic;
        const int channel = inst.drums ? kDrumChannel : melodic++;
        if (channel > 15) throw ScoreError(score.name + ": more than 15 instruments");
        channels.push_back(channel);
        if (!inst.drums) fluid_synth_program_change(synth, channel, inst.program);
        fluid_synth_cc(synth, channel, 7, inst.volume);
        // Pan -1, 0 and 1 become 1, 64 and 127.
        fluid_synth_cc(synth, channel, 10, std::clamp(static_cast<int>(std::lround(64 + inst.pan * 63)), 0, 127));
        fluid_synth_cc(synth, channel, 91, inst.reverb);
        fluid_synth_cc(synth, channel, 93, inst.chorus);
    }

    const double spb = score.secondsPerBeat();
    auto sampleOf = [](double seconds) { return static_cast<int>(std::lround(seconds * kRate)); };
    std::vector<Event> events;
    double start = 0;
    for (int s : sections) {
        const ScoreSection& section = score.sections[s];
        for (size_t t = 0; t < section.tracks.size(); ++t) {
            for (const ScoreNote& n : section.tracks[t]) {
                const int on = sampleOf(start + n.beat * spb);
                // Drums ring out by themselves; held notes stop a hair early so repeats re-strike.
                const int off = sampleOf(start + (n.beat + n.length) * spb) - (score.instruments[t].drums ? 0 : 64);
                for (int key : n.keys) {
                    events.push_back({on, true, channels[t], key, n.velocity});
                    // The end stays at least one sample after the start: a held note of 50 samples
                    // would otherwise end 14 samples before it began.
                    events.push_back({std::max(on + 1, off), false, channels[t], key, 0});
                }
            }
        }
        start += score.sectionSeconds(s);
    }
    // In time order, a note's end before another's start at the same moment.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.at != b.at ? a.at < b.at : (!a.on && b.on); });

    const int total = sampleOf(start + tailSeconds);
    StereoSamples out{std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
    int at = 0;
    for (const Event& e : events) {
        // Events beyond the tail are clamped to the buffer's end, so nothing is written past it.
        const int when = std::min(e.at, total);
        render(synth, out, at, when);
        at = when;
        if (e.on)
            fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth, e.channel, e.key);
    }
    render(synth, out, at, total);
    return out;
}

}  // namespace nacre::assetgen
