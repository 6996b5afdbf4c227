#pragma once

#include <memory>

#include "engine/prefs/IPreferenceStore.hpp"

namespace engine {

// The process-wide preference store. Code that persists values asks for it at the moment it reads
// or writes, never keeps it, so the program can install its persistent store at start-up and tests
// a fresh one per case. Until something is installed an in-memory store serves.
class Preferences {
public:
    static IPreferenceStore& Current();
    // Replaces the current store; an empty pointer installs a fresh in-memory store.
    static void Use(std::unique_ptr<IPreferenceStore> store);
};

}  // namespace engine
