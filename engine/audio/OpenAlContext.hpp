#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// One open OpenAL device and its context, with what its sources share: one AL buffer per clip and
// a small pool of AL sources for one-shots. Each engine source is an "owner" of the one-shot
// voices it started. Owned by OpenAlAudioDevice; sources reach it through a weak handle.
class OpenAlContext {
public:
    // nullptr when the device or its context cannot be made; `failure` then says why. Whatever the
    // sound libraries underneath print to the terminal while probing for a device is held back.
    static std::shared_ptr<OpenAlContext> Open(const std::string& deviceName, std::string& failure);
    ~OpenAlContext();

    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;

    // The name OpenAL gives the opened device, e.g. "Wave File Writer".
    std::string deviceName() const;

    // Every AL call below goes to this context, even when several are open.
    void MakeCurrent() const;

    // The clip's AL buffer, uploaded on first use; 0 when the upload failed.
    ALuint Buffer(const std::shared_ptr<const AudioClip>& clip);

    // A plain, non-positional AL source for an engine source's own clip; 0 on failure.
    ALuint CreateSource();
    void DeleteSource(ALuint source);

    std::uint64_t NewOwner() { return ++_lastOwner; }
    void PlayOneShot(std::uint64_t owner, const std::shared_ptr<const AudioClip>& clip, float volumeScale,
                     float volume, bool mute, float pitch);
    // Applies the owner's current settings to its playing one-shots.
    void UpdateOneShots(std::uint64_t owner, float volume, bool mute, float pitch);
    void StopOneShots(std::uint64_t owner);
    bool AnyOneShotPlaying(std::uint64_t owner) const;

    // Returns finished voices to the pool and frees the buffers of clips nobody holds any more.
    void Recycle();

    static float Gain(float volume, bool mute) { return mute ? 0.0f : volume; }

private:
    struct DeviceCloser {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct ContextDestroyer {
        void operator()(ALCcontext* context) const;
    };
    struct Voice {
        ALuint source = 0;
        std::uint64_t owner = 0;                // 0: free
        std::shared_ptr<const AudioClip> clip;  // keeps the buffer's clip alive while attached
        float volumeScale = 1.0f;
        std::uint64_t started = 0;  // for stealing the oldest voice when the pool is full
    };
    struct ClipBuffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    OpenAlContext() = default;
    bool IsPlaying(ALuint source) const;
    void Release(Voice& voice);
    Voice* FreeVoice();

    std::unique_ptr<ALCdevice, DeviceCloser> _device;
    std::unique_ptr<ALCcontext, ContextDestroyer> _context;
    std::vector<Voice> _voices;
    std::vector<ALuint> _sources;
    std::unordered_map<const AudioClip*, ClipBuffer> _buffers;
    std::uint64_t _lastOwner = 0;
    std::uint64_t _lastStart = 0;
};

}  // namespace engine
