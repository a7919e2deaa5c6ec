// Writes the input of a session in the script format, so that it replays with --script.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/events.h"

namespace nacre {

class Recorder {
public:
    // Null (with a log line) when the file cannot be created.
    static std::unique_ptr<Recorder> open(const std::string& path);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Records one input event seen after step update steps.
    void record(int step, const platform::Event& event);
    void recordQuit(int step);

private:
    explicit Recorder(std::FILE* file) : file_(file) {}
    void line(int step, const std::string& text);
    void moveTo(int step, uint32_t position);

    std::FILE* file_;
    uint32_t lastPosition_ = 0xFFFFFFFF;
};

}  // namespace nacre
