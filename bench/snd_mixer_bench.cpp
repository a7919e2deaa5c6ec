// Sound figures: the mixer's CPU for one second of audio with 32 voices (half of them
// resampled), and the streaming thread's CPU per second of audio with two music streams.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/paths.h"
#include "snd/sound_system.h"
#include "snd_fixtures.h"

namespace nacre {
namespace {

constexpr int kDeviceBlock = 512;
constexpr int kSecond = Mixer::kRate;

PcmFormat pcm(int channels, int rate) {
    PcmFormat format;
    format.formatTag = 1;
    format.channels = uint16_t(channels);
    format.bitsPerSample = 16;
    format.samplesPerSec = uint32_t(rate);
    format.blockAlign = uint16_t(channels * 2);
    format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
    return format;
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// 32 looping voices of two seconds each: 16 mixed at their own rate, 16 resampled (sources at
// 22050 Hz, and 44100 Hz ones played at shifted rates the way varied play does).
void BM_Mix32Voices(benchmark::State& state) {
    Mixer mixer;
    std::vector<std::unique_ptr<SoundBuffer>> voices;
    for (int i = 0; i < 32; ++i) {
        const int channels = 1 + i % 2;
        const bool resampled = i >= 16;
        const int rate = resampled && i % 4 < 2 ? 22050 : 44100;
        const std::string bytes = test::pcm16(test::sine(2 * rate, channels, 200.0 + 37.0 * i, rate, 3000.0));
        auto voice = mixer.createBuffer(pcm(channels, rate), uint32_t(bytes.size()));
        const SoundBuffer::Region region = voice->lock(0, uint32_t(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), region.first);
        voice->unlock();
        if (resampled && rate == 44100) voice->setFrequency(uint32_t(30000 + 1000 * i));
        voice->setVolume(-100 * (i % 8));
        voice->setPan(-5000 + 300 * i);
        voice->play(true);
        voices.push_back(std::move(voice));
    }
    std::vector<int16_t> out(kDeviceBlock * 2);
    for (auto _ : state) {
        for (int done = 0; done < kSecond; done += kDeviceBlock) mixer.render(out.data(), kDeviceBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("one iteration = 1 s of 44100 Hz stereo; target <= 10 ms");
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMillisecond);

// Two music tracks (stereo 44100 Hz and mono 22050 Hz Ogg Vorbis, 3 s each, looping) played
// for one second of audio: twenty passes of the streaming thread, timed alone.
void BM_StreamTwoMusicTracks(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "nacre-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    std::ofstream(dir / "one.ogg", std::ios::binary) << test::oggFile(2, 44100, 3 * 44100);
    std::ofstream(dir / "two.ogg", std::ios::binary) << test::oggFile(1, 22050, 3 * 22050);
    setDataDir(dir);
    setUserDir(dir);
    sndInitOffline();
    Sound* one = sndCreate("data/one.ogg", SNDTYPE_MUSIC);
    Sound* two = sndCreate("data/two.ogg", SNDTYPE_MUSIC);
    sndStart(one, 1);
    sndStart(two, 1);

    std::vector<int16_t> out(size_t(kSecond / 20) * 2);
    for (auto _ : state) {
        double spent = 0;
        for (int pass = 0; pass < 20; ++pass) {
            sndMixer()->render(out.data(), kSecond / 20);
            const double start = threadCpuSeconds();
            sndStreamPass();
            spent += threadCpuSeconds() - start;
        }
        state.SetIterationTime(spent);
    }
    state.SetLabel("one iteration = the passes of 1 s of audio");
    sndDone();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StreamTwoMusicTracks)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nacre
