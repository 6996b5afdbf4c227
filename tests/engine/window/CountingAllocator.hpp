#pragma once

// Linking CountingAllocator.cpp into a test or benchmark program replaces the C allocator of that program
// (malloc, calloc, realloc, the aligned forms, free) with one that counts while counting is on, so what SDL
// and every other library allocate counts as much as the program's own operator new, which goes through
// malloc. Where a sanitizer owns the C allocator, only operator new can be replaced and only it is counted;
// countsLibraries() says which. With ROLLWAY_TRACE_ALLOCATIONS set, each counted allocation also prints
// where it came from.
namespace engine::CountingAllocator {

// Starts counting from zero.
void Start();
// Stops counting; answers the allocations counted since Start.
long Stop();
// The allocations counted so far, counting or not.
long Count();
// True when every allocation of the process is counted, libraries included; false when only operator new
// is (a sanitized build).
bool countsLibraries();

// Counts through its scope.
class Scope {
public:
    Scope() { Start(); }
    ~Scope() { Stop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    long count() const { return Count(); }
};

}  // namespace engine::CountingAllocator
