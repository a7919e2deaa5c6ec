// The number scanner shared by the track and point files: a number starts at a digit or a
// minus sign and runs over digits, points and minus signs; every other byte separates numbers.
// Reading past the end gives 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nacre {

class NumberScanner {
public:
    explicit NumberScanner(const std::vector<uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}

    // The integer part of the next number (12.7 reads as 12); 0 when none is left or it does
    // not fit an int.
    int nextInt();
    // The next number as a real; 0 when none is left.
    double nextReal();

private:
    // Copies the next token into buffer (cut to its size) and moves past it; false at the end.
    bool nextToken(char* buffer, size_t capacity, size_t& length);
    template <class T>
    T next();

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace nacre
