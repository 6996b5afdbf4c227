#include "model/contexts/IntExtensions.hpp"

#include <cstdint>

// Differences are taken in 64 bits: n - start overflows int for far-apart values, and
// INT_MIN % -1 would trap.
bool IntExtensions::InSequence(int n, int start, int interval) {
    if (n < start) {
        return false;
    }
    const std::int64_t offset = static_cast<std::int64_t>(n) - start;
    if (interval == 0) {
        return offset == 0;
    }
    return offset % interval == 0;
}

int IntExtensions::GetIndexInSequence(int n, int start, int interval) {
    if (!InSequence(n, start, interval)) {
        return -1;
    }
    if (interval == 0) {
        return 0;
    }
    // Truncates toward zero; a negative interval gives a negative index.
    return static_cast<int>((static_cast<std::int64_t>(n) - start) / interval);
}
