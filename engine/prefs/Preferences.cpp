#include "engine/prefs/Preferences.hpp"

#include <utility>

#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/process/ProcessState.hpp"

namespace engine {

namespace {
// Closes a persistent store, which frees its data folder for the next run.
[[maybe_unused]] const bool kRegistered = ProcessState::Global().Register(
    ProcessState::Stage::Values, "Preferences", [] { Preferences::Use(nullptr); });

std::unique_ptr<IPreferenceStore>& Slot() {
    static std::unique_ptr<IPreferenceStore> store;
    return store;
}
}  // namespace

IPreferenceStore& Preferences::Current() {
    auto& store = Slot();
    if (!store) {
        store = std::make_unique<MemoryPreferenceStore>();
    }
    return *store;
}

void Preferences::Use(std::unique_ptr<IPreferenceStore> store) {
    Slot() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

}  // namespace engine
