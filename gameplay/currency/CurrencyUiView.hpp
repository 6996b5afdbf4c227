#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "model/game/GameListeners.hpp"

class Contexts;
class GameEntity;
class UiLabel;
namespace engine {
class Transform;
}

// A coin counter. While coins fly it counts up to the new balance and pops its icon on every step;
// otherwise it shows the balance at once. While enabled it is where flying coins go.
class CurrencyUiView : public engine::Behaviour, public IAnyCurrencyListener {
public:
    explicit CurrencyUiView(Contexts& contexts) : _contexts(contexts) {}

    // Authored; the fade group is optional and makes the counter show only around a count-up.
    UiLabel* MoneyText = nullptr;
    engine::Transform* Icon = nullptr;
    engine::CanvasGroup* FadeGroup = nullptr;

    glm::vec2 GetPosition();
    bool Visible() const { return _visible; }
    void Visible(bool value);
    std::optional<int> currentValue() const { return _currentValue; }

    void OnAnyCurrency(GameEntity* entity, int32_t value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show(int value);
    void Step(float x);

    Contexts& _contexts;
    GameEntity* _gameEntity = nullptr;
    glm::vec2 _position{0.0f};
    std::optional<int> _currentValue;
    engine::TweenHandle _tween;
    engine::SequenceHandle _scaleSequence;
    engine::TweenHandle _fadeTween;
    bool _visible = false;
};
