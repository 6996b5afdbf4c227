/*
 * Plays the program by queueing SDL events for its window, then reads game state and frames to see
 * what came of them. Clicks, drags and key presses run one frame after each event, so the loop
 * meets press, move and release in separate frames. Waits go through StepUntil, which also closes
 * test ads that allow it; a bare Step does not. SolveLevel joins these: it waits for the level,
 * swipes each stored move and checks for the win. Input and state queries need ready() to be true
 * first.
 */
#include "tests/integration/DesktopSession.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

#include "engine/canvas/EventSystem.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "gameplay/input/InputArea.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "model/config/IGameConfig.hpp"
#include "services/ads/TestAdOverlayView.hpp"

// The object must carry a RectTransform; the result is not checked for null.
engine::Rect Bounds(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldBounds();
}

// The ownership flag reads the member _dataDir, not the moved-from parameter, so _dataDir must
// stay declared before _ownsDataDir.
DesktopSession::DesktopSession(std::string name, std::filesystem::path dataDir)
    : _name(std::move(name)), _dataDir(std::move(dataDir)), _ownsDataDir(_dataDir.empty()) {
    if (_ownsDataDir) {
        // The process id keeps parallel test processes apart. An earlier process may have had the
        // same id, so leftovers are removed before the folder is made.
        _dataDir =
            std::filesystem::temp_directory_path() / ("rollway-" + _name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
    }
    _game = std::make_unique<DesktopGame>(DesktopGame::Options{.window = true, .dataDir = _dataDir});
    if (!_game->ready()) {
        ADD_FAILURE() << "no window on the offscreen driver";
        return;
    }
    // As in the program: a player in the window closes the test ads.
    engine::sdk::AdNetwork::Current().settings().autoClose = false;
    // Screenshot reads the kept frame, so this has to be on before the first step.
    _game->loop().renderDevice().keepLastFrame(true);
}

DesktopSession::~DesktopSession() {
    // The game goes first, so that it no longer uses the folder when the folder is deleted.
    _game.reset();
    if (_ownsDataDir) {
        std::filesystem::remove_all(_dataDir);
    }
}

bool DesktopSession::Step() {
    return ready() && _game->Step();
}

// Queues one mouse event without running a frame; the caller steps afterwards. `held` matters only
// for motion, where it reports the left button as down during a drag.
void DesktopSession::Push(Uint32 type, glm::vec2 at, bool held) {
    SDL_Event event{};
    event.type = type;
    const Uint32 window = SDL_GetWindowID(_game->loop().window()->sdlWindow());
    const int x = static_cast<int>(std::lround(at.x));
    // SDL counts rows from the top, the canvas from the bottom. In a window 960 high, y = 432
    // becomes 960 - 1 - 432 = 527.
    const int y = _game->app().world().screen().height() - 1 - static_cast<int>(std::lround(at.y));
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
    // SDL returns 1 when the event was queued, 0 when it was filtered out and a negative value on
    // an error.
    EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The motion comes first, with a frame of its own, so the pointer is already over the target when
// the button goes down.
void DesktopSession::Click(glm::vec2 at) {
    Push(SDL_MOUSEMOTION, at, false);
    Step();
    Push(SDL_MOUSEBUTTONDOWN, at, false);
    Step();
    Push(SDL_MOUSEBUTTONUP, at, true);
    Step();
}

bool DesktopSession::WaitAtRest(const engine::GameObject& element) {
    // At rest: the same rectangle for a quarter of a second, so that entrance slides and show
    // transitions (whose end opens the handlers) are over. A pulse keeps its centre.
    constexpr int kStill = 15;
    glm::vec2 last = Bounds(element).center();
    int still = 0;
    const bool rested = StepUntil(
        [&] {
            const glm::vec2 now = Bounds(element).center();
            // A move of half a pixel or more between frames, or an inactive element, sets the
            // count back to zero. Fifteen quiet frames at 60 per second make the quarter second,
            // within a limit of ten seconds.
            still = glm::length(now - last) < 0.5f && element.activeInHierarchy() ? still + 1 : 0;
            last = now;
            return still >= kStill;
        },
        600);
    return rested;
}

bool DesktopSession::ClickWhenAtRest(const engine::GameObject& element) {
    if (!WaitAtRest(element)) {
        return false;
    }
    // The centre is read again after the wait, so the click lands where the element settled.
    Click(Bounds(element).center());
    return true;
}

void DesktopSession::Drag(glm::vec2 from, glm::vec2 to) {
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

bool DesktopSession::BoardOpen() const {
    // Whatever lies topmost at the swipe start decides: a popup covering that point makes this
    // false even while the level itself is ready.
    engine::GameObject* over = engine::EventSystem::Of(_game->app().world()).RaycastTop(kSwipeStart);
    return over != nullptr && over->GetComponent<InputArea>() != nullptr;
}

void DesktopSession::Swipe(HintDirection direction) {
    glm::vec2 towards{0.0f, 0.0f};
    switch (direction) {
        case HintDirection::Up:
            towards = {0.0f, 1.0f};
            break;
        case HintDirection::Down:
            towards = {0.0f, -1.0f};
            break;
        case HintDirection::Left:
            towards = {-1.0f, 0.0f};
            break;
        case HintDirection::Right:
            towards = {1.0f, 0.0f};
            break;
        case HintDirection::None:
            return;
    }
    // From the start at (189, 432), a swipe up passes (189, 477) and ends at (189, 522). None has
    // returned before this, so it sends no events.
    Drag(kSwipeStart, kSwipeStart + towards * 90.0f);
}

void DesktopSession::PressKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(_game->loop().window()->sdlWindow());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Step();
    }
}

bool DesktopSession::LevelReady(int index) const {
    // The order of the checks matters: the current level is read only once it exists, and the
    // player entity only once it is not null.
    GameEntity* player = game().controlledByPlayerEntity();
    return game().hasCurrentLevel() && game().currentLevel().Value == index && !game().isLevelComplete() &&
           !game().isLevelFailed() && !game().hasStartLevel() && player != nullptr && player->hasView() &&
           _game->Resting();
}

bool DesktopSession::SolveLevel(int index) {
    if (!StepUntil([&] { return LevelReady(index); }, 900)) {
        ADD_FAILURE() << "level index " << index << " did not become ready";
        return false;
    }
    const std::vector<std::string>& levels = _game->app().configs().GameConfig->Levels();
    const std::string& name = levels.at(static_cast<std::size_t>(index));
    auto file =
        LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / (name + ".json"));
    if (!file) {
        ADD_FAILURE() << name << " does not read";
        return false;
    }
    const auto resting = [&] { return _game->Resting(); };
    for (HintDirection direction : file.value().hintDirections) {
        // A person swipes once the board shows: the last popup or screen may still be leaving.
        if (!StepUntil([&] { return BoardOpen(); }, 600)) {
            ADD_FAILURE() << name << ": something stays over the board";
            return false;
        }
        Swipe(direction);
        // The marble may set off a frame after the release; a swipe that moves nothing is a fault.
        if (!StepUntil([&] { return !resting() || game().isLevelComplete(); }, 60)) {
            ADD_FAILURE() << name << ": the swipe moved no marble";
            return false;
        }
        if (!StepUntil([&] { return resting() || game().isLevelComplete(); }, 1800)) {
            ADD_FAILURE() << name << ": the marbles do not come to rest";
            return false;
        }
    }
    // Either outcome ends the wait, so a lost level is reported at once instead of after 600
    // frames.
    if (!StepUntil([&] { return game().isLevelComplete() || game().isLevelFailed(); }, 600) ||
        game().isLevelFailed()) {
        ADD_FAILURE() << name << " is not won by its stored solution";
        return false;
    }
    return true;
}

void DesktopSession::CloseShownAd() {
    if (_closingAd || !ready()) {
        return;
    }
    engine::sdk::AdNetwork& network = engine::sdk::AdNetwork::Current();
    TestAdOverlayView* ad = _game->app().world().FindObjectOfType<TestAdOverlayView>();
    // A rewarded video is watched to its end, for its reward.
    if (ad == nullptr || !ad->closeShown() || !network.canClose() || network.showing()->remaining > 0.0) {
        return;
    }
    _closingAd = true;
    // The click runs three frames of its own, which StepUntil does not count towards its limit.
    Click(Bounds(*ad->CloseButton).center());
    _closingAd = false;
}

// Returns the render device's own frame, not a copy, so read its pixels before stepping again.
// With no frame kept, the test fails and a 1 by 1 bitmap stands in.
const engine::Bitmap& DesktopSession::Screenshot(const std::string& step) {
    const auto& frame = _game->loop().renderDevice().lastFrame();
    if (frame == nullptr) {
        ADD_FAILURE() << "no frame kept";
        static const engine::Bitmap empty(1, 1);
        return empty;
    }
    const std::filesystem::path folder(ROLLWAY_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (_name + "-" + step + ".png");
    EXPECT_TRUE(frame->SavePng(file)) << file;
    ::testing::Test::RecordProperty("screenshot_" + step, file.string());
    _screenshots.push_back(file);
    return *frame;
}

engine::Color32 DesktopSession::PixelAt(const engine::Bitmap& frame, glm::vec2 at) {
    // Drops fractions and flips the row: in a frame 960 high, y = 10.7 reads row 960 - 1 - 10 =
    // 949. The position must lie inside the frame.
    return frame.Pixel(static_cast<int>(at.x), frame.height() - 1 - static_cast<int>(at.y));
}
