// Sounds on the real mixer: the volume, pan and frequency scales, static and streamed buffers,
// the streaming passes (ring refill, end of a stream, fades), kind volumes, and the layer
// without a device.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "snd/ogg_decoder.h"
#include "snd_fixtures.h"
#include "snd_layer_fixture.h"

namespace nacre {
namespace {

using test::SoundLayerTest;

// Tests hear the mixer through two helpers: pass() also moves streams and fades one step on, while
// static sounds play out under render() alone.
class SoundTest : public SoundLayerTest {
protected:
    // A looping full-scale tone in the data folder, created as a sound of the kind.
    Sound* tone(const char* name, int kind = SNDTYPE_SOUND) {
        // 4410 mono frames of 16 bits make 8820 bytes and last 0.1 s. As SNDTYPE_SOUND that is
        // held in a static buffer, as SNDTYPE_MUSIC it is streamed. Tests below rely on the
        // length: render(4410) plays the tone through exactly once.
        data_.write(name, test::wavFile(1, 16, 44100, test::pcm16(test::sine(4410, 1, 441.0, 44100))));
        return sndCreate((std::string("data/") + name).c_str(), kind);
    }
};

TEST_F(SoundTest, VolumeScaleOfTheDevice) {
    struct Case {
        float volume;
        int hundredthsDb;
    };
    // For 0.5, n = round(127.5) = 128 and log2(129) is about 7.011, so 10000 log10(8.888) is about
    // 9488 and the result is -512. Values outside 0 to 1 take the nearer end, and NaN counts as
    // silence; since every ordered comparison with NaN is false, a clamp must allow for it
    // explicitly.
    for (const Case& c :
         {Case{1.0f, 0}, Case{0.0f, -10000}, Case{0.5f, -512}, Case{2.0f, 0}, Case{-1.0f, -10000}, Case{NAN, -10000}}) {
        EXPECT_EQ(sndVolumeToDevice(c.volume), c.hundredthsDb) << c.volume;
    }
    // n = round(255 v), attenuation = round(10000 log10(1 + 9 log2(1 + n) / 8)) - 10000
    for (int n = 0; n <= 255; ++n) {
        // Both ends come out exact: n = 255 gives log10(1 + 9) = 1 and so 0, n = 0 gives log10(1)
        // = 0 and so -10000.
        const int expected = int(std::lround(10000.0 * std::log10(1.0 + 9.0 * std::log2(1.0 + n) / 8.0))) - 10000;
        ASSERT_EQ(sndVolumeToDevice(float(n) / 255.0f), expected) << n;
    }

    Sound* s = tone("a.wav");
    // The kind's volume multiplies the sound's own: 0.5 * 1.0 reaches the device as -512, while
    // s->volume keeps what the caller set. Raising the kind's volume again must reach existing
    // sounds without another sndSetVolume.
    sndSetKindVolume(0.5f, SNDTYPE_SOUND);
    sndSetVolume(s, 1.0f);
    EXPECT_EQ(s->buffer->volume(), -512);
    EXPECT_FLOAT_EQ(s->volume, 1.0f);
    sndSetKindVolume(1.0f, SNDTYPE_SOUND);
    EXPECT_EQ(s->buffer->volume(), 0);
}

// The device value follows the product of strength and pan, limited to -1 to 1, and bends like the
// volume scale: a product of 0.5 gives 512, the size of the attenuation at volume 0.5, not 5000.
// Strength 0 keeps a sound in the middle whatever pan is asked for.
TEST_F(SoundTest, PanFollowsTheEntrysStrength) {
    Sound* s = tone("a.wav");
    struct Case {
        float strength, pan;
        int device;
    };
    for (const Case& c : {Case{1, 1, 10000}, Case{1, -1, -10000}, Case{1, 0, 0}, Case{1, 0.5f, 512},
                          Case{1, -0.5f, -512}, Case{0.5f, 1, 512}, Case{0, 1, 0}, Case{1, 4, 10000}}) {
        s->pan = c.strength;
        EXPECT_EQ(sndSetPan(s, c.pan), s);
        EXPECT_EQ(s->buffer->pan(), c.device) << c.strength << " " << c.pan;
    }
    EXPECT_EQ(sndSetPan(nullptr, 1), nullptr);
}

TEST_F(SoundTest, FrequencyIsAFactorOf44100Hz) {
    Sound* s = tone("a.wav");
    // Results are held between 100 and 200000 Hz: a factor of 10 would be 441000 and 0.001 would
    // be 44.1. The 1e30 case requires the limit to act before the conversion to an integer, which
    // could not hold the product.
    for (auto [factor, hz] : {std::pair{10.0f, 200000u},
                              {0.001f, 100u},
                              {0.5f, 22050u},
                              {1.0f, 44100u},
                              {1.5f, 66150u},
                              {-1.0f, 100u},
                              {1e30f, 200000u}}) {
        sndSetFrequency(s, factor);
        EXPECT_EQ(s->buffer->frequency(), hz) << factor;
    }
}

TEST_F(SoundTest, LongSoundsAndMusicStreamShortOnesAreStatic) {
    // Mono 8-bit: one byte per frame, so the sizes land exactly on the threshold.
    data_.write("limit.wav", test::wavFile(1, 8, 44100, std::string(kStreamThreshold, '\x80')));
    data_.write("over.wav", test::wavFile(1, 8, 44100, std::string(kStreamThreshold + 1, '\x80')));
    data_.write("short.wav", test::wavFile(1, 8, 44100, std::string(600, '\x80')));
    struct Case {
        const char* name;
        int kind;
        bool streamed;
        uint32_t bufferBytes;
    };
    // The threshold is inclusive: exactly kStreamThreshold bytes still make a static buffer, one
    // byte more makes a stream. A static buffer is as large as its samples, a streamed one has
    // kStreamBytes whatever the file's length, and music is streamed even at 600 bytes.
    for (const Case& c : {Case{"data/limit.wav", SNDTYPE_SOUND, false, uint32_t(kStreamThreshold)},
                          Case{"data/over.wav", SNDTYPE_SOUND, true, uint32_t(kStreamBytes)},
                          Case{"data/short.wav", SNDTYPE_SOUND, false, 600u},
                          Case{"data/short.wav", SNDTYPE_MUSIC, true, uint32_t(kStreamBytes)}}) {
        Sound* s = sndCreate(c.name, c.kind);
        ASSERT_NE(s->buffer, nullptr) << c.name;
        EXPECT_EQ(s->decoder != nullptr, c.streamed) << c.name;
        EXPECT_EQ(s->buffer->size(), c.bufferBytes) << c.name;
        EXPECT_STREQ(s->id, c.name);
        EXPECT_STREQ(s->file, c.name);
        EXPECT_EQ(s->kind(), c.kind);
        sndDelete(s);
    }
}

TEST_F(SoundTest, LoopingStreamPlaysTheFileOverAndOverWithoutAGap) {
    data_.write("song.ogg", test::oggFile(2, 44100, 13230));
    OggDecoder reference;
    ASSERT_EQ(reference.Open("data/song.ogg"), 0);
    // The whole file is decoded once, on its own, as the reference; totalBytes counts bytes of
    // 16-bit samples, hence the halving.
    std::vector<int16_t> once(size_t(reference.totalBytes / 2));
    reference.Read(once.data(), reference.totalBytes, false);

    Sound* music = sndCreate("data/song.ogg", SNDTYPE_MUSIC);
    ASSERT_NE(music->decoder, nullptr);
    ASSERT_EQ(sndStart(music, 1), 1);
    EXPECT_TRUE(music->flags & kSoundQuant);
    // 3 s of audio run the ring round several times and the file round seven times.
    std::vector<int16_t> heard;
    for (int i = 0; i < 60; ++i) {
        const auto out = pass();
        heard.insert(heard.end(), out.begin(), out.end());
    }
    // Both vectors hold interleaved stereo, so one index covers both channels, and the remainder
    // carries the comparison across each loop seam. A single dropped or doubled sample at a seam
    // would shift everything after it and fail here.
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], once[i % once.size()]) << i;
    EXPECT_TRUE(sndIsPlaying(music));

    // Stopping rewinds: the next start begins with the start of the file again.
    sndStop(music);
    EXPECT_FALSE(music->flags & (kSoundIsPlay | kSoundQuant));
    EXPECT_EQ(music->buffer->position(), 0u);
    // A loop argument of -1 leaves the loop flag as the earlier sndStart(music, 1) set it.
    sndStart(music, -1);
    const auto again = pass();
    EXPECT_TRUE(std::equal(again.begin(), again.end(), once.begin()));

    // Sought to a place (past the end: taken round the loop), it plays on from there.
    sndStop(music);
    // Places are in bytes: totalBytes + 4000 wraps to 4000, which is 2000 samples or 1000 stereo
    // frames, so the comparison below starts at once[2000]. The seek is made while stopped, and
    // the start after it must not rewind.
    const int32_t place = reference.totalBytes + 4000;
    sndSeekStream(music, place);
    EXPECT_EQ(sndStreamPosition(music), 4000);
    sndStart(music, -1);
    const auto sought = pass();
    for (size_t i = 0; i < sought.size(); ++i) ASSERT_EQ(sought[i], once[(2000 + i) % once.size()]) << i;
}

TEST_F(SoundTest, NonLoopingStreamStopsOnceItsEndHasPlayed) {
    const std::vector<int16_t> samples = test::sine(13000, 1, 300.0, 44100, 10000.0);
    data_.write("jingle.wav", test::wavFile(1, 16, 44100, test::pcm16(samples)));
    Sound* jingle = sndCreate("data/jingle.wav", SNDTYPE_MUSIC);
    ASSERT_EQ(sndStart(jingle, 0), 1);
    std::vector<int16_t> heard;
    int passes = 0;
    // The limit of 40 passes ends the test with a failure instead of a hang if the stream never
    // stops.
    while (sndIsPlaying(jingle) && passes < 40) {
        const auto out = pass();
        heard.insert(heard.end(), out.begin(), out.end());
        ++passes;
    }
    // 13000 frames take 5.9 passes: the stop comes with the pass after the last sample.
    EXPECT_EQ(passes, 6);
    EXPECT_FALSE(jingle->flags & (kSoundIsPlay | kSoundQuant));
    // The mono samples come out in both channels of the stereo mix, so heard[2 * i] is the left
    // copy of samples[i]. Everything from index 26000 on has to be silence, not old data left in
    // the ring.
    for (size_t i = 0; i < samples.size(); ++i) ASSERT_EQ(heard[2 * i], samples[i]) << i;
    for (size_t i = samples.size() * 2; i < heard.size(); ++i) ASSERT_EQ(heard[i], 0) << i;
    EXPECT_EQ(render(kPassFrames), std::vector<int16_t>(size_t(kPassFrames) * 2, 0));
}

TEST_F(SoundTest, FadeOutTakesTwentyPassesThenStopsAndRestoresTheVolume) {
    // Being static, the counter can be used by a lambda without captures. It also outlives the
    // test, so it is set back to 0 for repeated runs.
    static int calls;
    calls = 0;
    Sound* s = tone("a.wav");
    sndSetVolume(s, 0.8f);
    sndStart(s, 1);
    sndFade(s, kFadeOut, [] { ++calls; });
    EXPECT_TRUE(s->flags & kSoundQuant);
    EXPECT_EQ(s->fadeTimer, 1000);
    for (int i = 1; i < 20; ++i) {
        pass();
        // Each pass takes 50 off the timer, and the remaining share scales the sound's own volume:
        // after pass 10 that is 0.8 * 500 * 0.001 = 0.4.
        EXPECT_EQ(s->buffer->volume(), sndVolumeToDevice(0.8f * float(1000 - 50 * i) * 0.001f)) << i;
        EXPECT_TRUE(sndIsPlaying(s));
        EXPECT_EQ(s->fadeTimer, 1000 - 50 * i);
    }
    EXPECT_EQ(calls, 0);
    pass();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sndIsPlaying(s));
    EXPECT_EQ(s->buffer->position(), 0u);
    // The full volume is back only once the sound has stopped; otherwise its next start would be
    // silent.
    EXPECT_EQ(s->buffer->volume(), sndVolumeToDevice(0.8f));
    // A static sound needs servicing only while it fades, so kSoundQuant goes together with the
    // fade flag.
    EXPECT_EQ(s->flags & (kSoundFadeMask | kSoundQuant), 0u);
    EXPECT_EQ(s->fadeTimer, 0);
    EXPECT_EQ(s->fadeCallback, nullptr);
    // One more pass shows that the callback runs once per fade.
    pass();
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundTest, FadeInOfAStreamRisesFromSilence) {
    Sound* music = tone("m.wav", SNDTYPE_MUSIC);
    sndFade(music, kFadeIn, nullptr);
    // Silence is set by sndFade itself, not by the first pass, so starting the stream cannot let
    // out a moment at full volume.
    EXPECT_EQ(music->buffer->volume(), -10000);
    // A stream that does not play is not serviced, so its fade waits.
    pass();
    EXPECT_EQ(music->fadeTimer, 1000);
    sndStart(music, 1);
    for (int i = 1; i < 20; ++i) {
        pass();
        EXPECT_EQ(music->buffer->volume(), sndVolumeToDevice(float(50 * i) * 0.001f)) << i;
    }
    pass();
    EXPECT_EQ(music->buffer->volume(), 0);
    EXPECT_EQ(music->flags & kSoundFadeMask, 0u);
    // The stream keeps being serviced after its fade.
    EXPECT_TRUE(music->flags & kSoundQuant);
}

TEST_F(SoundTest, MutingMusicSilencesItAtOnceWithoutStoppingIt) {
    Sound* music = tone("m.wav", SNDTYPE_MUSIC);
    Sound* effect = tone("e.wav");
    sndStart(music, 1);
    sndStart(effect, 1);
    pass();
    sndSetKindVolume(0.0f, SNDTYPE_MUSIC);
    EXPECT_FLOAT_EQ(sndGetKindVolume(SNDTYPE_MUSIC), 0.0f);
    // No pass lies between the change and this check, so the new kind volume must reach the buffer
    // within the call. The track's own volume stays 1, ready for when the kind is turned up again.
    EXPECT_EQ(music->buffer->volume(), -10000);
    EXPECT_EQ(effect->buffer->volume(), 0);
    EXPECT_TRUE(sndIsPlaying(music));
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

TEST_F(SoundTest, StartAndStopKeepTheLoopFlagAndStatus) {
    Sound* s = tone("a.wav");
    EXPECT_EQ(sndStart(s, 0), 1);
    EXPECT_FALSE(s->flags & kSoundLoop);
    EXPECT_TRUE(sndIsPlaying(s));
    // A one-shot that has played out reads as stopped.
    render(4410);
    EXPECT_FALSE(sndIsPlaying(s));
    EXPECT_FALSE(s->flags & kSoundIsPlay);
    sndStart(s, 1);
    EXPECT_TRUE(s->flags & kSoundLoop);
    sndStart(s, -1);
    EXPECT_TRUE(s->flags & kSoundLoop);
    // 5000 frames run past the tone's 4410, so a sound that had lost its loop flag would have
    // ended by now.
    render(5000);
    EXPECT_TRUE(sndIsPlaying(s));
    EXPECT_FALSE(s->flags & kSoundQuant);  // static sounds cost the thread nothing
    sndStop(s);
    EXPECT_FALSE(sndIsPlaying(s));
    EXPECT_EQ(s->buffer->position(), 0u);
}

TEST_F(SoundTest, MissingAndBrokenFilesGiveSilentSounds) {
    // A valid header without any data chunk.
    data_.write("nodata.wav", test::riff(test::fmtChunk(1, 16, 44100)));
    // Five channels of 16 bits make frames of 10 bytes, so the 100 bytes are ten whole frames: the
    // data is well formed and the channel count is what gets the file refused.
    data_.write("odd.wav", test::wavFile(5, 16, 44100, std::string(100, '\0')));
    for (const char* name : {"data/none.wav", "data/nodata.wav", "data/odd.wav", "data/x.mp3", ""}) {
        Sound* s = sndCreate(name, SNDTYPE_SOUND);
        // A failed load still yields a listed object without buffer or decoder, so callers need no
        // null check after sndCreate. It has to be deleted like any other sound.
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(listed(s));
        EXPECT_EQ(s->buffer, nullptr) << name;
        EXPECT_EQ(s->decoder, nullptr) << name;
        EXPECT_EQ(sndStart(s, 1), 0) << name;
        EXPECT_FALSE(sndIsPlaying(s));
        sndDelete(s);
        EXPECT_FALSE(listed(s));
    }
}

TEST_F(SoundTest, ListReusesEmptyPlacesAndGrowsByHalf) {
    Sound* a = sndCreate("", SNDTYPE_SOUND);
    Sound* b = sndCreate("", SNDTYPE_SOUND);
    sndDelete(a);
    Sound* c = sndCreate("", SNDTYPE_SOUND);
    // Deleting a leaves its place empty instead of moving b down, so c takes index 0 and b keeps
    // index 1.
    EXPECT_EQ(soundState().list[0].get(), c);
    EXPECT_EQ(soundState().list[1].get(), b);
    for (int i = 0; i < 250; ++i) sndCreate("", SNDTYPE_SOUND);
    // 252 sounds no longer fit in 200 places, and half as many again gives 300.
    EXPECT_EQ(soundState().list.capacity(), 300u);
    EXPECT_EQ(listedCount(), 252);
    Sound outside;
    // This object lives on the stack, so sndDelete must find a sound in the list before freeing
    // it.
    sndDelete(&outside);  // not in the list: nothing happens
    EXPECT_EQ(listedCount(), 252);
}

// Does not call sndInit, so the layer has no device unless a test opens one itself.
class SoundWithoutDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDataDir(data_.path());
        setUserDir(user_.path());
        data_.write("a.wav", test::wavFile(1, 16, 44100, std::string(400, '\0')));
    }
    // Runs before data_ and user_ are destroyed, so the layer is closed before its folders go.
    // After the dummy driver test this is a second sndDone in a row, which must do no harm.
    void TearDown() override { sndDone(); }
    test::TempDir data_;
    test::TempDir user_;
};

TEST_F(SoundWithoutDeviceTest, EveryOperationWorksOnTheObjects) {
    ASSERT_FALSE(sndAvailable());
    Sound* s = sndCreate("data/a.wav", SNDTYPE_SOUND);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->buffer, nullptr);
    EXPECT_EQ(sndStart(s, 1), 0);
    // The start fails, yet the loop choice is kept on the object, as are the volume and the other
    // settings below.
    EXPECT_TRUE(s->flags & kSoundLoop);
    sndSetVolume(s, 0.25f);
    EXPECT_FLOAT_EQ(s->volume, 0.25f);
    EXPECT_EQ(sndSetPan(s, 1), s);
    sndSetFrequency(s, 2);
    sndFade(s, kFadeOut, nullptr);
    sndStreamPass();
    sndStop(s);
    EXPECT_FALSE(sndIsPlaying(s));
    sndSetKindVolume(0.5f, SNDTYPE_SOUND);
    sndSetKindVolume(1.0f, SNDTYPE_SOUND);
    sndDelete(s);

    // Null is accepted everywhere.
    EXPECT_EQ(sndStart(nullptr, 1), 0);
    sndStop(nullptr);
    EXPECT_FALSE(sndIsPlaying(nullptr));
    sndSetVolume(nullptr, 1);
    sndSetFrequency(nullptr, 1);
    sndFade(nullptr, kFadeIn, nullptr);
    sndDelete(nullptr);
}

TEST_F(SoundWithoutDeviceTest, TheDummyDriverRunsTheRealDeviceAndThread) {
    // SDL's dummy audio driver: a device that plays into nothing, on its own audio thread.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver variable has to be set before this call, because SDL chooses its audio driver
    // when audio is opened.
    sndInit();
    ASSERT_TRUE(sndAvailable());
    data_.write("loop.ogg", test::oggFile(2, 44100, 4410));
    Sound* music = sndCreate("data/loop.ogg", SNDTYPE_MUSIC);
    Sound* effect = sndCreate("data/a.wav", SNDTYPE_SOUND);
    sndFade(music, kFadeIn, nullptr);
    sndStart(music, 1);
    sndStart(effect, 0);
    // Wait (at most 2 s) for the device to play the short effect out.
    for (int i = 0; i < 200 && sndIsPlaying(effect); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(sndIsPlaying(effect));
    // And for the thread to advance the fade while the device plays the stream.
    const auto fadeTimer = [&] {
        // The streaming thread changes the timer, so every read while it runs is made under the
        // lock.
        std::lock_guard lock(soundLock());
        return music->fadeTimer;
    };
    for (int i = 0; i < 200 && fadeTimer() == 1000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    {
        std::lock_guard lock(soundLock());
        EXPECT_LT(music->fadeTimer, 1000);
        // More bytes written than the ring holds proves that the thread has refilled it, not just
        // that the start filled it once.
        EXPECT_GT(music->written, kStreamBytes);
    }
    EXPECT_TRUE(sndIsPlaying(music));

    // A music change completes on the streaming thread: the fade out's end swaps the tracks.
    data_.write("next.ogg", test::oggFile(1, 22050, 2205));
    musicPlay("data/loop.ogg");
    // With a track already playing, the second call only begins the fade out. The old track stays
    // current until that ends, which the next check relies on.
    musicPlay("data/next.ogg");
    const auto currentId = [] {
        std::lock_guard lock(soundLock());
        // The id is copied into a string while the lock is held, since the thread may replace the
        // track as soon as it is released.
        return std::string(soundState().currentMusic ? soundState().currentMusic->id : "");
    };
    EXPECT_EQ(currentId(), "data/loop.ogg");
    // 300 waits of 10 ms allow 3 s for a fade whose timer starts at 1000 ms.
    for (int i = 0; i < 300 && currentId() != "data/next.ogg"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(currentId(), "data/next.ogg");
    EXPECT_TRUE(sndIsPlaying(soundState().currentMusic));
    sndDone();
    EXPECT_FALSE(sndAvailable());
}

}  // namespace
}  // namespace nacre
