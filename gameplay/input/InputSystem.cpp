#include "gameplay/input/InputSystem.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Input.hpp"
#include "engine/log/Logger.hpp"
#include "gameplay/board/TrackAngles.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/FloatExtensions.hpp"
#include "shell/assets/EngineWorld.hpp"

namespace {

// Degrees counter-clockwise from +x rounded to 0, 90, 180, 270 or 360; halves go to the even neighbour,
// so the exact diagonals 45, 135, 225 and 315 give 0, 180, 180 and 360. Kept in float throughout: an
// exact diagonal drag then lands on exactly 45.0 (in double it would come out a hair above and round up).
float SwipeHeading(const glm::vec3& drag) {
    float angle = std::fmod(TrackAngles::Heading(drag), 360.0f);
    while (angle < 0.0f) {
        angle += 360.0f;
    }
    return static_cast<float>(FloatExtensions::RoundToInt(angle / 90.0f) * 90);
}

}  // namespace

InputSystem::InputSystem(Contexts& contexts) : _contexts(contexts) {}

InputSystem::InputSystem(Contexts& contexts, engine::Input& input) : _contexts(contexts), _input(&input) {}

engine::Input* InputSystem::CurrentInput() const {
    if (_input != nullptr) {
        return _input;
    }
    engine::World* world = EngineWorld::Get();
    return world != nullptr ? &engine::Input::Of(*world) : nullptr;
}

bool InputSystem::Accepting() const {
    const GameContext& game = _contexts.game();
    const GameStateContext& gameState = _contexts.gameState();
    return _contexts.input().isAllowInput() && gameState.isRoundStarted() && !gameState.isPause() &&
           !game.isLevelComplete() && !game.isLevelFailed();
}

void InputSystem::Execute() {
    if (!Accepting()) {
        _isDown = false;
        _didInput = false;
        return;
    }
    engine::Input* input = CurrentInput();
    if (input == nullptr) {
        if (!_reportedNoInput) {
            engine::Logger::Get("InputSystem").Error("No running world; swipes cannot be read");
            _reportedNoInput = true;
        }
        return;
    }
    if (input->GetMouseButtonDown(0)) {
        _isDown = true;
        _didInput = false;
        _startPos = input->mousePosition();
    }
    if (input->GetMouseButtonUp(0)) {
        _isDown = false;
        _didInput = false;
        return;
    }
    if (!_isDown || _didInput) {
        return;
    }
    const glm::vec3 drag = input->mousePosition() - _startPos;
    const float squaredLength = glm::dot(drag, drag);
    // A drag of no length has no direction, whatever the threshold says.
    if (squaredLength < _contexts.config().game().SwipeThreshold() || squaredLength == 0.0f) {
        return;
    }
    _didInput = true;
    _contexts.input().ReplaceInput(SwipeHeading(drag));
}
