#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's key-value store for what survives between launches: integers and strings, one value
// per key. Reading a key as the other kind than it holds gives the default, as a missing key does.
// Nothing here throws; a store that cannot persist keeps values in memory and logs why.
// Used from the main thread only.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every write is already durable when it returns; this only tidies the storage.
    virtual void Save() = 0;
};

}  // namespace engine
