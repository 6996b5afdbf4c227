/*
 * Runs real frames through a DesktopLoop and checks what comes out: pixels of the demo scene, how
 * much was drawn and shown, the window and screen size, and what Create and Run answer. In the
 * windowed tests of the demo scene, the world comes first, the loop is created over it,
 * DemoScene::Build fills it, and Step or Run then makes the frame that is examined.
 * StillDesktopLoop does this once in SetUp, so its tests start after exactly one presented frame
 * and count from there.
 */
#include "engine/window/DesktopLoop.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "DemoScene.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

// Parameterised test names hold slashes.
std::string Sanitized(std::string name) {
    // A slash in a folder name would make a nested path: "Shows/540x960" becomes "Shows_540x960".
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the same test at the same time out of each other's
        // folder.
        _path = std::filesystem::temp_directory_path() /
                ("rollway-window-" + Sanitized(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Limits the loop to a single unpaced frame. Tests that step on and expect Step() to stay true set
// frames to 0 instead.
DesktopOptions WindowedOptions(glm::ivec2 size) {
    DesktopOptions options;
    options.windowSize = size;
    options.softwareRenderer = true;
    options.fps = 60.0;
    options.frames = 1;
    options.paced = false;
    return options;
}

// One expected colour at one place. The point is in reference units and must be multiplied by the
// window's scale before a pixel is read.
struct Probe {
    const char* what;
    glm::vec2 canvasPoint;  // reference canvas units
    Color expected;
};

class DemoSceneScreenshot : public ::testing::TestWithParam<glm::ivec2> {};

// The same scene at two window sizes: every probe lands on the same colour because the canvas scaler and
// the camera keep the layout proportional to the window.
TEST_P(DemoSceneScreenshot, ShowsEachElementWhereItsLayoutPutsIt) {
    const glm::ivec2 size = GetParam();
    World world;
    auto loop = DesktopLoop::Create(world, WindowedOptions(size));
    ASSERT_NE(loop, nullptr);
    Camera& camera = DemoScene::Build(world);
    // Must come before Step(): the frame has to be kept as it is made for lastFrame() to have one
    // to give.
    loop->renderDevice().keepLastFrame(true);
    loop->Step();

    const auto frame = loop->renderDevice().lastFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->width(), size.x);
    ASSERT_EQ(frame->height(), size.y);
    // Width alone gives the scale because both sizes have the reference's 9:16 shape: 360 / 540
    // and 640 / 960 are both 2/3. A size of another shape would need a different mapping for the
    // probes.
    const float scale = static_cast<float>(size.x) / DemoScene::kReference.x;
    // Four units inside the panel's left side at half its height: 270 - (150 - 4) = 124, where the
    // side is at 120. The edge is straight there, so the fill must reach it.
    const glm::vec2 panelLeftEdge =
        DemoScene::kPanelCenter - glm::vec2(DemoScene::kPanelSize.x * 0.5f - 4.0f, 0.0f);
    // Two units inside the bounding box's bottom-left corner: (122, 522). The corner's arc is
    // centred at (152, 552) with radius 32, and the probe is about 42 units from that centre, so
    // it lies outside the rounded shape and must show the background.
    const glm::vec2 panelCorner = DemoScene::kPanelCenter - DemoScene::kPanelSize * 0.5f + glm::vec2(2.0f);
    const Probe probes[] = {
        {"red image", DemoScene::kRedCenter, DemoScene::kRed},
        {"panel centre", DemoScene::kPanelCenter, DemoScene::kYellow},
        {"panel straight edge", panelLeftEdge, DemoScene::kYellow},
        {"panel rounded-off corner", panelCorner, DemoScene::kBackground},
        {"label glyph", DemoScene::kLabelCenter, DemoScene::kBlue},
        {"empty canvas", {40.0f, 40.0f}, DemoScene::kBackground},
    };
    for (const Probe& probe : probes) {
        // At 360 x 640 the red image's centre (120, 890) is read at about (80, 593).
        const Color32 pixel = DemoScene::PixelAt(*frame, probe.canvasPoint * scale);
        EXPECT_TRUE(DemoScene::Near(pixel, probe.expected))
            << probe.what << " at " << size.x << "x" << size.y << ": " << int(pixel.r) << "," << int(pixel.g)
            << "," << int(pixel.b);
    }
    // The mesh is placed in world units, not on the canvas, so its pixel comes from the camera's
    // projection instead of the canvas scale.
    const glm::vec3 mesh = camera.WorldToScreenPoint({DemoScene::kMeshCenter, 0.0f});
    EXPECT_TRUE(DemoScene::Near(DemoScene::PixelAt(*frame, {mesh.x, mesh.y}), DemoScene::kGreen));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DemoSceneScreenshot,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640)), [](const auto& info) {
                             // Joined with "x" because GoogleTest accepts only letters, digits and
                             // underscores in a parameter's name.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST(DesktopLoop, WritesTheLastFrameAsPngWhenAsked) {
    TempFolder folder;
    World world;
    DesktopOptions options = WindowedOptions({270, 480});
    options.screenshot = folder.path() / "last.png";
    auto loop = DesktopLoop::Create(world, options);
    ASSERT_NE(loop, nullptr);
    DemoScene::Build(world);

    // The frame limit of 1 ends Run(), and the picture is looked for only after it returns.
    EXPECT_EQ(loop->Run(), 0);

    const auto written = Bitmap::LoadPng(options.screenshot);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->width(), 270);
    // The window is half the reference size, so the red centre (120, 890) is at (60, 445) in the
    // file.
    EXPECT_TRUE(DemoScene::Near(DemoScene::PixelAt(*written, DemoScene::kRedCenter * 0.5f), DemoScene::kRed));
}

TEST(DesktopLoop, ResizingTheWindowResizesTheScreen) {
    World world;
    DesktopOptions options = WindowedOptions({540, 960});
    options.frames = 0;
    auto loop = DesktopLoop::Create(world, options);
    ASSERT_NE(loop, nullptr);
    // The screen already has the window's size after Create, before any frame has run.
    EXPECT_EQ(world.screen().width(), 540);

    // The new shape is not proportional to the old one, so width and height must each be taken
    // over; scaling one from the other would not give 300 x 500.
    SDL_SetWindowSize(loop->window()->sdlWindow(), 300, 500);
    EXPECT_TRUE(loop->Step());

    EXPECT_EQ(world.screen().width(), 300);
    EXPECT_EQ(world.screen().height(), 500);
    EXPECT_EQ(loop->renderDevice().outputSize(), glm::ivec2(300, 500));
}

// The demo scene in a software window, drawn and shown once; nothing in it moves.
class StillDesktopLoop : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use loop and device
    // without checking them again.
    void SetUp() override {
        DesktopOptions options = WindowedOptions(kSize);
        options.frames = 0;
        loop = DesktopLoop::Create(world, options);
        ASSERT_NE(loop, nullptr);
        DemoScene::Build(world);
        // The presentation counters are read through the SDL device's own type; the cast gives
        // null for any other device.
        device = dynamic_cast<SdlRenderDevice*>(&loop->renderDevice());
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(loop->Step());
        ASSERT_EQ(device->framesPresented(), 1);
    }

    // Queues a window event as SDL itself would, to be picked up by the next Step(). It carries
    // the window's current size, so a size event asks for a redraw without changing any dimension.
    // A failed ASSERT leaves only this helper, not the calling test.
    void Push(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(loop->window()->sdlWindow());
        event.window.event = static_cast<Uint8>(id);
        event.window.data1 = kSize.x;
        event.window.data2 = kSize.y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    static constexpr glm::ivec2 kSize{270, 480};
    // Declared before the loop so that it is destroyed after it: members go in reverse order.
    World world;
    std::unique_ptr<DesktopLoop> loop;
    // Not owned: it points at the loop's device and is valid only as long as the loop is.
    SdlRenderDevice* device = nullptr;
};

// After the first frame a frame shows only what changed, and nothing at all while nothing does, though the
// frames go on.
TEST_F(StillDesktopLoop, ShowsOnlyWhatChanged) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(loop->Step());
    }
    // Three steps here and the one in SetUp.
    EXPECT_EQ(loop->framesRun(), 4);
    EXPECT_EQ(device->lastDrawnShare(), 0.0);
    EXPECT_EQ(device->framesPresented(), 1) << "still frames are neither drawn nor shown";

    Label* label = world.FindObjectOfType<Label>();
    ASSERT_NE(label, nullptr);
    // Changes the label from blue to red and touches nothing else, so only its area differs from
    // the frame before.
    label->color(DemoScene::kRed);
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(device->framesPresented(), 2);
    EXPECT_GT(device->lastPresentedShare(), 0.0);
    EXPECT_LT(device->lastPresentedShare(), 0.1) << "only the changed label is shown";
}

struct RedrawCase {
    const char* name;
    SDL_WindowEventID event;
    bool paused;
};

class DesktopLoopRedraw : public StillDesktopLoop, public ::testing::WithParamInterface<RedrawCase> {};

// The window's pixels may be gone: the next frame is drawn and shown whole, even a still one, even while the
// frame is paused.
TEST_P(DesktopLoopRedraw, DrawsTheWholeFrameAtOnce) {
    // A still step first: it must leave the count at 1, so that the second presentation can only
    // come from the pushed event.
    ASSERT_TRUE(loop->Step());
    if (GetParam().paused) {
        // Losing focus pauses the frame, but the event takes effect only when a step handles it,
        // hence the Step() before the check.
        Push(SDL_WINDOWEVENT_FOCUS_LOST);
        ASSERT_TRUE(loop->Step());
        ASSERT_TRUE(loop->frame().paused());
    }
    ASSERT_EQ(device->framesPresented(), 1);

    Push(GetParam().event);
    ASSERT_TRUE(loop->Step());

    EXPECT_EQ(device->framesPresented(), 2);
    EXPECT_EQ(device->lastDrawnShare(), 1.0);
    EXPECT_EQ(device->lastPresentedShare(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(WindowEvents, DesktopLoopRedraw,
                         ::testing::Values(RedrawCase{"Exposed", SDL_WINDOWEVENT_EXPOSED, false},
                                           RedrawCase{"Shown", SDL_WINDOWEVENT_SHOWN, false},
                                           RedrawCase{"Restored", SDL_WINDOWEVENT_RESTORED, false},
                                           RedrawCase{"Resized", SDL_WINDOWEVENT_SIZE_CHANGED, false},
                                           RedrawCase{"ExposedWhilePaused", SDL_WINDOWEVENT_EXPOSED, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offscreen driver's display is make-believe: fitting the window to it would shrink every screenshot.
TEST(DesktopLoop, WithoutASizeTheOffscreenWindowTakesTheDesignSize) {
    World world;
    DesktopOptions options = WindowedOptions({1, 1});
    // Drops the 1 x 1 size given above, leaving Create to choose one.
    options.windowSize.reset();
    auto loop = DesktopLoop::Create(world, options);
    ASSERT_NE(loop, nullptr);

    EXPECT_EQ(loop->window()->size(), glm::ivec2(Screen::kDefaultWidth, Screen::kDefaultHeight));
}

// Starts from default options, not WindowedOptions, since no renderer or window size matters here.
// The third frame reaches the limit, after which Run() answers 0 and the frame reports that it has
// quit.
TEST(DesktopLoop, HeadlessRunsTheFrameLimitWithoutAWindow) {
    World world;
    DesktopOptions options;
    options.headless = true;
    options.fps = 30.0;
    options.frames = 3;
    auto loop = DesktopLoop::Create(world, options);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->window(), nullptr);
    EXPECT_EQ(loop->renderDevice().backend(), RenderDevice::Backend::Null);

    EXPECT_EQ(loop->Run(), 0);

    EXPECT_EQ(loop->framesRun(), 3);
    EXPECT_TRUE(loop->frame().hasQuit());
}

TEST(DesktopLoop, ReportsThatThereIsNoDisplay) {
    // SDL would otherwise fall back to its offscreen driver quietly.
    const auto saved = [](const char* name) {
        // Copied into a string because the pointer from getenv may not outlive the unsetenv calls.
        // An absent variable becomes an empty string, which the checks below take as nothing to
        // restore.
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    const std::string savedDisplay = saved("DISPLAY");
    const std::string savedWayland = saved("WAYLAND_DISPLAY");
    const std::string driver = saved("SDL_VIDEODRIVER");
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    World world;
    // Not headless, so Create needs a display.
    DesktopOptions options;

    ::testing::internal::CaptureStderr();
    auto loop = DesktopLoop::Create(world, options);
    const std::string said = ::testing::internal::GetCapturedStderr();

    // The environment belongs to the whole process, so it is put back before the expectations and
    // later tests find their video driver again.
    if (!driver.empty()) {
        ::setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    }
    if (!savedDisplay.empty()) {
        ::setenv("DISPLAY", savedDisplay.c_str(), 1);
    }
    if (!savedWayland.empty()) {
        ::setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    }
    EXPECT_EQ(loop, nullptr);
    // A null loop alone could have other causes; the message ties the failure to the missing
    // display.
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
}

}  // namespace
}  // namespace engine
