// Sound fixtures made in the test: WAV file bytes from samples, a short Ogg Vorbis file encoded
// with libvorbisenc, sine tones, and a game data folder in a temporary directory.
#pragma once

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace nacre::test {

// Builds sound files as byte strings in memory; writing them to disk is left to the caller. The
// WAV side works from the inside out: little-endian numbers go into chunks, and the chunks go
// behind a RIFF header that states their total size. The Ogg side runs the libvorbis encoder over
// a computed tone in a fixed order: setup, three header packets, slices of audio, the end mark,
// the last pages, then cleanup. The functions share no state, so a call depends on its arguments
// alone.
inline void putLe16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
// The low half goes first, so 0x7FFFFFF0 becomes F0 FF FF 7F whatever the byte order of the
// machine.
inline void putLe32(std::string& out, uint32_t v) {
    putLe16(out, v & 0xFFFF);
    putLe16(out, v >> 16);
}

inline std::string fmtChunk(int channels, int bits, int rate) {
    std::string chunk = "fmt ";
    // The size counts the body without the id and this field: 2 + 2 + 4 + 4 + 2 + 2. A field added
    // below must be added here as well.
    putLe32(chunk, 16);
    putLe16(chunk, 1);
    putLe16(chunk, uint32_t(channels));
    putLe32(chunk, uint32_t(rate));
    putLe32(chunk, uint32_t(rate * channels * bits / 8));
    putLe16(chunk, uint32_t(channels * bits / 8));
    putLe16(chunk, uint32_t(bits));
    return chunk;
}

inline std::string chunk(const char* id, const std::string& data) {
    // Exactly four characters are taken, so a shorter id needs its trailing space, as in "fmt ".
    std::string out(id, 4);
    putLe32(out, uint32_t(data.size()));
    out += data;
    // The padding byte is not part of the stored size: "odd" is stored with size 3 but takes 4
    // bytes.
    if (data.size() & 1) out += '\0';
    return out;
}

inline std::string riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The extra 4 are the letters "WAVE"; "RIFF" and the size field itself do not count.
    putLe32(out, uint32_t(chunks.size() + 4));
    return out + "WAVE" + chunks;
}

// A WAV file holding the sample bytes as they are.
inline std::string wavFile(int channels, int bits, int rate, const std::string& samples) {
    return riff(fmtChunk(channels, bits, rate) + chunk("data", samples));
}

inline std::string pcm16(const std::vector<int16_t>& samples) {
    std::string out;
    for (int16_t s : samples) putLe16(out, uint16_t(s));
    return out;
}

// Interleaved 16-bit samples of a sine of the frequency and amplitude.
inline std::vector<int16_t> sine(int frames, int channels, double hz, int rate, double amplitude = 32767.0) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        // The sample must fit 16 bits, so the amplitude may not exceed 32767.
        const auto v = int16_t(std::lround(amplitude * std::sin(2.0 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
    return samples;
}

// An Ogg Vorbis file of a tone of the given length.
inline std::string oggFile(int channels, int rate, int frames, double hz = 440.0) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the page headers the same from run to run.
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    // Without flush a page comes out once enough data has gathered; with it the remainder is
    // forced out, however small.
    const auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
        }
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Ogg Vorbis wants the audio to begin on a fresh page, so the headers are flushed before any
    // audio packet goes in.
    writePages(true);

    const auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, since the finished ones come from the bitrate manager
            // in the loop below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
    };
    constexpr int kSlice = 1024;
    for (int done = 0; done < frames; done += kSlice) {
        // The last slice may be shorter: 11025 frames are ten slices of 1024 and one of 785.
        const int count = std::min(kSlice, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (int i = 0; i < count; ++i) {
            // The phase counts from the start of the tone, not of the slice; otherwise the tone
            // would jump at slice borders.
            const float v = float(0.5 * std::sin(2.0 * M_PI * hz * (done + i) / rate));
            for (int c = 0; c < channels; ++c) buffer[c][i] = v;
        }
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    // Zero frames mark the end. The encoder then releases the audio it still holds back, which has
    // to be drained before the final flush.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    writePages(true);

    // Cleared in the reverse order of setup; the info comes last because the encoder state refers
    // to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace nacre::test
