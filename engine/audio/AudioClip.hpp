#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: interleaved 16-bit samples, shared read-only by every source that plays it.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // Decodes a WAV or OGG file; a missing, unreadable or unsupported file logs a warning and gives
    // nullptr.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return _name; }
    int sampleRate() const { return _sampleRate; }
    int channels() const { return _channels; }
    // Frames, i.e. samples per channel.
    std::size_t samplesPerChannel() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    float length() const;
    // Interleaved by channel.
    const std::vector<std::int16_t>& data() const { return _samples; }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _samples;
};

}  // namespace engine
