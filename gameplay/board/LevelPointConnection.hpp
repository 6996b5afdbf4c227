#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class Spline;
}
class LevelPoint;

// One track between two level points, its curve held by a spline. Distances run along the curve from
// A (0) to B (Length()); headings are those of a marble that left the given start point.
class LevelPointConnection : public engine::Behaviour {
public:
    // Authored; all three live in the same level as this connection.
    engine::Spline* Spline = nullptr;
    LevelPoint* LevelPointA = nullptr;
    LevelPoint* LevelPointB = nullptr;

    // 0 without a spline.
    float Length() const;
    // B for A; A for B and for any other point.
    LevelPoint* GetOther(const LevelPoint* point) const;
    // +1 leaving A, -1 otherwise: the sign by which the distance changes travelling away from startPoint.
    float GetMoveDirection(const LevelPoint* startPoint) const;
    glm::vec3 GetPositionForDistance(float distance) const;
    // The heading in degrees, in [-180, 180], of a marble at that distance that left startPoint.
    float GetAngle(const LevelPoint* startPoint, float distance) const;
    // The heading in which a marble leaves startPoint along this connection.
    float GetStartAngle(const LevelPoint* startPoint) const;
    // Joins a and b with a straight curve and makes them this connection's ends; for authoring tools.
    void Init(LevelPoint& a, LevelPoint& b);
};
