// A started sound layer for tests: fresh data and user folders, the real mixer without a device
// (the test renders it) and the streaming thread's passes run by the test, 50 ms of audio each.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/paths.h"
#include "snd/sound_system.h"
#include "support/temp_dir.h"

namespace nacre::test {

class SoundLayerTest : public ::testing::Test {
protected:
    static constexpr int kPassFrames = Mixer::kRate * kStreamPeriodMs / 1000;

    void SetUp() override {
        setDataDir(data_.path());
        setUserDir(user_.path());
        iniFreeCache();
        sndInitOffline();
        soundState().variantRng = Rng();
    }
    void TearDown() override {
        sndSetKindVolume(1.0f, SNDTYPE_SOUND);
        sndSetKindVolume(1.0f, SNDTYPE_MUSIC);
        sndDone();
        iniFreeCache();
        logClose();
    }

    // Renders the next frames of the mix (interleaved stereo).
    std::vector<int16_t> render(int frames) {
        std::vector<int16_t> out(size_t(frames) * 2);
        sndMixer()->render(out.data(), frames);
        return out;
    }
    // 50 ms of audio, then one pass of the streaming thread.
    std::vector<int16_t> pass() {
        auto out = render(kPassFrames);
        sndStreamPass();
        return out;
    }

    static bool listed(SoundItem* item) {
        for (const auto& place : soundState().list) {
            if (place.get() == item) return true;
        }
        return false;
    }
    static int listedCount() {
        int count = 0;
        for (const auto& place : soundState().list) count += place != nullptr;
        return count;
    }

    TempDir data_;
    TempDir user_;
};

}  // namespace nacre::test
