// Rng: the gameplay random generator (linear congruential, 15-bit draws). Every generator of
// the game starts from kRngSeed, so the same inputs at the same steps draw the same numbers.
#pragma once

#include <cstdint>

namespace nacre {

constexpr int32_t kRngSeed = 125423;

struct Rng {
    int32_t state = kRngSeed;

    void advance() { state = int32_t(uint32_t(state) * 214013u + 2531011u); }
    // 0 to 32767.
    int next() {
        advance();
        return (state >> 16) & 32767;
    }
    // -32768 to 32767: the same draw with its sign kept, next() being its low 15 bits.
    int nextSigned() {
        advance();
        return state >> 16;
    }
    // 0 to n - 1.
    int below(int n) { return int(int64_t(next()) * n / 32768); }
    int perMille() { return next() * 1000 / 32768; }
};

}  // namespace nacre
