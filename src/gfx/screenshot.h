// Screenshots: a frame of ARGB pixels written as an RGB PNG file through libpng.
#pragma once

#include <cstdint>
#include <vector>

namespace nacre {

// Writes width x height pixels (top row first) to the game file name; false on failure
// (with a log line).
bool writeScreenshotPng(const char* name, const std::vector<uint32_t>& argb, int width, int height);
// Reads a PNG file (as written above, or any 8-bit RGB/RGBA PNG) into ARGB pixels; false
// when it cannot. The tests compare frames with reference pictures this way.
bool readPng(const char* name, std::vector<uint32_t>& argb, int& width, int& height);

}  // namespace nacre
