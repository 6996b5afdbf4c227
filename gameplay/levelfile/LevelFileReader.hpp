#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/levelfile/Expected.hpp"
#include "gameplay/levelfile/LevelFile.hpp"

// Reads level files. Broken JSON, missing fields, wrong types and unknown fields are errors whose
// message names the level and the field; reading never throws.
class LevelFileReader {
public:
    // The level is named after the file: assets/levels/Level3.json is "Level3".
    static Expected<LevelFile> Read(const std::filesystem::path& path);
    static Expected<LevelFile> ReadText(std::string_view text, std::string name);

    // Reads and validates for the given marble speed and physics step. Every problem is logged; a
    // rejected level comes back empty and counts as a missing asset.
    static std::optional<LevelFile> Load(const std::filesystem::path& path, float speed, float fixedStep);
};
