#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCall.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace engine {

class NullAudioSource;

// The silent back end of headless runs, of machines without sound and of tests. A test may have every
// request to any of its sources land, in order, in one call list; a program never reads that list, and
// one that kept it would grow with every volume step of every fade for as long as it runs.
class NullAudioDevice final : public AudioDevice {
public:
    enum class CallRecord { Off, Kept };

    explicit NullAudioDevice(CallRecord record = CallRecord::Off);
    ~NullAudioDevice() override;

    std::shared_ptr<AudioSource> CreateSource(std::string name) override;
    void Update(float deltaSeconds) override;
    Backend backend() const override { return Backend::Null; }

    // Empty unless the calls are kept.
    const std::vector<AudioCall>& calls() const;
    void ClearCalls();

private:
    // Null unless the calls are kept; the sources hold it weakly and record only while it exists.
    std::shared_ptr<std::vector<AudioCall>> _calls;
    std::vector<std::weak_ptr<NullAudioSource>> _sources;
};

}  // namespace engine
