#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/Application.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "model/game/GameTypes.hpp"

// The real program's desktop loop in-process around a fresh game: headless on the null render device, or
// in a window on SDL's offscreen driver with the software renderer; a fixed-step clock of 60 frames per
// second, unpaced; preferences in memory. Levels start the way the round starts, with any level file
// standing in for the first level, and moves go in as the input system publishes swipes.
class DesktopGame {
public:
    struct Options {
        bool window = false;
        int seed = 1234;
        // How long the simulated ad network takes to start; the splash stays until it has.
        double adNetworkStartSeconds = 0.0;
        // Where the game keeps its saved data; empty: in memory only.
        std::filesystem::path dataDir{};
    };

    DesktopGame() : DesktopGame(Options{}) {}
    // Without a display for the window, ready() is false and nothing else may be called.
    explicit DesktopGame(Options options);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    bool ready() const { return _loop != nullptr; }
    Application& app() const { return *_app; }
    engine::DesktopLoop& loop() const { return *_loop; }

    // One frame of the desktop loop; false once the loop stopped.
    bool Step() { return _loop->Step(); }
    template <class Condition>
    bool StepUntil(Condition condition, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (!Step()) {
                return false;
            }
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    bool SplashShown() const;
    bool MainMenuShown() const;
    // Steps until the main menu is up and ready for a click; false when it does not come.
    bool ShowMainMenu();
    // Asks for a screen or popup as its button does and steps until it is the top view and its entry is
    // over; false when it does not show.
    bool Open(const std::string& asset, bool popup);
    // The view of that asset is shown on top of its stack.
    bool Shown(const std::string& asset) const;
    // Builds the level afresh in place of the first level (starting the round from the main menu the
    // first time) and steps until it rests under the player's control with the menu gone. False when the file
    // cannot be read or built, or the level does not come to rest.
    bool PlayLevel(const std::filesystem::path& file);
    // The swipe, as the input system publishes it; the marbles start in the next frame.
    void Swipe(HintDirection direction);
    // Each move in turn, each played until the board rests again; false if one does not come to rest.
    bool PlayMoves(const std::vector<HintDirection>& moves);
    // No marble moves and nothing holds back the decision of the level.
    bool Resting() const;
    int movingMarbles() const;
    // A goal's rings or sparks are showing.
    bool RingEffectPlaying() const;

private:
    std::unique_ptr<Application> _app;
    std::unique_ptr<engine::DesktopLoop> _loop;
    std::filesystem::path _level;
};
