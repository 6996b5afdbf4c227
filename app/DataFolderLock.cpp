/*
 * Opens the lock file and takes an exclusive lock on it without waiting, recording the result for
 * the caller to read; closing the descriptor on destruction lets the lock go.
 */
#include "app/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    // O_NOFOLLOW: the lock file is never a way to create or truncate a file elsewhere.
    _fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_fd < 0) {
        // An existing file that cannot be written can still be locked, as flock accepts a
        // read-only descriptor.
        _fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (_fd < 0) {
        _reason = "cannot open " + path.string() + ": " + std::strerror(errno);
        return;
    }
    if (flock(_fd, LOCK_EX | LOCK_NB) == 0) {
        _outcome = Outcome::Held;
    } else if (errno == EWOULDBLOCK) {
        _outcome = Outcome::InUse;
    } else {
        _reason = "cannot lock " + path.string() + ": " + std::strerror(errno);
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        close(_fd);
    }
}
