/*
 * Builds the parts of the main loop in Create, then drives them one frame at a time through Step
 * until Run finishes. Create chooses the window, device and clock from the options and hangs
 * input, tweens and rendering on the frame as hooks, so a single Tick in Step carries a whole
 * frame. Step takes window events before that tick and calls Pace after it, unless the loop is to
 * end. Run repeats Step, then saves the screenshot and quits the frame, in that order.
 */
#include "engine/window/DesktopLoop.hpp"

#include <chrono>
#include <iostream>
#include <thread>

#include <glm/common.hpp>

#include "engine/canvas/EventSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Logger.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/scene/FixedStepClock.hpp"
#include "engine/scene/RealClock.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

namespace {
constexpr int kDefaultFrameRate = 60;
// After a longer stall the loop starts pacing afresh instead of racing to catch up.
constexpr double kMaxLag = 0.25;

Logger& Log() {
    return Logger::Get("DesktopLoop");
}

// Read from the steady clock, which never goes backwards, so changes to the system time cannot
// disturb the pacing.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

DesktopLoop::DesktopLoop(World& world, const DesktopOptions& options) : _world(world), _options(options) {}

// An early return destroys a half-built loop, which is why the destructor tests its members for
// null. The order of construction matters: the scene renderer needs the device, the frame the
// clock, and the event pump the frame.
std::unique_ptr<DesktopLoop> DesktopLoop::Create(World& world, const DesktopOptions& options) {
    std::unique_ptr<DesktopLoop> loop(new DesktopLoop(world, options));
    if (!options.headless) {
        std::string error;
        loop->_window = Window::Open(options.title, options.windowSize, error);
        if (loop->_window == nullptr) {
            std::cerr << options.title << ": cannot open a window: " << error
                      << ". Run with --headless to play without a display." << std::endl;
            Log().Error("Cannot open a window: " + error);
            return nullptr;
        }
        loop->_device = SdlRenderDevice::ForWindow(loop->_window->sdlWindow(), options.softwareRenderer);
        if (loop->_device == nullptr) {
            std::cerr << options.title
                      << ": cannot draw into the window. Run with --headless to play without a display."
                      << std::endl;
            return nullptr;
        }
    } else {
        // The maximum is taken per component, so a requested 0 x 600 becomes 1 x 600.
        const glm::ivec2 size =
            glm::max(options.windowSize.value_or(glm::ivec2(Screen::kDefaultWidth, Screen::kDefaultHeight)),
                     glm::ivec2(1));
        auto device = std::make_unique<NullRenderDevice>(size);
        // Nobody looks at the geometry of a headless run; tests that do switch recording back on.
        device->record(false);
        loop->_device = std::move(device);
        world.screen().SetResolution(size.x, size.y);
    }
    // Run saves the screenshot only after the last step, so the device has to be told in advance
    // to keep that frame.
    loop->_device->keepLastFrame(!options.screenshot.empty());
    loop->_sceneRenderer = std::make_unique<SceneRenderer>(*loop->_device);
    loop->_canvasRenderer = std::make_unique<CanvasRenderer>();
    loop->_sceneRenderer->AddOverlay(*loop->_canvasRenderer);
    if (options.fps > 0.0) {
        loop->_clock = std::make_unique<FixedStepClock>(options.fps);
    } else {
        loop->_clock = std::make_unique<RealClock>();
    }
    loop->_frame = std::make_unique<Frame>(world, *loop->_clock);
    loop->_events = std::make_unique<WindowEventPump>(world, *loop->_frame);
    if (loop->_window != nullptr) {
        Input::Of(world).source(loop->_events->CreateInputSource());
        loop->SyncScreen();
    }
    // The hooks hold a plain pointer. It stays valid when the unique_ptr is handed to the caller,
    // because the loop itself does not move, and the frame holding the hooks belongs to the loop.
    DesktopLoop* self = loop.get();
    loop->_frame->inputHook([self] {
        Input::Of(self->_world).Poll();
        EventSystem::Of(self->_world).Update();
    });
    loop->_frame->tweenHook(
        [](float scaled, float unscaled) { TweenManager::Default().Update(scaled, unscaled); });
    loop->_frame->renderHook([self] { self->_sceneRenderer->Render(self->_world); });
    return loop;
}

DesktopLoop::~DesktopLoop() {
    if (_window != nullptr) {
        // The source reads a queue only this loop fills.
        Input::Of(_world).source(nullptr);
    }
    if (_sceneRenderer != nullptr && _canvasRenderer != nullptr) {
        _sceneRenderer->RemoveOverlay(*_canvasRenderer);
    }
}

void DesktopLoop::SyncScreen() {
    if (_window == nullptr) {
        return;
    }
    const glm::ivec2 output = _device->outputSize();
    Screen& screen = _world.screen();
    if (screen.width() != output.x || screen.height() != output.y) {
        screen.SetResolution(output.x, output.y);
    }
    // Window size and output size can differ: an 800 x 600 window with a 1600 x 1200 output gives
    // a scale of (2, 2).
    const glm::ivec2 points = _window->size();
    _events->metrics(glm::vec2(output) / glm::vec2(points), output.y);
}

bool DesktopLoop::Step() {
    if (_finished) {
        return false;
    }
    if (_window != nullptr) {
        SyncScreen();
        _events->Pump();
        // The size may have changed while pumping, so the screen is synced again before the tick
        // sees it.
        if (_events->TakeResize()) {
            SyncScreen();
        }
        if (_events->TakeRedraw()) {
            RedrawWhole();
        }
        if (_events->quitRequested()) {
            _quitRequested = true;
        }
    }
    // Tested before the tick, so a quit request from the window or from RequestQuit ends the loop
    // without another frame.
    if (_quitRequested) {
        return false;
    }
    _frame->Tick();
    ++_framesRun;
    if (_afterFrame) {
        _afterFrame();
    }
    // With a limit of 3 the third frame still runs in full, and then the loop ends without
    // waiting. A limit of 0 or less means none.
    if (_frame->hasQuit() || (_options.frames > 0 && _framesRun >= _options.frames)) {
        return false;
    }
    Pace();
    return true;
}

void DesktopLoop::RedrawWhole() {
    // Uncovered, shown again or resized (a new surface): nothing of the last frame can be built on, and
    // a still frame would show nothing.
    if (auto* sdl = dynamic_cast<SdlRenderDevice*>(_device.get())) {
        sdl->RedrawWhole();
    }
    if (_frame->paused() && !_frame->hasQuit()) {
        // A paused frame draws nothing until focus comes back; the window must not stay blank meanwhile.
        _sceneRenderer->Render(_world);
    }
}

void DesktopLoop::Pace() {
    // A headless run on a fixed step goes as fast as it can; with a window, a fixed step is still
    // paced.
    if (!_options.paced || (_options.headless && _options.fps > 0.0)) {
        return;
    }
    const int target =
        _world.time().targetFrameRate() > 0 ? _world.time().targetFrameRate() : kDefaultFrameRate;
    const double step = 1.0 / static_cast<double>(target);
    const double now = Seconds();
    // Zero means no frame has been paced yet.
    if (_nextFrameTime == 0.0 || now - _nextFrameTime > kMaxLag) {
        _nextFrameTime = now;
    }
    // The due time grows by whole steps rather than from now, so small delays do not add up. At 60
    // frames per second, with 10.000 due and now at 10.010, the next is due at 10.0167 and the
    // wait is about 6.7 ms. At 10.050 that time has already passed and the next frame follows at
    // once; at 10.400 the lag exceeds kMaxLag and the schedule restarts from now.
    _nextFrameTime += step;
    if (_nextFrameTime <= now) {
        return;
    }
    if (_window == nullptr || !_window->hasDisplay()) {
        // Without a display SDL has no events to wait on, and would poll for them every millisecond.
        std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameTime - now));
        return;
    }
    if (_events->Wait(_nextFrameTime - now)) {
        // Woken to draw at once: the frames after this one keep to the usual step from here.
        _nextFrameTime = Seconds();
    }
}

int DesktopLoop::Run() {
    while (Step()) {
    }
    // A second call returns 0 and neither saves nor quits the frame again.
    if (_finished) {
        return 0;
    }
    _finished = true;
    int status = 0;
    if (!_options.screenshot.empty()) {
        if (_device->SaveScreenshot(_options.screenshot)) {
            Log().Info("Wrote the last frame to '" + _options.screenshot.string() + "'");
        } else {
            std::cerr << _options.title << ": cannot write the screenshot '" << _options.screenshot.string()
                      << "'" << std::endl;
            status = 1;
        }
    }
    _frame->Quit();
    return status;
}

}  // namespace engine
