#include "common/Heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool LargePagesOffered()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[never]") == std::string::npos;
}

// Whether the mapping holding an address is one the process asked large pages for.
bool InLargePageMapping(const void* at)
{
    const auto address = reinterpret_cast<uintptr_t>(at);
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> start >> dash >> end && dash == '-' && line.find(' ') != std::string::npos
            && line.find(':') > line.find(' ')) {
            inside = start <= address && address < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return (line + ' ').find(" hg ") != std::string::npos;
        }
    }
    return false;
}

} // namespace

// The captions' layouts of a sheet in a new face take some 2 MB in blocks of
// a few KB; what the program takes after start-up comes in large pages.
TEST(Heap, WhatTheProgramTakesLaterLiesWhereLargePagesWereAskedFor)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__) || !defined(__linux__)
    GTEST_SKIP() << "the heap is the sanitizer's or not the C library's here";
#else
    if (!LargePagesOffered()) GTEST_SKIP() << "the system offers no large pages";
    ReserveHeapInLargePages();
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 2048; ++i) {
        blocks.emplace_back(new char[3000]);
        std::memset(blocks.back().get(), 1, 3000);
    }
    EXPECT_TRUE(InLargePageMapping(blocks.back().get()));
    // Past the first large page's bound, wherever the heap's top stood.
    EXPECT_TRUE(InLargePageMapping(blocks[blocks.size() * 3 / 4].get()));
#endif
}
