/*
 * Starts the application in a desktop window and lets a test drive it with queued SDL mouse
 * events, one stepped frame at a time. An event is pushed first and taken up by the Step after it,
 * so the input helpers alternate the two. A test then waits with StepUntil, finds views through
 * the game's entities and samples colours from the last drawn frame. The loop is built over the
 * application's world and calls back into the application, so the application is created first and
 * released last.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/Application.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiImage.hpp"

namespace mousetest {

inline constexpr glm::ivec2 kWindow{540, 960};

// Compares channel by channel and leaves alpha out. With the default tolerance of 2, a red of 100
// matches 102 but not 103, however close the other channels are.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 2) {
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline int Brightness(engine::Color32 c) {
    return c.r + c.g + c.b;
}

inline std::string Rgb(engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

inline glm::vec2 Centre(const engine::Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

inline engine::Rect Bounds(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldBounds();
}

// The real program in its window on SDL's offscreen driver and the software renderer, on a fixed-step
// clock and a fresh data folder, played only through SDL mouse events as a person gives them.
class MouseDrivenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folders.
        // Tests in one process share the name, so leftovers are removed before the folder is made
        // again.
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
        // Screenshot reads lastFrame, so this has to be on before the first frame to be pictured.
        loop->renderDevice().keepLastFrame(true);
        app->Boot();
        // The callback captures this and uses app on frames run by the loop, so app must outlive
        // the last of them.
        loop->afterFrame([this] { app->AfterFrame(); });
    }

    void TearDown() override {
        // The loop is null when SetUp could not create it, and GoogleTest calls TearDown even
        // then. The quitting run comes before either object is released, because its frames may
        // still call into app.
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

    // A failed assertion returns from this helper only; the caller carries on unless it checks for
    // the failure.
    void Step() { ASSERT_TRUE(loop->Step()) << "the loop stopped"; }
    template <class Condition>
    bool StepUntil(Condition condition, int limit) {
        // The condition is tested after a frame, so one frame runs even when it already holds.
        // With a limit of 3 it is tested at most three times; a stopped loop and a spent limit
        // both give false.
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
        // SDL counts rows from the top: on a screen 960 high, y 0 becomes row 959 and y 432
        // becomes row 527.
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
        // The pointer moves there first, and each event gets a frame of its own so that press and
        // release are not taken in together.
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
                // The first matching entity decides: if its view is not a T the result is nullptr,
                // with no further search.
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
        const std::filesystem::path file = folder / (screenshotPrefix + "-" + name + ".png");
        EXPECT_TRUE(frame->SavePng(file)) << file;
        RecordProperty("screenshot_" + name, file.string());
        return *frame;
    }
    static engine::Color32 PixelAt(const engine::Bitmap& frame, glm::vec2 at) {
        return frame.Pixel(static_cast<int>(at.x), frame.height() - 1 - static_cast<int>(at.y));
    }

    std::string screenshotPrefix = "PlayByMouse";
    std::filesystem::path dataDir;
    std::unique_ptr<Application> app;
    std::unique_ptr<engine::DesktopLoop> loop;
};

}  // namespace mousetest
