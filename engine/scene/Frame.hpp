#pragma once

#include <functional>
#include <utility>

namespace engine {

class IClock;
class World;

// One tick of the game loop, in this order:
//  1. poll input (input hook);
//  2. as many fixed steps as the accumulated scaled time allows (at most maxFixedStepsPerFrame, the rest is
//     dropped): every behaviour's FixedUpdate in creation order, then the world's fixed-step simulation
//     (integration of dynamic bodies, then trigger contacts);
//  3. every behaviour's Update in creation order;
//  4. routines that are due;
//  5. tweens and delayed calls (tween hook, given the scaled and the unscaled delta);
//  6. every behaviour's LateUpdate;
//  7. destruction of the objects marked for destruction, then one frame of progress for scene loads;
//  8. render (render hook).
// Start runs for newly enabled behaviours before the fixed steps and again before Update.
// While paused a tick only reads the clock, so that time does not jump on resume. After Quit ticks do
// nothing. Exceptions from callbacks are not caught.
class Frame {
public:
    using InputHook = std::function<void()>;
    using TweenHook = std::function<void(float scaledDeltaTime, float unscaledDeltaTime)>;
    using RenderHook = std::function<void()>;

    static constexpr int kDefaultMaxFixedStepsPerFrame = 17;

    // The clock must outlive the frame; its current reading is the origin of the world's time.
    Frame(World& world, IClock& clock);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    World& world() const { return _world; }
    void inputHook(InputHook hook) { _inputHook = std::move(hook); }
    void tweenHook(TweenHook hook) { _tweenHook = std::move(hook); }
    void renderHook(RenderHook hook) { _renderHook = std::move(hook); }

    int maxFixedStepsPerFrame() const { return _maxFixedSteps; }
    // Values below 1 are raised to 1.
    void maxFixedStepsPerFrame(int value);
    int fixedStepsLastFrame() const { return _fixedStepsLastFrame; }

    void Tick();

    // OnApplicationPause(paused) to every enabled behaviour, when the state changes.
    void Pause(bool paused);
    bool paused() const { return _paused; }
    // OnApplicationQuit to every enabled behaviour, then every object is destroyed (with callbacks).
    void Quit();
    bool hasQuit() const { return _quit; }

private:
    void RunFixedSteps(double scaledDelta);

    World& _world;
    IClock& _clock;
    InputHook _inputHook;
    TweenHook _tweenHook;
    RenderHook _renderHook;
    double _lastReading;
    double _accumulator = 0.0;
    int _maxFixedSteps = kDefaultMaxFixedStepsPerFrame;
    int _fixedStepsLastFrame = 0;
    bool _paused = false;
    bool _quit = false;
};

}  // namespace engine
