/*
 * Holds the preferences in one map from key to an int or a string. A setter replaces whatever the
 * key held, its kind included, and a getter gives its default when the kind differs: after
 * SetInt("k", 5), GetString("k", "x") returns "x" although HasKey("k") is true.
 */
#include "engine/prefs/MemoryPreferenceStore.hpp"

namespace engine {

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    // get_if gives null when the key holds a string, where std::get would throw.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::string(value));
    } else {
        it->second = std::string(value);
    }
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
    }
}

// The pointer leads into the map: it is valid until the key is deleted or the store is cleared,
// moved or destroyed.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::DeleteAll() {
    _values.clear();
}

}  // namespace engine
