#include "services/debug/panel/DebugPanelView.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/Application.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/debug/DebugOptions.hpp"

namespace {

constexpr glm::ivec2 kWindow{540, 960};

glm::vec2 Centre(const engine::GameObject& object) {
    const engine::Rect rect = object.GetComponent<engine::RectTransform>()->WorldBounds();
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

// The real program in its window on SDL's offscreen driver and the software renderer, driven by SDL
// key and mouse events as a person gives them.
class DebugPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() / ("rollway-panel-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        auto platform = std::make_unique<engine::FakePlatform>();
        platform->countryCode("US");
        ApplicationOptions options;
        options.assetsDir = ROLLWAY_ASSETS_DIR;
        options.dataDir = dataDir;
        options.headless = true;
        options.seed = 1234;
        app = std::make_unique<Application>(options, std::move(platform));
        engine::DesktopOptions desktop;
        desktop.windowSize = kWindow;
        desktop.fps = 60.0;
        desktop.softwareRenderer = true;
        desktop.paced = false;
        loop = engine::DesktopLoop::Create(app->world(), desktop);
        ASSERT_NE(loop, nullptr);
        loop->renderDevice().keepLastFrame(true);
        app->Boot();
        loop->afterFrame([this] { app->AfterFrame(); });
        panel = app->world().FindObjectOfType<DebugPanelView>();
        ASSERT_NE(panel, nullptr) << "a debug build has the panel";
    }

    void TearDown() override {
        if (loop != nullptr) {
            loop->RequestQuit();
            loop->Run();
        }
        loop.reset();
        app.reset();
        std::filesystem::remove_all(dataDir);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(loop->Step()) << "the loop stopped";
        }
    }
    void Key(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = SDL_GetWindowID(loop->window()->sdlWindow());
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            Step();
        }
    }
    // Screen pixels from the bottom left, sent as SDL's window coordinates.
    void Click(glm::vec2 at) {
        const Uint32 window = SDL_GetWindowID(loop->window()->sdlWindow());
        const int x = static_cast<int>(std::lround(at.x));
        const int y = app->world().screen().height() - 1 - static_cast<int>(std::lround(at.y));
        for (Uint32 type :
             {Uint32{SDL_MOUSEMOTION}, Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event event{};
            event.type = type;
            if (type == SDL_MOUSEMOTION) {
                event.motion.windowID = window;
                event.motion.x = x;
                event.motion.y = y;
            } else {
                event.button.windowID = window;
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.clicks = 1;
                event.button.x = x;
                event.button.y = y;
            }
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            Step();
        }
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Application> app;
    std::unique_ptr<engine::DesktopLoop> loop;
    DebugPanelView* panel = nullptr;
};

TEST_F(DebugPanelViewTest, F12OpensThePanelWithEveryActionUnderItsCategoryAndClosesIt) {
    for (int i = 0; i < 600 && !app->contexts().app().isGameInitialized(); ++i) {
        Step();
    }
    ASSERT_TRUE(app->contexts().app().isGameInitialized());
    Step(30);
    EXPECT_FALSE(panel->shown()) << "closed until asked for";

    Key(SDLK_F12);
    ASSERT_TRUE(panel->shown());

    // Headings top to bottom in category order; each action's button below its own heading and above
    // the next, labelled with the action's name.
    const std::vector<std::string_view> categories = DebugOptions::Categories();
    ASSERT_EQ(panel->headings().size(), categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const engine::GameObject& heading = *panel->headings()[i];
        EXPECT_EQ(heading.GetComponent<engine::Label>()->text(), categories[i]);
        if (i > 0) {
            EXPECT_LT(Centre(heading).y, Centre(*panel->headings()[i - 1]).y) << categories[i];
        }
    }
    float previous = 1e9f;
    for (const DebugOptions::Action& action : DebugOptions::Actions()) {
        SCOPED_TRACE(std::string(action.Name));
        engine::GameObject* button = panel->ButtonOf(action.Name);
        ASSERT_NE(button, nullptr);
        const float y = Centre(*button).y;
        EXPECT_LT(y, previous) << "declaration order";
        previous = y;
        EXPECT_GT(y, 0.0f) << "on screen";
        std::size_t own = 0;
        while (categories[own] != action.Category) {
            ++own;
        }
        EXPECT_LT(y, Centre(*panel->headings()[own]).y);
        if (own + 1 < categories.size()) {
            EXPECT_GT(y, Centre(*panel->headings()[own + 1]).y);
        }
        EXPECT_EQ(button->FindChild("Label")->GetComponent<engine::Label>()->text(), action.Name);
    }

    Step();
    const auto& frame = loop->renderDevice().lastFrame();
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path folder(ROLLWAY_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "DebugPanel.png";
    EXPECT_TRUE(frame->SavePng(file)) << file;
    RecordProperty("screenshot", file.string());
    const auto pixel = [&](glm::vec2 at) {
        const engine::Color32 c =
            frame->Pixel(static_cast<int>(at.x), frame->height() - 1 - static_cast<int>(at.y));
        return c.r + c.g + c.b;
    };
    // A button's left part, clear of its label, stands out of the dimmed backdrop beside it.
    const engine::Rect bounds =
        panel->ButtonOf("NextLevel")->GetComponent<engine::RectTransform>()->WorldBounds();
    const glm::vec2 inButton{bounds.x + 6.0f, bounds.y + bounds.height * 0.5f};
    const glm::vec2 beside{bounds.x * 0.5f, bounds.y + bounds.height * 0.5f};
    EXPECT_GT(pixel(inButton), pixel(beside) + 30);

    // Pressing a button runs its action; the panel stays for the next one.
    AppContext& appContext = app->contexts().app();
    ASSERT_FALSE(appContext.areAdsDisabled());
    const glm::vec2 disable = Centre(*panel->ButtonOf("DisableAds"));
    Click(disable);
    EXPECT_TRUE(appContext.areAdsDisabled());
    EXPECT_TRUE(panel->shown());
    Click(Centre(*panel->ButtonOf("EnableAds")));
    EXPECT_FALSE(appContext.areAdsDisabled());

    Key(SDLK_F12);
    EXPECT_FALSE(panel->shown());
    Click(disable);
    EXPECT_FALSE(appContext.areAdsDisabled()) << "a closed panel runs nothing";
}

}  // namespace
