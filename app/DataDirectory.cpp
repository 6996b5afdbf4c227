/*
 * Picks the first base folder the environment offers; a variable that is set but empty counts as
 * unset, and nothing is created here.
 */
#include "app/DataDirectory.hpp"

#include <cstdlib>

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "rollway";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "rollway";
    }
    return std::filesystem::current_path() / "rollway-data";
}
