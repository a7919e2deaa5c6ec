// Share codes: a playfield and the level it is tried with as one line of plain ASCII that
// survives chat programs and URLs: "NACRE1-", then base64url of a CRC-32 of the payload and the
// deflated payload (the mode, the level and the curve file's text). A code is outside input:
// its length, its inflated size and every number are bounded before anything is kept.
#pragma once

#include <string>
#include <string_view>

namespace nacre {

constexpr std::string_view kShareCodePrefix = "NACRE1-";
// Longer codes are refused unread; a playfield's code is a few hundred characters.
constexpr size_t kShareCodeMaxLength = 8192;
// The payload's inflated size: a curve file of three full tracks fits many times over.
constexpr size_t kSharePayloadMax = 64 * 1024;

struct SharedLevel {
    std::string curveText;
    int mode = 0;        // the mode whose level's numbers the playfield is tried with
    int levelIndex = 0;  // that level, from 0
};

std::string encodeShareCode(const SharedLevel& level);
// False with a line for the player when the code is not a whole code of this version.
bool decodeShareCode(std::string_view code, SharedLevel& level, std::string& error);

}  // namespace nacre
