// Letting go of the loaded libraries' pages: the program's code gives its pages back and still
// runs, its constants still read as they were, and what it wrote (its writable segment) stays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>

#include "platform/library_pages.h"

namespace nacre {
namespace {

// How many pages of [address, address + bytes) are mapped into the process.
int mappedPages(const void* address, size_t bytes) {
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = reinterpret_cast<uintptr_t>(address) / page;
    const uintptr_t last = (reinterpret_cast<uintptr_t>(address) + bytes - 1) / page;
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    int mapped = 0;
    for (uintptr_t p = first; p <= last; ++p) {
        uint64_t entry = 0;
        if (pread(fd, &entry, sizeof entry, off_t(p * sizeof entry)) == sizeof entry && (entry >> 63)) ++mapped;
    }
    ::close(fd);
    return mapped;
}

// Constants spanning many pages, and a table the test writes. The constants fill whole 64 KiB
// blocks of their own: a touch of a neighbour maps the pages of its block around it too.
constexpr int kWords = 64 * 1024;
struct alignas(65536) Table {
    uint32_t words[kWords];
};
constexpr Table makeTable() {
    Table t{};
    for (int i = 0; i < kWords; ++i) t.words[i] = uint32_t(i) * 2654435761u;
    return t;
}
const Table kConstants = makeTable();
uint32_t gWritten[kWords];

uint64_t sum(const uint32_t* words) {
    uint64_t total = 0;
    for (int i = 0; i < kWords; ++i) total += words[i];
    return total;
}

TEST(LibraryPages, CodeAndConstantsGoAndComeBackWrittenDataStays) {
    for (int i = 0; i < kWords; ++i) gWritten[i] = uint32_t(i) ^ 0x5A5A5A5Au;
    const uint64_t constants = sum(kConstants.words), written = sum(gWritten);
    ASSERT_GT(mappedPages(&kConstants, sizeof kConstants), 60);

    platform::releaseLibraryPages();
    EXPECT_EQ(mappedPages(&kConstants, sizeof kConstants), 0);
    EXPECT_EQ(sum(kConstants.words), constants);
    EXPECT_EQ(sum(gWritten), written);
    EXPECT_EQ(gWritten[12345], uint32_t(12345) ^ 0x5A5A5A5Au);
}

}  // namespace
}  // namespace nacre
