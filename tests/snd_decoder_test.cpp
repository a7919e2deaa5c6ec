// The WAV and Ogg Vorbis decoders over files written by the test, and the choice of decoder.
#include <gtest/gtest.h>

#include <vector>

#include "core/paths.h"
#include "snd/decoder.h"
#include "snd/ogg_decoder.h"
#include "snd/riff.h"
#include "snd/wav_decoder.h"
#include "snd_fixtures.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::TempDir;

// Checks the WAV and Ogg Vorbis decoders on files whose contents the tests know exactly. The
// fixture gives a test its own data and user folders; a file is written there, opened by its
// "data/..." name and read back, while the returned counts, the format fields and bytesRead are
// compared with what went in. The WAV layout parser is also run directly on bytes in memory, where
// damaged files are easy to build. The Ogg tests cannot know the decoded bytes beforehand, so they
// measure looping and partial reads against one plain decode of the same file.
class DecoderTest : public ::testing::Test {
protected:
    // Both folders are redirected before a test writes or opens anything: a.wav written through
    // data_ is then found as "data/a.wav".
    void SetUp() override {
        setDataDir(data_.path());
        setUserDir(user_.path());
    }
    TempDir data_;
    TempDir user_;
};

// None of these names belongs to a file written here, so the choice has to rest on the name alone.
TEST(CreateDecoder, ChoosesByTheLastExtension) {
    struct Case {
        const char* name;
        const char* kind;  // "wav", "ogg" or "none"
    };
    // What follows the last dot decides, whatever its case: "x.ogg.wav" is a WAV, "x.wav." has an
    // empty extension, and in "dir.wav/file" the last dot sits in the folder's name, which must
    // not count.
    const Case cases[] = {
        {"data/snd/a.wav", "wav"},
        {"A.WAV", "wav"},
        {"music.OGG", "ogg"},
        {"x.Ogg", "ogg"},
        {"x.ogg.wav", "wav"},
        {"x.wav.mp3", "none"},
        {"x.wav.", "none"},
        {"noext", "none"},
        {"wa", "none"},
        {"", "none"},
        {"x.wavx", "none"},
        {"dir.wav/file", "none"},
    };
    for (const Case& c : cases) {
        const auto decoder = CreateDecoder(c.name);
        // "other" matches no row of the table, so a decoder of some third type fails the
        // comparison instead of passing unnoticed.
        const char* kind = !decoder                                              ? "none"
                           : dynamic_cast<WavDecoder*>(decoder.get()) != nullptr ? "wav"
                           : dynamic_cast<OggDecoder*>(decoder.get()) != nullptr ? "ogg"
                                                                                 : "other";
        EXPECT_STREQ(kind, c.kind) << c.name;
    }
    EXPECT_EQ(CreateDecoder(nullptr), nullptr);
}

TEST_F(DecoderTest, WavFormatFieldsComeFromTheFmtChunk) {
    data_.write("snd/mono8.wav", test::wavFile(1, 8, 11025, std::string(300, '\x80')));
    data_.write("snd/stereo16.wav", test::wavFile(2, 16, 44100, std::string(4000, '\0')));
    struct Case {
        const char* name;
        uint16_t channels, bits, align;
        uint32_t rate, average;
        int32_t total;
    };
    // One name uses slashes and the other backslashes, and both must reach the data folder. The
    // derived fields follow from the rest: 2 channels of 16 bits make a block of 4 bytes, and
    // 44100 * 4 is 176400 bytes a second. The total is in bytes, so 4000 here means 1000 stereo
    // frames.
    for (const Case& c : {Case{"data/snd/mono8.wav", 1, 8, 1, 11025, 11025, 300},
                          Case{"data\\snd\\stereo16.wav", 2, 16, 4, 44100, 176400, 4000}}) {
        WavDecoder wav;
        ASSERT_EQ(wav.Open(c.name), 0) << c.name;
        EXPECT_EQ(wav.format.formatTag, 1);
        EXPECT_EQ(wav.format.channels, c.channels);
        EXPECT_EQ(wav.format.bitsPerSample, c.bits);
        EXPECT_EQ(wav.format.blockAlign, c.align);
        EXPECT_EQ(wav.format.samplesPerSec, c.rate);
        EXPECT_EQ(wav.format.avgBytesPerSec, c.average);
        EXPECT_EQ(wav.format.extraSize, 0);
        EXPECT_EQ(wav.totalBytes, c.total);
        EXPECT_EQ(wav.bytesRead, 0);
    }
}

TEST_F(DecoderTest, WavReadsTheDataThenZeroAtItsEndLeavingTheBufferAlone) {
    std::string samples;
    // Steps of 7 run through 256 different bytes before repeating, so data read from a slightly
    // wrong offset cannot match.
    for (int i = 0; i < 1000; ++i) samples += char(i * 7);
    // A chunk of odd length before "data" is padded to an even length.
    data_.write("a.wav",
                test::riff(test::fmtChunk(1, 8, 8000) + test::chunk("LIST", "odd") + test::chunk("data", samples)));
    WavDecoder wav;
    ASSERT_EQ(wav.Open("data/a.wav"), 0);
    std::vector<char> out(600);
    EXPECT_EQ(wav.Read(out.data(), 600, false), 600);
    EXPECT_EQ(std::string(out.data(), 600), samples.substr(0, 600));
    // 400 of the 1000 bytes are left. The count tells the caller how much of the buffer is new;
    // the 200 bytes behind it are not looked at.
    EXPECT_EQ(wav.Read(out.data(), 600, false), 400);
    EXPECT_EQ(std::string(out.data(), 400), samples.substr(600));
    // The filler shows whether a read at the end writes anything. The Ogg decoder differs here: it
    // fills the rest with silence.
    std::vector<char> untouched(64, 'z');
    EXPECT_EQ(wav.Read(untouched.data(), 64, false), 0);
    EXPECT_EQ(untouched, std::vector<char>(64, 'z'));
    EXPECT_EQ(wav.bytesRead, 1000);

    // Rewinding must lead back to the first sample, behind the headers and the padded chunk, not
    // to the first byte of the file.
    wav.Rewind();
    EXPECT_EQ(wav.bytesRead, 0);
    EXPECT_EQ(wav.Read(out.data(), 10, false), 10);
    EXPECT_EQ(std::string(out.data(), 10), samples.substr(0, 10));
}

TEST_F(DecoderTest, LoopingWavReadCarriesOnFromTheStart) {
    const std::string samples = "0123456789";
    data_.write("loop.wav", test::wavFile(1, 8, 8000, samples));
    WavDecoder wav;
    ASSERT_EQ(wav.Open("data/loop.wav"), 0);
    char out[25];
    EXPECT_EQ(wav.Read(out, 7, true), 7);
    // The first read stopped after "6". The next 25 bytes are "789", two whole rounds of ten and
    // then "01": 3 + 20 + 2.
    EXPECT_EQ(wav.Read(out, 25, true), 25);
    EXPECT_EQ(std::string(out, 25), "7890123456789012345678901");
}

TEST_F(DecoderTest, LyingChunkSizesAreClampedToTheFile) {
    // The RIFF chunk and the "data" chunk both claim far more than the file holds.
    std::string file = test::riff(test::fmtChunk(2, 16, 22050));
    file += "data";
    // The size field is written by hand because chunk() would store the true length.
    test::putLe32(file, 0x7FFFFFF0);
    file += std::string(100, '\x11');
    // Bytes 4 to 7 hold the RIFF size; this is 0x7FFFFFF0 again, lowest byte first.
    file.replace(4, 4, std::string("\xF0\xFF\xFF\x7F", 4));
    data_.write("liar.wav", file);

    const WavLayout layout = parseWav(reinterpret_cast<const uint8_t*>(file.data()), file.size(), "liar.wav");
    EXPECT_TRUE(layout.hasFormat);
    EXPECT_TRUE(layout.hasData);
    EXPECT_EQ(layout.dataBytes, 100u);
    // The data must end exactly where the file does; a larger size would send a reader past the
    // buffer.
    EXPECT_EQ(layout.dataOffset + layout.dataBytes, file.size());

    WavDecoder wav;
    ASSERT_EQ(wav.Open("data/liar.wav"), 0);
    EXPECT_EQ(wav.totalBytes, 100);
    std::vector<char> out(4096);
    EXPECT_EQ(wav.Read(out.data(), 4096, false), 100);
    // The read before used up the 100 bytes, so this one starts over: 40 whole rounds and 96 bytes
    // more.
    EXPECT_EQ(wav.Read(out.data(), 4096, true), 4096);
}

TEST_F(DecoderTest, BrokenWavFilesGiveNoFormatOrNoData) {
    struct Case {
        const char* name;
        std::string bytes;
        bool format, data;
    };
    // Format and data are reported independently, so either can be missing alone. The strings with
    // zero bytes inside are built with an explicit length, since a plain literal would end at the
    // first zero.
    const Case cases[] = {
        {"nodata", test::riff(test::fmtChunk(1, 8, 8000)), true, false},
        {"nofmt", test::riff(test::chunk("data", "abcd")), false, true},
        {"short fmt", test::riff(test::chunk("fmt ", std::string("\x01\x00\x02", 3)) + test::chunk("data", "ab")), true,
         true},
        {"not riff", "RIFX" + std::string(40, '\0'), false, false},
        {"header only", std::string("RIFF\x04\x00\x00\x00WAVE", 12), false, false},
        {"cut header", "RIFF\xFF", false, false},
        {"cut chunk header", test::riff(test::fmtChunk(1, 8, 8000)) + "dat", true, false},
    };
    for (const Case& c : cases) {
        const WavLayout layout = parseWav(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), c.name);
        EXPECT_EQ(layout.hasFormat, c.format) << c.name;
        EXPECT_EQ(layout.hasData, c.data) << c.name;
        // Without a data chunk the size must be zero too, so code that looks at the size alone
        // finds nothing to play.
        if (!c.data) {
            EXPECT_EQ(layout.dataBytes, 0u) << c.name;
        }
    }
    // A short "fmt " chunk keeps what it has and reads as zero beyond it.
    const std::string& shortFmt = cases[2].bytes;
    // Row 2 of the table is the short one, so its place there matters. Its three bytes 01 00 02
    // give the tag 1 and the low half of the channel count; the missing high half reads as zero,
    // which makes 2 channels.
    const WavLayout layout = parseWav(reinterpret_cast<const uint8_t*>(shortFmt.data()), shortFmt.size(), "short");
    EXPECT_EQ(layout.format.formatTag, 1);
    EXPECT_EQ(layout.format.channels, 2);
    EXPECT_EQ(layout.format.samplesPerSec, 0u);

    WavDecoder missing;
    EXPECT_EQ(missing.Open("data/missing.wav"), 1);
}

// Vorbis is lossy: the decoded bytes cannot be compared with the tone that was encoded, only with
// another decode of the same file.
class OggDecoderTest : public DecoderTest {
protected:
    // Decodes the whole file without looping: the reference for the looping reads.
    std::vector<char> decodeAll(const char* name) {
        OggDecoder ogg;
        // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_EQ(ogg.Open(name), 0);
        std::vector<char> all(size_t(ogg.totalBytes));
        EXPECT_EQ(ogg.Read(all.data(), ogg.totalBytes, false), ogg.totalBytes);
        return all;
    }
};

TEST_F(OggDecoderTest, MonoStreamFormatAndLength) {
    data_.write("snd/mono.ogg", test::oggFile(1, 22050, 11025));
    OggDecoder ogg;
    ASSERT_EQ(ogg.Open("data/snd/mono.ogg"), 0);
    EXPECT_EQ(ogg.format.formatTag, 1);
    EXPECT_EQ(ogg.format.channels, 1);
    EXPECT_EQ(ogg.format.samplesPerSec, 22050u);
    EXPECT_EQ(ogg.format.blockAlign, 2);
    EXPECT_EQ(ogg.format.avgBytesPerSec, 44100u);
    EXPECT_EQ(ogg.format.bitsPerSample, 16);
    // The length is that of the decoded 16-bit samples, 2 bytes for each mono frame, not the size
    // of the compressed file.
    EXPECT_EQ(ogg.totalBytes, 11025 * 2);
}

TEST_F(OggDecoderTest, LoopingReadReturnsTheEndFollowedByTheStart) {
    data_.write("loop.ogg", test::oggFile(2, 44100, 8000));
    const std::vector<char> all = decodeAll("data/loop.ogg");
    ASSERT_EQ(all.size(), 8000u * 4);

    OggDecoder ogg;
    ASSERT_EQ(ogg.Open("data/loop.ogg"), 0);
    // Stops 1000 bytes before the end, so that the next read of 4096 has to cross it: 1000 bytes
    // from the end and 3096 from the start. bytesRead is then the place within the current round,
    // 3096, not a sum over all reads.
    std::vector<char> skip(all.size() - 1000);
    ASSERT_EQ(ogg.Read(skip.data(), int(skip.size()), true), int(skip.size()));
    std::vector<char> out(4096);
    EXPECT_EQ(ogg.Read(out.data(), 4096, true), 4096);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 1000, all.end() - 1000));
    EXPECT_TRUE(std::equal(out.begin() + 1000, out.end(), all.begin()));
    EXPECT_EQ(ogg.bytesRead, 3096);

    // Longer than the whole file: it wraps more than once.
    std::vector<char> twice(all.size() * 2 + 8);
    EXPECT_EQ(ogg.Read(twice.data(), int(twice.size()), true), int(twice.size()));
    EXPECT_TRUE(std::equal(all.begin() + 3096, all.end(), twice.begin()));
}

TEST_F(OggDecoderTest, NonLoopingReadPastTheEndFillsSilence) {
    data_.write("once.ogg", test::oggFile(1, 44100, 4000));
    const std::vector<char> all = decodeAll("data/once.ogg");

    OggDecoder ogg;
    ASSERT_EQ(ogg.Open("data/once.ogg"), 0);
    std::vector<char> skip(all.size() - 1000);
    ASSERT_EQ(ogg.Read(skip.data(), int(skip.size()), false), int(skip.size()));
    // The filler is not zero, so zeros found after the read were written by it.
    std::vector<char> out(4096, 'x');
    // The result counts decoded bytes only, although the whole buffer is filled. A caller can tell
    // the end from it and still play the buffer.
    EXPECT_EQ(ogg.Read(out.data(), 4096, false), 1000);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 1000, all.end() - 1000));
    EXPECT_EQ(std::count(out.begin() + 1000, out.end(), 0), 3096);
    EXPECT_EQ(ogg.Read(out.data(), 16, false), 0);
}

TEST_F(OggDecoderTest, OpenResults) {
    data_.write("fake.ogg", test::wavFile(1, 8, 8000, "abcd"));
    OggDecoder ogg;
    EXPECT_EQ(ogg.Open("data/missing.ogg"), 1);
    EXPECT_EQ(ogg.Open("data/fake.ogg"), 2);
    char out[8] = {};
    // After a failed Open a read gives nothing, even with looping asked for, where going back to
    // the start again and again would never fill the buffer.
    EXPECT_EQ(ogg.Read(out, 8, true), 0);
    // Opening again after a good file closes the old one first.
    data_.write("good.ogg", test::oggFile(1, 8000, 800));
    EXPECT_EQ(ogg.Open("data/good.ogg"), 0);
    EXPECT_EQ(ogg.Open("data/good.ogg"), 0);
    // 800 mono frames of 2 bytes; the second Open replaces the total and does not add to it.
    EXPECT_EQ(ogg.totalBytes, 1600);
}

}  // namespace
}  // namespace nacre
