#pragma once

#include <ostream>
#include <vector>

#include "tests/integration/DesktopGame.hpp"

// What a player looks at for many frames in a row. Each is entered on a fresh game and lasts at least
// kFrames frames, except the ring effect, which lasts as long as a goal's rings and sparks show.
enum class SteadyState {
    Splash,              // the splash, held up by a slow ad network
    MainMenu,            // the main menu with its pulsing play button
    Settings,            // the settings screen over the main menu
    SkinScreen,          // the skin selection screen over the main menu
    LevelAtRest,         // the largest level, waiting for a swipe
    Rolling,             // marbles rolling for seconds
    RingEffect,          // a goal's rings and sparks as a marble sinks, seen before in the same level
    LevelCompletePopup,  // the level-complete popup after its entry
};

struct SteadyStates {
    static constexpr int kFrames = 100;

    static const std::vector<SteadyState>& All();
    static const char* Name(SteadyState state);
    static DesktopGame::Options Options(SteadyState state, bool window);
    // Brings a fresh game into the state, far enough in that everything it shows has been drawn before;
    // false when the game does not get there.
    static bool Enter(DesktopGame& game, SteadyState state);
    static bool StillIn(const DesktopGame& game, SteadyState state);
};

inline void PrintTo(SteadyState state, std::ostream* out) {
    *out << SteadyStates::Name(state);
}
