#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the rollway program was asked to do.
struct CommandLine {
    bool headless = false;
    bool help = false;
    int frames = -1;  // run until closed
    int fps = 0;      // 0: the real clock
    std::string screenshot;
    std::string dataDir;
    std::string assetsDir;  // empty: the installed or source-tree assets
    std::string country;
    std::string language;
    int level = 0;  // 0: the saved level; otherwise the level number (from 1) the first round plays
    bool autoplay = false;
    // None: drawn from the system, so each run plays its own particles and rewards.
    std::optional<int> seed;
    // Pretend safe-area insets in pixels: top, bottom, left, right.
    std::optional<std::array<int, 4>> safeArea;
    // Width and height of the window in pixels; none: as large as fits the display.
    std::optional<std::array<int, 2>> windowSize;
};

// Parses the arguments (without the program name); on a mistake returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
