// Packing a level into a share code and taking one apart: base64url without padding, a CRC-32
// over the payload, zlib's deflate.
#include "editor/share_code.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/content_names.h"

namespace nacre {

namespace {

// A character's position is its six-bit value; the last two replace the '+' and '/' of plain
// base64, which have meanings in URLs.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// The payload's head: the mode (one byte) and the level (two bytes, low first).
constexpr size_t kHeadBytes = 3;
// The checksum stands before the deflated data, low byte first, and is not deflated itself.
constexpr size_t kCrcBytes = 4;
// Only a rough bound for the number read; importPlayfield asks whether the level exists.
constexpr int kMaxLevels = 1000;

// Bits already written drop off the top of the accumulator, as at most five wait between bytes.
// The byte 0xFF gives "_" and, its last two bits padded with zeros to 48, "w".
std::string toBase64Url(const std::vector<uint8_t>& bytes) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (uint8_t b : bytes) {
        bits = bits << 8 | b;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kAlphabet[(bits >> count) & 63];
        }
    }
    if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63];
    return out;
}

// Undoes toBase64Url. A character outside the alphabet, '=' included, is refused. "_w" gives 0xFF
// with four zero bits over, while "_x" leaves a set bit and fails; a lone last character leaves
// six bits and fails too. On failure bytes may be partly filled.
bool fromBase64Url(std::string_view text, std::vector<uint8_t>& bytes) {
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[uint8_t(kAlphabet[i])] = i;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value[uint8_t(c)];
        if (v < 0) return false;
        bits = bits << 6 | uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(uint8_t(bits >> count));
        }
    }
    // What is left over must be the zero padding of the last character.
    return count < 6 && (bits & ((1u << count) - 1)) == 0;
}

uint32_t crcOf(const std::vector<uint8_t>& bytes) { return uint32_t(crc32(0, bytes.data(), uInt(bytes.size()))); }

}  // namespace

std::string encodeShareCode(const SharedLevel& level) {
    // Level 300 is stored as 44 and 1, and read back as 44 + 256.
    std::vector<uint8_t> payload = {uint8_t(level.mode), uint8_t(level.levelIndex & 0xFF),
                                    uint8_t(level.levelIndex >> 8 & 0xFF)};
    payload.insert(payload.end(), level.curveText.begin(), level.curveText.end());
    // Goes in as the room available for the worst case and comes back as the size used, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(uLong(payload.size()));
    std::vector<uint8_t> packed(kCrcBytes + packedSize);
    compress2(packed.data() + kCrcBytes, &packedSize, payload.data(), uLong(payload.size()), Z_BEST_COMPRESSION);
    packed.resize(kCrcBytes + packedSize);
    const uint32_t crc = crcOf(payload);
    for (size_t i = 0; i < kCrcBytes; ++i) packed[i] = uint8_t(crc >> (8 * i));
    return std::string(kShareCodePrefix) + toBase64Url(packed);
}

bool decodeShareCode(std::string_view code, SharedLevel& level, std::string& error) {
    // Chat programs add spaces and line ends around what was pasted.
    constexpr std::string_view kPasteSpace = " \t\r\n";
    // For blank input the search finds nothing and the whole text is removed; on the next line
    // npos + 1 wraps to 0, and the empty code fails the prefix test.
    code.remove_prefix(std::min(code.find_first_not_of(kPasteSpace), code.size()));
    code = code.substr(0, code.find_last_not_of(kPasteSpace) + 1);
    if (code.size() > kShareCodeMaxLength) {
        error = "the code is too long to be a level's";
        return false;
    }
    // Tested apart from the full prefix, so that a code of another version gets its own message.
    if (code.substr(0, 5) != "NACRE") {
        error = "this is not a Nacre level code";
        return false;
    }
    if (code.substr(0, kShareCodePrefix.size()) != kShareCodePrefix) {
        error = "the code was made by another version of the game";
        return false;
    }
    std::vector<uint8_t> packed;
    if (!fromBase64Url(code.substr(kShareCodePrefix.size()), packed) || packed.size() <= kCrcBytes) {
        error = "the code is damaged (a character is wrong or missing)";
        return false;
    }
    std::vector<uint8_t> payload(kSharePayloadMax + 1);
    uLongf size = uLongf(payload.size());
    // Goes in as the length of the input and comes back as the bytes the stream really used.
    uLong consumed = uLong(packed.size() - kCrcBytes);
    const int inflated = uncompress2(payload.data(), &size, packed.data() + kCrcBytes, &consumed);
    // Has to come before the general test, which would report an oversized payload as damage.
    if (inflated == Z_BUF_ERROR && size == payload.size()) {
        error = "the code holds more than a level";
        return false;
    }
    // Unused input means extra bytes after the stream. The size test makes the three head bytes
    // readable below.
    if (inflated != Z_OK || consumed != packed.size() - kCrcBytes || size < kHeadBytes) {
        error = "the code is damaged (a character is wrong or missing)";
        return false;
    }
    payload.resize(size);
    uint32_t crc = 0;
    // The cast comes before the shift, since a high byte shifted by 24 would not fit an int.
    for (size_t i = 0; i < kCrcBytes; ++i) crc |= uint32_t(packed[i]) << (8 * i);
    if (crc != crcOf(payload)) {
        error = "the code is damaged (its checksum does not match)";
        return false;
    }
    const int mode = payload[0];
    const int index = payload[1] | payload[2] << 8;
    // Both numbers are built from unsigned bytes, so only the upper bounds need a test.
    if (mode >= kModeCount || index >= kMaxLevels) {
        error = "the code names a level the game does not have";
        return false;
    }
    // The caller's level is written only here, so a refused code leaves it untouched.
    level.mode = mode;
    level.levelIndex = index;
    level.curveText.assign(payload.begin() + kHeadBytes, payload.end());
    return true;
}

}  // namespace nacre
