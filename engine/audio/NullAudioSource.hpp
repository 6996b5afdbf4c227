#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCall.hpp"
#include "engine/audio/AudioSource.hpp"

namespace engine {

// A silent source that records every request into its device's call list and simulates playback
// time, so that isPlaying behaves as it would with sound.
class NullAudioSource final : public AudioSource {
public:
    NullAudioSource(std::string name, std::weak_ptr<std::vector<AudioCall>> calls);

    using AudioSource::PlayOneShot;

    const std::string& name() const override { return _name; }
    const std::shared_ptr<const AudioClip>& clip() const override { return _clip; }
    void clip(std::shared_ptr<const AudioClip> clip) override;
    void Play() override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override;
    void Stop() override;
    bool isPlaying() const override { return _playing || !_oneShots.empty(); }
    float volume() const override { return _volume; }
    void volume(float volume) override;
    float pitch() const override { return _pitch; }
    void pitch(float pitch) override;
    bool loop() const override { return _loop; }
    void loop(bool loop) override;
    bool mute() const override { return _mute; }
    void mute(bool mute) override;

    // Moves playback on by seconds of wall time (clip time runs at the pitch).
    void Advance(float seconds);

private:
    void Record(const char* call, const std::shared_ptr<const AudioClip>& clip, float value);

    std::string _name;
    std::weak_ptr<std::vector<AudioCall>> _calls;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    float _position = 0.0f;        // seconds into the source's clip
    std::vector<float> _oneShots;  // clip seconds left of each playing one-shot
};

}  // namespace engine
