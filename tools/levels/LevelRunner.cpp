#include "tools/levels/LevelRunner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/startup/Application.hpp"
#include "engine/audio/AudioClips.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/IView.hpp"

namespace {

constexpr int kStartLimit = 600;
// A marble crossing the largest board and sinking takes a few seconds; a position that keeps moving
// this long is not going to settle.
constexpr double kMoveLimitSeconds = 30.0;

float SwipeAngle(HintDirection direction) {
    switch (direction) {
        case HintDirection::Up:
            return 90.0f;
        case HintDirection::Left:
            return 180.0f;
        case HintDirection::Down:
            return 270.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

LevelRunner::LevelRunner(const std::filesystem::path& assetsDir, LevelFile level, int framesPerSecond)
    : _assetsDir(assetsDir),
      _level(std::move(level)),
      _step(1.0 / framesPerSecond),
      _clock(std::make_unique<engine::ManualClock>()) {}

LevelRunner::~LevelRunner() {
    _app.reset();
    Application::ResetProcessState();
}

void LevelRunner::Step() {
    _clock->Advance(_step);
    _app->Tick();
    ++_frames;
}

bool LevelRunner::Start() {
    _problems.clear();
    Application::ResetProcessState();
    ApplicationOptions options;
    options.assetsDir = _assetsDir;
    options.headless = true;
    options.seed = 1;
    _app = std::make_unique<Application>(options, std::make_unique<engine::FakePlatform>(), _clock.get());
    _app->Boot();
    Contexts& contexts = Contexts::sharedInstance();
    // The level under test stands in for the first level of the configuration.
    const auto& levels = _app->configs().GameConfig->Levels();
    if (levels.empty()) {
        _problems.push_back(_level.name + ": the game configuration lists no level to stand in for");
        return false;
    }
    const float speed = _app->configs().GameConfig->Speed();
    // Checked under the file's own name before it takes the first level's: the game only logs why it
    // refuses a level, and the messages must name the file they are about.
    _problems = ValidateLevel(_level, speed, _app->world().time().fixedDeltaTime());
    if (!_problems.empty()) {
        return false;
    }
    LevelFile level = _level;
    level.name = levels.front();
    if (!LevelTemplates::Register(_app->world(), level, speed,
                                  [this](const std::string& name) { return _app->sounds().Load(name); })) {
        _problems.push_back(_level.name + ": the game refused the level");
        return false;
    }
    for (int i = 0; i < kStartLimit && !contexts.app().isGameInitialized(); ++i) {
        Step();
    }
    contexts.gameState().isStartRound(true);
    for (int i = 0; i < kStartLimit; ++i) {
        Step();
        GameEntity* player = contexts.game().controlledByPlayerEntity();
        if (player != nullptr && player->hasView() && Resting()) {
            return true;
        }
    }
    _problems.push_back(_level.name +
                        ": the level did not come to rest with the player's marble on it within " +
                        std::to_string(kStartLimit) + " frames");
    return false;
}

bool LevelRunner::Resting() const {
    Contexts& contexts = Contexts::sharedInstance();
    return contexts.game().GetGroup(GameMatcher::Moving()).count() == 0 &&
           contexts.game().GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0;
}

int LevelRunner::ValidInputs(bool value) const {
    int count = 0;
    for (GameEntity* entity :
         Contexts::sharedInstance().game().GetGroup(GameMatcher::ValidInput()).GetEntities()) {
        count += entity->validInput().Value == value ? 1 : 0;
    }
    return count;
}

LevelRunner::Outcome LevelRunner::outcome() const {
    GameContext& game = Contexts::sharedInstance().game();
    if (game.isLevelFailed()) {
        return Outcome::Lost;
    }
    return game.isLevelComplete() ? Outcome::Won : Outcome::Running;
}

LevelRunner::MoveResult LevelRunner::Swipe(HintDirection direction) {
    Contexts& contexts = Contexts::sharedInstance();
    int fittedBefore = ValidInputs(true);
    contexts.input().ReplaceInput(SwipeAngle(direction));
    Step();
    MoveResult result;
    result.fitted = ValidInputs(true) > fittedBefore;
    int limit = static_cast<int>(kMoveLimitSeconds / _step);
    for (int i = 0; i < limit && outcome() == Outcome::Running && !Resting(); ++i) {
        Step();
    }
    // The decision can come a frame after the last marble settles.
    for (int i = 0; i < 3 && outcome() == Outcome::Running; ++i) {
        Step();
    }
    result.outcome = outcome();
    return result;
}

std::string LevelRunner::StateKey() const {
    std::vector<std::string> parts;
    for (GameEntity* marble :
         Contexts::sharedInstance().game().GetGroup(GameMatcher::Marble()).GetEntities()) {
        if (!marble->hasView()) {
            continue;
        }
        glm::vec3 p = marble->view().Value->sceneObject().transform().position();
        char text[64];
        std::snprintf(text, sizeof text, "%d:%.1f,%.1f%s;", marble->creationIndex(),
                      std::round(p.x * 10) / 10, std::round(p.y * 10) / 10,
                      marble->isReachedGoal() ? "G" : "");
        parts.emplace_back(text);
    }
    // Group order depends on history; the same board must give the same key.
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const auto& part : parts) {
        key += part;
    }
    return key;
}
