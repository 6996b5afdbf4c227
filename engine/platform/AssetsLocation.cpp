/*
 * Picks the assets folder by testing candidates in order for a marker file, starting from the path
 * of the running executable.
 */
#include "engine/platform/AssetsLocation.hpp"

#include <system_error>

namespace engine {

std::vector<std::filesystem::path> AssetsLocation::Candidates(const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> candidates;
    if (!executable.empty()) {
        // Normalised as text, without touching the disk: /opt/bin/rollway gives
        // /opt/share/rollway.
        candidates.push_back((executable.parent_path() / ".." / "share" / "rollway").lexically_normal());
    }
    candidates.emplace_back(ROLLWAY_SOURCE_ASSETS_DIR);
    return candidates;
}

std::optional<std::filesystem::path> AssetsLocation::Find(const std::filesystem::path& executable) {
    for (const std::filesystem::path& candidate : Candidates(executable)) {
        if (HoldsAssets(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetsLocation::Find() {
    return Find(RunningExecutable());
}

std::filesystem::path AssetsLocation::RunningExecutable() {
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty path on failure makes Candidates drop the installed folder, leaving just the source
    // one.
    return ec ? std::filesystem::path() : executable;
}

bool AssetsLocation::HoldsAssets(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error_code overload, a missing or unreadable folder counts as false instead of
    // throwing.
    return std::filesystem::is_regular_file(folder / "config" / "GameConfig.json", ec);
}

}  // namespace engine
