#pragma once

#include <filesystem>
#include <string>

#include "gameplay/levelfile/LevelFile.hpp"

// Writes level files that LevelFileReader reads back to an equal LevelFile. Every field is written, so
// a file shows all its values; short arrays and objects stay on one line to keep files readable.
class LevelFileWriter {
public:
    static std::string Write(const LevelFile& level);
    // Replaces the file through a temporary next to it, so a failed write never leaves half a level.
    // Logs and returns false on failure.
    static bool WriteFile(const LevelFile& level, const std::filesystem::path& path);
};
