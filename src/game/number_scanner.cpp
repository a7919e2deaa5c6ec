// Scanning numbers out of the text of track and point files.
#include "game/number_scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace nacre {

namespace {
bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool continuesNumber(uint8_t c) { return isDigit(c) || c == '.' || c == '-'; }
constexpr size_t kTokenLimit = 64;

// The number at the start of the token; false when it does not start with one. Where the C++
// library has no from_chars for floating point (the browser build's), strtod reads it: that
// library runs in the "C" locale, which from_chars follows too.
template <class T>
bool parseNumber(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>) {
        char text[kTokenLimit + 1];
        const size_t length = std::min(size_t(last - first), kTokenLimit);
        std::copy(first, first + length, text);
        text[length] = 0;
        char* end = nullptr;
        value = T(std::strtod(text, &end));
        return end != text;
    } else {
        return std::from_chars(first, last, value).ec == std::errc();
    }
#else
    return std::from_chars(first, last, value).ec == std::errc();
#endif
}
}  // namespace

bool NumberScanner::nextToken(char* buffer, size_t capacity, size_t& length) {
    while (pos_ < size_ && !isDigit(data_[pos_]) && data_[pos_] != '-') ++pos_;
    if (pos_ >= size_) return false;
    length = 0;
    while (pos_ < size_ && continuesNumber(data_[pos_])) {
        if (length < capacity) buffer[length++] = char(data_[pos_]);
        ++pos_;
    }
    return true;
}

template <class T>
T NumberScanner::next() {
    char token[kTokenLimit];
    size_t length = 0;
    if (!nextToken(token, sizeof token, length)) return T();
    T value = T();
    if (!parseNumber(token, token + length, value)) return T();
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return T();
    }
    return value;
}

int NumberScanner::nextInt() { return next<int>(); }
double NumberScanner::nextReal() { return next<double>(); }

}  // namespace nacre
