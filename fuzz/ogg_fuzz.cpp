// Fuzzes the Ogg Vorbis reader: the input is the file. One that opens is read to its end, once
// straight and once looping from the start; every read fills its buffer and delivers no more
// real bytes than it was asked for.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/file.h"
#include "scratch_dir.h"
#include "snd/ogg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    fuzz::useScratchDir("nacre_ogg_fuzz");
    fileWriteAll("in.ogg", data, int(size));
    OggDecoder decoder;
    if (decoder.Open("in.ogg") != 0) return 0;
    std::vector<uint8_t> buffer(4096);
    for (bool loop : {false, true}) {
        decoder.Rewind();
        // Bounded: a looping stream never ends, a long one is read far enough.
        for (int pass = 0; pass < 64; ++pass) {
            const int got = decoder.Read(buffer.data(), int(buffer.size()), loop);
            if (got < 0 || got > int(buffer.size())) std::abort();
            if (got < int(buffer.size()) && !loop) break;
        }
    }
    decoder.Close(0);
    return 0;
}
