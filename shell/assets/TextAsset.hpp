#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "shell/assets/AssetCache.hpp"

// A text resource: the whole content of <name>.txt in the text folder, loaded through Assets.
struct TextAsset {
    std::string name;
    std::string text;

    // Reads <folder>/<name>.txt; nothing for a missing or unreadable file, or for a name that
    // would reach outside the folder.
    static AssetCache<TextAsset>::Loader FolderLoader(std::filesystem::path folder);
};
