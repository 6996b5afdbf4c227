#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "model/contexts/Box.hpp"

// Small vector helpers; all take the vector by value and return a new one. Rounding sends halves to
// the even integer (2.5 gives 2, 3.5 gives 4).
class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    static glm::vec2 XZ(glm::vec3 v) { return {v.x, v.z}; }
    static glm::vec3 SetX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 SetY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 SetZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    static glm::vec3 Abs(glm::vec3 v);
    // The largest absolute component.
    static float Max(glm::vec3 v);
    static glm::ivec2 RoundToVector2Int(glm::vec3 v);
    static glm::ivec3 RoundToVector3Int(glm::vec3 v);
    // The mean; the zero vector for no positions.
    static glm::vec3 GetCenter(std::span<const glm::vec3> positions);
    // The smallest axis-aligned box holding every position; for no positions the empty box at the
    // origin, like GetCenter.
    static Box GetBounds(std::span<const glm::vec3> positions);
};
