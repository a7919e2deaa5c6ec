// Reading and editing the INI text of one file image; see ini_scan.h for the format rules.
#include "core/ini_scan.h"

#include <locale.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace nacre {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isWhitespace(char c) { return c == ' ' || c == '\t' || isLineEnd(c); }
// Blanks between a key and its "=": zero bytes count too, as in files padded by old editors.
bool isKeyBlank(char c) { return c == ' ' || c == '\t' || c == 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

char foldCase(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
bool sameNoCase(char a, char b) { return foldCase(a) == foldCase(b); }

size_t skipWhitespace(std::string_view image, size_t p) {
    while (p < image.size() && isWhitespace(image[p])) ++p;
    return p;
}

size_t lineEnd(std::string_view image, size_t p) {
    while (p < image.size() && !isLineEnd(image[p])) ++p;
    return p;
}

size_t nextLine(std::string_view image, size_t p) { return skipWhitespace(image, lineEnd(image, p)); }

// Advances p over the part of image that equals text without case; true when all of text matched.
bool matchNoCase(std::string_view image, size_t& p, std::string_view text) {
    size_t i = 0;
    while (p < image.size() && i < text.size() && sameNoCase(image[p], text[i])) {
        ++p;
        ++i;
    }
    return i == text.size();
}

}  // namespace

size_t iniFindSection(std::string_view image, std::string_view section) {
    size_t p = skipWhitespace(image, 0);
    while (p < image.size()) {
        if (image[p] == '[') {
            ++p;
            if (matchNoCase(image, p, section) && p < image.size() && image[p] == ']') return p + 1;
        }
        p = nextLine(image, p);
    }
    return kIniNotFound;
}

size_t iniFindEntry(std::string_view image, size_t p, std::string_view key) {
    p = skipWhitespace(image, p);
    while (p < image.size() && image[p] != '[') {
        const bool whole = matchNoCase(image, p, key);
        while (p < image.size() && isKeyBlank(image[p])) ++p;
        if (whole && p < image.size() && image[p] == '=') {
            while (p < image.size() && (image[p] == '=' || isKeyBlank(image[p]))) ++p;
            return p;
        }
        p = nextLine(image, p);
    }
    return kIniNotFound;
}

bool iniHasStrayLines(std::string_view image) {
    for (size_t p = skipWhitespace(image, 0); p < image.size(); p = nextLine(image, p)) {
        const std::string_view line = image.substr(p, lineEnd(image, p) - p);
        if (line[0] != '[' && line[0] != ';' && line.find('=') == std::string_view::npos) return true;
    }
    return false;
}

std::string_view iniValueAt(std::string_view image, size_t p) { return image.substr(p, lineEnd(image, p) - p); }

std::string_view iniFindValue(std::string_view image, std::string_view section, std::string_view key, bool* found) {
    size_t p = iniFindSection(image, section);
    if (p != kIniNotFound) p = iniFindEntry(image, p, key);
    if (found) *found = p != kIniNotFound;
    return p == kIniNotFound ? std::string_view() : iniValueAt(image, p);
}

void iniEditImage(IniImage& image, std::string_view section, std::string_view key, std::string_view value) {
    // A line break inside the value would start a new line of the file and turn the rest of the
    // value into entries or headers of its own.
    value = value.substr(0, lineEnd(value, 0));

    size_t header = iniFindSection(image, section);
    if (header == kIniNotFound) {
        if (!image.empty() && !isLineEnd(image.back())) image += "\r\n";
        image += '[';
        image += section;
        image += "]";
        header = image.size();
        image += "\r\n";
    }

    const size_t valueStart = iniFindEntry(image, header, key);
    if (valueStart != kIniNotFound) {
        // The old value, its line break and the blank lines after it give way to the new line.
        const size_t next = nextLine(image, valueStart);
        image.replace(valueStart, next - valueStart, std::string(value) + "\r\n");
        return;
    }
    // A new key becomes the first entry of its section, on the line after the header.
    const size_t end = lineEnd(image, header);
    const size_t next = skipWhitespace(image, end);
    std::string entry = end == image.size() ? "\r\n" : "";
    entry.append(key).append("=").append(value).append("\r\n");
    image.insert(next, entry);
}

void iniListNames(std::string_view image, char* buffer, int capacity) {
    if (!buffer || capacity <= 0) return;
    const size_t limit = size_t(capacity) - 1;  // the final zero always has its place
    size_t out = 0;
    size_t p = 0;
    while (p < image.size() && isKeyBlank(image[p])) ++p;
    while (p < image.size()) {
        if (image[p] == '[') {
            // A header without its "]" ends at its line: a name never spans lines.
            const size_t start = p + 1;
            p = start;
            while (p < image.size() && image[p] != ']' && !isLineEnd(image[p])) ++p;
            const size_t length = p - start;
            // A name cut short would name a section that does not exist: the list ends instead.
            if (out + length + 1 > limit) break;
            std::memcpy(buffer + out, image.data() + start, length);
            out += length;
            buffer[out++] = 0;
        }
        p = nextLine(image, p);
    }
    buffer[out] = 0;
}

int iniParseInt(std::string_view value) {
    constexpr int64_t kMagnitudeLimit = int64_t(std::numeric_limits<int>::max()) + 1;
    size_t p = 0;
    while (p < value.size() && (value[p] == ' ' || value[p] == '\t')) ++p;
    bool negative = false;
    if (p < value.size() && (value[p] == '+' || value[p] == '-')) negative = value[p++] == '-';
    int64_t magnitude = 0;
    for (; p < value.size() && isDigit(value[p]); ++p) {
        magnitude = magnitude * 10 + (value[p] - '0');
        if (magnitude > kMagnitudeLimit) magnitude = kMagnitudeLimit;
    }
    if (negative) return int(-magnitude);
    return magnitude >= kMagnitudeLimit ? std::numeric_limits<int>::max() : int(magnitude);
}

float iniParseFloat(std::string_view value) {
    size_t p = 0;
    while (p < value.size() && (value[p] == ' ' || value[p] == '\t')) ++p;
    const size_t start = p;
    if (p < value.size() && (value[p] == '+' || value[p] == '-')) ++p;
    size_t digits = 0;
    for (; p < value.size() && isDigit(value[p]); ++p) ++digits;
    if (p < value.size() && value[p] == '.') {
        for (++p; p < value.size() && isDigit(value[p]); ++p) ++digits;
    }
    if (digits == 0) return 0.0f;
    if (p < value.size() && (value[p] == 'e' || value[p] == 'E')) {
        size_t q = p + 1;
        if (q < value.size() && (value[q] == '+' || value[q] == '-')) ++q;
        if (q < value.size() && isDigit(value[q])) {
            for (p = q; p < value.size() && isDigit(value[p]); ++p) {
            }
        }
    }
    // Only the part checked above reaches strtod, so "inf", "nan" and hex never parse; the C
    // locale keeps "." the decimal point whatever the player's locale says.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string number(value.substr(start, p - start));
    const double parsed = strtod_l(number.c_str(), nullptr, cLocale);
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (parsed > kFloatMax) return std::numeric_limits<float>::max();
    if (parsed < -kFloatMax) return -std::numeric_limits<float>::max();
    return float(parsed);
}

}  // namespace nacre
