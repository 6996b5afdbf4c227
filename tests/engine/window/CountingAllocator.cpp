#include "tests/engine/window/CountingAllocator.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

// AddressSanitizer brings its own malloc and intercepts it: a second definition here would bypass it.
#if defined(__SANITIZE_ADDRESS__)
#define ROLLWAY_COUNT_OPERATOR_NEW_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROLLWAY_COUNT_OPERATOR_NEW_ONLY 1
#endif
#endif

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
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (!gInTrace && std::getenv("ROLLWAY_TRACE_ALLOCATIONS") != nullptr) {
        // backtrace may allocate the first time; that allocation is not traced again.
        gInTrace = true;
        void* frames[32];
        const int depth = ::backtrace(frames, 32);
        std::fputs("-- allocation during a steady frame:\n", stderr);
        ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
        gInTrace = false;
    }
}
}  // namespace

#if defined(ROLLWAY_COUNT_OPERATOR_NEW_ONLY)

namespace {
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

#else

// glibc's own allocator under its exported names: the definitions below take the public names for the
// whole process (shared libraries included) and hand every call on to it. libstdc++'s operator new calls
// malloc, so it is counted here too.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* p);
}

// NOLINTBEGIN: the C allocator's entry points, all of them, so that no library's allocation escapes.
extern "C" {
void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    // Shrinking or growing in place allocates nothing new, but where it happens is the allocator's choice:
    // every call that keeps a block counts.
    if (size != 0) {
        Count();
    }
    return __libc_realloc(p, size);
}
void* reallocarray(void* p, std::size_t count, std::size_t size) noexcept {
    std::size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(p, total);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    Count();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) {
        return ENOMEM;
    }
    *out = p;
    return 0;
}
void* valloc(std::size_t size) noexcept {
    Count();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
    Count();
    return __libc_pvalloc(size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}
// NOLINTEND

#endif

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

bool countsLibraries() {
#if defined(ROLLWAY_COUNT_OPERATOR_NEW_ONLY)
    return false;
#else
    return true;
#endif
}

}  // namespace engine::CountingAllocator
