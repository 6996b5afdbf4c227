/*
 * Picks the data folder from the environment, treating a variable set to nothing like an unset
 * one, and passes each choice through the same normalization.
 */
#include "app/DataDirectory.hpp"

#include <cstdlib>
#include <system_error>

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return NormalDataDirectory(std::filesystem::path(xdg) / "rollway");
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return NormalDataDirectory(std::filesystem::path(home) / ".local" / "share" / "rollway");
    }
    return NormalDataDirectory(std::filesystem::current_path() / "rollway-data");
}

std::filesystem::path NormalDataDirectory(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // If no absolute path can be made, the folder is normalized as given. "/home/p/" ends in an
    // empty file name, so its parent is returned; the root has no relative part and stays.
    const std::filesystem::path normal = (ec ? folder : absolute).lexically_normal();
    // "/home/p/" and "/home/p" too.
    return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}
