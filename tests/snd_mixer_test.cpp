// The software mixer rendered into memory: gains, pan, resampling, duplicates, unloaded samples,
// the output limiter, the end of a one-shot buffer, 8-bit and stereo sources, and ring regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "snd/mixer.h"
#include "snd_fixtures.h"

namespace nacre {
namespace {

// Fills in the derived fields as a WAV header does: pcm(2, 16, 44100) gives a blockAlign of 4 and
// 176400 bytes per second. Nothing is checked here, so the refusal test can use it for layouts the
// mixer turns down.
PcmFormat pcm(int channels, int bits, int rate) {
    PcmFormat format;
    format.formatTag = 1;
    format.channels = uint16_t(channels);
    format.bitsPerSample = uint16_t(bits);
    format.samplesPerSec = uint32_t(rate);
    format.blockAlign = uint16_t(channels * bits / 8);
    format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
    return format;
}

// The buffer is exactly as long as the bytes, so a lock from 0 over the whole length cannot wrap
// and the first part of the region takes everything. The format must be one the mixer accepts,
// because createBuffer returns null for others and the lock would then go through a null pointer.
std::unique_ptr<SoundBuffer> bufferOf(Mixer& mixer, const PcmFormat& format, const std::string& bytes) {
    auto buffer = mixer.createBuffer(format, uint32_t(bytes.size()));
    const SoundBuffer::Region region = buffer->lock(0, uint32_t(bytes.size()));
    std::memcpy(region.first, bytes.data(), region.firstBytes);
    buffer->unlock();
    return buffer;
}

// Interleaved stereo output of frames frames.
std::vector<int16_t> render(Mixer& mixer, int frames) {
    // Two samples per frame, left then right. Voices keep their place between calls, so a second
    // render goes on where the first ended.
    std::vector<int16_t> out(size_t(frames) * 2);
    mixer.render(out.data(), frames);
    return out;
}

// Channel 0 is left and 1 is right. Each sample is widened to int before abs, so -32768 gives
// 32768 instead of overflowing.
int peak(const std::vector<int16_t>& out, int channel) {
    int best = 0;
    for (size_t i = size_t(channel); i < out.size(); i += 2) best = std::max(best, std::abs(int(out[i])));
    return best;
}

// Counts neighbouring samples of one channel that lie on different sides of zero, with zero itself
// taken as positive. A full period gives two changes, so 44.1 periods of a sine count as about 88.
// The loop starts one frame in because it looks back at i - 2.
int signChanges(const std::vector<int16_t>& out, int channel) {
    int changes = 0;
    for (size_t i = size_t(channel) + 2; i < out.size(); i += 2) changes += (out[i - 2] < 0) != (out[i] < 0);
    return changes;
}

TEST(Mixer, VolumeAndPanSetTheGainOfEachSide) {
    // A 441 Hz half-scale sine samples its peak exactly at 44100 Hz (and stays below the limiter).
    const std::string tone = test::pcm16(test::sine(4410, 1, 441.0, 44100, 16384.0));
    struct Case {
        int volume, pan;
        int left, right;
    };
    // Volume and pan are hundredths of a decibel, and pan only lowers the side it moves away from.
    // On that side the two add up: volume -600 with pan -600 leaves the left at 8211 and takes the
    // right to 16384 x 10^(-1200/2000), about 4115.
    const Case cases[] = {
        {0, 0, 16384, 16384},     {-600, 0, 8211, 8211},   // 16384 x 10^(-600/2000)
        {0, 10000, 0, 16384},                              // full right silences the left
        {0, -10000, 16384, 0},    {0, 2000, 1638, 16384},  // the far side loses 20 dB
        {-600, -600, 8211, 4115}, {-10000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new mixer for each case keeps the voices and the limiter state of one case out of the
        // next.
        Mixer mixer;
        auto buffer = bufferOf(mixer, pcm(1, 16, 44100), tone);
        buffer->setVolume(c.volume);
        buffer->setPan(c.pan);
        buffer->play(true);
        const auto out = render(mixer, 4410);
        EXPECT_NEAR(peak(out, 0), c.left, 1) << c.volume << " " << c.pan;
        EXPECT_NEAR(peak(out, 1), c.right, 1) << c.volume << " " << c.pan;
    }
}

// Out-of-range settings are pulled to the nearest limit, not refused: volume to -10000..0, pan to
// at most 10000 either way, frequency to 100..200000. Until it is set, the frequency is the
// format's own rate.
TEST(Mixer, SettingsAreClampedToTheDeviceRanges) {
    Mixer mixer;
    auto buffer = mixer.createBuffer(pcm(2, 16, 22050), 4096);
    EXPECT_EQ(buffer->frequency(), 22050u);
    buffer->setVolume(500);
    buffer->setPan(-20000);
    buffer->setFrequency(1);
    EXPECT_EQ(buffer->volume(), 0);
    EXPECT_EQ(buffer->pan(), -10000);
    EXPECT_EQ(buffer->frequency(), 100u);
    buffer->setFrequency(1000000);
    EXPECT_EQ(buffer->frequency(), 200000u);
    buffer->setVolume(-20000);
    EXPECT_EQ(buffer->volume(), -10000);
}

TEST(Mixer, HalfTheFrequencyHalvesThePitch) {
    const std::vector<int16_t> source = test::sine(44100, 1, 441.0, 44100, 16384.0);
    Mixer mixer;
    auto buffer = bufferOf(mixer, pcm(1, 16, 44100), test::pcm16(source));
    buffer->setFrequency(22050);
    buffer->play(false);
    const auto out = render(mixer, 8820);
    // Every second output frame lands on a source frame; the ones between are interpolated.
    for (int k = 0; k < 4410; ++k) ASSERT_NEAR(out[size_t(4 * k)], source[size_t(k)], 1) << k;
    // Output frame 2k + 1 falls halfway between source frames k and k + 1, so linear interpolation
    // gives their mean. Its left sample is at index 4k + 2 of the interleaved output.
    for (int k = 0; k < 4409; ++k) {
        ASSERT_NEAR(out[size_t(4 * k + 2)], (source[size_t(k)] + source[size_t(k + 1)]) / 2.0, 1) << k;
    }
    // 0.2 s of 220.5 Hz: 44 half periods where the source tone has 88.
    EXPECT_NEAR(signChanges(out, 0), 88, 1);
    // The position counts bytes, not frames: 8820 output frames at half speed use up 4410 source
    // frames of 2 bytes.
    EXPECT_EQ(buffer->position(), 4410u * 2);
}

TEST(Mixer, SourceLayoutsAllReachBothChannels) {
    struct Case {
        int channels, bits;
        std::string frame;  // one frame of the source
        int16_t left, right;
    };
    // 8-bit samples are unsigned around 128 and are scaled by 256: 0xC0 is 192, so (192 - 128) x
    // 256 = 16384, and 0xBF gives 63 x 256 = 16128. A mono sample goes to both sides unchanged.
    const Case cases[] = {
        {1, 8, "\xC0", 16384, 16384},
        {2, 8, "\x40\xBF", -16384, 16128},
        {1, 16, test::pcm16({-1000}), -1000, -1000},
        {2, 16, test::pcm16({1234, -4321}), 1234, -4321},
    };
    for (const Case& c : cases) {
        std::string bytes;
        // All 100 frames are equal, so the 300 rendered ones can be compared exactly, even across
        // the two places where the loop wraps.
        for (int i = 0; i < 100; ++i) bytes += c.frame;
        Mixer mixer;
        auto buffer = bufferOf(mixer, pcm(c.channels, c.bits, 44100), bytes);
        buffer->play(true);
        const auto out = render(mixer, 300);
        for (int i = 0; i < 300; ++i) {
            ASSERT_EQ(out[size_t(2 * i)], c.left) << c.channels << "x" << c.bits;
            ASSERT_EQ(out[size_t(2 * i + 1)], c.right) << c.channels << "x" << c.bits;
        }
    }
}

TEST(Mixer, DuplicatePlaysTheSameSamplesWithTheOriginalsSettings) {
    const std::string tone = test::pcm16(test::sine(2000, 2, 300.0, 44100, 12000.0));
    Mixer mixer;
    auto original = bufferOf(mixer, pcm(2, 16, 44100), tone);
    original->setVolume(-300);
    original->setPan(1500);
    original->play(false);
    const auto first = render(mixer, 2000);
    EXPECT_FALSE(original->isPlaying());

    // The copy takes over volume and pan but starts stopped at position 0, with a play state of
    // its own.
    auto copy = mixer.duplicate(*original);
    EXPECT_EQ(copy->volume(), -300);
    EXPECT_EQ(copy->pan(), 1500);
    EXPECT_EQ(copy->position(), 0u);
    EXPECT_FALSE(copy->isPlaying());
    copy->play(false);
    EXPECT_EQ(render(mixer, 2000), first);

    // Both at once mix to twice the sample; the shared samples outlive the original.
    original->play(false);
    copy->play(false);
    const auto both = render(mixer, 100);
    // The tolerance of 1 is for rounding: first holds samples already rounded once, and doubling
    // them doubles that error.
    for (size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], 2 * first[i], 1);
    // The original goes away in mid-play, 100 frames in. The copy stands at the same place, so it
    // has to be rewound before its output can match first from the start.
    original.reset();
    copy->setPosition(0);
    copy->play(false);
    EXPECT_EQ(render(mixer, 2000), first);
}

// An unloaded buffer's samples (8 bytes each here) come and go; its duplicates share them.
TEST(Mixer, UnloadedSamplesPlayOnlyWhileInMemoryAndLeaveLeastRecentlyPlayedFirst) {
    const std::string ramp = test::pcm16({100, 200, 300, 400});
    Mixer mixer;
    // Works only on a buffer whose samples are in memory, since locking an unloaded one gives a
    // null pointer.
    const auto write = [](SoundBuffer& buffer, const std::string& bytes) {
        const SoundBuffer::Region region = buffer.lock(0, uint32_t(bytes.size()));
        std::memcpy(region.first, bytes.data(), region.firstBytes);
        buffer.unlock();
    };
    auto a = mixer.createUnloadedBuffer(pcm(1, 16, 44100), 8);
    auto copy = mixer.duplicate(*a);
    EXPECT_FALSE(a->resident());
    EXPECT_EQ(a->size(), 8u);
    EXPECT_EQ(a->lock(2, 4).first, nullptr);
    a->play(true);  // nothing to play yet
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(render(mixer, 4), std::vector<int16_t>(8, 0));

    // Restoring through the duplicate brings back the shared memory, so the original is resident
    // too and can be written. The copy then plays what was written through a.
    copy->restore();
    EXPECT_TRUE(a->resident());
    write(*a, ramp);
    copy->play(false);
    EXPECT_EQ(render(mixer, 4), (std::vector<int16_t>{100, 100, 200, 200, 300, 300, 400, 400}));

    auto b = mixer.createUnloadedBuffer(pcm(1, 16, 44100), 8);
    auto c = mixer.createUnloadedBuffer(pcm(1, 16, 44100), 8);
    auto ring = mixer.createBuffer(pcm(1, 16, 44100), 8);  // an ordinary buffer always stays
    b->restore();
    c->restore();
    c->play(true);  // playing: never let go of, and not counted
    b->play(false);
    render(mixer, 4);  // b has ended; a played before it
    // The budget is in bytes. Idle a and b hold 16 together, so the one played longer ago, a, goes
    // and b's 8 fit. If the playing c were counted, b would have to go as well.
    mixer.releaseIdle(8);
    EXPECT_FALSE(a->resident());
    EXPECT_FALSE(copy->resident());
    EXPECT_TRUE(b->resident());
    EXPECT_TRUE(c->resident());
    EXPECT_TRUE(ring->resident());
    mixer.releaseIdle(0);
    EXPECT_FALSE(b->resident());
    EXPECT_TRUE(c->resident());

    // Restored, they are silence until written again.
    a->restore();
    c->stop();
    a->play(false);
    EXPECT_EQ(render(mixer, 4), std::vector<int16_t>(8, 0));
}

// Many loud voices at once, as at a busy boss fight: the limiter keeps every sample below full
// scale, loud stays loud with its sign, and once the burst has passed a quiet mix comes out
// exactly as it went in.
TEST(Mixer, ALimiterKeepsLoudMixesBelowFullScaleAndLeavesQuietOnesAlone) {
    Mixer mixer;
    std::vector<std::unique_ptr<SoundBuffer>> loud;
    for (int v = 0; v < 12; ++v) {
        // Each tone is a multiple of 110 Hz and so fits a whole number of periods into its 4410
        // frames (11 for the first), which lets it loop without a click.
        loud.push_back(bufferOf(mixer, pcm(1, 16, 44100), test::pcm16(test::sine(4410, 1, 110.0 * (v + 1), 44100))));
        // Alternate voices lean left and right, 30 dB down on the far side, so each side carries
        // six voices at full gain and both channels are driven into the limiter.
        loud.back()->setPan(v % 2 ? 3000 : -3000);
        loud.back()->play(true);
    }
    const auto burst = render(mixer, 44100);
    for (int channel : {0, 1}) {
        EXPECT_LT(peak(burst, channel), 32767) << channel;
        EXPECT_GT(peak(burst, channel), 30000) << channel << ": still loud";
    }
    // The lowest tone alone would change sign 220 times in this second.
    EXPECT_GT(signChanges(burst, 0), 200) << "the waves keep their shape, no stuck rail";

    for (auto& voice : loud) voice->stop();
    const std::vector<int16_t> quietSamples = test::sine(4410, 1, 441.0, 44100, 12000.0);
    auto quiet = bufferOf(mixer, pcm(1, 16, 44100), test::pcm16(quietSamples));
    auto second = bufferOf(mixer, pcm(1, 16, 44100), test::pcm16(quietSamples));
    // This has to come before the quiet voices start: they then begin at frame 0 of the compared
    // output, with the gain back at exactly one. The comparison below allows no rounding.
    render(mixer, 44100);  // the limiter lets go
    quiet->play(true);
    second->play(true);
    const auto out = render(mixer, 4410);
    for (size_t i = 0; i < quietSamples.size(); ++i) {
        // Two voices of 12000 add up to 24000 at most, which is below full scale.
        ASSERT_EQ(out[2 * i], 2 * quietSamples[i]) << i;
        ASSERT_EQ(out[2 * i + 1], 2 * quietSamples[i]) << i;
    }
}

TEST(Mixer, OneShotStopsAtItsEndAndRewindsWhileALoopWraps) {
    const std::string ramp = test::pcm16({100, 200, 300, 400});
    Mixer mixer;
    auto once = bufferOf(mixer, pcm(1, 16, 44100), ramp);
    once->play(false);
    auto out = render(mixer, 6);
    EXPECT_EQ(out, (std::vector<int16_t>{100, 100, 200, 200, 300, 300, 400, 400, 0, 0, 0, 0}));
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->position(), 0u);

    once->play(true);
    out = render(mixer, 6);
    EXPECT_EQ(out, (std::vector<int16_t>{100, 100, 200, 200, 300, 300, 400, 400, 100, 100, 200, 200}));
    // Six frames through a buffer of four end two frames into the second round, at byte 4.
    EXPECT_EQ(once->position(), 4u);
    once->stop();
    EXPECT_EQ(render(mixer, 2), std::vector<int16_t>(4, 0));
    EXPECT_EQ(once->position(), 4u);
}

TEST(Mixer, RefusesFormatsItCannotPlay) {
    Mixer mixer;
    PcmFormat wrongAlign = pcm(2, 16, 44100);
    wrongAlign.blockAlign = 3;
    // In order: no channel, too many channels, an unsupported sample size, rates below 100 and
    // above 200000, and a block size that disagrees with channels and bits.
    for (const PcmFormat& format :
         {pcm(0, 16, 44100), pcm(3, 16, 44100), pcm(1, 24, 44100), pcm(1, 16, 50), pcm(1, 16, 300000), wrongAlign}) {
        EXPECT_EQ(mixer.createBuffer(format, 4096), nullptr);
    }
    // A frame takes 4 bytes here, so 3 bytes cannot hold one, while 4 is the smallest size
    // accepted.
    EXPECT_EQ(mixer.createBuffer(pcm(2, 16, 44100), 3), nullptr);
    EXPECT_NE(mixer.createBuffer(pcm(2, 16, 44100), 4), nullptr);
}

TEST(Mixer, LockedRegionWrapsAroundTheEndInTwoParts) {
    Mixer mixer;
    auto ring = mixer.createBuffer(pcm(2, 16, 44100), 1000);
    // 900 + 300 runs 200 bytes past the end: 100 bytes fit before it and the rest continue at the
    // start of the buffer, which is where second points.
    SoundBuffer::Region region = ring->lock(900, 300);
    EXPECT_EQ(region.firstBytes, 100u);
    EXPECT_EQ(region.secondBytes, 200u);
    EXPECT_EQ(region.second + 900, region.first);
    ring->unlock();
    // The offset wraps to 100 and the length is cut to the buffer's 1000 bytes, giving 900 up to
    // the end and 100 from the start.
    region = ring->lock(1100, 5000);
    EXPECT_EQ(region.firstBytes, 900u);
    EXPECT_EQ(region.secondBytes, 100u);
    ring->unlock();
    region = ring->lock(0, 1000);
    EXPECT_EQ(region.firstBytes, 1000u);
    EXPECT_EQ(region.second, nullptr);
    ring->unlock();
}

}  // namespace
}  // namespace nacre
