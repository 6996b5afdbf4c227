/*
 * Turns a creation request into a level entity. Execute first makes sure that no level is still
 * standing, then takes the requested index, fits it to the configured levels and creates the
 * entity with that level's asset. The current level is stored last and doubles as the fallback for
 * a later request that names no level.
 */
#include "gameplay/flow/CreateLevelSystem.hpp"

#include <string>

#include "engine/log/Logger.hpp"
#include "gameplay/flow/LevelProgress.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

namespace {
engine::Logger& Log() {
    return engine::Logger::Get("CreateLevelSystem");
}
}  // namespace

CreateLevelSystem::CreateLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CreateLevel(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

void CreateLevelSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    GameEntity* running = game.levelEntity();
    if (running != nullptr && !running->isDestroyed()) {
        // A second level entity would break the unique Level lookup; the request waits for a clean-up.
        Log().Error("CreateLevel while a level is still built; request ignored");
        // Leaves before RequestedLevel runs, so a pending StartLevel is not used up.
        return;
    }
    _contexts.gameState().ReplaceUndoStack({});
    // Call this once per build, since reading the request also marks it destroyed.
    const int requested = RequestedLevel();
    game.isBonusLevel(false);

    const int levelCount = LevelProgress::LevelCount(_contexts.config());
    const int index = LevelProgress::WrapLevelIndex(requested, levelCount);
    // A negative index stands for an empty level list. The check also keeps the cast to an
    // unsigned index below valid.
    if (index < 0) {
        Log().Error("No levels are configured; no level is built");
        return;
    }
    if (index != requested) {
        Log().Warn("Level " + std::to_string(requested) + " is outside the " + std::to_string(levelCount) +
                   " levels; playing level " + std::to_string(index));
    }

    GameEntity* level = game.CreateEntity();
    level->isLevel(true);
    level->AddAsset(_contexts.config().game().Levels()[static_cast<std::size_t>(index)]);
    // Stores the index actually played, not the one asked for, so rebuilding the current level
    // does not wrap again.
    game.ReplaceCurrentLevel(index);
}

// Takes the index from the StartLevel request if there is one, otherwise from the current level,
// or 0 before any level has been built.
int CreateLevelSystem::RequestedLevel() {
    GameContext& game = _contexts.game();
    if (GameEntity* request = game.startLevelEntity()) {
        const int index = request->startLevel().Value;
        request->isDestroyed(true);
        return index;
    }
    // Only a clean-up requested without a level request gets here; building the same level again keeps
    // the board playable.
    const int fallback = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    Log().Warn("CreateLevel without a StartLevel; building level " + std::to_string(fallback));
    return fallback;
}
