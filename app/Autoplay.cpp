/*
 * Drives the game with synthetic pointer events. The constructor wraps the input's current source
 * in one that also polls a script, and keeps a bare pointer to that script. AfterFrame then passes
 * a chain of gates: earlier events must have been played, the wait must have run out, the menu
 * must be gone and the level at rest. Past them it loads the solution if the level index has
 * changed and queues one move as a drag. Clicks and drags are only written into the script; later
 * polls deliver them.
 */
#include "app/Autoplay.hpp"

#include <memory>
#include <utility>

#include "engine/canvas/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "ui/buttons/UiImageButton.hpp"

namespace {

// The window's events first, then the scripted ones, in one poll.
class JoinedInputSource final : public engine::IInputSource {
public:
    explicit JoinedInputSource(std::unique_ptr<engine::IInputSource> window) : _window(std::move(window)) {}

    engine::ScriptedInputSource& script() { return _script; }

    void Poll(std::vector<engine::InputEvent>& events) override {
        if (_window != nullptr) {
            _window->Poll(events);
        }
        _script.Poll(events);
    }

private:
    std::unique_ptr<engine::IInputSource> _window;
    engine::ScriptedInputSource _script;
};

// A menu that has slid in listens to its buttons; the slide takes half a second.
constexpr int kMenuSettleFrames = 45;
// Frames between one move and the next look at the board, so the marble has begun to roll.
constexpr int kAfterMoveFrames = 10;

glm::vec2 Direction(HintDirection move) {
    switch (move) {
        case HintDirection::Up:
            return {0.0f, 1.0f};
        case HintDirection::Down:
            return {0.0f, -1.0f};
        case HintDirection::Left:
            return {-1.0f, 0.0f};
        default:
            return {1.0f, 0.0f};
    }
}

bool AnyModalOpen(Contexts& contexts) {
    for (AppEntity* entity : contexts.app().GetGroup(AppMatcher::ModalStack()).GetEntities()) {
        if (!entity->modalStack().Value.empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

Autoplay::Autoplay(engine::World& world, std::filesystem::path levelsFolder, std::vector<std::string> levels)
    : _world(world), _levelsFolder(std::move(levelsFolder)), _levels(std::move(levels)) {
    engine::Input& input = engine::Input::Of(world);
    auto joined = std::make_unique<JoinedInputSource>(input.ReleaseSource());
    // Taken before the move below empties joined. The script lives inside the source, so this
    // pointer is valid only as long as the input keeps that source.
    _script = &joined->script();
    input.source(std::move(joined));
}

std::vector<HintDirection> Autoplay::SolutionOf(int level) const {
    // An index outside the list gives no moves and logs nothing, so AfterFrame stays idle on that
    // level.
    if (level < 0 || level >= static_cast<int>(_levels.size())) {
        return {};
    }
    const std::string& name = _levels[static_cast<std::size_t>(level)];
    auto file = LevelFileReader::Read(_levelsFolder / (name + ".json"));
    if (!file) {
        engine::Logger::Get("Autoplay").Error(name + " cannot be read; its level is left to the player");
        return {};
    }
    return file.value().hintDirections;
}

void Autoplay::AfterFrame(Contexts& contexts) {
    // While scripted frames are pending the wait below does not count down, so the pause runs from
    // the end of a gesture and not from its start.
    if (_script->pendingFrames() > 0) {
        return;
    }
    if (_wait > 0) {
        --_wait;
        return;
    }
    // The rest check also establishes that a current level exists, which the read of its value
    // below relies on.
    if (PressPlay(contexts) || !LevelAtRest(contexts)) {
        return;
    }
    const int level = contexts.game().currentLevel().Value;
    if (level != _level) {
        _level = level;
        _moves = SolutionOf(level);
        _next = 0;
    }
    if (_next >= _moves.size()) {
        return;
    }
    const glm::vec2 centre(_world.screen().width() * 0.5f, _world.screen().height() * 0.5f);
    // A tenth of the screen's height: well past the swipe threshold, well inside the board.
    const glm::vec2 along = Direction(_moves[_next++]) * (_world.screen().height() * 0.1f);
    // The drag is centred on the screen: on one of 1000 by 800, Up gives a move of 80, from (500,
    // 360) to (500, 440).
    Drag(centre - along * 0.5f, centre + along * 0.5f);
    _wait = kAfterMoveFrames;
}

bool Autoplay::PressPlay(Contexts& contexts) {
    auto* menu = _world.FindObjectOfType<MainMenuView>();
    if (menu == nullptr || menu->PlayButton == nullptr || !menu->gameObject().activeInHierarchy() ||
        !contexts.app().isGameReady()) {
        _menuFrames = 0;
        return false;
    }
    // Returning true while still counting keeps AfterFrame off the board; the click is queued on
    // the 45th call in a row that finds the menu ready.
    if (++_menuFrames < kMenuSettleFrames) {
        return true;
    }
    const auto* rect = menu->PlayButton->gameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 at = rect->WorldBounds().center();
    _script->Move(at).NextFrame().Press(at).NextFrame().Release(at).NextFrame();
    _menuFrames = 0;
    // Gives the menu time to leave after the click before it can be counted again.
    _wait = kMenuSettleFrames;
    return true;
}

bool Autoplay::LevelAtRest(Contexts& contexts) const {
    GameContext& game = contexts.game();
    // May be null, so the test for it below has to stand before hasView.
    GameEntity* player = game.controlledByPlayerEntity();
    return contexts.gameState().isRoundStarted() && !contexts.gameState().isPause() &&
           game.hasCurrentLevel() && !game.isLevelComplete() && !game.isLevelFailed() && player != nullptr &&
           player->hasView() && game.GetGroup(GameMatcher::Moving()).count() == 0 &&
           game.GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0 && !AnyModalOpen(contexts);
}

void Autoplay::Drag(glm::vec2 from, glm::vec2 to) {
    // Onto the board first, so that it takes the press; then a press, a move in two steps and a release,
    // a frame each, as a hand gives them.
    _script->Move(from).NextFrame().Press(from).NextFrame().Move((from + to) * 0.5f).NextFrame();
    _script->Move(to).NextFrame().Release(to).NextFrame();
}
