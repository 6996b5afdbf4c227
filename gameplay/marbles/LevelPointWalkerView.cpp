#include "gameplay/marbles/LevelPointWalkerView.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ecs/EntityLink.hpp"
#include "engine/log/Logger.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Rotation.hpp"
#include "engine/scene/Space.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/board/ILevelPoints.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/LevelPointConnection.hpp"
#include "gameplay/board/TrackAngles.hpp"
#include "gameplay/marbles/GoalView.hpp"
#include "gameplay/marbles/LevelPointWalkerUndoState.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/MarbleSkinData.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/TimeService.hpp"
#include "shell/assets/AudioContextExtensions.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("LevelPointWalkerView");
}

// Knocked-off marbles lose this share of their speed every physics step.
constexpr float OffTrackDamping = 0.98f;
// A marble struck without a fitting connection leaves with this share of the striker's velocity.
constexpr float LightKickOffShare = 0.3f;
// The decelerating marble aims just past the end of its connection, so that it surely arrives.
constexpr float StopOvershoot = 0.01f;

constexpr float WiggleDuration = 0.2f;
constexpr float WiggleStrength = 0.03f;
constexpr int WiggleVibrato = 30;
constexpr float WiggleRandomness = 90.0f;

constexpr float GoalSoundVolume = 0.4f;
constexpr float GoalSoundPitch = 0.95f;
constexpr float GoalSoundPitchRange = 0.1f;
constexpr float GoalEffectDelay = 0.15f;
constexpr float SinkSpinSpeed = 720.0f;
constexpr float SinkMinDuration = 0.3f;
constexpr float SinkMaxDuration = 0.4f;
constexpr float SinkRadius = 0.05f;
constexpr float SinkPunch = -0.03f;
constexpr float SinkPunchDuration = 0.2f;
constexpr float FallIntoGoalDuration = 0.2f;

constexpr float UndoStagger = 0.05f;
constexpr float UndoLiftDuration = 0.3f;
constexpr float UndoLiftZ = -1.0f;
constexpr float UndoSecondsPerUnit = 0.3f;
constexpr float UndoShadowAlpha = 0.15f;
constexpr float ShadowAlpha = 0.3f;
const glm::vec3 UndoShadowOffset{-0.4f, -0.6f, 0.0f};

}  // namespace

LevelPointWalkerView::LevelPointWalkerView() {
    _possibleConnections.reserve(TypicalConnections);
}

void LevelPointWalkerView::Awake() {
    _collider = GetComponent<engine::SphereCollider>();
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void LevelPointWalkerView::Link(Contexts& contexts, GameEntity* entity) {
    EntityView::Link(contexts, entity);
    entity->AddChangeAngleListener(this);
    const glm::vec3 position = transform().position();
    _lastPosition = position;
    _lastFixedPosition = position;
    _2ndlastFixedPosition = position;
    if (Shadow != nullptr) {
        _initialShadowPosition = Shadow->transform().localPosition();
    }
    SetIdle();
}

void LevelPointWalkerView::OnChangeAngle(GameEntity* entity, float value) {
    if (entity == nullptr || entity != LinkedEntity()) {
        return;
    }
    if (_wiggleTween.IsActive()) {
        _wiggleTween.Complete();
    }
    const bool stopping = _stopTween.IsPlaying();
    if ((entity->isMoving() && !stopping) || _isKickedOff || ReachedGoal || AnyMarbleUndoing()) {
        return;
    }
    if (!entity->isControlledByPlayer() || entity->isHitFromOtherMarble()) {
        entity->isMoving(true);
        entity->isBlockLeveCompleteDetection(true);
        entity->ReplaceAngle(value);
        SetNextConnection();
    } else {
        if (stopping) {
            _stopTween.Kill();
            Stop(false);
        }
        entity->isMoving(true);
        entity->ReplaceAngle(value);
        const bool ok = SetNextConnection();
        GameEntity* input = contexts()->game().CreateEntity();
        input->AddValidInput(ok);
        HintDirection direction = HintDirection::None;
        if (TryGetDirection(value, direction)) {
            input->AddHintDirection(direction);
        }
        if (!ok) {
            _wiggleTween = engine::TweenShakePosition(transform(), WiggleDuration, glm::vec3(WiggleStrength),
                                                      WiggleVibrato, WiggleRandomness, true);
        }
    }
    entity->isHitFromOtherMarble(false);
}

bool LevelPointWalkerView::TryGetDirection(float angle, HintDirection& direction) const {
    if (angle > 359.0f || angle < 1.0f) {
        direction = HintDirection::Right;
    } else if (angle > 89.0f && angle < 91.0f) {
        direction = HintDirection::Up;
    } else if (angle > 179.0f && angle < 181.0f) {
        direction = HintDirection::Left;
    } else if (angle > 269.0f && angle < 271.0f) {
        direction = HintDirection::Down;
    } else {
        return false;
    }
    return true;
}

bool LevelPointWalkerView::SetNextConnection() {
    _possibleConnections.clear();
    GameEntity* entity = LinkedEntity();
    if (entity != nullptr && _currentStartPoint != nullptr) {
        const float angle = entity->angle().Value;
        for (LevelPointConnection* connection : _currentStartPoint->Connections) {
            if (connection == nullptr) {
                continue;
            }
            const float distance =
                std::abs(TrackAngles::DeltaAngle(connection->GetStartAngle(_currentStartPoint), angle));
            if (distance < MaxTurn) {
                AddCandidate(distance, *connection);
            }
        }
    }
    if (_possibleConnections.empty()) {
        Stop(false);
        return false;
    }
    const auto nearest = std::min_element(_possibleConnections.begin(), _possibleConnections.end(),
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
    _currentConnection = nearest->second;
    _currentEndPoint = _currentConnection->GetOther(_currentStartPoint);
    _moveDirection = _currentConnection->GetMoveDirection(_currentStartPoint);
    _currentLocalDistance = _moveDirection < 0.0f ? _currentConnection->Length() : 0.0f;
    return true;
}

void LevelPointWalkerView::AddCandidate(float distance, LevelPointConnection& connection) {
    for (auto& candidate : _possibleConnections) {
        if (candidate.first == distance) {
            candidate.second = &connection;
            return;
        }
    }
    _possibleConnections.emplace_back(distance, &connection);
}

bool LevelPointWalkerView::CanSetNextConnection(float angle) const {
    if (_currentStartPoint == nullptr) {
        return false;
    }
    for (LevelPointConnection* connection : _currentStartPoint->Connections) {
        if (connection != nullptr && std::abs(TrackAngles::DeltaAngle(
                                         connection->GetStartAngle(_currentStartPoint), angle)) < MaxTurn) {
            return true;
        }
    }
    return false;
}

void LevelPointWalkerView::Stop(bool isUndo) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || (!entity->isMoving() && !isUndo)) {
        return;
    }
    _stopTween.Kill(true);
    ComeToRest(!isUndo);
}

void LevelPointWalkerView::SetIdle() {
    ComeToRest(true);
}

void LevelPointWalkerView::ComeToRest(bool checkLostMarble) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr) {
        return;
    }
    GameContext& game = contexts()->game();
    GameEntity* player = game.controlledByPlayerEntity();
    // A marble left outside a goal after the player's marble sank can never be sunk any more.
    if (checkLostMarble && !entity->isUndoing() && !entity->isControlledByPlayer() && !ReachedGoal &&
        player != nullptr && player->isReachedGoal()) {
        game.isLevelFailed(true);
    }
    entity->isMoving(false);
    entity->isBlockLeveCompleteDetection(false);
    _currentStartPoint = Level != nullptr ? Level->GetNearestLevelPoint(transform().position()) : nullptr;
    if (_currentStartPoint != nullptr) {
        SetPosition(_currentStartPoint->transform().position());
    }
    _stopRequested = false;
    _currentLocalDistance = 0.0f;
    _currentEndPoint = nullptr;
    _currentConnection = nullptr;
    entity->ReplaceAngle(0.0f);
}

void LevelPointWalkerView::SetPosition(const glm::vec3& position) {
    transform().position(glm::vec3(position.x, position.y, TrackZ));
}

void LevelPointWalkerView::Activate() {
    if (_collider != nullptr) {
        _collider->enabled(true);
    }
}

void LevelPointWalkerView::Deactivate() {
    if (_collider != nullptr) {
        _collider->enabled(false);
    }
}

bool LevelPointWalkerView::IsActive() const {
    return _collider != nullptr && _collider->enabled();
}

float LevelPointWalkerView::FixedDeltaTime() const {
    return TimeService::Instance ? TimeService::Instance->FixedDeltaTime() : world().time().fixedDeltaTime();
}

glm::vec3 LevelPointWalkerView::FixedStepVelocity() const {
    const float step = FixedDeltaTime();
    return step > 0.0f ? (transform().position() - _2ndlastFixedPosition) / step : glm::vec3(0.0f);
}

bool LevelPointWalkerView::AnyMarbleUndoing() const {
    return contexts() != nullptr && contexts()->game().GetGroup(GameMatcher::Undoing()).count() > 0;
}

void LevelPointWalkerView::FixedUpdate() {
    GameEntity* entity = LinkedEntity();
    if (entity != nullptr && entity->isMoving() && !_isKickedOff && _currentConnection != nullptr) {
        if (!_stopRequested) {
            _currentLocalDistance += _moveDirection * entity->speed().Value * FixedDeltaTime();
        }
        MoveOnConnection();
        SwitchConnectionIfNeeded();
    }
    if (_isKickedOff && _rigidbody != nullptr) {
        _rigidbody->velocity(_rigidbody->velocity() * OffTrackDamping);
    }
    _2ndlastFixedPosition = _lastFixedPosition;
    _lastFixedPosition = transform().position();
}

void LevelPointWalkerView::MoveOnConnection() {
    SetPosition(_currentConnection->GetPositionForDistance(_currentLocalDistance));
    LinkedEntity()->ReplaceAngle(_currentConnection->GetAngle(_currentStartPoint, _currentLocalDistance));
}

void LevelPointWalkerView::SwitchConnectionIfNeeded() {
    const float length = _currentConnection->Length();
    if (_currentLocalDistance >= 0.0f && _currentLocalDistance <= length) {
        return;
    }
    if (_stopRequested) {
        _stopRequested = false;
        Stop(false);
        return;
    }
    // Carried onto the next connection, so that junctions do not slow the marble down.
    const float overshoot =
        _currentLocalDistance < 0.0f ? -_currentLocalDistance : _currentLocalDistance - length;
    _currentStartPoint = _currentEndPoint;
    if (ReachedGoal) {
        Stop(false);
        AnimateSinkInGoal();
        return;
    }
    if (!SetNextConnection()) {
        return;
    }
    _currentLocalDistance = _moveDirection > 0.0f ? overshoot : _currentConnection->Length() - overshoot;
    MoveOnConnection();
}

void LevelPointWalkerView::LateUpdate() {
    const glm::vec3 position = transform().position();
    const glm::vec3 axis = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), position - _lastPosition);
    const float rolled = glm::length(axis);
    if (RotateTransform != nullptr && rolled > 0.0f) {
        RotateTransform->Rotate(axis / rolled, rolled * RotationSpeed, engine::Space::World);
    }
    _lastPosition = position;
}

LevelPointWalkerView* LevelPointWalkerView::MarbleOf(engine::Collider& collider) {
    return collider.gameObject().GetComponent<LevelPointWalkerView>();
}

void LevelPointWalkerView::OnTriggerEnter(engine::Collider& other) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || other.gameObject().layer() != gameObject().layer()) {
        return;
    }
    GoalView* goal = other.gameObject().GetComponent<GoalView>();
    LevelPointWalkerView* marble = MarbleOf(other);
    GameEntity* otherEntity = marble != nullptr ? marble->LinkedEntity() : nullptr;
    if (goal == nullptr && otherEntity == nullptr) {
        // Only marbles and goals belong on the marbles' layer; anything else there is not part of the board.
        return;
    }
    if (!_isKickedOff) {
        if (_stopRequested) {
            KickOffTrack();
        } else if (goal != nullptr) {
            EnterGoal(*goal);
        } else if (!entity->isMoving()) {
            GotHit(other);
        } else if (!otherEntity->isMoving()) {
            HitOther(other);
        } else {
            KickOffTrack();
        }
    }
    // Also right after a knock-off by this very contact: a marble thrown onto a free goal falls in.
    if (_isKickedOff && goal != nullptr && goal->IsActive()) {
        PullIntoGoal(*goal);
    }
}

void LevelPointWalkerView::EnterGoal(GoalView& goal) {
    goal.Deactivate();
    Deactivate();
    ReachedGoal = true;
    _goal = &goal;
}

void LevelPointWalkerView::PullIntoGoal(GoalView& goal) {
    goal.Deactivate();
    Deactivate();
    _goal = &goal;
    if (_rigidbody != nullptr) {
        _rigidbody->isKinematic(true);
    }
    const glm::vec3 target = goal.transform().position();
    _sinkInGoalTween.Kill();
    _sinkInGoalTween = engine::TweenMove(transform(), glm::vec3(target.x, target.y, transform().position().z),
                                         FallIntoGoalDuration)
                           .OnComplete([this] { AnimateSinkInGoal(); });
}

void LevelPointWalkerView::GotHit(engine::Collider& other) {
    LevelPointWalkerView* striker = MarbleOf(other);
    GameEntity* entity = LinkedEntity();
    GameEntity* strikerEntity = striker != nullptr ? striker->LinkedEntity() : nullptr;
    if (entity == nullptr || strikerEntity == nullptr) {
        return;
    }
    if (striker->_isKickedOff) {
        SetOffTrackMode();
        return;
    }
    const float heading = strikerEntity->angle().Value;
    if (CanSetNextConnection(heading)) {
        entity->ReplaceChangeAngle(heading);
        entity->ReplaceSpeed(strikerEntity->speed().Value);
        entity->isHitFromOtherMarble(true);
        return;
    }
    KickOffTrack();
    if (_rigidbody != nullptr) {
        _rigidbody->velocity(striker->FixedStepVelocity() * LightKickOffShare);
    }
    _isKickedOffLightly = true;
}

void LevelPointWalkerView::HitOther(engine::Collider& other) {
    LevelPointWalkerView* struck = MarbleOf(other);
    if (struck == nullptr) {
        return;
    }
    if (!struck->_isKickedOff || struck->_isKickedOffLightly) {
        _stopRequested = true;
        _stopTween.Kill();
        const float length = _currentConnection != nullptr ? _currentConnection->Length() : 0.0f;
        const float target = _moveDirection > 0.0f ? length + StopOvershoot : -StopOvershoot;
        _stopTween = engine::TweenManager::Default()
                         .Value(_currentLocalDistance, target, StopDuration,
                                [this](float distance) { _currentLocalDistance = distance; })
                         .SetEase(engine::Ease::OutExpo)
                         .SetLink(gameObject());
    } else {
        SetOffTrackMode();
    }
    PlaySound(CollisionSound);
    Vibrate();
}

void LevelPointWalkerView::KickOffTrack() {
    if (_isKickedOff) {
        return;
    }
    if (GameEntity* entity = LinkedEntity()) {
        entity->isMoving(false);
    }
    SetOffTrackMode();
    PlaySound(CollisionSound);
    Vibrate();
    if (contexts() != nullptr) {
        contexts()->game().isLevelFailed(true);
    }
}

void LevelPointWalkerView::SetOffTrackMode() {
    _isKickedOff = true;
    if (_collider != nullptr) {
        _collider->isTrigger(false);
    }
    _stopTween.Kill();
    if (_rigidbody != nullptr) {
        _rigidbody->isKinematic(false);
        _rigidbody->velocity(FixedStepVelocity());
    }
}

void LevelPointWalkerView::AnimateSinkInGoal() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr) {
        return;
    }
    entity->isBlockLeveCompleteDetection(true);
    RandomService* random = RandomService::View.get();
    PlaySound(GoalSound, GoalSoundVolume,
              GoalSoundPitch +
                  (random != nullptr ? random->Float(0.0f, GoalSoundPitchRange) : GoalSoundPitchRange / 2));
    // Linked to the marble: a level torn down in the meantime takes the effect with it.
    _goalEffectCall.Kill();
    _goalEffectCall = engine::TweenManager::Default()
                          .DelayedCall(
                              GoalEffectDelay, [this] { PlayEffectOfGoal(); }, true)
                          .SetLink(gameObject());

    const float zDistance = transform().localScale().x;
    _sinkInGoalTween.Kill();
    const glm::vec3 startPosition = transform().position();
    const float angularSpeed = random == nullptr || random->Bool(0.5f) ? SinkSpinSpeed : -SinkSpinSpeed;
    const float duration = random != nullptr ? random->Float(SinkMinDuration, SinkMaxDuration)
                                             : (SinkMinDuration + SinkMaxDuration) / 2;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // Spirals in from a small radius while it sinks by its own size into the board.
    engine::TweenHandle spiral =
        tweens
            .Value(0.0f, 1.0f, duration,
                   [this, startPosition, angularSpeed, zDistance](float t) {
                       const glm::quat turn =
                           engine::Rotation::AngleAxis(angularSpeed * t, glm::vec3(0, 0, 1));
                       transform().position(startPosition +
                                            turn * glm::vec3(1, 0, 0) * ((t - 1.0f) * SinkRadius) +
                                            glm::vec3(0, 0, 1) * (zDistance * t));
                   })
            .SetEase(engine::Ease::Linear)
            .SetLink(gameObject());
    engine::TweenHandle punch = engine::TweenPunchPosition(transform(), glm::vec3(0.0f, 0.0f, SinkPunch),
                                                           SinkPunchDuration, 10, 1.0f);
    engine::SequenceHandle sink = tweens.Sequence();
    sink.Append(spiral).Append(punch);
    sink.SetLink(gameObject());
    sink.OnComplete([this] {
        if (GameEntity* sunk = LinkedEntity()) {
            sunk->isReachedGoal(true);
            sunk->isBlockLeveCompleteDetection(false);
        }
    });
    _sinkInGoalTween = sink;
}

void LevelPointWalkerView::PlayEffectOfGoal() {
    if (GoalView* goal = _goal.get()) {
        goal->PlayEffect(MarbleColor());
    }
    Vibrate();
}

engine::Color LevelPointWalkerView::MarbleColor() const {
    GameEntity* entity = LinkedEntity();
    if (entity != nullptr && entity->isControlledByPlayer() && contexts() != nullptr) {
        GameContext& game = contexts()->game();
        GameEntity* selected = ContextsExtensions::GetEntityWithSkinSelected(game, SkinType::Marble);
        GameEntity* skin = selected != nullptr
                               ? ContextsExtensions::GetEntityWithSkinId(game, selected->skinSelected().Id)
                               : nullptr;
        if (skin != nullptr && skin->hasSkinData() && skin->skinData().Value != nullptr) {
            // Every skin is a marble skin; the records are MarbleSkinData.
            return static_cast<const MarbleSkinData*>(skin->skinData().Value)->PlayerColor;
        }
        return engine::Color::White();
    }
    const auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (renderer != nullptr && renderer->sharedMaterial() != nullptr) {
        return renderer->sharedMaterial()->color();
    }
    return engine::Color::White();
}

void LevelPointWalkerView::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
                                     float pitch) {
    if (clip == nullptr || contexts() == nullptr) {
        return;
    }
    AudioContext& audio = contexts()->audio();
    if (!audio.hasGameAudioSource()) {
        Log().Warn("No game audio source; a marble sound is dropped");
        return;
    }
    AudioEntity* sound = GameAudioContextExtenstion::CreateGameAudio(audio, clip);
    if (volume >= 0.0f) {
        sound->AddVolume(volume);
    }
    if (pitch >= 0.0f) {
        sound->AddPitch(pitch);
    }
}

void LevelPointWalkerView::Vibrate() {
    if (contexts() != nullptr) {
        contexts()->app().CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Medium);
    }
}

std::unique_ptr<IUndoState> LevelPointWalkerView::CreateUndoState() {
    return std::make_unique<LevelPointWalkerUndoState>(*this, transform().position(), IsActive(),
                                                       ReachedGoal);
}

void LevelPointWalkerView::Undo(const glm::vec3& position, bool isActive, bool reachedGoal) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr) {
        return;
    }
    const glm::vec3 start = transform().position();
    const float distance = glm::distance(start, position);
    // Marbles that have not moved and marbles that were already in a goal stay as they are.
    if (!(distance > 0.0f) || reachedGoal) {
        return;
    }
    _sinkInGoalTween.Kill();
    _goalEffectCall.Kill();
    _undoTween.Kill();
    entity->isUndoing(true);
    Deactivate();
    SetPosition(position);
    Stop(true);
    const glm::vec3 landing = transform().position();
    SetPosition(start);

    engine::TweenManager& tweens = engine::TweenManager::Default();
    const int undoing = contexts()->game().GetGroup(GameMatcher::Undoing()).count();
    engine::SequenceHandle sequence = tweens.Sequence();
    sequence.AppendInterval(static_cast<float>(undoing) * UndoStagger);
    // Lift towards the camera while the shadow fades and falls behind.
    if (RotateTransform != nullptr) {
        sequence.Append(engine::TweenMoveZ(*RotateTransform, UndoLiftZ, UndoLiftDuration));
    } else {
        sequence.AppendInterval(UndoLiftDuration);
    }
    if (Shadow != nullptr) {
        sequence.Join(engine::TweenFade(*Shadow, UndoShadowAlpha, UndoLiftDuration));
        sequence.Join(engine::TweenLocalMove(Shadow->transform(), _initialShadowPosition + UndoShadowOffset,
                                             UndoLiftDuration));
    }
    sequence.Append(engine::TweenMove(transform(), landing, distance * UndoSecondsPerUnit));
    // Drop back onto the track.
    if (RotateTransform != nullptr) {
        sequence.Append(engine::TweenLocalMoveZ(*RotateTransform, 0.0f, UndoLiftDuration)
                            .SetEase(engine::Ease::OutBounce));
    } else {
        sequence.AppendInterval(UndoLiftDuration);
    }
    if (Shadow != nullptr) {
        sequence.Join(engine::TweenFade(*Shadow, ShadowAlpha, UndoLiftDuration));
        sequence.Join(engine::TweenLocalMove(Shadow->transform(), _initialShadowPosition, UndoLiftDuration)
                          .SetEase(engine::Ease::OutBounce));
    }
    sequence.SetLink(gameObject());
    sequence.OnComplete([this, isActive, reachedGoal] {
        if (isActive) {
            Activate();
        } else {
            Deactivate();
        }
        ReachedGoal = reachedGoal;
        if (GameEntity* undone = LinkedEntity()) {
            undone->isReachedGoal(false);
            undone->isUndoing(false);
        }
    });
    _undoTween = sequence;
}

void LevelPointWalkerView::KillTweens() {
    _kickOffTween.Kill();
    _stopTween.Kill();
    _wiggleTween.Kill();
    _undoTween.Kill();
    _sinkInGoalTween.Kill();
    _goalEffectCall.Kill();
}

void LevelPointWalkerView::OnDestroy() {
    KillTweens();
    GameEntity* entity = LinkedEntity();
    if (entity != nullptr && entity->isEnabled() && entity->hasChangeAngleListener()) {
        entity->RemoveChangeAngleListener(this);
    }
    EntityView::OnDestroy();
}
