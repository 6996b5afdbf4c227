/*
 * Reads the mix from a JSON file as a whole: a ConfigError at any field discards what was read so
 * far, and Load returns the defaults.
 */
#include "services/audio/AudioMix.hpp"

#include "engine/log/Logger.hpp"
#include "shell/json/ConfigError.hpp"
#include "shell/json/ConfigJson.hpp"

namespace {

float Volume(const ConfigJson& json, std::string_view field) {
    const float volume = json.Float(field);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        json.Fail(field, "must be a volume from 0 to 1");
    }
    return volume;
}

}  // namespace

AudioMix AudioMix::Load(const std::filesystem::path& file) {
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        AudioMix mix;
        mix.AppSourceVolume = Volume(json, "AppSourceVolume");
        mix.GameSourceVolume = Volume(json, "GameSourceVolume");
        mix.RollingClip = json.AssetName("RollingClip");
        mix.RollingVolume = Volume(json, "RollingVolume");
        return mix;
    } catch (const ConfigError& error) {
        engine::Logger::Get("AudioMix").Error(std::string(error.what()) + "; the default mix is used");
        return {};
    }
}
