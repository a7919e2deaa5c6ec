// Scores: pieces of music written as text, so a musician can change them without touching C++.
//
//   tempo 96                      beats per minute
//   beats 4                       beats per bar
//   reverb room=0.7 damp=0.3 width=0.9 level=0.6
//   instrument lead program=73 pan=0.3 volume=100 reverb=60 chorus=20
//   instrument kit drums pan=0 volume=70
//   section A 8                   a section of 8 bars; its track lines follow
//   lead  | E5:1 G5 A5:0.5 B5 | C6:4@96 |
//   kit   kick:1 hat:0.5 hat      shorter than the section: repeated to fill it
//   form A B A C                  the order of the sections
//
// A note is NAME[:BEATS][@VELOCITY]: C4 is middle C, sharps and flats as C#4 and Bb3, chords
// joined by "+" (C4+E4+G4), "r" a rest, drum names (kick, hat, shaker...) on a drum track.
// A length or velocity left out is the track's previous one in the section. "|" marks a bar line and is
// checked; a word starting with "#" starts a comment. Every fault is one ScoreError naming the file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace nacre::assetgen {

struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScoreInstrument {
    std::string name;
    int program = 0;  // General MIDI program, 0-based
    bool drums = false;
    double pan = 0;                             // -1 left .. 1 right
    int volume = 100, reverb = 40, chorus = 0;  // MIDI controller values 0..127
};

struct ScoreNote {
    double beat = 0, length = 1;  // beats from the start of the section
    std::vector<int> keys;        // MIDI keys, several for a chord
    int velocity = 80;
};

struct ScoreSection {
    std::string name;
    int bars = 0;
    std::vector<std::vector<ScoreNote>> tracks;  // one list per instrument, in its order
};

struct Score {
    std::string name;
    double tempo = 100;
    int beatsPerBar = 4;
    double reverbRoom = 0.6, reverbDamp = 0.4, reverbWidth = 0.8, reverbLevel = 0.6;
    std::vector<ScoreInstrument> instruments;
    std::vector<ScoreSection> sections;
    std::vector<int> form;  // section indices in playing order

    double secondsPerBeat() const { return 60.0 / tempo; }
    double sectionSeconds(int section) const;
    double formSeconds() const;
};

// Parses a score's text; name (the file's) starts every error message.
Score parseScore(const std::string& text, const std::string& name);
Score loadScore(const std::string& path);

}  // namespace nacre::assetgen
