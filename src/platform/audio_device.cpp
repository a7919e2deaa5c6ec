// The SDL2 audio device. The callback is a single call into the render function given at open.
#include "platform/audio_device.h"

#include <SDL.h>

#include "core/log.h"

namespace nacre::platform {

void AudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    device->render_(device->context_, reinterpret_cast<int16_t*>(stream),
                    bytes / int(sizeof(int16_t)) / device->channels_);
}

std::unique_ptr<AudioDevice> AudioDevice::open(int rate, int channels, int bufferFrames, AudioRender render,
                                               void* context) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarn("no audio driver (%s); the game runs without sound", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice(render, context));
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = Uint8(channels);
    want.samples = Uint16(bufferFrames);
    want.callback = &AudioDevice::callback;
    want.userdata = device.get();
    // Set before the audio thread exists; with no changes allowed the device takes them as asked.
    device->channels_ = channels;
    device->bufferFrames_ = bufferFrames;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->device_ == 0) {
        logWarn("cannot open the audio device (%s); the game runs without sound", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* AudioDevice::driverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

}  // namespace nacre::platform
