/*
 * Owns the current store in a function-local static, created on first use, so it also works during
 * static initialisation. Use() destroys the previous store, which ends references taken from
 * Current().
 */
#include "engine/prefs/Preferences.hpp"

#include <utility>

#include "engine/prefs/MemoryPreferenceStore.hpp"

namespace engine {

namespace {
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
