// The diagnostics log: lazy opening with the two header lines, warnings echoed to stderr.
#include "core/log.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "core/paths.h"

namespace nacre {

namespace {

constexpr int kMessageLimit = 1024;
// The log is appended to as the run goes, so it is the one file not written through a
// temporary copy.
std::FILE* gLog = nullptr;
// The first open of a run starts a fresh log; opening again after logClose appends, so the
// lines written earlier in the run are kept.
bool gStarted = false;
// The sound streaming thread reports bad sound data too.
std::mutex gLogMutex;

bool openLog() {
    if (gLog) return true;
    gLog = std::fopen(resolveForWrite("gerr.log").c_str(), gStarted ? "ab" : "wb");
    if (!gLog) return false;
    if (gStarted) return true;
    gStarted = true;
    std::fprintf(gLog, "------------------- Compilation data: %s time: %s -------------------\n", __DATE__, __TIME__);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::fprintf(gLog, "------------------- Run data: %d:%d:%d time: %d:%d:%d -------------------\n", local.tm_mday,
                 local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return true;
}

void append(const char* text, int length) {
    std::lock_guard lock(gLogMutex);
    if (length <= 0 || !openLog()) return;
    std::fwrite(text, 1, size_t(length < kMessageLimit ? length : kMessageLimit - 1), gLog);
    std::fflush(gLog);
}

}  // namespace

void logPrintf(const char* format, ...) {
    char message[kMessageLimit];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    append(message, length);
}

void logMoment(const char* event) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    logPrintf("%s at %lld.%06lld (wall clock)\n", event, static_cast<long long>(micro / 1000000),
              static_cast<long long>(micro % 1000000));
}

void logWarn(const char* format, ...) {
    char message[kMessageLimit];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(message, sizeof message - 1, format, args);
    va_end(args);
    if (length < 0) return;
    if (length > int(sizeof message) - 2) length = int(sizeof message) - 2;
    message[length++] = '\n';
    message[length] = 0;
    std::fprintf(stderr, "nacre: %s", message);
    append(message, length);
}

void logClose() {
    std::lock_guard lock(gLogMutex);
    if (gLog) std::fclose(gLog);
    gLog = nullptr;
}

}  // namespace nacre
