#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/levelfile/Expected.hpp"
#include "gameplay/levelfile/LevelFile.hpp"

// Reads level files. Broken JSON, missing fields, wrong types, unknown fields and sizes beyond the
// limits below are errors whose message names the level and the field; reading never throws.
class LevelFileReader {
public:
    // A thousand times the largest shipped level; what lies beyond is a mistake or an attack, and every
    // element becomes a scene object.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;
    // Per list: points, connections, marbles, goals, blocks, hint directions.
    static constexpr std::size_t MaxElements = 65536;
    // Control points of one connection's curve: 341 cubic segments.
    static constexpr std::size_t MaxCurvePoints = 1024;

    // The level is named after the file: assets/levels/Level3.json is "Level3".
    static Expected<LevelFile> Read(const std::filesystem::path& path);
    static Expected<LevelFile> ReadText(std::string_view text, std::string name);

    // Reads and validates for the given marble speed and physics step. Every problem is logged; a
    // rejected level comes back empty and counts as a missing asset.
    static std::optional<LevelFile> Load(const std::filesystem::path& path, float speed, float fixedStep);
};
