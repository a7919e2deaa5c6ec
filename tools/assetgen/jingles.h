// Musical effects played from a score: each section of the score is one effect, written as
// "snd/<section>.wav" in mono, trimmed to the first sound and the end of its ring, at the level
// of the other effects or lower (one played in quick succession sits lower).
#pragma once

#include <string>
#include <vector>

#include "output.h"

namespace nacre::assetgen {

struct Jingle {
    const char* name;     // the score's section, and the sound's file name
    double level = 0.89;  // as saveEffect's
};

// Renders the named sections of scores/<score>.score; a section missing from it is a ScoreError.
void saveJingles(Output& out, const std::string& score, const std::vector<Jingle>& jingles);

}  // namespace nacre::assetgen
