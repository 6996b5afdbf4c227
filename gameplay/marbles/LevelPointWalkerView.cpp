/*
 * Moves one marble along the level's connections and carries out its collisions, its sinking and
 * its undo. A heading arrives in OnChangeAngle, which picks a connection; FixedUpdate then
 * advances a distance along it, places the marble and decides at the end whether to stop, sink or
 * pick the next connection. StrikeOutcome turns each trigger contact into an action, which sets
 * flags the fixed step reads or hands the marble to the rigidbody. Tweens take over for slowing
 * down, sinking and undo. _stopRequested, _isKickedOff and ReachedGoal record which of these has
 * the marble.
 */
#include "gameplay/marbles/LevelPointWalkerView.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/ecs/EntityLink.hpp"
#include "engine/log/Logger.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/board/HeadingDirection.hpp"
#include "gameplay/board/ILevelPoints.hpp"
#include "gameplay/board/JunctionChoice.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/LevelPointConnection.hpp"
#include "gameplay/board/RestDecision.hpp"
#include "gameplay/board/StrikeOutcome.hpp"
#include "gameplay/marbles/GoalView.hpp"
#include "gameplay/marbles/LevelPointWalkerUndoState.hpp"
#include "gameplay/marbles/MarbleAnimations.hpp"
#include "gameplay/marbles/PlayerView.hpp"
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

constexpr float GoalSoundVolume = 0.4f;
constexpr float GoalSoundPitch = 0.95f;
constexpr float GoalSoundPitchRange = 0.1f;
// Shorter than the shortest sink, so the rings and the filled rim start while the marble is still
// going down.
constexpr float GoalEffectDelay = 0.15f;
constexpr float SinkSpinSpeed = 720.0f;
constexpr float SinkMinDuration = 0.3f;
constexpr float SinkMaxDuration = 0.4f;

// Marbles taken back together set off one after the other.
constexpr float UndoStagger = 0.05f;

// Packs the flags StrikeOutcome judges by; a missing entity counts as a marble at rest.
StrikeOutcome::Marble StateOf(const GameEntity* entity, bool decelerating, bool kickedOff,
                              bool kickedOffLightly) {
    return {entity != nullptr && entity->isMoving(), decelerating, kickedOff, kickedOffLightly};
}

}  // namespace

LevelPointWalkerView::LevelPointWalkerView() {
    // ChooseConnection refills this list for every choice, so the reserve spares it an allocation
    // at points with up to TypicalConnections connections.
    _startAngles.reserve(TypicalConnections);
}

void LevelPointWalkerView::Awake() {
    _collider = GetComponent<engine::SphereCollider>();
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void LevelPointWalkerView::Link(Contexts& contexts, GameEntity* entity) {
    // The base class links first, because SetIdle below works on the linked entity.
    EntityView::Link(contexts, entity);
    entity->AddChangeAngleListener(this);
    const glm::vec3 position = transform().position();
    // The position histories start where the marble stands, so that neither the first spin nor the
    // first velocity is measured from a default position.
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
    // A wiggle still running is finished at once, so that it does not work on the same transform
    // as the new move.
    if (_wiggleTween.IsActive()) {
        _wiggleTween.Complete();
    }
    const bool stopping = _stopTween.IsPlaying();
    // A marble rolling at full speed takes no new heading, but one that is slowing down does. An
    // undo of any marble on the board blocks them all.
    if ((entity->isMoving() && !stopping) || _isKickedOff || ReachedGoal || AnyMarbleUndoing()) {
        return;
    }
    // A struck player marble takes this branch too, so a strike is not recorded as a swipe: no
    // input entity is created here.
    if (!entity->isControlledByPlayer() || entity->isHitFromOtherMarble()) {
        entity->isMoving(true);
        entity->isBlockLeveCompleteDetection(true);
        entity->ReplaceAngle(value);
        SetNextConnection();
    } else {
        // Coming to rest first snaps the marble to the nearest level point and clears
        // _stopRequested. Without it the new heading would be tried from the point behind, and
        // FixedUpdate would not advance the marble.
        if (stopping) {
            _stopTween.Kill();
            Stop(false);
        }
        // Set before the choice, because a failed choice calls Stop, which passes this flag to
        // RestDecision and clears it when the marble comes to rest. The angle too must be in
        // place, as SetNextConnection reads it from the entity.
        entity->isMoving(true);
        entity->ReplaceAngle(value);
        const bool ok = SetNextConnection();
        // A swipe that fits no connection is recorded as well, with false as its valid input. The
        // direction is added only when the angle has a name.
        GameEntity* input = contexts()->game().CreateEntity();
        input->AddValidInput(ok);
        HintDirection direction = HintDirection::None;
        if (TryGetDirection(value, direction)) {
            input->AddHintDirection(direction);
        }
        if (!ok) {
            _wiggleTween = MarbleAnimations::Wiggle(transform());
        }
    }
    // Cleared after the branch above has read it, so that the next swipe counts as a swipe again.
    entity->isHitFromOtherMarble(false);
}

bool LevelPointWalkerView::TryGetDirection(float angle, HintDirection& direction) {
    const HintDirection named = HeadingDirection::Of(angle);
    // On false the caller's direction is left untouched.
    if (named == HintDirection::None) {
        return false;
    }
    direction = named;
    return true;
}

// Chooses by the entity's current angle among the connections of _currentStartPoint. On success
// the four route fields change together; on failure the marble is stopped, which clears the
// connection, so a caller must not use _currentConnection after false.
bool LevelPointWalkerView::SetNextConnection() {
    GameEntity* entity = LinkedEntity();
    const std::optional<std::size_t> chosen =
        entity != nullptr ? ChooseConnection(entity->angle().Value) : std::nullopt;
    if (!chosen) {
        Stop(false);
        return false;
    }
    _currentConnection = _currentStartPoint->Connections[*chosen];
    _currentEndPoint = _currentConnection->GetOther(_currentStartPoint);
    // The distance belongs to the connection, not to the trip: a marble crossing it the other way
    // has a negative _moveDirection and counts down towards 0.
    _moveDirection = _currentConnection->GetMoveDirection(_currentStartPoint);
    _currentLocalDistance = JunctionChoice::StartDistance(_moveDirection, _currentConnection->Length());
    return true;
}

// Leaves the route as it is; only the scratch list of start angles is overwritten.
bool LevelPointWalkerView::CanSetNextConnection(float angle) {
    return ChooseConnection(angle).has_value();
}

std::optional<std::size_t> LevelPointWalkerView::ChooseConnection(float heading) {
    if (_currentStartPoint == nullptr) {
        return std::nullopt;
    }
    // The result is an index into the point's Connections, so the list needs one angle per
    // connection, missing ones included, to stay aligned with it.
    _startAngles.clear();
    for (const LevelPointConnection* connection : _currentStartPoint->Connections) {
        // A missing connection leaves at no heading, which fits none.
        _startAngles.push_back(connection != nullptr ? connection->GetStartAngle(_currentStartPoint)
                                                     : std::numeric_limits<float>::quiet_NaN());
    }
    return JunctionChoice::Choose(heading, _startAngles);
}

void LevelPointWalkerView::Stop(bool isUndo) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || !RestDecision::Stops(entity->isMoving(), isUndo)) {
        return;
    }
    // The tween writes _currentLocalDistance, so it has to end before ComeToRest resets that
    // distance.
    _stopTween.Kill(true);
    ComeToRest(!isUndo);
}

void LevelPointWalkerView::SetIdle() {
    // Skips the question Stop asks first, since Link needs the start point found even though the
    // marble is not rolling yet.
    ComeToRest(true);
}

// Ends a move: checks whether this rest loses the level, snaps the marble to the nearest level
// point and clears the route. checkLostMarble is false for an undo, whose rest must not be judged
// like a played one.
void LevelPointWalkerView::ComeToRest(bool checkLostMarble) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr) {
        return;
    }
    GameContext& game = contexts()->game();
    const GameEntity* player = game.controlledByPlayerEntity();
    // The third value marks a rest that belongs to an undo, known either from the caller or from
    // the entity's undoing flag.
    const RestDecision::Resting resting{entity->isControlledByPlayer(), ReachedGoal,
                                        !checkLostMarble || entity->isUndoing()};
    if (RestDecision::LosesLevel(resting, player != nullptr && player->isReachedGoal())) {
        game.isLevelFailed(true);
    }
    entity->isMoving(false);
    entity->isBlockLeveCompleteDetection(false);
    // The nearest point is searched from the present position, which the snap then replaces.
    // Without a level there is no start point: the marble stays where it is and later choices find
    // no connection.
    _currentStartPoint = Level != nullptr ? Level->GetNearestLevelPoint(transform().position()) : nullptr;
    if (_currentStartPoint != nullptr) {
        SetPosition(_currentStartPoint->transform().position());
    }
    _stopRequested = false;
    _currentLocalDistance = 0.0f;
    _currentEndPoint = nullptr;
    // FixedUpdate leaves a marble without a connection alone, so this also keeps it from being
    // moved along the old one.
    _currentConnection = nullptr;
    entity->ReplaceAngle(0.0f);
}

void LevelPointWalkerView::SetPosition(const glm::vec3& position) {
    // The given depth is dropped, so callers can pass the position of a level point as it is.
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
    return TimeService::Instance->FixedDeltaTime();
}

// Once FixedUpdate has run, _lastFixedPosition equals the current position and would give zero, so
// the position one step further back is used. Moving from x = 1.0 to 1.1 in a step of 0.02 gives
// 0.1 / 0.02 = 5 units per second. A step of zero gives no velocity instead of a division by zero.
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
        // While the marble slows down, the stop tween writes the distance; adding the normal step
        // as well would move it twice. Placing it and testing for the end go on as before.
        if (!_stopRequested) {
            _currentLocalDistance += _moveDirection * entity->speed().Value * FixedDeltaTime();
        }
        MoveOnConnection();
        SwitchConnectionIfNeeded();
    }
    if (_isKickedOff && _rigidbody != nullptr) {
        // Applied once per physics step, so the loss compounds: after 50 steps 0.98^50, about 36
        // percent of the speed, is left.
        _rigidbody->velocity(_rigidbody->velocity() * OffTrackDamping);
    }
    // The older position is shifted first; the other way round both would hold the current one and
    // FixedStepVelocity would lose its step.
    _2ndlastFixedPosition = _lastFixedPosition;
    _lastFixedPosition = transform().position();
}

void LevelPointWalkerView::MoveOnConnection() {
    SetPosition(_currentConnection->GetPositionForDistance(_currentLocalDistance));
    // The angle follows the curve, so that at the next point the marble chooses by the heading it
    // arrives with, not the one it set out with. Needs a linked entity and a current connection.
    LinkedEntity()->ReplaceAngle(_currentConnection->GetAngle(_currentStartPoint, _currentLocalDistance));
}

void LevelPointWalkerView::SwitchConnectionIfNeeded() {
    const RestDecision::AtEnd end = RestDecision::AtDistance(
        _currentLocalDistance, _currentConnection->Length(), _stopRequested, ReachedGoal);
    switch (end.arrival) {
        case RestDecision::Arrival::OnConnection:
            return;
        case RestDecision::Arrival::Stop:
            _stopRequested = false;
            Stop(false);
            return;
        case RestDecision::Arrival::Sink:
            // The end point becomes the start point before Stop clears the end point; the
            // nearest-point search in ComeToRest then settles where the marble rests.
            _currentStartPoint = _currentEndPoint;
            Stop(false);
            // Must follow Stop: coming to rest lifts the block on level completion, and the sink
            // animation sets it again until the marble is down.
            AnimateSinkInGoal();
            return;
        case RestDecision::Arrival::PassPoint:
            _currentStartPoint = _currentEndPoint;
            if (!SetNextConnection()) {
                // The failed choice has already stopped the marble and cleared its connection, so
                // there is nothing left to place.
                return;
            }
            // The overshoot carries on, so that junctions do not slow the marble down.
            _currentLocalDistance =
                JunctionChoice::StartDistance(_moveDirection, _currentConnection->Length(), end.overshoot);
            // Placed again within the same step, so that position and angle already belong to the
            // new connection.
            MoveOnConnection();
            return;
    }
}

void LevelPointWalkerView::LateUpdate() {
    const glm::vec3 position = transform().position();
    if (RotateTransform != nullptr) {
        // Spin comes from the distance really covered since the last frame, so a marble moved by
        // physics or a tween turns as well. _lastPosition is kept apart from the fixed-step
        // history because frames and physics steps need not coincide.
        MarbleAnimations::Spin(*RotateTransform, position - _lastPosition, RotationSpeed);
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
    // The goal's state is read before any action runs, since entering a goal switches it off.
    const StrikeOutcome::Touched touched{goal != nullptr, goal != nullptr && goal->IsActive(),
                                         otherEntity != nullptr && otherEntity->isMoving()};
    // One contact can carry an action and a fall into the goal. The goal is dereferenced below
    // without a check, so StrikeOutcome may answer EnterGoal or fallsIntoGoal only when a goal was
    // touched.
    const StrikeOutcome::Contact contact =
        StrikeOutcome::OnContact(StateOf(entity, _stopRequested, _isKickedOff, _isKickedOffLightly), touched);
    switch (contact.action) {
        case StrikeOutcome::Action::None:
            break;
        case StrikeOutcome::Action::KickOffTrack:
            KickOffTrack();
            break;
        case StrikeOutcome::Action::EnterGoal:
            EnterGoal(*goal);
            break;
        case StrikeOutcome::Action::GotHit:
            GotHit(other);
            break;
        case StrikeOutcome::Action::HitOther:
            HitOther(other);
            break;
    }
    if (contact.fallsIntoGoal) {
        PullIntoGoal(*goal);
    }
}

// The marble keeps rolling after this: ReachedGoal only makes the end of its connection a place to
// sink. Both colliders go off at once, so the goal is closed to other marbles while this one still
// travels the last stretch.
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
        // Physics lets go of the marble here, so that it does not work against the tween that
        // carries it to the goal. The sink animation follows when that tween ends.
        _rigidbody->isKinematic(true);
    }
    _sinkInGoalTween.Kill();
    _sinkInGoalTween = MarbleAnimations::FallIntoGoal(transform(), goal.transform().position(),
                                                      [this] { AnimateSinkInGoal(); });
}

void LevelPointWalkerView::GotHit(engine::Collider& other) {
    LevelPointWalkerView* striker = MarbleOf(other);
    GameEntity* entity = LinkedEntity();
    GameEntity* strikerEntity = striker != nullptr ? striker->LinkedEntity() : nullptr;
    if (entity == nullptr || strikerEntity == nullptr) {
        return;
    }
    // The struck marble is tried with the striker's heading, as if the striker had rolled on
    // through its point.
    const float heading = strikerEntity->angle().Value;
    const StrikeOutcome::Marble strikerState =
        StateOf(strikerEntity, striker->_stopRequested, striker->_isKickedOff, striker->_isKickedOffLightly);
    // A striker off the track decides without asking the track.
    const bool fits = !striker->_isKickedOff && CanSetNextConnection(heading);
    switch (StrikeOutcome::OnStruck(strikerState, fits)) {
        case StrikeOutcome::Struck::SetOffTrack:
            SetOffTrackMode();
            return;
        case StrikeOutcome::Struck::RollOn:
            // The heading comes back through OnChangeAngle, where the hit flag tells it from a
            // swipe. The striker's speed is taken over, so the motion passes on undiminished.
            entity->ReplaceChangeAngle(heading);
            entity->ReplaceSpeed(strikerEntity->speed().Value);
            entity->isHitFromOtherMarble(true);
            return;
        case StrikeOutcome::Struck::KickOffLightly:
            KickOffTrack();
            if (_rigidbody != nullptr) {
                // Overwrites the velocity SetOffTrackMode has just set from the struck marble's
                // own motion, so it has to come after KickOffTrack. A striker at 5 units per
                // second sends it off at 1.5.
                _rigidbody->velocity(striker->FixedStepVelocity() * LightKickOffShare);
            }
            // Set last, because KickOffTrack passes this flag to StrikeOutcome when it decides
            // whether the marble leaves the track and whether the level is lost.
            _isKickedOffLightly = true;
            return;
    }
}

void LevelPointWalkerView::HitOther(engine::Collider& other) {
    LevelPointWalkerView* struck = MarbleOf(other);
    if (struck == nullptr) {
        return;
    }
    const StrikeOutcome::Marble struckState = StateOf(struck->LinkedEntity(), struck->_stopRequested,
                                                      struck->_isKickedOff, struck->_isKickedOffLightly);
    if (StrikeOutcome::OnStriking(struckState) == StrikeOutcome::Striker::Decelerate) {
        // From here FixedUpdate stops adding to the distance and only follows the tween.
        _stopRequested = true;
        _stopTween.Kill();
        const float length = _currentConnection != nullptr ? _currentConnection->Length() : 0.0f;
        // On a connection of length 2 the target is 2.01 going forward and -0.01 going back.
        const float target = _moveDirection > 0.0f ? length + StopOvershoot : -StopOvershoot;
        _stopTween =
            MarbleAnimations::Decelerate(transform(), _currentLocalDistance, target, StopDuration,
                                         [this](float distance) { _currentLocalDistance = distance; });
    } else {
        SetOffTrackMode();
    }
    PlaySound(CollisionSound);
    Vibrate();
}

void LevelPointWalkerView::KickOffTrack() {
    GameEntity* entity = LinkedEntity();
    // Decided before isMoving is cleared below, since the decision depends on whether the marble
    // was rolling. A refused kick-off returns without sound or vibration.
    const StrikeOutcome::KickOff kickOff =
        StrikeOutcome::OnKickOff(StateOf(entity, _stopRequested, _isKickedOff, _isKickedOffLightly));
    if (!kickOff.leavesTrack) {
        return;
    }
    if (entity != nullptr) {
        entity->isMoving(false);
    }
    SetOffTrackMode();
    PlaySound(CollisionSound);
    Vibrate();
    if (kickOff.losesLevel && contexts() != nullptr) {
        contexts()->game().isLevelFailed(true);
    }
}

// Hands the marble from the track to physics: the flag ends the track movement in FixedUpdate, and
// the collider becomes solid instead of a trigger. The body starts with the velocity the marble
// had on the track, so the change shows no jump in speed.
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
    // Holds back level completion while the marble sinks; the callback at the end of the tween
    // lifts it.
    entity->isBlockLeveCompleteDetection(true);
    // A marble down in a hole is no longer the one the player moves.
    if (Mark != nullptr) {
        Mark->enabled(false);
    }
    RandomService& random = *RandomService::View;
    // The pitch varies between 0.95 and 1.05, so that goals in quick succession do not sound
    // identical.
    PlaySound(GoalSound, GoalSoundVolume, GoalSoundPitch + random.Float(0.0f, GoalSoundPitchRange));
    // Linked to the marble: a level torn down in the meantime takes the effect with it.
    _goalEffectCall.Kill();
    _goalEffectCall = engine::TweenManager::Default()
                          .DelayedCall(
                              GoalEffectDelay, [this] { PlayEffectOfGoal(); }, true)
                          .SetLink(gameObject());

    _sinkInGoalTween.Kill();
    const float angularSpeed = random.Bool(0.5f) ? SinkSpinSpeed : -SinkSpinSpeed;
    const float duration = random.Float(SinkMinDuration, SinkMaxDuration);
    _sinkInGoalTween = MarbleAnimations::SinkInGoal(
        transform(), angularSpeed, duration,
        [this] {
            // The entity is asked for again, as it may be gone by the time the tween ends. The
            // goal is marked as reached before the block is lifted, so completion is never tested
            // with this marble still counted as outside.
            if (GameEntity* sunk = LinkedEntity()) {
                sunk->isReachedGoal(true);
                sunk->isBlockLeveCompleteDetection(false);
            }
        },
        Shadow);
}

void LevelPointWalkerView::PlayEffectOfGoal() {
    if (GoalView* goal = _goal.get()) {
        const engine::Color color = MarbleColor();
        goal->PlayEffect(color);
        goal->Fill(color);
    }
    // Comes even when the goal no longer exists.
    Vibrate();
}

// The player's marble takes its colour from the selected skin, others from the material of the
// first mesh renderer below them. White stands in when neither gives a colour.
engine::Color LevelPointWalkerView::MarbleColor() const {
    GameEntity* entity = LinkedEntity();
    if (entity != nullptr && entity->isControlledByPlayer() && contexts() != nullptr) {
        const MarbleSkinData* skin = PlayerView::SelectedSkin(contexts()->game());
        return skin != nullptr ? skin->PlayerColor : engine::Color::White();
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
    // A negative volume or pitch means not given and leaves that value off the sound; zero is a
    // real value and is passed on.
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

// Sets the marble's logical state to its destination at once and lets a tween fly the ball there
// afterwards. The collider stays off during the flight, so nothing is struck on the way.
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
    if (Mark != nullptr) {
        Mark->enabled(true);
    }
    // Set before Stop, since ComeToRest reads it, and before the marbles being undone are counted
    // below.
    entity->isUndoing(true);
    Deactivate();
    // The marble is put at its destination for a moment so that Stop finds the start point there
    // and snaps to it. The snapped position is kept as the landing, then the marble goes back to
    // where the flight begins.
    SetPosition(position);
    Stop(true);
    const glm::vec3 landing = transform().position();
    _undoLanding = landing;
    SetPosition(start);

    // The delay grows with the number of marbles in the undoing group: a count of 1 waits 0.05
    // seconds, a count of 2 waits 0.10.
    const int undoing = contexts()->game().GetGroup(GameMatcher::Undoing()).count();
    const MarbleAnimations::UndoFlight flight{
        RotateTransform, Shadow,   _initialShadowPosition,
        landing,         distance, static_cast<float>(undoing) * UndoStagger};
    _undoTween = MarbleAnimations::Undo(transform(), flight, [this, isActive, reachedGoal] {
        if (isActive) {
            Activate();
        } else {
            Deactivate();
        }
        ReachedGoal = reachedGoal;
        if (GameEntity* undone = LinkedEntity()) {
            // A marble whose saved state was already in a goal returned above, so this one always
            // lands outside.
            undone->isReachedGoal(false);
            undone->isUndoing(false);
        }
    });
}

std::optional<glm::vec3> LevelPointWalkerView::UndoLanding() const {
    // _undoLanding keeps its value after the flight, so it counts only while the tween is active.
    if (!_undoTween.IsActive()) {
        return std::nullopt;
    }
    return _undoLanding;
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
    // The tween callbacks capture this marble, so they are ended before anything else is torn
    // down.
    KillTweens();
    GameEntity* entity = LinkedEntity();
    // The listener is removed only from an entity that is still enabled and has one, and before
    // the base class runs its own teardown.
    if (entity != nullptr && entity->isEnabled() && entity->hasChangeAngleListener()) {
        entity->RemoveChangeAngleListener(this);
    }
    EntityView::OnDestroy();
}
