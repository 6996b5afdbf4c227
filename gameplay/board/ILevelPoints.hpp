#pragma once

#include <glm/vec3.hpp>

class LevelPoint;

// What a marble asks of the level it rolls on: the track point it rests at.
class ILevelPoints {
public:
    virtual ~ILevelPoints() = default;
    // The point nearest to position in 3D; the earlier one on a tie; nullptr with no points.
    virtual LevelPoint* GetNearestLevelPoint(const glm::vec3& position) const = 0;
};
