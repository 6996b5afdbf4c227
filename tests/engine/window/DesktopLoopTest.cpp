#include "engine/window/DesktopLoop.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "DemoScene.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

// Parameterised test names hold slashes.
std::string Sanitized(std::string name) {
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() /
                ("rollway-window-" + Sanitized(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

DesktopOptions WindowedOptions(glm::ivec2 size) {
    DesktopOptions options;
    options.windowSize = size;
    options.softwareRenderer = true;
    options.fps = 60.0;
    options.frames = 1;
    options.paced = false;
    return options;
}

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
    loop->renderDevice().keepLastFrame(true);
    loop->Step();

    const auto frame = loop->renderDevice().lastFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->width(), size.x);
    ASSERT_EQ(frame->height(), size.y);
    const float scale = static_cast<float>(size.x) / DemoScene::kReference.x;
    const glm::vec2 panelLeftEdge =
        DemoScene::kPanelCenter - glm::vec2(DemoScene::kPanelSize.x * 0.5f - 4.0f, 0.0f);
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
        const Color32 pixel = DemoScene::PixelAt(*frame, probe.canvasPoint * scale);
        EXPECT_TRUE(DemoScene::Near(pixel, probe.expected))
            << probe.what << " at " << size.x << "x" << size.y << ": " << int(pixel.r) << "," << int(pixel.g)
            << "," << int(pixel.b);
    }
    const glm::vec3 mesh = camera.WorldToScreenPoint({DemoScene::kMeshCenter, 0.0f});
    EXPECT_TRUE(DemoScene::Near(DemoScene::PixelAt(*frame, {mesh.x, mesh.y}), DemoScene::kGreen));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DemoSceneScreenshot,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640)), [](const auto& info) {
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

    EXPECT_EQ(loop->Run(), 0);

    const auto written = Bitmap::LoadPng(options.screenshot);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->width(), 270);
    EXPECT_TRUE(DemoScene::Near(DemoScene::PixelAt(*written, DemoScene::kRedCenter * 0.5f), DemoScene::kRed));
}

TEST(DesktopLoop, ResizingTheWindowResizesTheScreen) {
    World world;
    DesktopOptions options = WindowedOptions({540, 960});
    options.frames = 0;
    auto loop = DesktopLoop::Create(world, options);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(world.screen().width(), 540);

    SDL_SetWindowSize(loop->window()->sdlWindow(), 300, 500);
    EXPECT_TRUE(loop->Step());

    EXPECT_EQ(world.screen().width(), 300);
    EXPECT_EQ(world.screen().height(), 500);
    EXPECT_EQ(loop->renderDevice().outputSize(), glm::ivec2(300, 500));
}

// The offscreen driver's display is make-believe: fitting the window to it would shrink every screenshot.
TEST(DesktopLoop, WithoutASizeTheOffscreenWindowTakesTheDesignSize) {
    World world;
    DesktopOptions options = WindowedOptions({1, 1});
    options.windowSize.reset();
    auto loop = DesktopLoop::Create(world, options);
    ASSERT_NE(loop, nullptr);

    EXPECT_EQ(loop->window()->size(), glm::ivec2(Screen::kDefaultWidth, Screen::kDefaultHeight));
}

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
    DesktopOptions options;

    ::testing::internal::CaptureStderr();
    auto loop = DesktopLoop::Create(world, options);
    const std::string said = ::testing::internal::GetCapturedStderr();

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
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
}

}  // namespace
}  // namespace engine
