/*
 * Converts doubles to and from text by one of two implementations picked at compile time, both
 * reporting failure by returning the start pointer they were given, so callers compare pointers
 * instead of checking an error code.
 */
#include "core/real_chars.h"

#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace nacre {

#if defined(__cpp_lib_to_chars)

const char* readReal(const char* first, const char* last, double& value) {
    // For an out of range number end already lies past its digits, so ec decides, not end.
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() ? end : first;
}

char* writeReal(char* out, char* outEnd, double value) {
    const auto [end, ec] = std::to_chars(out, outEnd, value);
    return ec == std::errc() ? end : out;
}

#else

// strtod also takes what from_chars refuses: leading space, a plus sign, hexadecimal.
const char* readReal(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == ' ' || *digits == '\t' || *digits == '+' ||
        (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')))
        return first;
    // strtod needs a closing zero, which the range need not have.
    const std::string text(first, last);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return first;
    value = read;
    return first + (end - text.c_str());
}

char* writeReal(char* out, char* outEnd, double value) {
    char text[40];
    // Tries ever more digits until the text reads back equal: 0.1 stops at one digit. 17 digits
    // restore every double, and NaN, equal to nothing, also ends there.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value || digits == 17) break;
    }
    const size_t length = std::strlen(text);
    if (length > size_t(outEnd - out)) return out;
    std::memcpy(out, text, length);
    return out + length;
}

#endif

}  // namespace nacre
