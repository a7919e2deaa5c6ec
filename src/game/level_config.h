// What one level is made of: the values read from the mode file and "data/levels.ini", their
// defaults and difficulty factors, the start-to-finish blend over the play time, and the
// scripted colour sequences of the entering and gun pearls.
#pragma once

#include <cstdint>

#include "core/content_names.h"
#include "core/fixed.h"
#include "game/track.h"

namespace nacre {

float speedFactor(int difficulty);
float starFactor(int difficulty);
inline int pointsPerPearl(int difficulty) { return 5 + 5 * difficulty; }

// A scripted colour sequence: bytes below 128 give a colour and advance, the first byte of 128
// or more (the 255 filler included) leaves every later colour to chance.
struct ByteSequence {
    static constexpr int kSize = 1024;
    uint8_t bytes[kSize];
    int pos = 0;

    ByteSequence() { clear(); }
    void clear();
    // Fills from the named file (its first 1024 bytes); an empty name leaves it all random.
    void load(const char* name);
    // The next scripted colour, or -1 when the choice is random.
    int take() {
        if (pos < 0 || pos >= kSize || bytes[pos] >= 128) return -1;
        return bytes[pos++] & 7;
    }
};

struct Tunnel {
    int start = 0;
    int finish = 0;
};
constexpr int kTunnelLimit = 4;

struct LevelConfig {
    int xmul = 1;
    int ymul = 1;
    int xoff = 0;
    int yoff = 0;
    int TimeGamePlay = 1200000;
    int nElem = 0;
    int nShot = 0;
    int nStar = 0;
    Fixed VelocityStartMin;
    Fixed VelocityStartMax;
    Fixed vMinStart;
    Fixed vMaxStart;
    Fixed vMinFinish;
    Fixed vMaxFinish;
    int8_t BonusStart = 0;
    int8_t BonusFinish = 0;
    int BonusTrack = 10000;
    int8_t BubbleStart = 0;
    int8_t BubbleFinish = 0;
    int nShotsElem = 0;
    int scoreStars = 0;
    uint8_t live = 0;
    PointList livepoint;
    int scoreLive = 0;
    PointPairList puzzlepoint;
    ByteSequence fgun;
    ByteSequence flevel;
    char boss[64] = {};

    // finish when now is past the play time, else the linear blend; no overflow for speeds.
    int32_t byTime(int32_t start, int32_t finish, int32_t now) const {
        if (now > TimeGamePlay) return finish;
        return int32_t(start + (int64_t(finish) - start) * now / TimeGamePlay);
    }
    Fixed byTime(Fixed start, Fixed finish, int32_t now) const {
        return Fixed::fromRaw(byTime(start.raw(), finish.raw(), now));
    }
};

// Reads the numbers of one level section of the mode file: mirror factors, times, counts,
// speeds with their difficulty factor and raises, bonus and colour counts (at most 8 colours)
// and the multicoloured shots of the mode. Easy (difficulty 0) takes a colour off where there
// are more than three and a quarter of the pearls, but for strategy's endless supply.
void readLevelNumbers(LevelConfig& config, const char* modeFile, const char* section, int difficulty);

// The levels of a mode's file: its sections 0, 1, ... that name a playfield; 0 without the file.
int modeLevelCount(int mode);

}  // namespace nacre
