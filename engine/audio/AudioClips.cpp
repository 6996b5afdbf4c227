/*
 * Turns asset names into decoded clips and remembers the outcome for each name. Load asks the map
 * first and calls Read only on a miss. Read checks the name, probes the folder and decodes the
 * file it finds, and whatever comes back is cached.
 */
#include "engine/audio/AudioClips.hpp"

#include <array>
#include <system_error>
#include <utility>

#include "engine/log/Logger.hpp"

namespace engine {
namespace {

Logger& Log() {
    return Logger::Get("AudioClips");
}

// Tried in this order: with both GoalSound.wav and GoalSound.ogg present, the WAV is taken.
constexpr std::array<std::string_view, 2> Extensions{".wav", ".ogg"};

// An asset name is a plain file stem: anything that could leave the folder is refused.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

AudioClips::AudioClips(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view name) {
    if (const auto found = _clips.find(name); found != _clips.end()) {
        return found->second;
    }
    std::string key(name);
    auto clip = Read(key);
    _clips.emplace(std::move(key), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::Read(const std::string& name) const {
    if (!IsPlainName(name)) {
        Log().Warn("Audio clip name \"" + name + "\" is not a plain asset name; not loaded");
        return nullptr;
    }
    for (const auto extension : Extensions) {
        auto file = _folder / (name + std::string(extension));
        // With an error code, a failed probe counts as "no such file" instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            // The first file that exists decides; if it cannot be decoded, the next extension is
            // not tried.
            return AudioClip::Load(file, name);
        }
    }
    Log().Warn("Audio clip \"" + name + "\" not found in " + _folder.string());
    return nullptr;
}

}  // namespace engine
