#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// A voice of the game: one clip of its own (Play, loop) plus any number of overlapping one-shots.
// Volume, pitch and mute belong to the whole source and apply at once to everything playing on
// it. Sources are created by an AudioDevice and stay safe to use after it closes (they go silent).
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual const std::string& name() const = 0;

    virtual const std::shared_ptr<const AudioClip>& clip() const = 0;
    // Stops the source's own clip; one-shots carry on.
    virtual void clip(std::shared_ptr<const AudioClip> clip) = 0;

    // Plays the source's clip from its start (restarting it when already playing); no clip, no sound.
    virtual void Play() = 0;
    // Plays the clip once over whatever else plays, at volume × volumeScale; it never loops and
    // leaves the source's clip alone.
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) = 0;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip) { PlayOneShot(std::move(clip), 1.0f); }
    // Stops the source's clip and its one-shots.
    virtual void Stop() = 0;
    // True while the source's clip or any of its one-shots is playing (muted or not).
    virtual bool isPlaying() const = 0;

    // 0..1, clamped.
    virtual float volume() const = 0;
    virtual void volume(float volume) = 0;
    // Playback speed and pitch together; 1 is the clip as recorded, clamped to 0..3.
    virtual float pitch() const = 0;
    virtual void pitch(float pitch) = 0;
    virtual bool loop() const = 0;
    virtual void loop(bool loop) = 0;
    // Silences the source without touching its volume or stopping what plays.
    virtual bool mute() const = 0;
    virtual void mute(bool mute) = 0;
};

}  // namespace engine
