#pragma once

#include <optional>

#include <glm/vec3.hpp>

class LevelPoint;

// What a marble and the level's coin layout ask of the level: the track point nearest to a place, and
// where the player's marble stands.
class ILevelPoints {
public:
    virtual ~ILevelPoints() = default;
    // The point nearest to position in 3D; the earlier one on a tie; nullptr with no points.
    virtual LevelPoint* GetNearestLevelPoint(const glm::vec3& position) const = 0;
    // nullopt in a level without a player's marble.
    virtual std::optional<glm::vec3> PlayerPosition() const = 0;
};
