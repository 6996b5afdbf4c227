/*
 * Drives a whole desktop game through one chosen transition and times the frames in which it
 * happens. The static initialiser at the end registers a benchmark for each transition in its
 * table; TransitionFrames then calls Run once per iteration. Run builds a new game, steps it
 * untimed to the point just before the transition, triggers it and hands over to Timed with a
 * condition that tells when it has arrived. Those conditions read the entities' state through
 * ShownEntity and Gone, or ask the game itself. A false from any stage travels up to
 * TransitionFrames, which skips the benchmark with an error.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/render/CachedLayerRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/skins/SkinSelectorScreenView.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/popups/AllLevelsCompletePopupView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/LevelFailPopupView.hpp"
#include "screens/popups/NoAdsAvailablePopupView.hpp"
#include "screens/popups/RateUsPopupView.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/engine/window/CountingAllocator.hpp"
#include "tests/integration/DesktopGame.hpp"
#include "ui/buttons/UiButton.hpp"

// The moments a player sees something new: the main menu's first show, the largest level coming in, each
// popup and screen showing and leaving, over the largest level in a window drawn by SDL's software
// renderer on the offscreen driver. Each reports its longest frame as its time (the frame a player would
// see stutter), with the number of frames and the allocations over all of them.

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path kLargestLevel =
    std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / "Level99.json";
// Longer than any show or hide transition, so that each ends inside the frames measured.
constexpr int kSettleFrames = 60;
// Upper bound in frames for one wait, so that a transition that does not arrive ends in a failure
// and not in an endless loop.
constexpr int kLimit = 900;

// Totals of one run, or of all runs when TransitionFrames adds them up. Timed adds to the frames
// and allocations it finds here but overwrites boardRedraws, so each run starts with a new
// Measure.
struct Measure {
    double longest = 0.0;
    int frames = 0;
    long allocations = 0;
    // Pictures of the still board drawn anew.
    int boardRedraws = 0;
};

// Zero when the world has no cached layer yet. Timed takes a difference of two calls, so a cache
// that appears during the run and redraws three times counts as 3 - 0 = 3.
int BoardRedraws(DesktopGame& game) {
    const auto* cache = game.app().world().FindObjectOfType<engine::CachedLayerRenderer>();
    return cache != nullptr ? cache->redraws() : 0;
}

// Steps until the condition holds, then kSettleFrames more, timing every frame.
bool Timed(DesktopGame& game, Measure& measure, const std::function<bool()>& condition) {
    // Taken before the first timed frame, because the cache's counter runs on from the untimed
    // set-up.
    const int redrawsBefore = BoardRedraws(game);
    bool reached = false;
    int after = 0;
    for (int i = 0; i < kLimit && after < kSettleFrames; ++i) {
        // Counter and clock enclose the step alone; the condition below runs after both have
        // stopped, so its searches through the groups add neither time nor allocations.
        engine::CountingAllocator::Start();
        const auto start = Clock::now();
        const bool running = game.Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        measure.allocations += engine::CountingAllocator::Stop();
        measure.longest = std::max(measure.longest, seconds);
        ++measure.frames;
        // The game has ended, so the transition cannot complete. The frame is already in the
        // totals, but the caller drops the measure on false.
        if (!running) {
            return false;
        }
        // Once reached, the condition is not asked again, so it may turn false later without
        // ending the settling. The frame that reaches it counts as the first of the settling ones:
        // reached on frame 10, the loop stops after frame 69.
        reached = reached || condition();
        if (reached) {
            ++after;
        }
    }
    measure.boardRedraws = BoardRedraws(game) - redrawsBefore;
    return reached;
}

// An entity counts as shown when it carries the asset's name, has its view, is the top modal and
// is not flagged as destroyed. Null means not yet, which is why the callers poll this from a
// condition before they use the result.
GameEntity* ShownEntity(DesktopGame& game, const std::string& asset) {
    for (GameEntity* entity : game.app().contexts().game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == asset && !entity->isDestroyed() && entity->hasView() &&
            entity->isTopModal()) {
            return entity;
        }
    }
    return nullptr;
}

// An entity flagged as destroyed counts as gone even while it is still in the group, so this can
// turn true before the view has finished leaving. The settling frames in Timed cover that
// remainder.
bool Gone(DesktopGame& game, const std::string& asset) {
    for (GameEntity* entity : game.app().contexts().game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == asset && !entity->isDestroyed()) {
            return false;
        }
    }
    return true;
}

// Queues the event for the game's own window. The game sees it only when a later step polls SDL,
// so events pushed together are read in the order they were pushed.
void PushMouse(DesktopGame& game, Uint32 type, glm::vec2 at) {
    SDL_Event event{};
    event.type = type;
    const Uint32 window = SDL_GetWindowID(game.loop().window()->sdlWindow());
    const int x = static_cast<int>(std::lround(at.x));
    // The position has y growing upwards from the bottom, while SDL counts rows downwards from the
    // top. On a screen 960 high, y = 100 becomes row 960 - 1 - 100 = 859.
    const int y = game.app().world().screen().height() - 1 - static_cast<int>(std::lround(at.y));
    // SDL_Event is a union, so only the member that belongs to the type may be filled in.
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
    SDL_PushEvent(&event);
}

// A press and release in the middle of the element, over the next frames, as a player clicks.
void PressButton(DesktopGame& game, const engine::GameObject& element) {
    // The element needs a RectTransform, and the centre of its bounds is taken as screen pixels.
    const glm::vec2 at = element.GetComponent<engine::RectTransform>()->WorldBounds().center();
    PushMouse(game, SDL_MOUSEMOTION, at);
    PushMouse(game, SDL_MOUSEBUTTONDOWN, at);
    game.Step();
    // The release is only queued here. The next step picks it up, and for the continue button that
    // is the first frame of Timed, so the work the click sets off is measured.
    PushMouse(game, SDL_MOUSEBUTTONUP, at);
}

// An empty list stands for an unreadable file as well as for a level without hints; PlayAllButLast
// turns both into a failure.
std::vector<HintDirection> LargestLevelMoves() {
    auto level = LevelFileReader::Read(kLargestLevel);
    return level ? level.value().hintDirections : std::vector<HintDirection>{};
}

// The largest level in place of the first, as the play button starts it; measured when `measure` is given.
bool EnterLargestLevel(DesktopGame& game, Measure* measure) {
    Contexts& contexts = game.app().contexts();
    if (!game.StepUntil([&] { return game.MainMenuShown(); }, kLimit)) {
        return false;
    }
    // Lets the menu's own transition play out, so that its frames do not mix with those of the
    // level coming in.
    for (int i = 0; i < kSettleFrames; ++i) game.Step();
    auto level = LevelFileReader::Read(kLargestLevel);
    if (!level) {
        return false;
    }
    // The copy takes the name of the first configured level, so the usual start of a round finds
    // the largest level under that name. This needs at least one level in the configuration.
    // Reading and registering happen before any frame is timed.
    LevelFile standIn = level.value();
    standIn.name = game.app().configs().GameConfig->Levels().front();
    if (!LevelTemplates::Register(game.app().world(), game.app().contexts(), std::move(standIn),
                                  game.app().configs().GameConfig->Speed(), [&game](const std::string& clip) {
                                      return game.app().sounds().Load(clip);
                                  })) {
        return false;
    }
    contexts.gameState().isStartRound(true);
    // Holds once the level and the player exist, the player has its view, nothing moves and the
    // menu is gone. The null check comes before hasView because the player entity does not exist
    // in the first frames.
    const auto ready = [&] {
        GameEntity* player = contexts.game().controlledByPlayerEntity();
        return contexts.game().levelEntity() != nullptr && player != nullptr && player->hasView() &&
               game.Resting() && !game.MainMenuShown();
    };
    // Timed settles by itself, whereas the unmeasured path below has to add the same settling
    // frames, so that whatever follows starts from a quiet board.
    if (measure != nullptr) {
        return Timed(game, *measure, ready);
    }
    if (!game.StepUntil(ready, kLimit)) {
        return false;
    }
    for (int i = 0; i < kSettleFrames; ++i) game.Step();
    return true;
}

// Swipes every move but the last, each played out.
bool PlayAllButLast(DesktopGame& game) {
    std::vector<HintDirection> moves = LargestLevelMoves();
    if (moves.empty()) {
        return false;
    }
    // The last move would complete the level, so it is left for Run to swipe when the popup is
    // wanted.
    moves.pop_back();
    return game.PlayMoves(moves);
}

enum class Transition {
    MainMenuFirstShow,
    EnterLargestLevel,
    LevelCompleteShow,
    LevelCompleteLeave,
    LevelFailShow,
    LevelFailLeave,
    AllLevelsCompleteShow,
    AllLevelsCompleteLeave,
    RateUsShow,
    RateUsLeave,
    NoAdsShow,
    NoAdsLeave,
    SkinScreenShow,
    SkinScreenLeave,
    SettingsShow,
    SettingsLeave,
};

// What Run needs to open a popup or screen: the asset's name, which is also how its entity is
// found again, whether it opens as a screen or a popup, and the pooled flag passed on to the
// creating call.
struct Requested {
    const char* asset;
    bool screen;
    bool pooled;
};

// Both directions of a pair share one request, since a leave must first show the same thing. The
// default serves the settings pair; the menu, level entry and level complete transitions also fall
// there, but Run returns before it asks for them.
Requested RequestOf(Transition transition) {
    switch (transition) {
        case Transition::LevelFailShow:
        case Transition::LevelFailLeave:
            return {LevelFailPopupView::AssetName, false, true};
        case Transition::AllLevelsCompleteShow:
        case Transition::AllLevelsCompleteLeave:
            return {AllLevelsCompletePopupView::AssetName, false, true};
        case Transition::RateUsShow:
        case Transition::RateUsLeave:
            return {RateUsPopupView::AssetName, false, true};
        case Transition::NoAdsShow:
        case Transition::NoAdsLeave:
            return {NoAdsAvailablePopupView::AssetName, false, false};
        case Transition::SkinScreenShow:
        case Transition::SkinScreenLeave:
            return {SkinSelectorScreenView::AssetName, true, true};
        default:
            return {"SettingsScreen", true, false};
    }
}

bool IsLeave(Transition transition) {
    switch (transition) {
        case Transition::LevelCompleteLeave:
        case Transition::LevelFailLeave:
        case Transition::AllLevelsCompleteLeave:
        case Transition::RateUsLeave:
        case Transition::NoAdsLeave:
        case Transition::SkinScreenLeave:
        case Transition::SettingsLeave:
            return true;
        default:
            return false;
    }
}

// One run of the transition in a fresh game; false when the game does not get there.
bool Run(Transition transition, Measure& measure) {
    // A new game per run keeps pools, templates and entities of an earlier run from making this
    // one's frames cheaper. Its start-up lies outside the timed frames.
    DesktopGame game(DesktopGame::Options{.window = true});
    if (!game.ready()) {
        return false;
    }
    if (transition == Transition::MainMenuFirstShow) {
        // The first frame is the start-up's, measured on its own; from the second on the menu comes in.
        game.Step();
        return Timed(game, measure, [&] { return game.MainMenuShown(); });
    }
    if (transition == Transition::EnterLargestLevel) {
        return EnterLargestLevel(game, &measure);
    }
    if (!EnterLargestLevel(game, nullptr)) {
        return false;
    }
    GameContext& contexts = game.app().contexts().game();
    if (transition == Transition::LevelCompleteShow || transition == Transition::LevelCompleteLeave) {
        if (!PlayAllButLast(game)) {
            return false;
        }
        // PlayAllButLast has returned true, so the list read again here has at least one move and
        // back() is valid.
        game.Swipe(LargestLevelMoves().back());
        const auto shown = [&] { return ShownEntity(game, LevelCompletePopupView::AssetName) != nullptr; };
        if (transition == Transition::LevelCompleteShow) {
            return Timed(game, measure, shown);
        }
        if (!game.StepUntil(shown, kLimit)) {
            return false;
        }
        // The popup is shown as soon as it is the top modal with a view; these frames let its
        // entrance finish before the button is pressed.
        for (int i = 0; i < kSettleFrames; ++i) game.Step();
        auto* popup = dynamic_cast<LevelCompletePopupView*>(
            ShownEntity(game, LevelCompletePopupView::AssetName)->view().Value);
        if (popup == nullptr || popup->ContinueButton == nullptr) {
            return false;
        }
        PressButton(game, popup->ContinueButton->gameObject());
        // Waits for more than the popup's end: a player with a view must exist and the board must
        // rest, so the frames that bring the board back to play are measured too.
        return Timed(game, measure, [&] {
            GameEntity* player = contexts.controlledByPlayerEntity();
            return Gone(game, LevelCompletePopupView::AssetName) && player != nullptr && player->hasView() &&
                   game.Resting();
        });
    }
    const Requested request = RequestOf(transition);
    const auto open = [&] {
        return request.screen
                   ? ViewGameContextExtension::CreateGameScreen(contexts, request.asset, request.pooled)
                   : ViewGameContextExtension::CreateGamePopup(contexts, request.asset, request.pooled);
    };
    // The lambda reads request by reference, which stays valid because both live until Run
    // returns.
    const auto shown = [&] { return ShownEntity(game, request.asset) != nullptr; };
    if (!IsLeave(transition)) {
        // The creating call itself is not timed; what counts is the frames in which the game
        // builds and animates the view.
        open();
        return Timed(game, measure, shown);
    }
    open();
    if (!game.StepUntil(shown, kLimit)) {
        return false;
    }
    for (int i = 0; i < kSettleFrames; ++i) game.Step();
    // Leaves by flagging the entity, without a click. Gone accepts the flag at once, so with no
    // other entity of that asset the condition holds after the first frame, and 60 frames in all
    // are timed.
    ShownEntity(game, request.asset)->isDestroyed(true);
    return Timed(game, measure, [&] { return Gone(game, request.asset); });
}

void TransitionFrames(benchmark::State& state, Transition transition) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Warn);
    // The last argument 0 keeps a driver already set in the environment, so the benchmark can be
    // watched in a real window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Measure total;
    for (auto _ : state) {
        Measure measure;
        if (!Run(transition, measure)) {
            state.SkipWithError("the game does not get through the transition");
            return;
        }
        // Replaces the wall time of the iteration, which would include start-up and set-up. The
        // reported time is therefore the mean of the runs' longest frames: 20, 22 and 24 ms give
        // 22 ms.
        state.SetIterationTime(measure.longest);
        total.frames += measure.frames;
        total.allocations += measure.allocations;
        total.boardRedraws += measure.boardRedraws;
    }
    // The totals are divided by the number of runs, so the counters read per transition. At least
    // 1 keeps the division defined.
    const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frames"] = static_cast<double>(total.frames) / runs;
    state.counters["allocations"] = static_cast<double>(total.allocations) / runs;
    state.counters["board redraws"] = static_cast<double>(total.boardRedraws) / runs;
    state.SetLabel("longest frame, software device");
}

// Only the initialiser's effect matters, not the value 0: it runs before main, so the benchmarks
// are registered by the time the library looks for them.
const int kRegistered = [] {
    const std::vector<std::pair<const char*, Transition>> transitions = {
        {"MainMenuFirstShow", Transition::MainMenuFirstShow},
        {"EnterLargestLevel", Transition::EnterLargestLevel},
        {"LevelCompletePopup/show", Transition::LevelCompleteShow},
        {"LevelCompletePopup/leave", Transition::LevelCompleteLeave},
        {"LevelFailPopup/show", Transition::LevelFailShow},
        {"LevelFailPopup/leave", Transition::LevelFailLeave},
        {"AllLevelCompletePopup/show", Transition::AllLevelsCompleteShow},
        {"AllLevelCompletePopup/leave", Transition::AllLevelsCompleteLeave},
        {"RateUsPopup/show", Transition::RateUsShow},
        {"RateUsPopup/leave", Transition::RateUsLeave},
        {"NoAdsPopup/show", Transition::NoAdsShow},
        {"NoAdsPopup/leave", Transition::NoAdsLeave},
        {"SkinScreen/show", Transition::SkinScreenShow},
        {"SkinScreen/leave", Transition::SkinScreenLeave},
        {"SettingsScreen/show", Transition::SettingsShow},
        {"SettingsScreen/leave", Transition::SettingsLeave},
    };
    for (const auto& [name, transition] : transitions) {
        // Manual time is needed for SetIterationTime to count. The fixed number of iterations
        // keeps the library from repeating whole games until it has gathered enough time.
        benchmark::RegisterBenchmark((std::string("Transition/") + name).c_str(), TransitionFrames,
                                     transition)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace
