// assetgen phone DATA_DIR OUT_DIR: the content of the browser build, made from the generated
// data so that both come from one description. A phone takes a smaller download: large
// true-colour pictures become JPEG (their alpha pictures stay as they are), JPEGs are stored
// at a lower quality, effects become Ogg Vorbis and the music is stored at a lower bit rate.
// The game finds a JPEG or Ogg file under the name it asks for (compactContentName); every
// other file is copied.
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/content_names.h"
#include "generators.h"
#include "image_io.h"
#include "output.h"
#include "sound_io.h"

namespace nacre::assetgen {

namespace {

// Below this a TGA picture gains too little from JPEG to be worth its artefacts.
constexpr size_t kJpegFromBytes = 64 * 1024;
constexpr int kPictureQuality = 70;
constexpr int kJpegQuality = 60;
constexpr float kEffectQuality = 0.0f;  // about 48 kbit/s for a mono effect
constexpr float kMusicQuality = -0.1f;  // about 45 kbit/s in stereo

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool endsWith(const std::string& name, const char* ending) {
    const size_t n = std::strlen(ending);
    return name.size() >= n && name.compare(name.size() - n, n, ending) == 0;
}

uint32_t little(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + size_t(i)];
    return value;
}

// The samples of a 16-bit PCM WAV file; false for anything else.
bool decodeWav(const std::vector<uint8_t>& b, std::vector<float>& left, std::vector<float>& right) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0) return false;
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const size_t size = little(b, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > b.size()) return false;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            channels = int(little(b, body + 2, 2));
            bits = int(little(b, body + 14, 2));
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            if (bits != 16 || (channels != 1 && channels != 2)) return false;
            for (size_t i = body; i + size_t(2 * channels) <= body + size; i += size_t(2 * channels)) {
                left.push_back(float(int16_t(little(b, i, 2))) / 32768.0f);
                if (channels == 2) right.push_back(float(int16_t(little(b, i + 2, 2))) / 32768.0f);
            }
            return true;
        }
        at = body + size + (size & 1);
    }
    return false;
}

struct Memory {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

size_t readMemory(void* to, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    const size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(to, m->bytes->data() + m->at, n);
    m->at += n;
    return size == 0 ? 0 : n / size;
}

// The samples of an Ogg Vorbis file (mono or stereo); false when it cannot be read.
bool decodeOgg(const std::vector<uint8_t>& bytes, std::vector<float>& left, std::vector<float>& right) {
    Memory memory{&bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return false;
    const int channels = ov_info(&file, -1)->channels;
    float** pcm = nullptr;
    int section = 0;
    for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) > 0;) {
        left.insert(left.end(), pcm[0], pcm[0] + n);
        if (channels > 1) right.insert(right.end(), pcm[1], pcm[1] + n);
    }
    ov_clear(&file);
    return !left.empty();
}

// A large uncompressed true-colour TGA. Alpha pictures stay TGA: mostly flat, they compress
// better as they are than as JPEG.
bool isTrueColourTga(const std::vector<uint8_t>& b) {
    return b.size() >= kJpegFromBytes && b[1] == 0 && b[2] == 2 && b[16] == 24;
}

// The phone's form of one file: its name and bytes (the name and bytes as they are when the
// file has none).
void convert(Output& out, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::vector<float> left, right;
    if (endsWith(name, ".tga") && isTrueColourTga(bytes)) {
        out.write(compactContentName(name), encodeJpeg(decodeTga(bytes), kPictureQuality));
    } else if (endsWith(name, ".jpg") && bytes.size() >= kJpegFromBytes) {
        out.write(name, encodeJpeg(decodeJpeg(bytes), kJpegQuality));
    } else if (endsWith(name, ".wav") && decodeWav(bytes, left, right)) {
        out.write(compactContentName(name), encodeOgg(left, right, kEffectQuality));
    } else if (endsWith(name, ".ogg") && decodeOgg(bytes, left, right)) {
        out.write(name, encodeOgg(left, right, kMusicQuality));
    } else {
        out.write(name, bytes);
    }
}

}  // namespace

void writePhoneContent(const std::filesystem::path& dataDir, const std::filesystem::path& outDir) {
    Output out(outDir);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        if (!entry.is_regular_file()) continue;
        convert(out, entry.path().lexically_relative(dataDir).generic_string(), readBytes(entry.path()));
    }
    // What an earlier run wrote and the data no longer has.
    const std::set<std::string> written(out.written().begin(), out.written().end());
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outDir)) {
        if (entry.is_regular_file() && !written.count(entry.path().lexically_relative(outDir).generic_string()))
            stale.push_back(entry.path());
    }
    for (const auto& path : stale) std::filesystem::remove(path);
}

}  // namespace nacre::assetgen
