#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/prefs/IPreferenceStore.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"

namespace engine {

// The preference store of the desktop program: one row per key in `preferences.db` of the data
// folder, read once into memory at construction and written through on every change.
//
// Every write commits before it returns. The database runs in write-ahead-log mode with
// synchronous=NORMAL: a committed write sits in the log file, so it survives the process being
// killed at any moment; only a power loss can take the last writes back (never the file's
// integrity). FULL would add a disk sync to every write for a risk the game does not need to cover.
//
// A database that cannot be read or fails its integrity check is moved aside as
// `preferences.db.corrupt-<UTC time>` (with its -wal and -shm files) and a fresh one is made. When no
// database can be used at all, or a write fails, values stay in memory for this run and the reason
// is logged.
class SqlitePreferenceStore : public IPreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.db";

    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder,
                                   std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(2000));
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& databasePath() const { return _path; }
    // False when values live in memory only because no database could be opened.
    bool isPersistent() const { return _database != nullptr; }

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    struct Database;

    void Open(std::chrono::milliseconds busyTimeout);
    void ReportFailedWrite(const std::string& what, const std::string& reason) const;

    std::filesystem::path _path;
    std::unique_ptr<Database> _database;
    MemoryPreferenceStore _cache;
    Logger& _log;
};

}  // namespace engine
