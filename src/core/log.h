// The diagnostics log "gerr.log" in the user directory, opened lazily: the first message
// creates or truncates it and writes the two header lines (build date, run date). A run that
// never logs leaves an existing log untouched.
#pragma once

namespace nacre {

// Appends one formatted message (callers end it with "\n") and flushes. Messages longer than
// 1023 characters are cut to that length.
void logPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One clear line about bad input or a fallback: "nacre: <message>" on standard error and the
// same line in the log. No line break needed.
void logWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A moment of the run for timing it from outside: "<event> at <seconds> (wall clock)", the
// seconds since 1970 to the microsecond, comparable with a time the shell took at exec.
void logMoment(const char* event);

// Closes the log (tests and the end of the program).
void logClose();

}  // namespace nacre
