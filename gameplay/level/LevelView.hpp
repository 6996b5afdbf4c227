#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/board/ILevelPoints.hpp"
#include "model/contexts/RectInt.hpp"
#include "model/game/GameListeners.hpp"
#include "model/game/GameTypes.hpp"
#include "shell/views/EntityView.hpp"

class LevelPoint;
class LevelPointWalkerView;

// The root of a level: turns the built template into game state when it is linked (one entity per
// marble, the bounds, the stored solution, the camera framing) and asks for the next level once the
// current one is cleaned up.
class LevelView : public EntityView,
                  public ILevelPoints,
                  public IAnyLevelCompleteListener,
                  public IAnyCleanupLevelListener {
public:
    // Authored; every marble and point is a descendant of this level and dies with it.
    LevelPointWalkerView* Player = nullptr;
    std::vector<LevelPointWalkerView*> Marbles;
    std::vector<LevelPoint*> LevelPoints;
    RectInt LevelBounds;
    std::vector<HintDirection> HintDirections;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnAnyLevelComplete(GameEntity* entity) override;
    void OnAnyCleanupLevel(GameEntity* entity) override;

    // The point nearest to position in 3D; the earlier one in LevelPoints on a tie; nullptr with no points.
    LevelPoint* GetNearestLevelPoint(const glm::vec3& position) const override;
    std::optional<glm::vec3> PlayerPosition() const override;
    void SetCamera(const RectInt& bounds);

protected:
    void OnDestroy() override;

private:
    void LinkMarble(Contexts& contexts, LevelPointWalkerView& marble, bool isPlayer);
};
