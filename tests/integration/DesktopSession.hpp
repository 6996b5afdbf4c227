#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/Application.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/scene/Rect.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/GameTypes.hpp"
#include "tests/integration/DesktopGame.hpp"

namespace engine {
class GameObject;
}

// The real program in its window on SDL's offscreen driver and the software renderer, on a fixed-step
// clock and a fresh data folder, played only through SDL mouse and key events as a person gives them.
// Positions are screen pixels, origin bottom left, as the canvas reports its rectangles.
class DesktopSession {
public:
    static constexpr glm::ivec2 kWindow{540, 960};
    // Where swipes start: over the board, clear of both bars.
    static constexpr glm::vec2 kSwipeStart{kWindow.x * 0.35f, kWindow.y * 0.45f};

    // `name` keeps the data folder and the screenshots of one test apart from another's. Given a data
    // folder, the session plays on it and leaves it to the caller; otherwise on a fresh one of its own.
    explicit DesktopSession(std::string name, std::filesystem::path dataDir = {});
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    bool ready() const { return _game != nullptr && _game->ready(); }
    Application& app() const { return _game->app(); }
    Contexts& contexts() const { return app().contexts(); }
    GameContext& game() const { return contexts().game(); }
    engine::DesktopLoop& loop() const { return _game->loop(); }

    // One frame; false once the loop has stopped.
    bool Step();
    // Steps until the condition holds; false when the limit or the end of the loop came first. A test ad
    // that can be closed is closed by a click on its button, as a player would do.
    template <class Condition>
    bool StepUntil(Condition condition, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (!Step()) {
                return false;
            }
            CloseShownAd();
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    void Click(glm::vec2 at);
    // Steps until an element shows in the same place for a while; false when it does not settle.
    bool WaitAtRest(const engine::GameObject& element);
    // Clicks the middle of an element once it has come to rest on screen; false when it does not.
    bool ClickWhenAtRest(const engine::GameObject& element);
    // Press, a move in two steps, release: one frame each, as a hand gives them.
    void Drag(glm::vec2 from, glm::vec2 to);
    // A drag from the swipe start, three times the swipe threshold.
    void Swipe(HintDirection direction);
    // The pointer at the swipe start is over the game's input area, not a screen or popup.
    bool BoardOpen() const;
    void PressKey(SDL_Keycode key);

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
    // Level `index` is built, its marbles at rest and open for a swipe.
    bool LevelReady(int index) const;
    // Waits for the level to be ready, then swipes its stored solution; false when it is not won.
    bool SolveLevel(int index);

    // The last frame, written as <name>-<step>.png to the test's output folder.
    const engine::Bitmap& Screenshot(const std::string& step);
    static engine::Color32 PixelAt(const engine::Bitmap& frame, glm::vec2 at);
    const std::vector<std::filesystem::path>& screenshots() const { return _screenshots; }

    // Presses a shown test ad's close button once its countdown is over, as a person would.
    void CloseShownAd();

private:
    void Push(Uint32 type, glm::vec2 at, bool held);

    std::string _name;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::unique_ptr<DesktopGame> _game;
    std::vector<std::filesystem::path> _screenshots;
    bool _closingAd = false;
};

namespace pixels {

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 2) {
    const auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}
inline int Brightness(engine::Color32 c) {
    return c.r + c.g + c.b;
}
inline std::string Rgb(engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

}  // namespace pixels

engine::Rect Bounds(const engine::GameObject& object);
