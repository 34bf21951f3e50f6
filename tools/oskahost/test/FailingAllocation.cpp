/*
 * Replaces the program's global operator new with one that draws on a shared atomic countdown
 * before calling malloc.
 */
#include "tools/oskahost/test/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocationsLeft{-1};
} // namespace

void oska::oskahost::test::failAllocationsAfter(long allowed) { allocationsLeft = allowed; }

void* operator new(std::size_t size)
{
    long left = allocationsLeft.load();
    // Retrying the exchange keeps two threads from taking the same permit; zero is left in place,
    // so later allocations go on failing until the count is set anew.
    while (left > 0 && !allocationsLeft.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 0)
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
