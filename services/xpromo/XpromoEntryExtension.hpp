#pragma once

struct XpromoEntry;

// What a promoted game does when the player picks it.
struct XpromoEntryExtension {
    XpromoEntryExtension() = delete;

    // Reports the entry and opens its store page; the platform opens nothing but store pages.
    static void Open(const XpromoEntry& entry);
};
