#pragma once

#include <filesystem>

// Where the user's data lives: $XDG_DATA_HOME/rollway, else ~/.local/share/rollway, else a folder
// in the working directory.
std::filesystem::path DefaultDataDirectory();
