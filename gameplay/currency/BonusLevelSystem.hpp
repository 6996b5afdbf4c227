#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;
class ILevelPoints;
class LevelPoint;

// Strews a bonus level's tracks with coins, one every configured distance along every connection
// reachable from the player's starting point.
class BonusLevelSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    // A point the layout has reached, and how far along its next connection the next coin lies.
    struct PointInfo {
        LevelPoint* Point = nullptr;
        float RemainingDistance = 0.0f;
    };

    explicit BonusLevelSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

    // Breadth first from the point nearest the player. The spacing carries over from one connection to
    // the next, so a point reached with nothing left gets a coin of its own from every connection that
    // leaves it. Empty without a player, without points, or with a spacing that is not positive.
    static std::vector<glm::vec3> GetCoinPositions(const ILevelPoints& level, float spacing);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};
