/*
 * Imitates a sounding voice by bookkeeping alone. Requests change the state and add an entry to
 * the device's call list, while Advance lets time pass. The list is held weakly, so after the
 * device is gone requests still change the state but are no longer recorded.
 */
#include "engine/audio/NullAudioSource.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Logger.hpp"

namespace engine {
namespace {

Logger& Log() {
    return Logger::Get("NullAudioSource");
}

}  // namespace

NullAudioSource::NullAudioSource(std::string name, std::weak_ptr<std::vector<AudioCall>> calls)
    : _name(std::move(name)), _calls(std::move(calls)) {}

void NullAudioSource::clip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    _playing = false;
    _position = 0.0f;
    Record("clip", _clip, 0.0f);
}

void NullAudioSource::Play() {
    // A missing or empty clip never starts, so while _playing is true Advance can dereference
    // _clip and divide by its length.
    _playing = _clip && _clip->length() > 0.0f;
    _position = 0.0f;
    Record("Play", _clip, 0.0f);
}

void NullAudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // NaN and infinity count as 1 and negatives as 0; there is no upper limit, so 2 stays 2.
    volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
    Record("PlayOneShot", clip, volumeScale);
    if (!clip) {
        Log().Warn("PlayOneShot on source \"" + _name + "\" without a clip");
        return;
    }
    if (clip->length() > 0.0f) {
        _oneShots.push_back(clip->length());
    }
}

void NullAudioSource::Stop() {
    _playing = false;
    _position = 0.0f;
    _oneShots.clear();
    Record("Stop", _clip, 0.0f);
}

void NullAudioSource::volume(float volume) {
    if (std::isfinite(volume)) {
        _volume = std::clamp(volume, 0.0f, 1.0f);
    }
    // Records the value in force, not the one asked for: volume(1.5) is listed as 1, and
    // volume(NaN) as the unchanged old value.
    Record("volume", _clip, _volume);
}

void NullAudioSource::pitch(float pitch) {
    if (std::isfinite(pitch)) {
        _pitch = std::clamp(pitch, 0.0f, 3.0f);
    }
    Record("pitch", _clip, _pitch);
}

void NullAudioSource::loop(bool loop) {
    _loop = loop;
    Record("loop", _clip, loop ? 1.0f : 0.0f);
}

void NullAudioSource::mute(bool mute) {
    _mute = mute;
    Record("mute", _clip, mute ? 1.0f : 0.0f);
}

void NullAudioSource::Advance(float seconds) {
    // Written as a negation so that NaN returns here too.
    if (!(seconds > 0.0f)) {
        return;
    }
    // At pitch 2 a frame of 0.5 s uses up 1 s of clip; at pitch 0 playback stands still.
    const float clipSeconds = seconds * _pitch;
    if (_playing) {
        _position += clipSeconds;
        const float length = _clip->length();
        if (_position >= length) {
            if (_loop) {
                // Keeps the overshoot, even across several rounds: position 2.5 in a 1 s clip
                // becomes 0.5.
                _position = std::fmod(_position, length);
            } else {
                _playing = false;
                _position = 0.0f;
            }
        }
    }
    for (float& left : _oneShots) {
        left -= clipSeconds;
    }
    std::erase_if(_oneShots, [](float left) { return left <= 0.0f; });
}

void NullAudioSource::Record(const char* call, const std::shared_ptr<const AudioClip>& clip, float value) {
    if (const auto calls = _calls.lock()) {
        calls->push_back({_name, call, clip ? clip->name() : std::string(), value, _pitch});
    }
}

}  // namespace engine
