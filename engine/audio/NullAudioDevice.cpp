/*
 * Makes silent sources that share one optional call list, and advances those still held elsewhere.
 */
#include "engine/audio/NullAudioDevice.hpp"

#include <utility>

#include "engine/audio/NullAudioSource.hpp"

namespace engine {

NullAudioDevice::NullAudioDevice(CallRecord record)
    : _calls(record == CallRecord::Kept ? std::make_shared<std::vector<AudioCall>>() : nullptr) {}

NullAudioDevice::~NullAudioDevice() = default;

const std::vector<AudioCall>& NullAudioDevice::calls() const {
    // Static, so the returned reference outlives the call.
    static const std::vector<AudioCall> none;
    return _calls ? *_calls : none;
}

void NullAudioDevice::ClearCalls() {
    if (_calls) {
        // Emptied in place: existing sources point weakly at this very vector, and a new one would
        // miss their calls.
        _calls->clear();
    }
}

std::shared_ptr<AudioSource> NullAudioDevice::CreateSource(std::string name) {
    auto source = std::make_shared<NullAudioSource>(std::move(name), _calls);
    _sources.push_back(source);
    return source;
}

void NullAudioDevice::Update(float deltaSeconds) {
    // Must come first: the loop dereferences lock() unchecked, which is null for an expired
    // source.
    std::erase_if(_sources, [](const auto& source) { return source.expired(); });
    for (const auto& weak : _sources) {
        weak.lock()->Advance(deltaSeconds);
    }
}

}  // namespace engine
