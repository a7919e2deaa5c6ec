/*
 * Reads a music score written as plain text and builds the Score it describes, then works out
 * playing times from it. Text goes line by line through one Parser, which keeps the half-built
 * score and the state of the open section, so the order of lines matters: instruments first, then
 * sections with their notes, and a form line after the sections it names. A section is checked and
 * filled out only when the next one begins or the text ends. The first error stops everything with
 * a ScoreError.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace nacre::assetgen {
namespace {

// The General MIDI percussion keys a drum track may name.
const std::map<std::string, int> kDrums = {
    {"kick", 36},     {"rim", 37},        {"snare", 38},    {"clap", 39},          {"hat", 42},      {"pedalhat", 44},
    {"openhat", 46},  {"crash", 49},      {"ride", 51},     {"bell", 53},          {"tamb", 54},     {"bongo", 60},
    {"bongo_lo", 61}, {"conga_mute", 62}, {"conga", 63},    {"conga_lo", 64},      {"cabasa", 69},   {"shaker", 70},
    {"claves", 75},   {"block", 76},      {"block_lo", 77}, {"triangle_mute", 80}, {"triangle", 81},
};

// Call line() for the lines in order, then finish() once. The last entry of score_.sections is the
// open section, and the per-track vectors below share its index, which is also the index into
// score_.instruments.
class Parser {
public:
    Parser(const std::string& name) : name_(name) { score_.name = name; }

    // Never returns, and callers rely on that: they use an index or iterator right after the check
    // that rejects a bad one.
    [[noreturn]] void fail(const std::string& message) const {
        throw ScoreError(name_ + ":" + std::to_string(line_) + ": " + message);
    }

    void line(int number, const std::string& text) {
        line_ = number;
        std::istringstream in(text);
        std::vector<std::string> words;
        // Only a word's first character is tested, so the sharp in "C#4" does not begin a comment.
        for (std::string w; in >> w && w[0] != '#';) words.push_back(w);  // "#" starts a comment
        if (words.empty()) return;
        const std::string& head = words[0];
        if (head == "tempo") {
            score_.tempo = number_(words, 1, 20, 300);
        } else if (head == "beats") {
            score_.beatsPerBar = static_cast<int>(number_(words, 1, 1, 16));
        } else if (head == "reverb") {
            // Settings that are left out keep the value they had.
            for (size_t i = 1; i < words.size(); ++i) {
                const auto [key, value] = setting(words[i], 0, 1);
                if (key == "room")
                    score_.reverbRoom = value;
                else if (key == "damp")
                    score_.reverbDamp = value;
                else if (key == "width")
                    score_.reverbWidth = value;
                else if (key == "level")
                    score_.reverbLevel = value;
                else
                    fail("reverb has no setting '" + key + "'");
            }
        } else if (head == "instrument") {
            instrument(words);
        } else if (head == "section") {
            if (words.size() != 3) fail("a section needs a name and a number of bars");
            // Must come before the new section is added, because closing works on the last section
            // and on the lengths counted for it.
            closeSection();
            if (sectionIndex(words[1]) >= 0) fail("section '" + words[1] + "' is defined twice");
            ScoreSection s;
            s.name = words[1];
            s.bars = static_cast<int>(number_(words, 2, 1, 999));
            // One track per instrument, silent ones included. The count cannot change later, since
            // instrument() refuses to run once a section exists.
            s.tracks.resize(score_.instruments.size());
            score_.sections.push_back(s);
            lengths_.assign(score_.instruments.size(), 0.0);
            // Note length and velocity start afresh in a new section, at one beat and 80, and do
            // not carry over from the section before.
            lastLength_.assign(score_.instruments.size(), 1.0);
            lastVelocity_.assign(score_.instruments.size(), 80);
            sectionLine_ = number;
        } else if (head == "form") {
            // Only sections defined further up can be named. A name may come more than once, and a
            // second form line adds to the first.
            for (size_t i = 1; i < words.size(); ++i) {
                const int s = sectionIndex(words[i]);
                if (s < 0) fail("form names section '" + words[i] + "', which is not defined");
                score_.form.push_back(s);
            }
        } else {
            notes(words);
        }
    }

    Score finish() {
        closeSection();
        // Without a form, the sections play once in the order they were written.
        if (score_.form.empty()) {
            for (size_t i = 0; i < score_.sections.size(); ++i) score_.form.push_back(static_cast<int>(i));
        }
        if (score_.form.empty()) fail("the score has no section");
        return score_;
    }

private:
    double number_(const std::vector<std::string>& words, size_t at, double low, double high) const {
        if (at >= words.size()) fail("'" + words[0] + "' needs a number");
        return parseNumber(words[at], low, high, words[0]);
    }

    // Accepts low and high themselves. The whole text must be a number: "4x" leaves a rest after
    // strtod, an empty text would otherwise pass as 0, and the finite test turns away "inf", "nan"
    // and overflow.
    double parseNumber(const std::string& text, double low, double high, const std::string& what) const {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(v)) fail(what + ": '" + text + "' is not a number");
        if (v < low || v > high) {
            std::ostringstream range;
            range << what << ": " << text << " is outside " << low << ".." << high;
            fail(range.str());
        }
        return v;
    }

    // Splits at the first "=", so "room=0.5" gives "room" and 0.5. An empty value fails in
    // parseNumber.
    std::pair<std::string, double> setting(const std::string& word, double low, double high) const {
        const size_t eq = word.find('=');
        if (eq == std::string::npos) fail("'" + word + "' should be key=value");
        const std::string key = word.substr(0, eq);
        return {key, parseNumber(word.substr(eq + 1), low, high, key)};
    }

    void instrument(const std::vector<std::string>& words) {
        // Tracks are sized from the instrument list when a section opens, so a later instrument
        // would have no track there.
        if (!score_.sections.empty()) fail("instruments come before the first section");
        if (words.size() < 2) fail("an instrument needs a name");
        ScoreInstrument inst;
        inst.name = words[1];
        if (instrumentIndex(inst.name) >= 0) fail("instrument '" + inst.name + "' is defined twice");
        bool sounded = false;
        for (size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "drums") {
                inst.drums = sounded = true;
                continue;
            }
            // The range is wide enough for all the keys: pan needs the negative side and is
            // clamped to -1..1, while the check at the end of the loop refuses negatives for the
            // rest.
            const auto [key, value] = setting(words[i], -1, 127);
            if (key == "program")
                inst.program = static_cast<int>(value), sounded = true;
            else if (key == "pan")
                inst.pan = std::clamp(value, -1.0, 1.0);
            else if (key == "volume")
                inst.volume = static_cast<int>(value);
            else if (key == "reverb")
                inst.reverb = static_cast<int>(value);
            else if (key == "chorus")
                inst.chorus = static_cast<int>(value);
            else
                fail("instrument has no setting '" + key + "'");
            if (value < 0 && key != "pan") fail(key + " cannot be negative");
        }
        if (!sounded) fail("instrument '" + inst.name + "' needs program=N or drums");
        score_.instruments.push_back(inst);
    }

    // Returns the MIDI key of a drum name or of a letter, optional "#" or "b", and octave. C4 is 0
    // + (4 + 1) * 12 = 60, and Bb3 is 11 - 1 + 48 = 58.
    int parseKey(const std::string& text, bool drums) const {
        if (drums) {
            const auto it = kDrums.find(text);
            if (it == kDrums.end()) fail("'" + text + "' is not a drum this score knows");
            return it->second;
        }
        // Semitones above C, indexed from the letter A, because octaves count from C.
        static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') fail("'" + text + "' is not a note");
        int key = kSteps[text[0] - 'A'];
        size_t at = 1;
        if (text[at] == '#')
            key += 1, ++at;
        else if (text[at] == 'b')
            key -= 1, ++at;
        char* end = nullptr;
        const long octave = std::strtol(text.c_str() + at, &end, 10);
        // The size test catches "C#", where nothing is left for the octave and strtol would report
        // 0 without complaint.
        if (at >= text.size() || *end != '\0' || octave < -1 || octave > 9) fail("'" + text + "' is not a note");
        key += (static_cast<int>(octave) + 1) * 12;
        // Octave 9 ends early: G9 is 127, so G#9 is refused here, as is Cb-1 at the bottom.
        if (key < 0 || key > 127) fail("'" + text + "' is outside the MIDI range");
        return key;
    }

    // A word is pitch[:length][@velocity], and length and velocity hold until changed. "C4:0.5 E4
    // r G4:2@100" puts C4 at beat 0, E4 at 0.5, a rest at 1 and G4 at 1.5, ending at 3.5.
    void notes(const std::vector<std::string>& words) {
        if (score_.sections.empty()) fail("'" + words[0] + "' is not a setting, and notes come inside a section");
        const int track = instrumentIndex(words[0]);
        if (track < 0) fail("no instrument named '" + words[0] + "'");
        ScoreSection& section = score_.sections.back();
        const bool drums = score_.instruments[track].drums;
        // References into the per-track state, so another line for the same instrument in this
        // section continues where the last one stopped.
        double& beat = lengths_[track];
        double& length = lastLength_[track];
        int& velocity = lastVelocity_[track];
        for (size_t i = 1; i < words.size(); ++i) {
            const std::string& w = words[i];
            if (w == "|") {
                // A bar line takes no time; it only checks the count. Summed fractions can land
                // just under a full bar, where fmod gives nearly beatsPerBar instead of 0, so both
                // ends are accepted.
                const double inBar = std::fmod(beat, score_.beatsPerBar);
                if (std::fabs(inBar) > 1e-6 && std::fabs(inBar - score_.beatsPerBar) > 1e-6) {
                    std::ostringstream m;
                    m << words[0] << ": a bar line falls " << inBar << " beats into a bar";
                    fail(m.str());
                }
                continue;
            }
            const size_t at = w.find('@');
            const std::string noteAndLength = w.substr(0, at);
            // Read before the rest is recognised, so a rest can also set the velocity, and
            // likewise the length, for the notes after it.
            if (at != std::string::npos) velocity = static_cast<int>(parseNumber(w.substr(at + 1), 1, 127, w));
            const size_t colon = noteAndLength.find(':');
            const std::string pitch = noteAndLength.substr(0, colon);
            if (colon != std::string::npos) length = parseNumber(noteAndLength.substr(colon + 1), 1.0 / 64, 64, w);
            if (pitch != "r") {
                ScoreNote note{beat, length, {}, velocity};
                std::istringstream parts(pitch);
                // "C4+E4+G4" becomes one note with keys 60, 64 and 67, sharing start, length and
                // velocity.
                for (std::string part; std::getline(parts, part, '+');) note.keys.push_back(parseKey(part, drums));
                section.tracks[track].push_back(note);
            }
            beat += length;
        }
    }

    // Checks each track's length against the section's and repeats a short one to fill it.
    void closeSection() {
        // Empty lengths mean that no section is waiting to be closed.
        if (score_.sections.empty() || lengths_.empty()) return;
        ScoreSection& section = score_.sections.back();
        const double total = section.bars * score_.beatsPerBar;
        for (size_t t = 0; t < section.tracks.size(); ++t) {
            const double length = lengths_[t];
            if (length > total + 1e-6) {
                // Parsing has already moved on to a later line, so the error is pointed back at
                // the section's own line.
                line_ = sectionLine_;
                std::ostringstream m;
                m << "in section " << section.name << ", " << score_.instruments[t].name << " plays " << length
                  << " beats, more than the section's " << total;
                fail(m.str());
            }
            // A track without notes or rests stays silent. It must be skipped, as a zero length
            // would keep the loop below from ending.
            if (length <= 0) continue;
            std::vector<ScoreNote>& notes = section.tracks[t];
            // A copy, because notes grows while the pattern is being repeated.
            const std::vector<ScoreNote> pattern = notes;
            // The pattern's length includes its rests. With 8 beats to fill and two notes of 1.5
            // beats, copies start at 3, 4.5, 6 and 7.5, and the last is cut to 0.5.
            for (int repeat = 1; repeat * length < total - 1e-6; ++repeat) {
                const double offset = repeat * length;
                for (ScoreNote n : pattern) {
                    n.beat += offset;
                    // Notes are in order of beat, so the ones after this would fall outside the
                    // section too.
                    if (n.beat >= total - 1e-6) break;
                    n.length = std::min(n.length, total - n.beat);
                    notes.push_back(n);
                }
            }
        }
        // Marks the section as closed, so that a second call does nothing.
        lengths_.clear();
    }

    int instrumentIndex(const std::string& name) const {
        for (size_t i = 0; i < score_.instruments.size(); ++i) {
            if (score_.instruments[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    int sectionIndex(const std::string& name) const {
        for (size_t i = 0; i < score_.sections.size(); ++i) {
            if (score_.sections[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    std::string name_;
    int line_ = 0, sectionLine_ = 0;
    Score score_;
    // Per track of the open section: beats written so far, and the last length and velocity.
    std::vector<double> lengths_, lastLength_;
    std::vector<int> lastVelocity_;
};

}  // namespace

// The index must be valid; it is not checked.
double Score::sectionSeconds(int section) const { return sections[section].bars * beatsPerBar * secondsPerBeat(); }

// A section that the form names twice counts twice.
double Score::formSeconds() const {
    double total = 0;
    for (int s : form) total += sectionSeconds(s);
    return total;
}

// Lines are numbered from 1 for error messages, and name stands in front of them as well as in the
// score.
Score parseScore(const std::string& text, const std::string& name) {
    Parser parser(name);
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) parser.line(++number, line);
    return parser.finish();
}

// The path doubles as the score's name, so parse errors read as path, line and message.
Score loadScore(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScoreError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parseScore(text.str(), path);
}

}  // namespace nacre::assetgen
