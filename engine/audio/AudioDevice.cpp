/*
 * Chooses the sound back end at run time; a failed OpenAL open ends in the null device, so callers
 * need no null check.
 */
#include "engine/audio/AudioDevice.hpp"

#include "engine/audio/NullAudioDevice.hpp"
#include "engine/audio/OpenAlAudioDevice.hpp"
#include "engine/log/Logger.hpp"

namespace engine {
namespace {

Logger& Log() {
    return Logger::Get("AudioDevice");
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Create(Backend backend, const std::string& deviceName) {
    if (backend == Backend::OpenAl) {
        std::string failure;
        // This overload logs nothing itself, which leaves the reason and the fallback to one line.
        if (auto device = OpenAlAudioDevice::Open(deviceName, failure)) {
            return device;
        }
        Log().Warn(failure + "; playing silently through the null output");
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
