#pragma once

#include <AL/al.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"

namespace engine {

class OpenAlContext;

// An audio source on an OpenAL device: its own clip plays on its own AL source, one-shots on voices
// borrowed from the device's pool. Once the device has closed, every call only updates the
// source's settings.
class OpenAlAudioSource final : public AudioSource {
public:
    OpenAlAudioSource(std::string name, std::weak_ptr<OpenAlContext> context);
    ~OpenAlAudioSource() override;

    OpenAlAudioSource(const OpenAlAudioSource&) = delete;
    OpenAlAudioSource& operator=(const OpenAlAudioSource&) = delete;

    using AudioSource::PlayOneShot;

    const std::string& name() const override { return _name; }
    const std::shared_ptr<const AudioClip>& clip() const override { return _clip; }
    void clip(std::shared_ptr<const AudioClip> clip) override;
    void Play() override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override;
    void Stop() override;
    bool isPlaying() const override;
    float volume() const override { return _volume; }
    void volume(float volume) override;
    float pitch() const override { return _pitch; }
    void pitch(float pitch) override;
    bool loop() const override { return _loop; }
    void loop(bool loop) override;
    bool mute() const override { return _mute; }
    void mute(bool mute) override;

private:
    // The context while the device is open, with it made current; nullptr afterwards.
    std::shared_ptr<OpenAlContext> Context() const;
    void ApplySettings();

    std::string _name;
    std::weak_ptr<OpenAlContext> _context;
    ALuint _source = 0;
    std::uint64_t _owner = 0;
    std::shared_ptr<const AudioClip> _clip;
    bool _bufferAttached = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
};

}  // namespace engine
