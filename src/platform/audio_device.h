// The audio output device: an SDL2 audio device playing interleaved 16-bit frames that a
// render function supplies from the audio thread. What is played is decided elsewhere (the
// sound layer's mixer); this seam only opens, feeds and closes the device.
#pragma once

#include <cstdint>
#include <memory>

namespace nacre::platform {

// Fills frames interleaved frames of the device's channel count; runs on the audio thread.
using AudioRender = void (*)(void* context, int16_t* out, int frames);

class AudioDevice {
public:
    // Opens the default output at rate Hz with channels channels of signed 16-bit samples and a
    // device buffer of bufferFrames frames, and starts calling render. Null (with a log line)
    // when no audio driver or device is available.
    static std::unique_ptr<AudioDevice> open(int rate, int channels, int bufferFrames, AudioRender render,
                                             void* context);
    // Stops the device; no render call runs after this returns.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device buffer the driver gave, in frames.
    int bufferFrames() const { return bufferFrames_; }
    // The name of the SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const char* driverName() const;

private:
    AudioDevice(AudioRender render, void* context) : render_(render), context_(context) {}
    static void callback(void* self, uint8_t* stream, int bytes);

    AudioRender render_;
    void* context_;
    uint32_t device_ = 0;
    int channels_ = 0;
    int bufferFrames_ = 0;
};

}  // namespace nacre::platform
