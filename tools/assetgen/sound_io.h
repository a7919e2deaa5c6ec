// Sound files as the game reads them: 16-bit PCM WAV at 44100 Hz (the mixer's rates are
// relative to 44100 Hz) and Ogg Vorbis, both from float samples in -1..1.
#pragma once

#include <cstdint>
#include <vector>

namespace nacre::assetgen {

constexpr int kRate = 44100;

// Mono when right is empty, else stereo.
std::vector<uint8_t> encodeWav(const std::vector<float>& left, const std::vector<float>& right = {});
// Ogg Vorbis at the given quality (-0.1..1), mono when right is empty; the same samples give
// the same bytes.
std::vector<uint8_t> encodeOgg(const std::vector<float>& left, const std::vector<float>& right, float quality);

}  // namespace nacre::assetgen
