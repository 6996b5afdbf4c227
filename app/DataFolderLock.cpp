#include "app/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/DataDirectory.hpp"

namespace {

// A folder that refuses a new file refuses the store's files as well.
bool FolderRefusesWrites(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = NormalDataDirectory(folder) / kFileName;
    // O_NOFOLLOW: the lock file is never a way to create or truncate a file elsewhere.
    _fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // The first failure says why; a read-only folder's answer to the second is only that no lock
    // file is there yet.
    const int createError = _fd < 0 ? errno : 0;
    if (_fd < 0) {
        _fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (_fd < 0) {
        _reason = "cannot create " + path.string() + ": " + std::strerror(createError);
        if (FolderRefusesWrites(createError)) {
            _reason += "; progress made in this run will not be saved";
        }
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
