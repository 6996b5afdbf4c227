#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCall.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace engine {

class NullAudioSource;

// The silent back end of headless runs and tests: every request to any of its sources lands, in
// order, in one call list.
class NullAudioDevice final : public AudioDevice {
public:
    NullAudioDevice();
    ~NullAudioDevice() override;

    std::shared_ptr<AudioSource> CreateSource(std::string name) override;
    void Update(float deltaSeconds) override;
    Backend backend() const override { return Backend::Null; }

    const std::vector<AudioCall>& calls() const { return *_calls; }
    void ClearCalls() { _calls->clear(); }

private:
    std::shared_ptr<std::vector<AudioCall>> _calls;
    std::vector<std::weak_ptr<NullAudioSource>> _sources;
};

}  // namespace engine
