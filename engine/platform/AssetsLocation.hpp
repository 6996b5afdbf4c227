#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Where the programs find the game's assets. An installed program looks in share/rollway beside its
// own prefix (`<prefix>/bin/rollway` reads `<prefix>/share/rollway`), so that an installed copy
// never reads a source tree it happens to find; a program run from a build tree falls back to the
// source tree it was built from.
class AssetsLocation {
public:
    // The folders looked at, in order, for the program at that path.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executable);
    // The first candidate that holds assets; nothing when none does.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& executable);
    // The same for the running program.
    static std::optional<std::filesystem::path> Find();
    static std::filesystem::path RunningExecutable();

    // True when the folder holds the game's configuration.
    static bool HoldsAssets(const std::filesystem::path& folder);
};

}  // namespace engine
