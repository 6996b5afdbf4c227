#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Color.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "model/game/GameListeners.hpp"
#include "model/game/GameTypes.hpp"
#include "shell/views/EntityView.hpp"

namespace engine {
class AudioClip;
class Collider;
class Rigidbody;
class SphereCollider;
class SpriteRenderer;
class Transform;
}  // namespace engine
class GoalView;
class IUndoState;
class LevelPoint;
class LevelPointConnection;
class ILevelPoints;

// A marble: the view of one Game entity flagged Marble. It rests at a level point until a new heading
// (ChangeAngle: a swipe for the player's marble, a strike for the others) sends it along the connection
// that leaves within 45 degrees of it, rolls from point to point in the physics step choosing at each
// junction the same way, and stops where nothing fits. Its trigger contacts decide strikes, knock-offs
// and goals; a knocked-off marble becomes a free body and fails the level.
class LevelPointWalkerView : public EntityView, public IChangeAngleListener {
public:
    // A marble rolls this far in front of the board plane.
    static constexpr float TrackZ = -0.18f;

    // Authored.
    float StopDuration = 0.3f;
    std::shared_ptr<const engine::AudioClip> CollisionSound;
    std::shared_ptr<const engine::AudioClip> GoalSound;
    // Set when the marble enters a goal's trigger; it sinks at the end of its connection. The entity flag
    // of the same name is set only once the sinking has ended.
    bool ReachedGoal = false;
    const ILevelPoints* Level = nullptr;
    // Degrees of spin per world unit rolled.
    float RotationSpeed = 286.5f;
    // The visible ball, which spins and lifts during undo; the player's skin model replaces it. Both are
    // descendants of this marble.
    engine::Transform* RotateTransform = nullptr;
    engine::SpriteRenderer* Shadow = nullptr;
    // The ring that marks the player's marble, a descendant of it; none for the others. It goes while the
    // marble sinks and comes back when undo lifts the marble out.
    engine::SpriteRenderer* Mark = nullptr;

    LevelPointWalkerView();

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnChangeAngle(GameEntity* entity, float value) override;

    // Chooses the connection for the entity's Angle at the current start point; stops when none fits.
    bool SetNextConnection();
    // Whether a connection of the current start point fits angle; chooses nothing.
    bool CanSetNextConnection(float angle);
    void Stop(bool isUndo);
    void SetIdle();
    void SetPosition(const glm::vec3& position);
    void Activate();
    void Deactivate();
    bool IsActive() const;
    // The swipe direction of a heading (0 or 360 Right, 90 Up, 180 Left, 270 Down); false for others.
    static bool TryGetDirection(float angle, HintDirection& direction);

    // Contacts.
    void EnterGoal(GoalView& goal);
    void GotHit(engine::Collider& other);
    void HitOther(engine::Collider& other);
    void KickOffTrack();
    void SetOffTrackMode();
    void AnimateSinkInGoal();

    // Undo.
    std::unique_ptr<IUndoState> CreateUndoState();
    void Undo(const glm::vec3& position, bool isActive, bool reachedGoal);
    // While the undo flight runs: the position where the marble comes to rest when it lands.
    std::optional<glm::vec3> UndoLanding() const;

    // State, for the rest of the board and for tests.
    LevelPoint* currentStartPoint() const { return _currentStartPoint; }
    LevelPoint* currentEndPoint() const { return _currentEndPoint; }
    LevelPointConnection* currentConnection() const { return _currentConnection; }
    bool isStopRequested() const { return _stopRequested; }
    bool isKickedOff() const { return _isKickedOff; }
    bool isKickedOffLightly() const { return _isKickedOffLightly; }
    // Position change over the latest physics step, per second.
    glm::vec3 FixedStepVelocity() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    // Points where more tracks meet than this make the heading list grow once.
    static constexpr std::size_t TypicalConnections = 8;

    // The junction choice for heading over the connections of the current start point, as an index
    // into its Connections.
    std::optional<std::size_t> ChooseConnection(float heading);
    void MoveOnConnection();
    void SwitchConnectionIfNeeded();
    // Brings the marble to rest; checkLostMarble off while undoing, which must never fail the level.
    void ComeToRest(bool checkLostMarble);
    void PullIntoGoal(GoalView& goal);
    void PlayEffectOfGoal();
    engine::Color MarbleColor() const;
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume = -1.0f,
                   float pitch = -1.0f);
    void Vibrate();
    bool AnyMarbleUndoing() const;
    float FixedDeltaTime() const;
    static LevelPointWalkerView* MarbleOf(engine::Collider& collider);
    void KillTweens();

    engine::SphereCollider* _collider = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    bool _stopRequested = false;
    engine::TweenHandle _stopTween;
    engine::TweenHandle _kickOffTween;
    engine::ObjectRef<GoalView> _goal;
    bool _isKickedOff = false;
    bool _isKickedOffLightly = false;
    engine::TweenHandle _sinkInGoalTween;
    engine::TweenHandle _goalEffectCall;
    glm::vec3 _lastFixedPosition{0.0f};
    glm::vec3 _2ndlastFixedPosition{0.0f};
    // The leaving headings of the current start point's connections, in its order, for one choice.
    // Cleared for each choice and reused, so choosing does not allocate.
    std::vector<float> _startAngles;
    LevelPoint* _currentStartPoint = nullptr;
    LevelPoint* _currentEndPoint = nullptr;
    LevelPointConnection* _currentConnection = nullptr;
    float _currentLocalDistance = 0.0f;
    float _moveDirection = 1.0f;
    glm::vec3 _lastPosition{0.0f};
    engine::TweenHandle _wiggleTween;
    glm::vec3 _initialShadowPosition{0.0f};
    engine::SequenceHandle _undoTween;
    glm::vec3 _undoLanding{0.0f};
};
