#pragma once

#include <filesystem>
#include <memory>
#include <string>

// Keeps a second program off a data folder that one already uses: an advisory lock on
// `rollway.lock` in the folder, held for the life of the object and let go by the system when the
// process ends in any way.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "rollway.lock";

    enum class Outcome {
        Held,
        InUse,        // another process holds it
        Unavailable,  // no lock file can be opened (a read-only folder, a link in its place)
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return _outcome; }
    // Why the lock is unavailable; for a folder that refuses new files also that nothing of this run
    // is saved.
    const std::string& reason() const { return _reason; }

private:
    int _fd = -1;
    Outcome _outcome = Outcome::Unavailable;
    std::string _reason;
};
