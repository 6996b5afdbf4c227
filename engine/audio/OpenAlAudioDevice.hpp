#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.hpp"

namespace engine {

class OpenAlContext;

// Sound through OpenAL Soft. Closing the device (destroying it) silences every source it made.
class OpenAlAudioDevice final : public AudioDevice {
public:
    // nullptr, with a warning, when the output cannot be opened; empty name: the default output.
    static std::unique_ptr<OpenAlAudioDevice> Open(const std::string& deviceName = {});
    // The same without the warning: `failure` says why.
    static std::unique_ptr<OpenAlAudioDevice> Open(const std::string& deviceName, std::string& failure);
    ~OpenAlAudioDevice() override;

    std::shared_ptr<AudioSource> CreateSource(std::string name) override;
    void Update(float deltaSeconds) override;
    Backend backend() const override { return Backend::OpenAl; }

    // The name OpenAL gives the opened output.
    std::string deviceName() const;

private:
    explicit OpenAlAudioDevice(std::shared_ptr<OpenAlContext> context);

    std::shared_ptr<OpenAlContext> _context;
};

}  // namespace engine
