#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/canvas/Image.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/video/VideoClip.hpp"

namespace engine {

// Plays a video clip into an image (its target, or the image on its own object), on unscaled time. Every
// time playback reaches the end of the clip the loop-point listeners hear it; a looping player then starts
// the clip over, any other stops on the last frame. Setting a clip stops the player and rewinds it.
class VideoPlayer : public Behaviour {
public:
    using Listener = std::function<void(VideoPlayer&)>;

    const std::shared_ptr<const VideoClip>& clip() const { return _clip; }
    void clip(std::shared_ptr<const VideoClip> value);
    bool isLooping() const { return _looping; }
    void isLooping(bool value) { _looping = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool value) { _playOnAwake = value; }
    Image* targetImage() const;
    void targetImage(Image* value) { _target = value; }

    void Play();
    void Pause();
    // Stops and rewinds.
    void Stop();
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }
    // Seconds from the start of the clip.
    double time() const { return _time; }
    void time(double value);
    // The frame shown, or -1 before the first.
    int frame() const { return _frame; }

    // Answers an id for RemoveLoopPointReachedListener.
    int AddLoopPointReachedListener(Listener listener);
    void RemoveLoopPointReachedListener(int id);

    // Moves playback on by seconds; Update calls it with the frame's unscaled delta.
    void Advance(double seconds);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFrame();

    std::shared_ptr<const VideoClip> _clip;
    ObjectRef<Image> _target;
    bool _looping = true;
    bool _playOnAwake = true;
    bool _playing = false;
    bool _paused = false;
    double _time = 0.0;
    int _frame = -1;
    int _nextListenerId = 1;
    std::vector<std::pair<int, Listener>> _listeners;
};

}  // namespace engine
