// WAV and Ogg Vorbis encoding.
#include "sound_io.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nacre::assetgen {
namespace {

// Bytes go out low half first whatever the host's byte order, as WAV expects; bits above the
// lowest 16 are dropped.
void put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v & 255));
    out.push_back(static_cast<uint8_t>((v >> 8) & 255));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Clamping comes first, so a sample beyond the range saturates instead of wrapping to the opposite
// sign. Full scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767, so -32768 is never
// produced.
int16_t toPcm(float v) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(c * 32767.0f));
}

// Moves finished pages into out; true once the last page of the stream went out.
bool appendPages(std::vector<uint8_t>& out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    bool end = false;
    // Pageout hands over a page only once libogg has gathered enough data or the stream ends;
    // flush forces out a partly filled one.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
        end = end || ogg_page_eos(&page);
    }
    return end;
}

}  // namespace

// The left channel sets the frame count, so a non-empty right must hold at least as many samples.
std::vector<uint8_t> encodeWav(const std::vector<float>& left, const std::vector<float>& right) {
    const unsigned channels = right.empty() ? 1 : 2;
    const uint32_t frames = static_cast<uint32_t>(left.size());
    const uint32_t dataBytes = frames * channels * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 header bytes minus 8.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, kRate);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo.
    put32(out, kRate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        put16(out, static_cast<uint16_t>(toPcm(left[i])));
        if (channels == 2) put16(out, static_cast<uint16_t>(toPcm(right[i])));
    }
    return out;
}

std::vector<uint8_t> encodeOgg(const std::vector<float>& left, const std::vector<float>& right, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    const bool stereo = !right.empty();
    vorbis_encode_init_vbr(&info, stereo ? 2 : 1, kRate, quality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "nacre assetgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4e414352);  // a fixed serial number keeps the bytes stable

    std::vector<uint8_t> out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing here makes the audio start on a fresh page, as the Vorbis mapping for Ogg requires.
    appendPages(out, stream, true);

    constexpr size_t kChunk = 4096;
    size_t pos = 0;
    bool done = false;
    while (!done) {
        const size_t n = std::min(kChunk, left.size() - pos);
        // Writing zero samples tells the encoder the input has ended; only then does it mark a
        // last packet, whose page sets done. 10000 samples go in as 4096, 4096, 1808 and then 0,
        // and empty input goes straight to the 0.
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::memcpy(buffer[0], &left[pos], n * sizeof(float));
            if (stereo) std::memcpy(buffer[1], &right[pos], n * sizeof(float));
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // The call stands before the "||" so that it still runs, and writes its pages,
                // when done is already true.
                done = appendPages(out, stream, false) || done;
            }
        }
    }
    appendPages(out, stream, true);
    // The info goes last because the dsp state keeps a pointer to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace nacre::assetgen
