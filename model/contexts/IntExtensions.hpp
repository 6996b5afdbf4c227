#pragma once

// Positions in arithmetic sequences start, start + interval, start + 2 * interval, ...
class IntExtensions {
public:
    IntExtensions() = delete;

    // n >= start and n - start a whole multiple of interval; with interval 0 only n = start.
    static bool InSequence(int n, int start, int interval);
    // The index of n in the sequence, or -1 when n is not in it; with interval 0, 0 for n = start.
    static int GetIndexInSequence(int n, int start, int interval);
};
