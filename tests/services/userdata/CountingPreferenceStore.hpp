#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"

// An in-memory store that also counts the writes to each key.
class CountingPreferenceStore : public engine::MemoryPreferenceStore {
public:
    // Installs a fresh one as the process's store; it lives until the next one is installed.
    static CountingPreferenceStore& Install() {
        auto store = std::make_unique<CountingPreferenceStore>();
        CountingPreferenceStore& installed = *store;
        engine::Preferences::Use(std::move(store));
        return installed;
    }

    void SetInt(std::string_view key, int value) override {
        ++_writes[std::string(key)];
        MemoryPreferenceStore::SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++_writes[std::string(key)];
        MemoryPreferenceStore::SetString(key, value);
    }

    int writes(std::string_view key) const {
        auto it = _writes.find(key);
        return it == _writes.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int, std::less<>> _writes;
};
