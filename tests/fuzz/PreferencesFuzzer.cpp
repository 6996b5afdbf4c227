// Any bytes as the preferences database of a data folder: the store opens it (moving it aside when
// SQLite finds it damaged), reads the game's keys, writes, saves and clears, and nothing crashes. What a
// store wrote without a problem is what the next store on the folder reads, unless that one found the
// file damaged and started afresh.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/log/LogRegistry.hpp"
#include "engine/prefs/SqlitePreferenceStore.hpp"
#include "services/userdata/PreferenceKeys.hpp"

namespace {

using engine::SqlitePreferenceStore;

constexpr std::string_view kKeys[] = {
    PreferenceKeys::HighestLevel, PreferenceKeys::TutorialComplete, PreferenceKeys::Currency,
    PreferenceKeys::SkinSeen,     PreferenceKeys::SkinUnlocked,     PreferenceKeys::ThemeId,
    PreferenceKeys::AudioMuted,   PreferenceKeys::Language,         PreferenceKeys::GdprLegacyConsent,
};
constexpr int kLevel = 41;
constexpr std::string_view kLanguage = "Deutsch";

// A folder of this process's own, emptied for every input: the store leaves companions and moved-aside
// files behind. It lies in memory where the system offers a place there, since every input costs the
// disk syncs of a new database.
const std::filesystem::path& DataFolder() {
    struct Folder {
        Folder() {
            std::error_code ec;
            const std::filesystem::path memory = "/dev/shm";
            path = (std::filesystem::is_directory(memory, ec) ? memory
                                                              : std::filesystem::temp_directory_path()) /
                   ("rollway-fuzz-prefs-" + std::to_string(::getpid()));
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

int MovedAside() {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec)) {
        count += entry.path().filename().string().find(".corrupt-") != std::string::npos ? 1 : 0;
    }
    return count;
}

void ReadEveryKey(const SqlitePreferenceStore& store) {
    for (std::string_view key : kKeys) {
        store.HasKey(key);
        store.GetInt(key, -1);
        store.GetString(key, "none");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(DataFolder(), ec);
    std::filesystem::create_directories(DataFolder(), ec);
    std::ofstream(DataFolder() / SqlitePreferenceStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    bool saved = false;
    {
        SqlitePreferenceStore store(DataFolder(), std::chrono::milliseconds(0));
        ReadEveryKey(store);
        store.SetInt(PreferenceKeys::HighestLevel, kLevel);
        store.SetString(PreferenceKeys::Language, kLanguage);
        store.DeleteKey(PreferenceKeys::SkinSeen);
        store.Save();
        saved = store.isPersistent() && !store.hasUnsavedChanges();
    }
    const int movedAside = MovedAside();
    SqlitePreferenceStore reopened(DataFolder(), std::chrono::milliseconds(0));
    ReadEveryKey(reopened);
    if (saved && reopened.isPersistent() && MovedAside() == movedAside &&
        (reopened.GetInt(PreferenceKeys::HighestLevel) != kLevel ||
         reopened.GetString(PreferenceKeys::Language) != kLanguage ||
         reopened.HasKey(PreferenceKeys::SkinSeen))) {
        std::abort();
    }
    reopened.DeleteAll();
    return 0;
}
