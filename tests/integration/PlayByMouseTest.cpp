#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/Application.hpp"
#include "app/startup/SplashScreenView.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/tutorial/TutorialHandLook.hpp"
#include "gameplay/tutorial/TutorialView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiImage.hpp"

namespace {

constexpr glm::ivec2 kWindow{540, 960};

bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 2) {
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

int Brightness(engine::Color32 c) {
    return c.r + c.g + c.b;
}

std::string Rgb(engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

glm::vec2 Centre(const engine::Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

engine::Rect Bounds(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldBounds();
}

// The real program in its window on SDL's offscreen driver and the software renderer, on a fixed-step
// clock and a fresh data folder, played only through SDL mouse events as a person gives them.
class PlayByMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() / ("rollway-mouse-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        auto platform = std::make_unique<engine::FakePlatform>();
        platform->countryCode("US");  // no consent popup in the way
        ApplicationOptions options;
        options.assetsDir = ROLLWAY_ASSETS_DIR;
        options.dataDir = dataDir;
        options.headless = true;  // no sound device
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

    Contexts& contexts() const { return app->contexts(); }
    GameContext& game() const { return contexts().game(); }

    void Step() { ASSERT_TRUE(loop->Step()) << "the loop stopped"; }
    template <class Condition>
    bool StepUntil(Condition condition, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (!loop->Step()) {
                return false;
            }
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    // Pointer events in screen pixels (origin bottom left), sent as SDL's window coordinates.
    void Push(Uint32 type, glm::vec2 at, bool held) {
        SDL_Event event{};
        event.type = type;
        const Uint32 window = SDL_GetWindowID(loop->window()->sdlWindow());
        const int x = static_cast<int>(std::lround(at.x));
        const int y = app->world().screen().height() - 1 - static_cast<int>(std::lround(at.y));
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = window;
            event.motion.state = held ? SDL_BUTTON_LMASK : 0;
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
    }
    void Click(glm::vec2 at) {
        Push(SDL_MOUSEMOTION, at, false);
        Step();
        Push(SDL_MOUSEBUTTONDOWN, at, false);
        Step();
        Push(SDL_MOUSEBUTTONUP, at, true);
        Step();
    }
    // Press, a move in two steps, release: one frame each, as a hand gives them.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Push(SDL_MOUSEMOTION, from, false);
        Step();
        Push(SDL_MOUSEBUTTONDOWN, from, false);
        Step();
        Push(SDL_MOUSEMOTION, (from + to) * 0.5f, true);
        Step();
        Push(SDL_MOUSEMOTION, to, true);
        Step();
        Push(SDL_MOUSEBUTTONUP, to, true);
        Step();
    }

    // The shown, top view of an asset, or nullptr.
    template <class T>
    T* Shown(const std::string& asset) const {
        for (GameEntity* entity : game().GetGroup(GameMatcher::Asset()).GetEntities()) {
            if (entity->asset().Value == asset && !entity->isDestroyed() && entity->hasView() &&
                entity->isTopModal()) {
                return dynamic_cast<T*>(entity->view().Value);
            }
        }
        return nullptr;
    }

    bool LevelReady() const {
        GameEntity* player = game().controlledByPlayerEntity();
        return game().hasCurrentLevel() && game().currentLevel().Value == 0 && !game().isLevelComplete() &&
               player != nullptr && player->hasView() &&
               game().GetGroup(GameMatcher::Moving()).count() == 0 &&
               game().GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0;
    }

    // The last frame, written to the test's output folder.
    const engine::Bitmap& Screenshot(const std::string& name) {
        const auto& frame = loop->renderDevice().lastFrame();
        EXPECT_NE(frame, nullptr);
        const std::filesystem::path folder(ROLLWAY_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / ("PlayByMouse-" + name + ".png");
        EXPECT_TRUE(frame->SavePng(file)) << file;
        RecordProperty("screenshot_" + name, file.string());
        return *frame;
    }
    static engine::Color32 PixelAt(const engine::Bitmap& frame, glm::vec2 at) {
        return frame.Pixel(static_cast<int>(at.x), frame.height() - 1 - static_cast<int>(at.y));
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Application> app;
    std::unique_ptr<engine::DesktopLoop> loop;
};

TEST_F(PlayByMouseTest, FirstRunPlaysLevelOneByMouseToTheLevelCompletePopup) {
    Step();
    EXPECT_NE(app->world().FindObjectOfType<SplashScreenView>(), nullptr) << "the first frame is the splash";
    Screenshot("1-splash");

    // The splash leaves and the main menu shows.
    MainMenuView* menu = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            menu = Shown<MainMenuView>("MainMenu");
            return menu != nullptr && app->world().FindObjectOfType<SplashScreenView>() == nullptr;
        },
        600));
    // A person waits for the menu to come to rest, its play button in the middle.
    ASSERT_NE(menu->PlayButton, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] { return std::abs(Centre(Bounds(menu->PlayButton->gameObject())).x - kWindow.x * 0.5f) < 2.0f; },
        120));
    const engine::Rect play = Bounds(menu->PlayButton->gameObject());
    // The play disc left of its glyph.
    const glm::vec2 disc = Centre(play) - glm::vec2(play.width * 0.3f, 0.0f);
    const engine::Color32 discColour = engine::Color32::From(menu->PlayButton->Image->Image->color());
    {
        // In the disc's own colour: the menu, not the splash.
        const engine::Color32 pixel = PixelAt(Screenshot("2-menu"), disc);
        EXPECT_TRUE(Near(pixel, discColour)) << Rgb(pixel) << " instead of " << Rgb(discColour);
    }

    Click(Centre(play));
    ASSERT_TRUE(StepUntil(
        [&] { return LevelReady() && app->world().FindObjectOfType<MainMenuView>() == nullptr; }, 900))
        << "the play button started no level";
    Step();
    {
        const engine::Bitmap& shot = Screenshot("3-level");
        const engine::Color32 pixel = PixelAt(shot, disc);
        EXPECT_FALSE(Near(pixel, discColour)) << "the menu has left: " << Rgb(pixel);
    }

    // The first level's hint runs by itself: after its first second the hand presses on the marble.
    TutorialView* hand = app->world().FindObjectOfType<TutorialView>(true);
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(StepUntil([&] { return hand->_hand->sprite() == hand->_fingerDown; }, 180));
    for (int i = 0; i < 10; ++i) Step();
    {
        const engine::Bitmap& shot = Screenshot("3-hint");
        const engine::Color32 skin = engine::Color32::From(TutorialHandLook::Current().Skin);
        int skinPixels = 0;
        for (const engine::Color32& pixel : shot.pixels()) {
            skinPixels += Near(pixel, skin, 24) ? 1 : 0;
        }
        EXPECT_GT(skinPixels, 400) << "the hand is drawn over the board";
    }

    auto level = LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / "Level1.json");
    ASSERT_TRUE(level);
    ASSERT_EQ(level.value().hintDirections, std::vector<HintDirection>{HintDirection::Right});
    // Across the middle of the board, clear of the top bar, three times the swipe threshold.
    const glm::vec2 from{kWindow.x * 0.35f, kWindow.y * 0.45f};
    Drag(from, from + glm::vec2(90.0f, 0.0f));

    LevelCompletePopupView* popup = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            popup = Shown<LevelCompletePopupView>(LevelCompletePopupView::AssetName);
            return popup != nullptr;
        },
        1800))
        << "the drag did not win the level";
    EXPECT_TRUE(game().isLevelComplete());
    EXPECT_FALSE(game().isLevelFailed());
    // At rest after its show.
    for (int i = 0; i < 60; ++i) Step();

    engine::GameObject* panel = popup->gameObject().FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect bounds = Bounds(*panel);
    EXPECT_NEAR(Centre(bounds).x, kWindow.x * 0.5f, 2.0f) << "the panel is centred";
    EXPECT_GT(bounds.width, kWindow.x * 0.7f);
    const engine::Bitmap& shot = Screenshot("4-level-complete");
    // The plate's colour inside its left margin, beside the buttons; the dim outside it.
    const glm::vec2 inside{bounds.x + 16.0f, Centre(bounds).y};
    const glm::vec2 outside{bounds.x * 0.5f, Centre(bounds).y};
    const engine::Color32 plate = PixelAt(shot, inside);
    const engine::Color32 expected = engine::Color32::From(panel->GetComponent<engine::Image>()->color());
    EXPECT_TRUE(Near(plate, expected)) << Rgb(plate) << " instead of " << Rgb(expected);
    const engine::Color32 dim = PixelAt(shot, outside);
    EXPECT_LT(Brightness(dim) + 60, Brightness(plate)) << "dimmed around the panel: " << Rgb(dim);
}

}  // namespace
