// Letting go of the pages of read-only file mappings: a plain copy of its file gives its pages
// back and still reads the file's bytes afterwards; a mapping with written (private) pages is
// left alone, so what was written there stays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/library_pages.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

// The kibibytes of the mapping that starts at address that are mapped into the process.
long residentKiB(const void* address) {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
    char line[512];
    bool inside = false;
    long kib = -1;
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long start = 0, end = 0;
        if (std::sscanf(line, "%lx-%lx ", &start, &end) == 2 && std::strchr(line, '-') < std::strchr(line, ' ')) {
            inside = start == reinterpret_cast<unsigned long>(address);
        } else if (inside && std::sscanf(line, "Rss: %ld", &kib) == 1) {
            break;
        }
    }
    std::fclose(smaps);
    return kib;
}

TEST(LibraryPages, PlainCopiesOfTheFileGoAndReadBackWrittenPagesStay) {
    const size_t size = size_t(sysconf(_SC_PAGESIZE)) * 64;
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 % 251);
    test::TempDir dir;
    dir.write("pages.bin", bytes);
    const int fd = ::open((dir / "pages.bin").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    auto* plain = static_cast<const char*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
    auto* written = static_cast<char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0));
    ::close(fd);
    ASSERT_NE(plain, MAP_FAILED);
    ASSERT_NE(written, MAP_FAILED);
    written[100] = 'x';
    ASSERT_EQ(mprotect(written, size, PROT_READ), 0);  // as a loader leaves relocated constants
    long sum = 0;
    for (size_t i = 0; i < size; i += 4096) sum += plain[i] + written[i];
    EXPECT_NE(sum, 0);
    ASSERT_GT(residentKiB(plain), 0);

    platform::releaseLibraryPages();
    EXPECT_EQ(residentKiB(plain), 0);
    EXPECT_GT(residentKiB(written), 0);
    EXPECT_EQ(std::memcmp(plain, bytes.data(), size), 0);
    EXPECT_EQ(written[100], 'x');
    EXPECT_EQ(std::memcmp(written + 101, bytes.data() + 101, size - 101), 0);
    munmap(const_cast<char*>(plain), size);
    munmap(written, size);
}

}  // namespace
}  // namespace nacre
