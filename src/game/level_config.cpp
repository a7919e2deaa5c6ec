// Level values with their defaults, factors and raises, and the colour sequences.
#include "game/level_config.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/file.h"
#include "core/ini.h"

namespace nacre {

// Turns a mode file's section into the numbers a level plays with, and loads its colour scripts.
// readLevelNumbers reads each value, fills in defaults, scales the speeds by speedFactor (0.8 at
// difficulty 0, 1.4 at 3), lifts finish values to their start values and eases the result last.
float speedFactor(int difficulty) { return 0.8f + 0.2f * float(difficulty); }

float starFactor(int difficulty) {
    // Half a star step per difficulty; the hardest setting keeps the same stride.
    switch (difficulty) {
        case 0: return 0.5f;
        case 1: return 1.0f;
        case 2: return 1.5f;
        // Difficulties above 3 count as 3, negative ones as 0.
        default: return difficulty > 2 ? 2.0f : 0.5f;
    }
}

void ByteSequence::clear() {
    std::memset(bytes, 255, sizeof bytes);
    pos = 0;
}

void ByteSequence::load(const char* name) {
    // Clearing first leaves the 255 filler behind a short file, so take() turns to chance after
    // its last byte.
    clear();
    if (!name || !*name) return;
    std::vector<uint8_t> data;
    const int size = fileReadAll(name, data, kTrackReadLimit);
    std::memcpy(bytes, data.data(), size_t(std::min(size, kSize)));
}

namespace {

constexpr int kFewestColours = 3;

// Easy is felt as an easier level, not only a slower one: a colour fewer where there are more
// than three, and a quarter fewer pearls (the strategy levels' pearls never run out).
void easeLevel(LevelConfig& c, const char* modeFile) {
    auto fewer = [](int8_t colours) {
        // 5 becomes 4 and 4 becomes 3, while 3 or fewer stay as they are.
        return int8_t(std::max<int>(colours - 1, std::min<int>(colours, kFewestColours)));
    };
    c.BubbleStart = fewer(c.BubbleStart);
    c.BubbleFinish = fewer(c.BubbleFinish);
    // Rounds up, so 10 pearls become 8 and a single one is kept.
    if (std::string_view(modeFile) != kModeFiles[kModeStrategy]) c.nElem = (c.nElem * 3 + 3) / 4;
}

}  // namespace

int modeLevelCount(int mode) {
    if (mode < 0 || mode >= kModeCount) return 0;
    // Counting stops at the first section without a level, so sections after a gap are not
    // counted.
    int n = 0;
    while (iniGetString(kModeFiles[mode], std::to_string(n).c_str(), "level")[0]) ++n;
    return n;
}

void readLevelNumbers(LevelConfig& c, const char* modeFile, const char* section, int difficulty) {
    c.xmul = iniGetInt(modeFile, section, "xmul") < 0 ? -1 : 1;
    c.ymul = iniGetInt(modeFile, section, "ymul") < 0 ? -1 : 1;
    c.xoff = c.xmul < 0 ? 640 : 0;
    c.yoff = c.ymul < 0 ? 480 : 0;

    c.TimeGamePlay = iniGetInt(modeFile, section, "TimeGamePlay");
    // byTime divides by this, so it must never be zero.
    if (c.TimeGamePlay <= 0) c.TimeGamePlay = 1200000;
    c.nElem = iniGetInt(modeFile, section, "nElem");
    c.nShot = iniGetInt(modeFile, section, "nShot");
    c.nStar = iniGetInt(modeFile, section, "nStar");

    auto real = [&](const char* key) { return iniGetFloat(modeFile, section, key); };
    float startMin = real("VelocityStartMin");
    float startMax = real("VelocityStartMax");
    c.VelocityStartMin = Fixed::fromFloat(startMin == 0.0f ? 10.0f : startMin);
    c.VelocityStartMax = Fixed::fromFloat(startMax == 0.0f ? 20.0f : startMax);
    const float factor = speedFactor(difficulty);
    c.vMinStart = Fixed::fromFloat(real("vMinStart") * factor);
    c.vMaxStart = Fixed::fromFloat(real("vMaxStart") * factor);
    // A finish below the start would slow the chains down over time; one left at 0 takes the start
    // value.
    c.vMinFinish = std::max(Fixed::fromFloat(real("vMinFinish") * factor), c.vMinStart);
    c.vMaxFinish = std::max(Fixed::fromFloat(real("vMaxFinish") * factor), c.vMaxStart);

    auto byte = [&](const char* key, int low, int high) {
        // Clamped before the cast, since a larger number would wrap in int8_t.
        return int8_t(std::clamp(iniGetInt(modeFile, section, key), low, high));
    };
    c.BonusStart = byte("BonusStart", -128, 127);
    c.BonusFinish = std::max(byte("BonusFinish", -128, 127), c.BonusStart);
    c.BonusTrack = iniGetInt(modeFile, section, "BonusTrack");
    if (c.BonusTrack == 0) c.BonusTrack = 10000;
    c.BubbleStart = byte("BubbleStart", 0, kColourCount);
    c.BubbleFinish = std::max(byte("BubbleFinish", 0, kColourCount), c.BubbleStart);

    c.nShotsElem = iniGetInt(modeFile, "multicolors", "nShotsElem");
    // Must follow the raises above, as it lowers the final counts: 3 to 4 colours become 3 to 3.
    if (difficulty == 0) easeLevel(c, modeFile);
}

}  // namespace nacre
