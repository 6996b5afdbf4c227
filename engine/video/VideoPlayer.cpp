/*
 * Keeps a playback position in seconds and hands the image a new sprite when that position falls
 * on another frame. Update feeds elapsed time into Advance, which moves the position, handles the
 * clip's end and calls the listeners. Play, seeking and Advance all draw through ShowFrame, which
 * compares against _frame, the index last shown.
 */
#include "engine/video/VideoPlayer.hpp"

#include <cmath>

#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

void VideoPlayer::clip(std::shared_ptr<const VideoClip> value) {
    // Resets _frame too; otherwise the new clip's picture would be skipped when its index equals
    // the old one.
    Stop();
    _clip = std::move(value);
}

Image* VideoPlayer::targetImage() const {
    if (Image* target = _target.get()) {
        return target;
    }
    return GetComponent<Image>();
}

void VideoPlayer::Play() {
    if (_clip == nullptr || _clip->frameCount() == 0) {
        Logger::Get("VideoPlayer")
            .Warn("Nothing to play on '" + gameObject().name() + "': " +
                  (_clip == nullptr ? std::string("no clip") : "clip '" + _clip->name() + "' has no frames"));
        return;
    }
    // A finished clip rests at its full length, so playing again starts over; a paused one resumes
    // where it was.
    if (_time >= _clip->length()) {
        _time = 0.0;
    }
    _playing = true;
    _paused = false;
    ShowFrame();
}

void VideoPlayer::Pause() {
    if (_playing) {
        _playing = false;
        _paused = true;
    }
}

void VideoPlayer::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0;
    _frame = -1;
}

void VideoPlayer::time(double value) {
    _time = std::max(0.0, value);
    if (_clip != nullptr && _clip->frameCount() > 0) {
        _time = std::min(_time, _clip->length());
        ShowFrame();
    }
}

int VideoPlayer::AddLoopPointReachedListener(Listener listener) {
    const int id = _nextListenerId++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

void VideoPlayer::RemoveLoopPointReachedListener(int id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void VideoPlayer::Start() {
    if (_playOnAwake && !_playing && _clip != nullptr) {
        Play();
    }
}

void VideoPlayer::Update() {
    Advance(world().time().unscaledDeltaTime());
}

void VideoPlayer::Advance(double seconds) {
    if (!_playing || _clip == nullptr || _clip->frameCount() == 0 || seconds <= 0.0) {
        return;
    }
    const std::shared_ptr<const VideoClip> playing = _clip;
    const double length = playing->length();
    _time += seconds;
    // Each end reached is reported, but a long stall does not replay dozens of loops.
    constexpr int kMaxEndsPerStep = 4;
    // With a 2 s clip, 11 s becomes 2 * 3 + 1 = 7, so three ends are reported and 1 s remains.
    if (_looping && _time >= length * kMaxEndsPerStep) {
        _time = length * (kMaxEndsPerStep - 1) + std::fmod(_time, length);
    }
    while (_time >= length) {
        if (_looping) {
            _time -= length;
        } else {
            _time = length;
            _playing = false;
        }
        ShowFrame();
        // Iterates over a copy because a listener may add or remove listeners; one removed during
        // this pass is still called.
        const auto listeners = _listeners;
        for (const auto& [id, listener] : listeners) {
            if (listener) {
                listener(*this);
            }
        }
        // A listener may have paused, stopped or swapped the clip, and length belongs to the old
        // one, so the remaining time is dropped.
        if (!_playing || _clip != playing) {
            return;
        }
    }
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    if (_clip == nullptr) {
        return;
    }
    const double shown = _clip->length() > 0.0 && _time >= _clip->length() ? _clip->length() - 1e-9 : _time;
    const int index = _clip->FrameIndexAt(shown);
    if (index == _frame || index < 0) {
        return;
    }
    _frame = index;
    if (Image* image = targetImage()) {
        image->sprite(_clip->frames()[static_cast<std::size_t>(index)]);
    }
}

}  // namespace engine
