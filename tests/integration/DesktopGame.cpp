/*
 * Runs the real application under a desktop loop and offers tests the steps a player would take:
 * reach the menu, open a screen, play a level file, swipe. Requests go in through the game's own
 * contexts, then frames are stepped until the entities or views show the result or a frame limit
 * runs out, which gives false. The application owns the world the loop runs on, so it is created
 * first and destroyed last.
 */
#include "tests/integration/DesktopGame.hpp"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "app/startup/SplashScreenView.hpp"
#include "engine/audio/AudioClips.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "gameplay/camera/RingEffect.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

namespace {

// In frames: 15 seconds at 60 frames per second.
constexpr int kStartLimit = 900;
// Longer than any screen's or popup's entry.
constexpr int kEntryFrames = 90;

}  // namespace

DesktopGame::DesktopGame(Options options) {
    auto platform = std::make_unique<engine::FakePlatform>();
    platform->countryCode("US");  // no consent popup in the way
    ApplicationOptions appOptions;
    appOptions.assetsDir = ROLLWAY_ASSETS_DIR;
    appOptions.dataDir = options.dataDir;
    appOptions.headless = true;  // no sound device
    appOptions.window = options.window;
    appOptions.seed = options.seed;
    _app = std::make_unique<Application>(appOptions, std::move(platform));
    // Set once the application exists, since building one starts from fresh process-wide state,
    // and before Boot().
    engine::sdk::AdNetwork::Current().settings().initializeSeconds = options.adNetworkStartSeconds;
    engine::DesktopOptions desktop;
    desktop.headless = !options.window;
    desktop.windowSize = {540, 960};
    desktop.softwareRenderer = true;
    desktop.fps = 60.0;
    desktop.paced = false;
    _loop = engine::DesktopLoop::Create(_app->world(), desktop);
    // Without a loop the constructor stops before Boot(), and the destructor allows for the null.
    if (_loop == nullptr) {
        return;
    }
    _app->Boot();
    _loop->afterFrame([this] { _app->AfterFrame(); });
}

// A quit is requested before Run(), so the loop winds up instead of playing on. It is then
// released ahead of the application whose world it uses.
DesktopGame::~DesktopGame() {
    if (_loop != nullptr) {
        _loop->RequestQuit();
        _loop->Run();
    }
    _loop.reset();
    _app.reset();
}

bool DesktopGame::SplashShown() const {
    return _app->world().FindObjectOfType<SplashScreenView>() != nullptr;
}

// The menu object may exist while it is inactive or the game is still loading, so all three
// conditions have to hold.
bool DesktopGame::MainMenuShown() const {
    const auto* menu = _app->world().FindObjectOfType<MainMenuView>();
    return menu != nullptr && menu->gameObject().activeInHierarchy() && _app->contexts().app().isGameReady();
}

bool DesktopGame::ShowMainMenu() {
    return StepUntil([this] { return MainMenuShown(); }, kStartLimit);
}

// A screen covered by another modal does not count as shown, nor does one whose view is not there
// yet.
bool DesktopGame::Shown(const std::string& asset) const {
    for (GameEntity* entity : _app->contexts().game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == asset && !entity->isDestroyed() && entity->hasView() &&
            entity->isTopModal()) {
            return true;
        }
    }
    return false;
}

bool DesktopGame::Open(const std::string& asset, bool popup) {
    GameContext& game = _app->contexts().game();
    if (popup) {
        ViewGameContextExtension::CreateGamePopup(game, asset, true);
    } else {
        ViewGameContextExtension::CreateGameScreen(game, asset, true);
    }
    if (!StepUntil([&] { return Shown(asset); }, kStartLimit)) {
        return false;
    }
    for (int i = 0; i < kEntryFrames; ++i) {
        if (!Step()) {
            return false;
        }
    }
    // Asked again because the screen may have closed or been covered during its entry frames.
    return Shown(asset);
}

// Either ring still visible or particles still alive is enough; parts that are not set are
// skipped.
bool DesktopGame::RingEffectPlaying() const {
    for (const RingEffect* effect : _app->world().FindObjectsOfType<RingEffect>()) {
        for (const engine::SpriteRenderer* ring : {effect->Ring1Sprite.get(), effect->Ring2Sprite.get()}) {
            if (ring != nullptr && ring->alpha() > 0.0f) {
                return true;
            }
        }
        if (effect->ParticleSystem.get() != nullptr && effect->ParticleSystem->isAlive()) {
            return true;
        }
    }
    return false;
}

bool DesktopGame::Resting() const {
    GameContext& game = _app->contexts().game();
    return game.GetGroup(GameMatcher::Moving()).count() == 0 &&
           game.GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0;
}

int DesktopGame::movingMarbles() const {
    return _app->contexts().game().GetGroup(GameMatcher::Moving()).count();
}

bool DesktopGame::PlayLevel(const std::filesystem::path& file) {
    Contexts& contexts = _app->contexts();
    if (!StepUntil([&] { return contexts.app().isGameInitialized(); }, kStartLimit)) {
        return false;
    }
    // A file registered by the previous call is still in place, so replaying it skips the reading
    // and registering.
    if (file != _level) {
        auto level = LevelFileReader::Read(file);
        if (!level) {
            return false;
        }
        LevelFile standIn = level.value();
        // The level takes the name of the first one in the configuration, so starting level index
        // 0 plays the file.
        standIn.name = _app->configs().GameConfig->Levels().front();
        if (!LevelTemplates::Register(
                _app->world(), contexts, std::move(standIn), _app->configs().GameConfig->Speed(),
                [this](const std::string& clip) { return _app->sounds().Load(clip); })) {
            return false;
        }
        // Remembered only after registering succeeds, so a failed file is tried again on the next
        // call.
        _level = file;
    }
    GameContext& game = contexts.game();
    const GameEntity* running = game.levelEntity();
    // The old level can still be there for some frames after a restart. Its creation index tells
    // it from the new one; -1 means that none was running.
    const int previous = running != nullptr ? running->creationIndex() : -1;
    if (running != nullptr) {
        game.ReplaceStartLevel(0);
    } else {
        // As the play button does, once the main menu is up to hear it: started any earlier, the round
        // would run under the menu.
        if (!StepUntil([&] { return MainMenuShown(); }, kStartLimit)) {
            return false;
        }
        contexts.gameState().isStartRound(true);
    }
    return StepUntil(
               [&] {
                   const GameEntity* level = game.levelEntity();
                   const GameEntity* player = game.controlledByPlayerEntity();
                   return level != nullptr && !level->isDestroyed() && level->creationIndex() != previous &&
                          player != nullptr && !player->isDestroyed() && player->hasView() && Resting();
               },
               kStartLimit) &&
           StepUntil([&] { return !MainMenuShown(); }, kStartLimit);
}

// atan2 gives -180 to 180 degrees, and negative angles are moved up by a full turn: a step of (0,
// -1) gives -90 and is sent as 270.
void DesktopGame::Swipe(HintDirection direction) {
    const glm::ivec2 step = DirectionExtensions::GetDirection(direction);
    const float degrees = glm::degrees(std::atan2(static_cast<float>(step.y), static_cast<float>(step.x)));
    _app->contexts().input().ReplaceInput(degrees < 0.0f ? degrees + 360.0f : degrees);
}

bool DesktopGame::PlayMoves(const std::vector<HintDirection>& moves) {
    for (HintDirection move : moves) {
        Swipe(move);
        // The board is still at rest when the swipe is set, so one frame runs first to let the
        // marbles start before Resting() is asked.
        if (!Step() || !StepUntil([this] { return Resting(); }, kStartLimit)) {
            return false;
        }
    }
    return true;
}
