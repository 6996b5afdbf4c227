/*
 * Puts the device interface on top of one OpenAL context, which does the actual work. Open creates
 * the context first and builds a device only when that succeeds. The device owns the context and
 * its sources keep weak references, so destroying the device ends the output even while sources
 * remain.
 */
#include "engine/audio/OpenAlAudioDevice.hpp"

#include <utility>

#include "engine/audio/OpenAlAudioSource.hpp"
#include "engine/audio/OpenAlContext.hpp"
#include "engine/log/Logger.hpp"

namespace engine {

OpenAlAudioDevice::OpenAlAudioDevice(std::shared_ptr<OpenAlContext> context) : _context(std::move(context)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() = default;

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const std::string& deviceName) {
    std::string failure;
    auto device = Open(deviceName, failure);
    if (!device) {
        Logger::Get("OpenAlAudioDevice").Warn(failure);
    }
    return device;
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const std::string& deviceName,
                                                           std::string& failure) {
    auto context = OpenAlContext::Open(deviceName, failure);
    if (!context) {
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(context)));
}

std::shared_ptr<AudioSource> OpenAlAudioDevice::CreateSource(std::string name) {
    return std::make_shared<OpenAlAudioSource>(std::move(name), _context);
}

// OpenAL keeps its own time, so deltaSeconds goes unused.
void OpenAlAudioDevice::Update(float deltaSeconds) {
    _context->MakeCurrent();
    _context->Recycle();
}

std::string OpenAlAudioDevice::deviceName() const {
    return _context->deviceName();
}

}  // namespace engine
