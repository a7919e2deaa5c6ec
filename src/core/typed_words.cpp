/*
 * Keeps the typed characters right-aligned in one fixed array, so a push shifts it left and a
 * match compares a word with its end.
 */
#include "core/typed_words.h"

#include <cstring>

namespace nacre {

namespace {
constexpr int kTypedLength = 31;
char gTyped[kTypedLength + 1] = {};

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
}  // namespace

void typedCharPush(int character) {
    std::memmove(gTyped, gTyped + 1, kTypedLength - 1);
    gTyped[kTypedLength - 1] = char(character & 0xFF);
}

bool typedWordMatch(const char* word) {
    if (!word || !*word) return false;
    const size_t length = std::strlen(word);
    if (length > size_t(kTypedLength)) return false;
    // For "abc" this points at index 28. Slots not yet typed hold zero, which equals no character
    // of a word.
    const char* tail = gTyped + kTypedLength - length;
    for (size_t i = 0; i < length; ++i) {
        if (upper(tail[i]) != upper(word[i])) return false;
    }
    return true;
}

void typedCharsClear() { std::memset(gTyped, 0, sizeof gTyped); }

}  // namespace nacre
