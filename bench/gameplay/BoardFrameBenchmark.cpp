/*
 * Times the drawing of a board on which marbles roll, once through the cached picture and once
 * piece by piece. RollingBoard holds a small game: world, contexts, configuration, camera, level
 * template and an offscreen renderer. Restart has to come before the first Step, because it
 * creates the level view that Step sends its moves to. Step advances the play by one frame and
 * Render draws the result, two separate calls so that the benchmark can time the second alone. The
 * board installs itself in process-wide places such as the shared contexts and the default tween
 * manager, so only one may live at a time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/LogRegistry.hpp"
#include "engine/render/CachedLayerRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/SphereSpriteRenderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/camera/BackgroundView.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/camera/MainCameraView.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "gameplay/level/LevelView.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/marbles/LevelPointWalkerView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/EngineTimeProvider.hpp"
#include "services/time/TimeService.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "shell/config/AssetThemeConfig.hpp"
#include "shell/config/ScriptableGameConfig.hpp"

namespace {

const std::filesystem::path Assets(ROLLWAY_ASSETS_DIR);

// The events and clean-up the game's lists run every frame, enough for marbles to roll and sink.
class Systems : public engine::Behaviour {
public:
    explicit Systems(Contexts& contexts)
        : _events(std::make_unique<GameEventSystems>(contexts)),
          _cleanup(std::make_unique<GameCleanupSystems>(contexts)) {}

protected:
    // Events go out before the clean-up, so listeners still see the entities as the frame's
    // changes left them.
    void Update() override {
        _events->Execute();
        _cleanup->Cleanup();
    }

private:
    std::unique_ptr<GameEventSystems> _events;
    std::unique_ptr<GameCleanupSystems> _cleanup;
};

// The largest level on a 540 x 960 offscreen software renderer, its solution replayed over and over.
class RollingBoard {
public:
    // The order matters: the contexts get their configurations and services, and the world is made
    // current, before the camera and background views are created from them.
    RollingBoard() {
        engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
        Contexts::sharedInstance(std::make_unique<Contexts>());
        _contexts = &Contexts::sharedInstance();
        _game = ScriptableGameConfig::Load(Assets / "config/GameConfig.json");
        _theme = AssetThemeConfig::Load(Assets / "themes/Default.json");
        BoardLook::Load(Assets / "config/BoardLook.json");
        // The contexts receive plain pointers; this object keeps the ownership and must hold both
        // configurations for as long as the contexts are used.
        _contexts->config().SetGameConfig(_game.get());
        _contexts->config().SetThemeConfig(_theme.get());
        _contexts->audio().SetGameAudioSource(nullptr);
        InstalledServices::Install(
            *_contexts,
            {.viewRandom = std::make_unique<RandomService>(7),
             .time = std::make_unique<TimeService>(std::make_unique<EngineTimeProvider>(_world.time()))});
        EngineWorld::Use(&_world);
        _world.screen().SetResolution(540, 960);
        _frame = std::make_unique<engine::Frame>(_world, _clock);
        _frame->tweenHook(
            [](float scaled, float unscaled) { engine::TweenManager::Default().Update(scaled, unscaled); });
        _world.CreateObject("Systems").AddComponent<Systems>(*_contexts);
        engine::GameObject& camera = _world.CreateObject("MainCamera");
        _camera = &camera.AddComponent<engine::Camera>();
        _contexts->app().SetMainCamera(&camera.AddComponent<MainCameraView>(*_contexts));
        // The frame around the board, as the game scene has it.
        BackgroundView::Create(_world.CreateObject("GameSceneRoot"), *_contexts);

        _level = LevelFileReader::Load(Assets / "levels/Level99.json", _game->Speed(), 0.02f).value();
        // Restart instantiates the template by this name, so it has to be set before the level is
        // registered. The level itself is kept for its list of moves.
        _level.name = "Level99";
        LevelTemplates::Register(_world, *_contexts, _level, _game->Speed(), {});
        _device = engine::SdlRenderDevice::Offscreen({540, 960});
        _renderer = std::make_unique<engine::SceneRenderer>(*_device);
    }

    // Members are destroyed after this body, so the world's objects go while the configurations
    // and services they may use still exist. Fresh shared contexts come last and replace those
    // that point at this object's configurations.
    ~RollingBoard() {
        _world.DestroyAll();
        engine::TweenManager::Default().KillAll();
        EngineWorld::Use(nullptr);
        InstalledServices::Clear();
        Contexts::sharedInstance(std::make_unique<Contexts>());
    }

    bool ok() const { return _device != nullptr; }

    // Builds the level afresh; drawDirectly draws it as before the cache: every piece every frame, the
    // marbles as their ball meshes with sorted triangles.
    void Restart(bool drawDirectly) {
        // Skipped on the first call, when there is no level to take down.
        if (_root != nullptr) {
            for (GameEntity* entity :
                 _contexts->game().GetGroup(GameMatcher::CleanupWithLevel()).GetEntities()) {
                entity->Destroy();
            }
            _world.DestroyImmediate(*_root);
        }
        // Tweens started for the old level must not run on into the new one, since the tween
        // manager outlives both.
        engine::TweenManager::Default().KillAll();
        GameEntity* entity = _contexts->game().CreateEntity();
        entity->isLevel(true);
        _root = _world.templates().Instantiate(_level.name);
        _view = _root->GetComponent<LevelView>();
        _view->Link(*_contexts, entity);
        _move = 0;
        // One frame runs before the renderers are looked up below, so that objects created during
        // it are found too. If nothing moves, it already plays the first move.
        Step();
        if (drawDirectly) {
            if (auto* cache = _world.FindObjectOfType<engine::CachedLayerRenderer>()) {
                cache->enabled(false);
            }
            // All bits set makes the camera draw every layer, including those otherwise left to
            // the cache. Nothing here sets the mask back, so a board keeps to one mode; the
            // benchmark passes the same value at each restart.
            _camera->cullingMask(-1);
            for (auto* ball : _world.FindObjectsOfType<engine::SphereSpriteRenderer>()) {
                // The sprite is switched off and a mesh with the same material takes its place on
                // the same object, so each ball is drawn once.
                ball->enabled(false);
                auto& mesh = ball->gameObject().AddComponent<engine::MeshRenderer>();
                mesh.sharedMaterial(ball->sharedMaterial());
                mesh.sortTriangles(true);
            }
        }
    }

    // One frame of play: the next move of the solution as soon as everything rests.
    void Step() {
        // Rest means that nothing moves and that nothing holds back the detection of a completed
        // level; a move sent earlier would fall into the one before.
        const bool resting =
            _contexts->game().GetGroup(GameMatcher::Moving()).count() == 0 &&
            _contexts->game().GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0;
        if (resting && _move < _level.hintDirections.size()) {
            static constexpr float Angles[] = {0.0f, 90.0f, 0.0f, 270.0f, 180.0f};
            // The direction's numeric value is the index into the table: value 3 turns the player
            // to 270 degrees, and both 0 and 2 give 0. The index _move then points to the next
            // move.
            _view->Player->LinkedEntity()->ReplaceChangeAngle(
                Angles[static_cast<int>(_level.hintDirections[_move++])]);
        }
        // A fixed step on a manual clock makes the play the same however long the drawing takes,
        // so both modes go through the same motion.
        _clock.Advance(1.0 / 60.0);
        _frame->Tick();
    }
    // Having sent the last move is not enough, as its marbles may still roll; the board must also
    // have come to rest.
    bool solved() const {
        return _move >= _level.hintDirections.size() &&
               _contexts->game().GetGroup(GameMatcher::Moving()).count() == 0 &&
               _contexts->game().GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0;
    }
    bool anyRolling() const { return _contexts->game().GetGroup(GameMatcher::Moving()).count() > 0; }

    void Render() { _renderer->Render(_world); }
    const engine::SdlRenderDevice& device() const { return *_device; }

private:
    // World and clock are declared before the frame that uses them, and the device before its
    // renderer, because members are destroyed in reverse order.
    engine::World _world;
    engine::ManualClock _clock;
    std::unique_ptr<engine::Frame> _frame;
    Contexts* _contexts = nullptr;
    std::unique_ptr<ScriptableGameConfig> _game;
    std::unique_ptr<AssetThemeConfig> _theme;
    engine::Camera* _camera = nullptr;
    LevelFile _level;
    // The world owns this object and the view on it; both pointers are replaced at each restart.
    engine::GameObject* _root = nullptr;
    LevelView* _view = nullptr;
    std::size_t _move = 0;
    std::unique_ptr<engine::SdlRenderDevice> _device;
    std::unique_ptr<engine::SceneRenderer> _renderer;
};

// The drawing of one frame while marbles roll (the play itself is stepped outside the timing).
// cached:0 draws everything every frame, as the board was drawn before; cached:1 shows the still board
// from its cached picture and the marbles as sprites.
void BM_BoardFrameRolling(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    RollingBoard board;
    if (!board.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    board.Restart(!cached);
    // The first drawing of a level fills the cache, so it is done here, outside the timing.
    board.Render();
    for (auto _ : state) {
        state.PauseTiming();
        // Steps at least once, then on until a marble moves, so frames at rest are not timed. A
        // solved board starts over within the same loop.
        do {
            board.Step();
            if (board.solved()) {
                board.Restart(!cached);
                board.Render();  // a new level draws its still board once
            }
        } while (!board.anyRolling());
        state.ResumeTiming();
        board.Render();
    }
    // Read once after the loop, so these are the figures the device holds at the end, not averages
    // over the iterations.
    state.counters["draw calls"] = board.device().frameStats().drawCalls;
    state.counters["triangles"] = board.device().frameStats().triangles;
}

BENCHMARK(BM_BoardFrameRolling)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
