/*
 * Lays collectable coins along the level's track when a bonus level is flagged. Execute checks
 * that the view offers a track and that a configuration exists, then creates a coin at each
 * position GetCoinPositions returns. That walk starts at the level point nearest the player's
 * marble and spreads over the connections, carrying the spacing across from one to the next.
 */
#include "gameplay/currency/BonusLevelSystem.hpp"

#include <optional>
#include <string>
#include <unordered_set>

#include "engine/log/Logger.hpp"
#include "gameplay/board/ILevelPoints.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/LevelPointConnection.hpp"
#include "gameplay/currency/GameContextCurrencyExtensions.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/IView.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("BonusLevelSystem");
}

}  // namespace

BonusLevelSystem::BonusLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::BonusLevel(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

// The flag may have been taken off again between collection and execution.
bool BonusLevelSystem::Filter(GameEntity* entity) {
    return entity->isBonusLevel();
}

// The collected entities are not read: however many were flagged, one run lays the coins out once.
void BonusLevelSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = _contexts.game();
    GameEntity* levelEntity = game.levelEntity();
    if (levelEntity == nullptr || !levelEntity->hasView()) {
        return;
    }
    // The view is known only by its general interface, so the track is found by a run-time cast,
    // which gives null for a view without one.
    const auto* level = dynamic_cast<const ILevelPoints*>(levelEntity->view().Value);
    if (level == nullptr) {
        Log().Error("The level's view has no track; no bonus coins are laid out");
        return;
    }
    ConfigContext& config = _contexts.config();
    if (!config.hasGameConfig() || config.gameConfig().value == nullptr) {
        Log().Error("No game configuration; no bonus coins are laid out");
        return;
    }
    for (const glm::vec3& position : GetCoinPositions(*level, config.game().BonusLevelCoinDistance())) {
        GameContextCurrencyExtensions::CreateCollectableCurrency(game, position, 1);
    }
}

// Returns an empty list when the spacing is not positive (NaN included), the player is missing or
// no point is near.
std::vector<glm::vec3> BonusLevelSystem::GetCoinPositions(const ILevelPoints& level, float spacing) {
    std::vector<glm::vec3> positions;
    // A spacing of zero or less would never move past the first coin.
    if (!(spacing > 0.0f)) {
        Log().Error("Bonus coin distance " + std::to_string(spacing) +
                    " is not positive; no coins are laid out");
        return positions;
    }
    const std::optional<glm::vec3> player = level.PlayerPosition();
    if (!player) {
        Log().Warn("The level has no player's marble; no bonus coins are laid out");
        return positions;
    }
    LevelPoint* start = level.GetNearestLevelPoint(*player);
    if (start == nullptr) {
        return positions;
    }

    std::unordered_set<const LevelPoint*> visitedPoints;
    std::unordered_set<const LevelPointConnection*> visitedConnections;
    // A breadth-first walk, one wave of points at a time. RemainingDistance is how far into the
    // next connection its first coin lies; 0 puts the first coin at the start point itself.
    std::vector<PointInfo> frontier{{start, 0.0f}};
    while (!frontier.empty()) {
        std::vector<PointInfo> next;
        for (const PointInfo& info : frontier) {
            visitedPoints.insert(info.Point);
            for (LevelPointConnection* connection : info.Point->Connections) {
                // Inserting reports whether the connection is new, so each is walked once, from
                // the end reached first, and loops in the track come to an end.
                if (connection == nullptr || !visitedConnections.insert(connection).second) {
                    continue;
                }
                LevelPoint* far =
                    connection->LevelPointA != info.Point ? connection->LevelPointA : connection->LevelPointB;
                const float length = connection->Length();
                float f = info.RemainingDistance;
                // Distances run from A, so a walk that left B counts back from the far end.
                const bool fromB = info.Point != connection->LevelPointA;
                // With spacing 1 and length 2.5, coins lie at 0, 1 and 2, f ends at 3 and the next
                // connection starts at 0.5. Entered from B with f at 0.5, the coin lies at 2.0
                // from A. A coin due exactly at the end is left to the next connection, with 0
                // carried over.
                while (length > f) {
                    positions.push_back(connection->GetPositionForDistance(fromB ? length - f : f));
                    f += spacing;
                }
                // Points are marked when they are expanded, not when queued, so one may be queued
                // twice in a wave; the second time its connections are already taken and nothing
                // is added.
                if (far != nullptr && !visitedPoints.contains(far)) {
                    next.push_back({far, f - length});
                }
            }
        }
        frontier = std::move(next);
    }
    return positions;
}
