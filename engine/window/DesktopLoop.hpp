#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/CanvasRenderer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/IClock.hpp"
#include "engine/window/DesktopOptions.hpp"
#include "engine/window/Window.hpp"
#include "engine/window/WindowEventPump.hpp"

namespace engine {

class World;

// The desktop program's main loop around a world: the window (or none, headless), the render device
// (SDL, or the null one headless), the clock (real, or fixed-step with fps) and the frame, wired so that
// each frame polls input and delivers the canvas pointer events, advances the default tween manager and
// draws the cameras and canvases. Between frames it takes the window's events: closing quits, focus loss
// pauses, a resize changes the world's screen (the canvas scalers keep the layout), and it paces the loop
// to the world's target frame rate (60 when unset; see DesktopOptions::paced), sleeping until the next
// frame is due or the window asks to be drawn again (uncovered, shown, restored, resized), which draws it
// whole at once. A frame equal to the one before is neither drawn nor shown (SdlRenderDevice), while the
// simulation still runs every frame. The frame's input hook polls Input and then updates the EventSystem;
// code that replaces the hook must keep both.
class DesktopLoop {
public:
    // nullptr when a window was asked for and none can be opened (no display): the reason has then been
    // written to standard error, and the program should exit with a non-zero status.
    static std::unique_ptr<DesktopLoop> Create(World& world, const DesktopOptions& options);

    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    World& world() const { return _world; }
    Frame& frame() const { return *_frame; }
    IClock& clock() const { return *_clock; }
    RenderDevice& renderDevice() const { return *_device; }
    SceneRenderer& sceneRenderer() const { return *_sceneRenderer; }
    CanvasRenderer& canvasRenderer() const { return *_canvasRenderer; }
    // nullptr when headless.
    Window* window() const { return _window.get(); }
    const DesktopOptions& options() const { return _options; }
    int framesRun() const { return _framesRun; }

    // Runs after every frame (the audio device's update, for instance).
    void afterFrame(std::function<void()> callback) { _afterFrame = std::move(callback); }

    // One iteration: window events, one frame, pacing. False once the loop should stop.
    bool Step();
    // Steps until the window closes, RequestQuit or the frame limit; then writes the screenshot when one was
    // asked for and quits the frame (OnApplicationQuit, then every object destroyed). Answers the exit
    // status: 0, or 1 when the screenshot could not be written.
    int Run();
    void RequestQuit() { _quitRequested = true; }

private:
    DesktopLoop(World& world, const DesktopOptions& options);
    void SyncScreen();
    void RedrawWhole();
    void Pace();

    World& _world;
    DesktopOptions _options;
    // Declaration order is teardown order in reverse: the device goes before the window it draws into, the
    // frame before the clock it reads.
    std::unique_ptr<Window> _window;
    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::unique_ptr<CanvasRenderer> _canvasRenderer;
    std::unique_ptr<IClock> _clock;
    std::unique_ptr<Frame> _frame;
    std::unique_ptr<WindowEventPump> _events;
    std::function<void()> _afterFrame;
    double _nextFrameTime = 0.0;
    int _framesRun = 0;
    bool _quitRequested = false;
    bool _finished = false;
};

}  // namespace engine
