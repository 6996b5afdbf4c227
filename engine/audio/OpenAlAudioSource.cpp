/*
 * Plays the sounds of one source through an OpenAL context that it holds weakly. Methods that
 * touch AL go through Context() first, because AL calls act on whichever context is current. The
 * source's own clip plays on _source, while one-shots are handed to the context under the number
 * _owner, by which they are later updated, stopped or asked about. Settings are kept here and
 * pushed out by ApplySettings.
 */
#include "engine/audio/OpenAlAudioSource.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/OpenAlContext.hpp"
#include "engine/log/Logger.hpp"

namespace engine {
namespace {

Logger& Log() {
    return Logger::Get("OpenAlAudioSource");
}

}  // namespace

OpenAlAudioSource::OpenAlAudioSource(std::string name, std::weak_ptr<OpenAlContext> context)
    : _name(std::move(name)), _context(std::move(context)) {
    if (const auto context = Context()) {
        // May be 0 when AL has no source left; the source's own clip then stays silent, but
        // one-shots can still play, as they need only _owner.
        _source = context->CreateSource();
        _owner = context->NewOwner();
        ApplySettings();
    }
}

OpenAlAudioSource::~OpenAlAudioSource() {
    if (const auto context = Context()) {
        // One-shots end with their source, since nothing else knows their owner number.
        context->StopOneShots(_owner);
        context->DeleteSource(_source);
    }
}

std::shared_ptr<OpenAlContext> OpenAlAudioSource::Context() const {
    auto context = _context.lock();
    if (context) {
        context->MakeCurrent();
    }
    return context;
}

void OpenAlAudioSource::clip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    if (Context() && _source) {
        // A playing AL source cannot change its buffer.
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        // The new clip's buffer is fetched by the next Play, so assigning a clip uploads nothing.
        _bufferAttached = false;
    }
}

void OpenAlAudioSource::Play() {
    const auto context = Context();
    if (!context || !_source || !_clip) {
        return;
    }
    if (!_bufferAttached) {
        const ALuint buffer = context->Buffer(_clip);
        // After a failed upload _bufferAttached stays false, so the next Play tries again.
        if (!buffer) {
            return;
        }
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        _bufferAttached = true;
    }
    // Playing a playing AL source restarts it from the beginning.
    alSourcePlay(_source);
}

void OpenAlAudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log().Warn("PlayOneShot on source \"" + _name + "\" without a clip");
        return;
    }
    volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
    if (const auto context = Context()) {
        context->PlayOneShot(_owner, clip, volumeScale, _volume, _mute, _pitch);
    }
}

void OpenAlAudioSource::Stop() {
    if (const auto context = Context()) {
        if (_source) {
            alSourceStop(_source);
        }
        context->StopOneShots(_owner);
    }
}

bool OpenAlAudioSource::isPlaying() const {
    const auto context = Context();
    if (!context) {
        return false;
    }
    // The starting value makes a source without an AL handle count as stopped.
    ALint state = AL_STOPPED;
    if (_source) {
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
    }
    return state == AL_PLAYING || context->AnyOneShotPlaying(_owner);
}

void OpenAlAudioSource::volume(float volume) {
    if (std::isfinite(volume)) {
        _volume = std::clamp(volume, 0.0f, 1.0f);
        ApplySettings();
    }
}

void OpenAlAudioSource::pitch(float pitch) {
    if (std::isfinite(pitch)) {
        _pitch = std::clamp(pitch, 0.0f, 3.0f);
        ApplySettings();
    }
}

void OpenAlAudioSource::loop(bool loop) {
    _loop = loop;
    ApplySettings();
}

void OpenAlAudioSource::mute(bool mute) {
    _mute = mute;
    ApplySettings();
}

// Carries a changed setting to what is already playing: the source's own AL source and its running
// one-shots. Looping goes to the former alone, since one-shots never loop.
void OpenAlAudioSource::ApplySettings() {
    const auto context = Context();
    if (!context) {
        return;
    }
    if (_source) {
        // Mute is passed as part of the gain rather than by pausing, so playback time runs on.
        alSourcef(_source, AL_GAIN, OpenAlContext::Gain(_volume, _mute));
        alSourcef(_source, AL_PITCH, _pitch);
        alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    }
    context->UpdateOneShots(_owner, _volume, _mute, _pitch);
}

}  // namespace engine
