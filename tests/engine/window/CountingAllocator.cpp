/*
 * Replaces the program's global operator new and delete so that allocations can be counted between
 * Start and Stop. The new operators go through Count and then to malloc or aligned_alloc; the
 * deletes go to free and are not counted. The switch and the total are atomics shared by all
 * threads, so allocations of other threads count too.
 */
#include "tests/engine/window/CountingAllocator.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace {
// Constant-initialized, so these are ready even for allocations made while other static objects
// are being constructed.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
// Taking a trace may itself allocate. Such a nested allocation on the same thread is still
// counted, but this flag stops it from tracing again and recursing.
thread_local bool gInTrace = false;

void Count() {
    if (!gCounting.load(std::memory_order_relaxed)) {
        return;
    }
    // Relaxed order is enough, as the total guards no other data.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (!gInTrace && std::getenv("ROLLWAY_TRACE_ALLOCATIONS") != nullptr) {
        gInTrace = true;
        void* frames[24];
        const int depth = ::backtrace(frames, 24);
        std::fputs("-- allocation during a steady frame:\n", stderr);
        ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
        gInTrace = false;
    }
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may answer null, which would be mistaken for running out of memory, so an empty
    // request takes one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc requires: 40 bytes aligned to 32
    // become (40 + 31) / 32 * 32 = 64.
    const std::size_t rounded = ((size == 0 ? 1 : size) + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded)) {
        return p;
    }
    throw std::bad_alloc();
}
}  // namespace

// NOLINTBEGIN: the replaceable allocation functions, all of them, so that none escapes the count.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure is turned into
    // null here.
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
// free accepts blocks from both malloc and aligned_alloc, so the deletes can ignore size and
// alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
// NOLINTEND

namespace engine::CountingAllocator {

void Start() {
    // Zeroed before counting is switched on, so no counted allocation is wiped. Counts do not
    // nest: a second Start discards a total in progress.
    gAllocations = 0;
    gCounting = true;
}

long Stop() {
    gCounting = false;
    return gAllocations.load();
}

long Count() {
    return gAllocations.load();
}

}  // namespace engine::CountingAllocator
