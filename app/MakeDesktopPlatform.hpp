#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/DesktopPlatform.hpp"

struct CommandLine;

// The desktop platform as the program runs it: the device overrides of the command line, and as the
// installed application's identifier the one the assets' application configuration ships with, so
// that the bundle check and the store links see the game as installed. A configuration that cannot be
// read leaves the identifier empty; the start-up reports that file itself.
std::unique_ptr<engine::DesktopPlatform> MakeDesktopPlatform(const CommandLine& line,
                                                             const std::filesystem::path& assetsDir);
