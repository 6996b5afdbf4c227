#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

// A file's bytes mapped read-only into memory. Only the pages that are read take memory, and the
// pages are the system's file cache, shared with every other program that maps the same file; no file
// descriptor is held once the map exists.
class MappedFile {
public:
    // Empty when the file cannot be opened, is empty or cannot be mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return static_cast<const unsigned char*>(_data); }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

private:
    MappedFile(void* data, std::size_t size) : _data(data), _size(size) {}

    void* _data = nullptr;
    std::size_t _size = 0;
};

}  // namespace engine
