/*
 * Runs the whole game without a display on a manual clock, so that a level can be replayed and its
 * moves judged. The first Start boots the game and keeps copies of its preferences and random
 * state; every Start then builds a level in place of the first configured one, waits for it to
 * come to rest and puts that state back. Swipe plays one move from there, while outcome and
 * StateKey describe the board. Start must have succeeded before Swipe or StateKey is used, and the
 * game state is read through the shared Contexts instance.
 */
#include "tools/levels/LevelRunner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "app/startup/Application.hpp"
#include "engine/audio/AudioClips.hpp"
#include "engine/log/Logger.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/IView.hpp"
#include "services/random/RandomService.hpp"
#include "shell/json/ConfigError.hpp"

namespace {

// Counted in frames, not seconds: 600 steps are 10 seconds of game time at 60 frames per second
// but 20 at 30.
constexpr int kStartLimit = 600;
// Used only while booting; Start replaces it with the step of the rate it is given.
constexpr double kBootStep = 1.0 / 60.0;
// A marble crossing the largest board and sinking takes a few seconds; a position that keeps moving
// this long is not going to settle.
constexpr double kMoveLimitSeconds = 30.0;

engine::Logger& Log() {
    return engine::Logger::Get("LevelRunner");
}

}  // namespace

LevelRunner::LevelRunner(std::filesystem::path assetsDir) : _assetsDir(std::move(assetsDir)) {}

LevelRunner::~LevelRunner() = default;

// Null until Boot has succeeded. During Boot itself the result is not stored yet, so the world is
// not handed out half started.
engine::World* LevelRunner::world() const {
    return _app != nullptr && _booted.value_or(false) ? &_app->world() : nullptr;
}

// The clock moves first, so the Tick sees the new time. Steps taken while booting or building a
// level are counted too, until Start sets the count back to zero.
void LevelRunner::Step() {
    _clock->Advance(_step);
    _app->Tick();
    ++_frames;
}

// Starts the application and brings it to its first resting level. Problems are kept without a
// level name, because Start repeats them for whichever level is asked for.
bool LevelRunner::Boot() {
    ApplicationOptions options;
    options.assetsDir = _assetsDir;
    options.headless = true;
    options.seed = 1;
    // The game keeps its progress in memory only, where a replay can put it back.
    _clock = std::make_unique<engine::ManualClock>();
    _app = std::make_unique<Application>(options, std::make_unique<engine::FakePlatform>(), _clock.get());
    try {
        _app->Boot();
    } catch (const ConfigError& broken) {
        _bootProblems.push_back(std::string("the game does not start: ") + broken.what());
        Log().Error(_bootProblems.back());
        return false;
    }
    // Use needs the first configured name to register a level under, so an empty list ends the
    // boot here.
    if (_app->configs().GameConfig->Levels().empty()) {
        _bootProblems.push_back("the game configuration lists no level to stand in for");
        Log().Error(_bootProblems.back());
        return false;
    }
    Contexts& contexts = Contexts::sharedInstance();
    _step = kBootStep;
    // Running out of frames is not reported here; the wait for the first level below then fails
    // and gives the reason.
    for (int i = 0; i < kStartLimit && !contexts.app().isGameInitialized(); ++i) {
        Step();
    }
    // The round starts on the configured first level; every replay changes level from there.
    contexts.gameState().isStartRound(true);
    bool ready = false;
    for (int i = 0; i < kStartLimit && !ready; ++i) {
        Step();
        // No level has been seen yet, so -1 is passed as an index that matches none.
        ready = LevelReady(-1);
    }
    auto* store = dynamic_cast<engine::MemoryPreferenceStore*>(&engine::Preferences::Current());
    if (!ready || store == nullptr) {
        _bootProblems.push_back("the game does not reach its first level");
        Log().Error(_bootProblems.back());
        return false;
    }
    // These are copies of the values, taken once the first level rests. Start assigns from them
    // and leaves them untouched, so they serve any number of replays.
    _storedAtStart = std::make_unique<engine::MemoryPreferenceStore>(*store);
    _appRandomAtStart = std::make_unique<RandomService>(*RandomService::App);
    _viewRandomAtStart = std::make_unique<RandomService>(*RandomService::View);
    _gameRandomAtStart = std::make_unique<RandomService>(*RandomService::Game);
    return true;
}

// Registers the level under the first configured level's name, so that starting level 0 builds it.
// The level last registered is remembered under its own name, and asking for an equal one again
// costs nothing.
bool LevelRunner::Use(const LevelFile& level) {
    if (_level == level) {
        return true;
    }
    // Forgotten before the attempt: if registering fails, what the game now holds is not known,
    // and the next call must register again even for the earlier level.
    _level.reset();
    LevelFile standIn = level;
    standIn.name = _app->configs().GameConfig->Levels().front();
    if (!LevelTemplates::Register(_app->world(), _app->contexts(), std::move(standIn),
                                  _app->configs().GameConfig->Speed(),
                                  [this](const std::string& name) { return _app->sounds().Load(name); })) {
        return false;
    }
    _level = level;
    return true;
}

// Builds the level and returns true once it rests, with the frame count at zero; otherwise
// problems() holds the reasons. The rate must be positive, as the step is its inverse.
bool LevelRunner::Start(const LevelFile& level, int framesPerSecond) {
    _problems.clear();
    // Boot is tried once. A failed result is stored as well, so later calls report the same
    // problems without starting the game again.
    if (!_booted) {
        _booted = Boot();
    }
    if (!*_booted) {
        for (const std::string& problem : _bootProblems) {
            _problems.push_back(level.name + ": " + problem);
        }
        return false;
    }
    // Checked under the file's own name before it stands in for the first level: the game only logs
    // why it refuses a level, and the messages must name the file they are about.
    _problems =
        ValidateLevel(level, _app->configs().GameConfig->Speed(), _app->world().time().fixedDeltaTime());
    if (!_problems.empty()) {
        return false;
    }
    if (!Use(level)) {
        _problems.push_back(level.name + ": the game refused the level");
        return false;
    }
    Contexts& contexts = Contexts::sharedInstance();
    // Progress goes back before the level is started, so that what the last replay stored cannot
    // influence how this one is built.
    if (auto* store = dynamic_cast<engine::MemoryPreferenceStore*>(&engine::Preferences::Current())) {
        *store = *_storedAtStart;
    }
    // The application is given the new clock before the assignment frees the old one, so it is not
    // left with a destroyed clock in between.
    auto clock = std::make_unique<engine::ManualClock>();
    _app->RestartFrameLoop(*clock);
    _clock = std::move(clock);
    _step = 1.0 / framesPerSecond;

    // The old level can still be present and at rest in the first frames, so its index is noted to
    // tell it from the new one. With no level running, -1 matches none.
    GameEntity* running = contexts.game().levelEntity();
    const int previous = running != nullptr ? running->creationIndex() : -1;
    contexts.game().ReplaceStartLevel(0);
    bool ready = false;
    for (int i = 0; i < kStartLimit && !ready; ++i) {
        Step();
        ready = LevelReady(previous);
    }
    if (!ready) {
        _problems.push_back(level.name + ": the level does not come to rest after it is built");
        return false;
    }
    // Put back only now: the last marbles of the level before may draw while they go. The services stay
    // the installed ones; only their state goes back.
    *RandomService::App = *_appRandomAtStart;
    *RandomService::View = *_viewRandomAtStart;
    *RandomService::Game = *_gameRandomAtStart;
    // The tween manager draws from a generator of its own, so it is seeded here as well, with the
    // same fixed value for every replay.
    engine::TweenManager::Default().Seed(std::mt19937::default_seed);
    // Finds the lowest creation index without relying on the order of the group; it stays -1 if
    // the level has no marble.
    _firstMarble = -1;
    for (GameEntity* marble : contexts.game().GetGroup(GameMatcher::Marble()).GetEntities()) {
        if (_firstMarble < 0 || marble->creationIndex() < _firstMarble) {
            _firstMarble = marble->creationIndex();
        }
    }
    _frames = 0;
    return true;
}

// Asks for a live level other than the previous one, a live player marble that already has its
// view, and a board at rest. The view matters because it belongs to building the level, which can
// take several frames.
bool LevelRunner::LevelReady(int previousLevel) const {
    GameContext& game = Contexts::sharedInstance().game();
    GameEntity* level = game.levelEntity();
    if (level == nullptr || level->isDestroyed() || level->creationIndex() == previousLevel) {
        return false;
    }
    GameEntity* player = game.controlledByPlayerEntity();
    return player != nullptr && !player->isDestroyed() && player->hasView() && Resting();
}

// A board without moving marbles is not enough: while anything still blocks the detection of a
// completed level, the result is not decided.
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

// Failure is tested first, so a level flagged both failed and complete counts as lost.
LevelRunner::Outcome LevelRunner::outcome() const {
    GameContext& game = Contexts::sharedInstance().game();
    if (game.isLevelFailed()) {
        return Outcome::Lost;
    }
    return game.isLevelComplete() ? Outcome::Won : Outcome::Running;
}

// Plays one swipe until the level is decided, the board rests or the time limit passes. A swipe
// that moves nothing and decides nothing still takes four steps: the one for the input and the
// three at the end. At the limit the outcome is still Running.
LevelRunner::MoveResult LevelRunner::Swipe(HintDirection direction) {
    Contexts& contexts = Contexts::sharedInstance();
    int fittedBefore = ValidInputs(true);
    contexts.input().ReplaceInput(DirectionExtensions::SwipeAngle(direction));
    Step();
    MoveResult result;
    // Read straight after the first step, since it compares the count of valid inputs with the one
    // taken before the swipe; later frames could change it for other reasons.
    result.fitted = ValidInputs(true) > fittedBefore;
    // Turns seconds into frames at the current rate, about 1800 at 60 frames per second.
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

// Describes the marbles as sorted text with positions rounded to a tenth. With a first marble of
// index 40, marble 42 at (1.04, -2.5) in the goal becomes "2:1.0,-2.5G;".
std::string LevelRunner::StateKey() const {
    std::vector<std::string> parts;
    for (GameEntity* marble :
         Contexts::sharedInstance().game().GetGroup(GameMatcher::Marble()).GetEntities()) {
        // The position comes from the scene object, so a marble without a view has none to report
        // and is left out.
        if (!marble->hasView()) {
            continue;
        }
        glm::vec3 p = marble->view().Value->sceneObject().transform().position();
        char text[64];
        // Counted from the level's first marble: the entities of every replay are numbered on.
        std::snprintf(text, sizeof text, "%d:%.1f,%.1f%s;", marble->creationIndex() - _firstMarble,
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
