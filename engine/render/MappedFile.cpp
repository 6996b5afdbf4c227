/*
 * Maps a regular file into memory and hands it out under shared ownership; failure gives an object
 * with null data and zero size, never a null pointer.
 */
#include "engine/render/MappedFile.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::shared_ptr<const MappedFile>(new MappedFile(nullptr, 0));
    }
    struct stat status {};
    void* data = MAP_FAILED;
    std::size_t size = 0;
    // mmap refuses a length of zero, so an empty file skips it and leaves data at MAP_FAILED, as a
    // directory does.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    ::close(descriptor);
    if (data == MAP_FAILED) {
        return std::shared_ptr<const MappedFile>(new MappedFile(nullptr, 0));
    }
    return std::shared_ptr<const MappedFile>(new MappedFile(data, size));
}

MappedFile::~MappedFile() {
    // Null marks an object that never got a mapping.
    if (_data != nullptr) {
        ::munmap(_data, _size);
    }
}

}  // namespace engine
