#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"
#include "engine/tween/Easing.hpp"
#include "engine/tween/PathType.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "model/game/GameListeners.hpp"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class Contexts;
class GameEntity;
struct TutorialHandLook;

// The hand that shows the hint's drag: in a loop it fades in at the anchor, presses, drags one unit in
// the direction, lifts and fades out. It shows the current TutorialDrag and nothing else. Its anchors are
// world positions used as the hand's local position, so its object must sit where local space is the
// board's world space.
class TutorialView : public engine::Behaviour,
                     public IAnyTutorialDragListener,
                     public IAnyTutorialDragRemovedListener,
                     public IAnyCurrentLevelListener {
public:
    explicit TutorialView(Contexts& contexts) : _contexts(&contexts) {}

    static constexpr float ShowHideSeconds = 0.15f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float PressSeconds = 0.01f;
    static constexpr float LiftSeconds = 0.3f;
    static constexpr float LevelStartDelay = 1.0f;
    static constexpr int PathResolution = 10;

    // Authored.
    engine::SpriteRenderer* _hand = nullptr;
    std::shared_ptr<const engine::Sprite> _fingerUp;
    std::shared_ptr<const engine::Sprite> _fingerDown;
    float _duration = 0.6f;
    engine::Easing _ease;
    engine::PathType _pathType = engine::PathType::Linear;

    // A "TutorialHand" object under parent with the hand drawn from the look, above the marbles.
    static TutorialView& Create(engine::GameObject& parent, Contexts& contexts, const TutorialHandLook& look);

    void OnAnyCurrentLevel(GameEntity* entity, int32_t value) override;
    void OnAnyTutorialDrag(GameEntity* entity, const glm::ivec2& direction, const glm::vec3& anchor) override;
    void OnAnyTutorialDragRemoved(GameEntity* entity) override;

    bool visible() const { return _visible; }
    float delay() const { return _delay; }
    const engine::SequenceHandle& sequence() const { return _sequence; }
    // Seconds of one pass of the loop.
    float LoopSeconds() const { return FadeSeconds + PressSeconds + _duration + LiftSeconds + FadeSeconds; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateVisible();
    void PlaySequenceIfAlive();

    Contexts* _contexts;
    GameEntity* _gameListener = nullptr;
    bool _visible = false;
    engine::TweenHandle _showHideTween;
    engine::SequenceHandle _sequence;
    float _delay = 0.0f;
};
