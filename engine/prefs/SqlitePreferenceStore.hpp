#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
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
// The store never costs saved progress:
// - Only a file that SQLite finds is not a database or is corrupt (or that fails its quick check)
//   is moved aside as `preferences.db.corrupt-<UTC time>` (with its -wal and -shm files) and
//   replaced by a fresh one. A key index that disagrees with the rows is rebuilt from them; rows
//   that share a key condemn the file as corrupt.
// - A file that can be read but not written (read-only file or folder, full disk) is read, so the
//   player's progress shows; changes stay in memory and the log says once that they are not saved.
// - A database of another program (other tables, no table of preferences) is never written, not
//   even its journal mode; values live in memory for this run and the log says so.
// - Any other failure to open (too many open files, a lock, a companion file that is a folder)
//   leaves the file as it is; values live in memory for this run and the log says why.
// - A symbolic link in place of the database or its companions is not followed.
// - Writes never wait for a lock held by another program: a change that cannot be written now is
//   kept and written with the next change that can, or when the store closes.
class SqlitePreferenceStore : public IPreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.db";

    // The timeout bounds only the wait for a lock while opening; writes never wait.
    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder,
                                   std::chrono::milliseconds openTimeout = std::chrono::milliseconds(500));
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // Absolute and lexically normal, however the folder was spelled.
    const std::filesystem::path& databasePath() const { return _path; }
    // False when changes live in memory only because the database could not be opened for writing.
    bool isPersistent() const { return _database != nullptr; }
    // Changes made but not yet in the database (it was locked or could not be written).
    bool hasUnsavedChanges() const { return _deleteAllUnsaved || !_unsaved.empty(); }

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
    enum class SaveProblem { None, Locked, Failed };

    void Open(std::chrono::milliseconds openTimeout);
    // Writes every unsaved change in one transaction; false when they stay unsaved.
    bool Flush();
    void Persist(std::string_view key);
    void ReportForeign(const std::string& reason);

    std::filesystem::path _path;
    std::unique_ptr<Database> _database;
    MemoryPreferenceStore _cache;
    // Keys whose value in the cache (or absence from it) the database does not have yet.
    std::set<std::string, std::less<>> _unsaved;
    bool _deleteAllUnsaved = false;
    SaveProblem _saveProblem = SaveProblem::None;
    Logger& _log;
};

}  // namespace engine
