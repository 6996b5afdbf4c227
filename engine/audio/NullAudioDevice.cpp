/*
 * Makes silent sources that write to one shared call list, and moves their simulated playback on
 * at each update.
 */
#include "engine/audio/NullAudioDevice.hpp"

#include <utility>

#include "engine/audio/NullAudioSource.hpp"

namespace engine {

NullAudioDevice::NullAudioDevice() : _calls(std::make_shared<std::vector<AudioCall>>()) {}

NullAudioDevice::~NullAudioDevice() = default;

std::shared_ptr<AudioSource> NullAudioDevice::CreateSource(std::string name) {
    auto source = std::make_shared<NullAudioSource>(std::move(name), _calls);
    _sources.push_back(source);
    return source;
}

void NullAudioDevice::Update(float deltaSeconds) {
    // Dropping expired entries first is what lets the loop below dereference lock() without a
    // check.
    std::erase_if(_sources, [](const auto& source) { return source.expired(); });
    for (const auto& weak : _sources) {
        weak.lock()->Advance(deltaSeconds);
    }
}

}  // namespace engine
