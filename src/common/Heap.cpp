#include "common/Heap.h"

#include <cstdlib> // names the C library

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace {

// The size of the large pages a process gets by asking: 0 where none.
size_t LargePageBytes()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    if (!std::getline(mode, line) || line.find("[never]") != std::string::npos) return 0;
    std::ifstream size("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size");
    size_t bytes = 0;
    if (!(size >> bytes) || bytes == 0 || (bytes & (bytes - 1)) != 0) return 0;
    return bytes;
}

} // namespace

void ReserveHeapInLargePages()
{
    // The first case opened in a face the windows had not shown spent a third
    // of its time in page faults: some 500 of them, one for each 4 KB of the
    // 2 MB its captions' layouts took. A large page costs one fault.
    const size_t large = LargePageBytes();
    if (large == 0) return;
    constexpr size_t reserve = size_t(64) << 20;
    constexpr int defaultTopPad = 128 * 1024;
    // What is freed stays: given back, it would be taken again in small pages.
    mallopt(M_TRIM_THRESHOLD, int(2 * reserve));
    mallopt(M_TOP_PAD, int(reserve));
    char* const before = static_cast<char*>(sbrk(0));
    if (before == reinterpret_cast<char*>(-1)) return;
    // Blocks the top of the heap cannot hold make it grow now, by the pad.
    std::array<void*, 64> held{};
    size_t n = 0;
    while (n < held.size() && static_cast<char*>(sbrk(0)) == before) held[n++] = malloc(96 * 1024);
    char* const after = static_cast<char*>(sbrk(0));
    for (size_t i = 0; i < n; ++i) free(held[i]);
    mallopt(M_TOP_PAD, defaultTopPad);
    const uintptr_t from = (reinterpret_cast<uintptr_t>(before) + large - 1) & ~uintptr_t(large - 1);
    const uintptr_t to = reinterpret_cast<uintptr_t>(after);
    if (to <= from || madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0) return;
    // What start-up and the first windows are sure to take is laid out
    // meanwhile on another core: the pages are filled with zeros there,
    // not where the program first writes to them.
    const size_t ahead = std::min<size_t>(to - from, size_t(20) << 20);
    try {
        std::thread([from, ahead] { madvise(reinterpret_cast<void*>(from), ahead, MADV_POPULATE_WRITE); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the program lays the pages out as it writes them.
    }
}

#else

void ReserveHeapInLargePages() {}

#endif
