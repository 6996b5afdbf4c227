/*
 * Brings a desktop game into one of the states a player can sit in and tells whether it is still
 * there. A caller takes the start options for the state, builds the game with them, calls Enter
 * once, and then asks StillIn around each frame it steps. Board states are reached by playing
 * stored level solutions through swipes, menu states by opening screens. False from Enter means
 * the state was not reached, and the game is then left wherever the failing step put it.
 */
#include "tests/integration/SteadyStates.hpp"

#include <filesystem>

#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/skins/SkinSelectorScreenView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"

namespace {

// Must stay above the two level paths: namespace-scope objects in one file are initialised in
// order of definition, and both paths are built from this one.
const std::filesystem::path kLevels = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels";
// The largest shipped level; its solution sinks marbles on several moves.
const std::filesystem::path kLargestLevel = kLevels / "Level99.json";
// One of the largest; its eleventh move keeps marbles rolling for three seconds, longer than any other.
const std::filesystem::path kLongRollLevel = kLevels / "Level90.json";
constexpr std::size_t kLongMove = 10;
// Bounds each wait separately, so entering a state that waits several times can take a multiple of
// this.
constexpr int kLimit = 900;
// Two whole pulses of the play button, and the menu's entry before them.
constexpr int kMenuWarmUpFrames = 160;
constexpr int kBoardWarmUpFrames = 120;

// A level that cannot be read gives an empty list, the same as one without hints, so callers that
// index into the moves must check the size first.
std::vector<HintDirection> Solution(const std::filesystem::path& level) {
    auto file = LevelFileReader::Read(level);
    return file ? file.value().hintDirections : std::vector<HintDirection>{};
}

// Stops at the first step that reports false; zero frames count as success.
bool StepFrames(DesktopGame& game, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!game.Step()) {
            return false;
        }
    }
    return true;
}

// Plays the largest level's solution up to the first move that sinks a marble and watches its rings to
// the end, then starts the level again and plays up to the same rings' first frame.
bool EnterRingEffect(DesktopGame& game) {
    const std::vector<HintDirection> moves = Solution(kLargestLevel);
    if (!game.PlayLevel(kLargestLevel)) {
        return false;
    }
    // The move count stands for "no sinking move found yet". With an empty solution it is 0, the
    // loop is skipped, and the check after it returns before any move is indexed.
    std::size_t sinking = moves.size();
    for (std::size_t i = 0; i < moves.size() && sinking == moves.size(); ++i) {
        game.Swipe(moves[i]);
        // One frame lets the swipe take effect before rest is asked about; the board was at rest
        // when the swipe was made.
        if (!game.Step() ||
            !game.StepUntil([&] { return game.RingEffectPlaying() || game.Resting(); }, kLimit)) {
            return false;
        }
        // The wait above ends on rings or on rest, so this tells which it was. A move that sinks
        // nothing leaves the marker alone and the loop goes on.
        if (game.RingEffectPlaying()) {
            sinking = i;
        }
        if (!game.StepUntil([&] { return !game.RingEffectPlaying() && game.Resting(); }, kLimit)) {
            return false;
        }
    }
    // The replay leaves out the sinking move itself: if the third move sinks a marble, the index
    // is 2, moves 0 and 1 are played, and move 2 is swiped below.
    if (sinking == moves.size() || !game.PlayLevel(kLargestLevel) ||
        !game.PlayMoves({moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(sinking)})) {
        return false;
    }
    game.Swipe(moves[sinking]);
    return game.StepUntil([&] { return game.RingEffectPlaying(); }, kLimit);
}

}  // namespace

const std::vector<SteadyState>& SteadyStates::All() {
    // Built on the first call, so the list is usable even while another file's globals are being
    // initialised, and the returned reference stays valid.
    static const std::vector<SteadyState> all{SteadyState::Splash,      SteadyState::MainMenu,
                                              SteadyState::Settings,    SteadyState::SkinScreen,
                                              SteadyState::LevelAtRest, SteadyState::Rolling,
                                              SteadyState::RingEffect,  SteadyState::LevelCompletePopup};
    return all;
}

const char* SteadyStates::Name(SteadyState state) {
    switch (state) {
        case SteadyState::Splash:
            return "Splash";
        case SteadyState::MainMenu:
            return "MainMenu";
        case SteadyState::Settings:
            return "Settings";
        case SteadyState::SkinScreen:
            return "SkinScreen";
        case SteadyState::LevelAtRest:
            return "LevelAtRest";
        case SteadyState::Rolling:
            return "Rolling";
        case SteadyState::RingEffect:
            return "RingEffect";
        case SteadyState::LevelCompletePopup:
            return "LevelCompletePopup";
    }
    // Reached only by a value outside the cases. These names become part of GoogleTest parameter
    // names, which allow only letters, digits and underscores, so a new state needs a case here.
    return "?";
}

DesktopGame::Options SteadyStates::Options(SteadyState state, bool window) {
    DesktopGame::Options options;
    options.window = window;
    if (state == SteadyState::Splash) {
        // Puts the ad network's start an hour away, far beyond the 30 frames Enter steps before it
        // checks that the splash is still up.
        options.adNetworkStartSeconds = 3600.0;
    }
    return options;
}

bool SteadyStates::Enter(DesktopGame& game, SteadyState state) {
    switch (state) {
        case SteadyState::Splash:
            return StepFrames(game, 30) && game.SplashShown();
        case SteadyState::MainMenu:
            return game.ShowMainMenu() && StepFrames(game, kMenuWarmUpFrames);
        case SteadyState::Settings:
            return game.ShowMainMenu() && game.Open("SettingsScreen", false);
        case SteadyState::SkinScreen:
            return game.ShowMainMenu() && game.Open(SkinSelectorScreenView::AssetName, false);
        case SteadyState::LevelAtRest:
            return game.PlayLevel(kLargestLevel) && StepFrames(game, kBoardWarmUpFrames);
        case SteadyState::Rolling: {
            const std::vector<HintDirection> moves = Solution(kLongRollLevel);
            // The long move is index 10, so at least eleven moves are needed: 0 to 9 are played
            // out, then 10 is swiped and left rolling.
            if (moves.size() <= kLongMove || !game.PlayLevel(kLongRollLevel) ||
                !game.PlayMoves({moves.begin(), moves.begin() + kLongMove})) {
                return false;
            }
            game.Swipe(moves[kLongMove]);
            return StepFrames(game, 20) && game.movingMarbles() > 0;
        }
        case SteadyState::RingEffect:
            return EnterRingEffect(game);
        case SteadyState::LevelCompletePopup:
            // The popup is checked again after the 90 frames, since it has to stay up and not
            // merely appear.
            return game.PlayLevel(kLargestLevel) && game.PlayMoves(Solution(kLargestLevel)) &&
                   game.StepUntil([&] { return game.Shown(LevelCompletePopupView::AssetName); }, kLimit) &&
                   StepFrames(game, 90) && game.Shown(LevelCompletePopupView::AssetName);
    }
    return false;
}

// Rolling and the ring effect run out by themselves, so a measuring loop may end before its full
// frame count.
bool SteadyStates::StillIn(const DesktopGame& game, SteadyState state) {
    switch (state) {
        case SteadyState::Splash:
            return game.SplashShown();
        case SteadyState::MainMenu:
            return game.MainMenuShown();
        case SteadyState::Settings:
            return game.Shown("SettingsScreen");
        case SteadyState::SkinScreen:
            return game.Shown(SkinSelectorScreenView::AssetName);
        case SteadyState::LevelAtRest:
            return game.Resting();
        case SteadyState::Rolling:
            return game.movingMarbles() > 0;
        case SteadyState::RingEffect:
            return game.RingEffectPlaying();
        case SteadyState::LevelCompletePopup:
            return game.Shown(LevelCompletePopupView::AssetName);
    }
    return false;
}
