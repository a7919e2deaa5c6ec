// Doubles to and from text exactly as std::from_chars and std::to_chars give them (the "C"
// locale; the shortest text that reads back the same). The browser build's C++ library has
// only their integer forms, so there the C library stands in, which runs in the "C" locale.
#pragma once

namespace nacre {

// Reads a double at the start of [first, last) in from_chars' general form; the end of what
// was read, or first when no number starts there (value is then left as it was).
const char* readReal(const char* first, const char* last, double& value);
// Writes the shortest text that reads back as exactly value into [out, outEnd) (32 characters
// hold any double); the end of the text, or out when it does not fit.
char* writeReal(char* out, char* outEnd, double value);

}  // namespace nacre
