#include "platform/library_pages.h"

#if defined(__linux__)
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace nacre::platform {

#if defined(__linux__)
namespace {

// A library whose code the loader patches in place (text relocations) has written pages there.
bool patchesItsCode(const dl_phdr_info& object) {
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC) continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

// Called with the loader's list locked: no library comes or goes meanwhile. Only segments that
// are never writable are let go, and only their whole pages.
int releaseSegments(dl_phdr_info* object, size_t, void*) {
    // The kernel's own library (vdso) has no file to map back from.
    if (object->dlpi_addr == getauxval(AT_SYSINFO_EHDR) || patchesItsCode(*object)) return 0;
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W)) continue;
        const uintptr_t start = (object->dlpi_addr + header.p_vaddr + page - 1) / page * page;
        const uintptr_t end = (object->dlpi_addr + header.p_vaddr + header.p_filesz) / page * page;
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
    return 0;
}

}  // namespace

void releaseLibraryPages() { dl_iterate_phdr(releaseSegments, nullptr); }
#else
void releaseLibraryPages() {}
#endif

}  // namespace nacre::platform
