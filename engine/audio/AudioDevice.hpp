#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.hpp"

namespace engine {

// The sound output: makes sources and keeps them running. Owned by the program; sources it made
// may outlive it and then stay silent.
class AudioDevice {
public:
    enum class Backend { OpenAl, Null };

    virtual ~AudioDevice() = default;

    // OpenAl opens the named output (empty: the default one) and falls back to Null, with one
    // warning line, when it cannot.
    static std::unique_ptr<AudioDevice> Create(Backend backend, const std::string& deviceName = {});

    virtual std::shared_ptr<AudioSource> CreateSource(std::string name) = 0;
    // Once per frame: returns finished one-shots to the pool. The null back end also advances its
    // simulated playback by the frame's unscaled time.
    virtual void Update(float deltaSeconds) = 0;
    virtual Backend backend() const = 0;
};

}  // namespace engine
