#pragma once

#include <filesystem>

// Where the user's data lives: $XDG_DATA_HOME/rollway, else ~/.local/share/rollway, else a folder
// in the working directory.
std::filesystem::path DefaultDataDirectory();

// The one spelling of a data folder ("//home/p/", "/home/p/./x/.." and "/home/p" are one folder):
// absolute and lexically normal, without following links.
std::filesystem::path NormalDataDirectory(const std::filesystem::path& folder);
