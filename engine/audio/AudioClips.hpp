#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// The sound assets of one folder, loaded by asset name on first use and kept for the whole run:
// Load("GoalSound") reads <folder>/GoalSound.wav (or .ogg).
class AudioClips {
public:
    explicit AudioClips(std::filesystem::path folder);

    // nullptr, with one warning per name, when the asset is missing or cannot be decoded.
    std::shared_ptr<const AudioClip> Load(std::string_view name);

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::shared_ptr<const AudioClip> Read(const std::string& name) const;

    std::filesystem::path _folder;
    // Failures are cached as nullptr too, so a missing clip requested every frame warns once.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

}  // namespace engine
