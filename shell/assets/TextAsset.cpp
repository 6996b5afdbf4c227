/*
 * Turns a resource name into the text of one file, through a loader that checks the name before
 * touching the disk and reports a refusal or failed read as null.
 */
#include "shell/assets/TextAsset.hpp"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

// Resource names are language names and fixed asset names; nothing else is a file of the folder.
bool IsPlainName(const std::string& name) {
    // A NUL is refused because a path handed on as a C string would end there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

AssetCache<TextAsset>::Loader TextAsset::FolderLoader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& name) -> std::shared_ptr<TextAsset> {
        if (!IsPlainName(name)) {
            return nullptr;
        }
        const std::filesystem::path file = folder / (name + ".txt");
        std::error_code error;
        // With an error_code, a failed lookup gives false instead of an exception.
        if (!std::filesystem::is_regular_file(file, error)) {
            return nullptr;
        }
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            return nullptr;
        }
        return std::make_shared<TextAsset>(TextAsset{name, std::move(text)});
    };
}
