#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.hpp"
#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/flow/DetectLevelCompleteSystem.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "gameplay/level/LevelView.hpp"
#include "gameplay/levelfile/LevelFile.hpp"
#include "gameplay/marbles/GoalView.hpp"
#include "gameplay/marbles/LevelPointWalkerView.hpp"
#include "gameplay/undo/SceneUndoSnapshot.hpp"
#include "gameplay/undo/UndoSystems.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "model/game/MarbleSkinData.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/EngineTimeProvider.hpp"
#include "services/time/TimeService.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"

// A small level in code: points, straight connections between them, marbles and goals on points. The
// bounds are taken around the points.
class LevelBuilder {
public:
    explicit LevelBuilder(std::string name = "TestLevel") { _level.name = std::move(name); }

    int Point(float x, float y) {
        _level.points.emplace_back(x, y);
        return static_cast<int>(_level.points.size()) - 1;
    }
    // Straight, or along a cubic chain from a to b.
    LevelBuilder& Connect(int a, int b, std::vector<glm::vec2> curve = {}) {
        _level.connections.push_back({a, b, std::move(curve)});
        return *this;
    }
    LevelBuilder& Player(int point) {
        _level.player.point = point;
        return *this;
    }
    LevelBuilder& Marble(int point) {
        LevelFile::Marble marble;
        marble.point = point;
        marble.color = glm::vec4(0.9f, 0.2f, 0.2f, 1.0f);
        _level.marbles.push_back(marble);
        return *this;
    }
    LevelBuilder& Goal(int point) {
        LevelFile::Goal goal;
        goal.point = point;
        _level.goals.push_back(goal);
        return *this;
    }
    LevelBuilder& Hints(std::vector<HintDirection> hints) {
        _level.hintDirections = std::move(hints);
        return *this;
    }

    LevelFile Build() const {
        LevelFile level = _level;
        if (!level.points.empty()) {
            glm::vec2 lo = level.points.front();
            glm::vec2 hi = lo;
            for (const glm::vec2& p : level.points) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            level.levelBounds = {static_cast<int32_t>(std::floor(lo.x)),
                                 static_cast<int32_t>(std::floor(lo.y)),
                                 static_cast<int32_t>(std::ceil(hi.x - std::floor(lo.x))),
                                 static_cast<int32_t>(std::ceil(hi.y - std::floor(lo.y)))};
        }
        return level;
    }

private:
    LevelFile _level;
};

// A player, a marble on a corner of track and two goals, one of them off the track, with a block under
// the corner: every kind of piece a board builds.
inline LevelFile CornerLevel() {
    LevelBuilder builder;
    const int a = builder.Point(0, 0);
    const int b = builder.Point(1, 0);
    const int c = builder.Point(1, 1);
    const int d = builder.Point(3, 1);
    builder.Connect(a, b).Connect(b, c).Player(a).Marble(b).Goal(c).Goal(d);
    LevelFile level = builder.Build();
    level.blocks.push_back({{1, 0}, 5});
    return level;
}

// The game configuration a board reads: the marble speed and the level names.
class BoardGameConfig final : public FakeGameConfig {
public:
    BoardGameConfig() {
        speed = 5.0f;
        levels = {"TestLevel"};
    }
};

// Runs, every frame, what the game's lists run around a level: the level-complete detection, the event
// systems, the undo systems and the Game clean-up. Sound and vibration requests are kept so that tests
// can count them.
class BoardSystems : public engine::Behaviour {
public:
    explicit BoardSystems(Contexts& contexts)
        : _detect(std::make_unique<DetectLevelCompleteSystem>(contexts)),
          _events(std::make_unique<GameEventSystems>(contexts)),
          _undo(std::make_unique<UndoSystems>(contexts,
                                              SceneUndoSnapshot::Of<LevelPointWalkerView, GoalView>())),
          _cleanup(std::make_unique<GameCleanupSystems>(contexts)) {}

protected:
    void Update() override {
        _detect->Execute();
        _events->Execute();
        _undo->Execute();
        _cleanup->Cleanup();
    }

private:
    std::unique_ptr<DetectLevelCompleteSystem> _detect;
    std::unique_ptr<GameEventSystems> _events;
    std::unique_ptr<UndoSystems> _undo;
    std::unique_ptr<GameCleanupSystems> _cleanup;
};

// A headless board on a manual clock: fresh shared contexts, time read from the board's frame loop, a
// seeded view random service and the null objects of the other services, the shared tween manager
// emptied and seeded, and a frame loop that steps physics, systems and tweens at 60 frames per second.
// One board at a time per process.
class Board {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    Board() {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        contexts = &Contexts::sharedInstance();
        contexts->config().SetGameConfig(&config);
        contexts->audio().SetGameAudioSource(nullptr);
        InstalledServices::Install(
            *contexts,
            {.viewRandom = std::make_unique<RandomService>(7),
             .time = std::make_unique<TimeService>(std::make_unique<EngineTimeProvider>(world.time()))});
        engine::TweenManager::Default().KillAll();
        engine::TweenManager::Default().Seed(11);
        EngineWorld::Use(&world);
        engine::LogRegistry::Global().AddAppender(log);
        frame = std::make_unique<engine::Frame>(world, clock);
        frame->tweenHook(
            [](float scaled, float unscaled) { engine::TweenManager::Default().Update(scaled, unscaled); });
        world.CreateObject("Systems").AddComponent<BoardSystems>(*contexts);
    }

    ~Board() {
        world.DestroyAll();
        engine::TweenManager::Default().KillAll();
        engine::LogRegistry::Global().RemoveAppender(log);
        EngineWorld::Use(nullptr);
        InstalledServices::Clear();
        Contexts::sharedInstance(std::make_unique<Contexts>());
    }

    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    static std::shared_ptr<const engine::AudioClip> Sound(const std::string& name) {
        return std::make_shared<engine::AudioClip>(name, 8000, 1, std::vector<std::int16_t>{0});
    }

    // Registers the level (rejected levels fail the test), builds it and links it as the view system would.
    LevelView& Load(const LevelFile& file) {
        if (!LevelTemplates::Register(world, *contexts, file, config.speed, &Board::Sound)) {
            ADD_FAILURE() << "the fixture level " << file.name << " was rejected";
        }
        levelEntity = contexts->game().CreateEntity();
        levelEntity->isLevel(true);
        levelEntity->AddAsset(file.name);
        engine::GameObject* object = world.templates().Instantiate(file.name);
        level = object->GetComponent<LevelView>();
        level->Link(*contexts, levelEntity);
        levelEntity->AddView(level);
        return *level;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(FrameSeconds);
            frame->Tick();
        }
    }
    // Steps until the condition holds; false when it did not within the limit.
    template <class Condition>
    bool StepUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    // Seconds until the condition holds, from now; -1 when it did not within the limit.
    template <class Condition>
    double SecondsUntil(Condition condition, int limit = 600) {
        const double start = world.time().timeAsDouble();
        return StepUntil(condition, limit) ? world.time().timeAsDouble() - start : -1.0;
    }

    LevelPointWalkerView& player() const { return *level->Player; }
    LevelPointWalkerView& marble(std::size_t index) const { return *level->Marbles.at(index); }
    static GameEntity& EntityOf(const LevelPointWalkerView& marble) { return *marble.LinkedEntity(); }
    // What the swipe systems hand the player's marble.
    void Swipe(float angle) { EntityOf(player()).ReplaceChangeAngle(angle); }
    glm::vec2 PositionOf(const LevelPointWalkerView& marble) const {
        const glm::vec3 p = marble.transform().position();
        return {p.x, p.y};
    }
    bool AtPoint(const LevelPointWalkerView& marble, const LevelFile& file, int point) const {
        return marble.currentStartPoint() == level->LevelPoints.at(static_cast<std::size_t>(point)) &&
               glm::distance(PositionOf(marble), file.points.at(static_cast<std::size_t>(point))) < 1e-4f;
    }

    // A marble skin entity for the record, as the skin systems make it; the record outlives the board.
    void AddSkin(const MarbleSkinData& data) {
        GameEntity* skin = contexts->game().CreateEntity();
        skin->AddSkinId(data.Id);
        skin->AddSkinData(&data);
    }
    // What choosing a marble skin leaves: the one selection entity, replaced.
    void SelectSkin(const std::string& id) {
        if (skinSelection == nullptr) {
            skinSelection = contexts->game().CreateEntity();
        }
        skinSelection->ReplaceSkinSelected(SkinType::Marble, id);
    }

    int SoundRequests() const { return contexts->audio().GetGroup(AudioMatcher::Audio()).count(); }
    int VibrationRequests() const {
        return contexts->app().GetGroup(AppMatcher::TapticImpactFeedback()).count();
    }
    std::vector<GameEntity*> ValidInputs() const {
        std::vector<GameEntity*> found;
        for (GameEntity* entity : contexts->game().GetEntities()) {
            if (entity->hasValidInput()) {
                found.push_back(entity);
            }
        }
        return found;
    }

    engine::World world;
    engine::ManualClock clock;
    std::unique_ptr<engine::Frame> frame;
    BoardGameConfig config;
    Contexts* contexts = nullptr;
    GameEntity* levelEntity = nullptr;
    GameEntity* skinSelection = nullptr;
    LevelView* level = nullptr;
    std::shared_ptr<engine::CapturingAppender> log = std::make_shared<engine::CapturingAppender>();
};
