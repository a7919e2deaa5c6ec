// Scanning numbers out of the text of track and point files.
#include "game/number_scanner.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "core/real_chars.h"

namespace nacre {

namespace {
bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool continuesNumber(uint8_t c) { return isDigit(c) || c == '.' || c == '-'; }
constexpr size_t kTokenLimit = 64;

// The number at the start of the token; false when it does not start with one.
bool parseNumber(const char* first, const char* last, int& value) {
    return std::from_chars(first, last, value).ec == std::errc();
}
bool parseNumber(const char* first, const char* last, double& value) { return readReal(first, last, value) != first; }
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
