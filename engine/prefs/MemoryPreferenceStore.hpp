#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/IPreferenceStore.hpp"

namespace engine {

// Keeps values for the life of the object: the store of tests, and the cache of the persistent store.
class MemoryPreferenceStore : public IPreferenceStore {
public:
    using Value = std::variant<int, std::string>;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

    int count() const { return static_cast<int>(_values.size()); }
    // The value under the key as stored, or nullptr.
    const Value* Find(std::string_view key) const;

private:
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine
