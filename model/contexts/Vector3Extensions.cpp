/*
 * Component-wise helpers for float vectors, and the mean and bounding box of a span of points.
 * Both span functions answer an empty span before their loop, and rounding is left to
 * FloatExtensions.
 */
#include "model/contexts/Vector3Extensions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/contexts/FloatExtensions.hpp"

glm::vec3 Vector3Extensions::Abs(glm::vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float Vector3Extensions::Max(glm::vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

glm::ivec2 Vector3Extensions::RoundToVector2Int(glm::vec3 v) {
    // z is dropped, not folded in: (1.6, 2.5, 9) gives (2, 2).
    return {FloatExtensions::RoundToInt(v.x), FloatExtensions::RoundToInt(v.y)};
}

glm::ivec3 Vector3Extensions::RoundToVector3Int(glm::vec3 v) {
    return {FloatExtensions::RoundToInt(v.x), FloatExtensions::RoundToInt(v.y),
            FloatExtensions::RoundToInt(v.z)};
}

glm::vec3 Vector3Extensions::GetCenter(std::span<const glm::vec3> positions) {
    if (positions.empty()) {
        return glm::vec3(0.0f);
    }
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : positions) {
        sum += p;
    }
    return sum / static_cast<float>(positions.size());
}

Box Vector3Extensions::GetBounds(std::span<const glm::vec3> positions) {
    // Without positions the running bounds would stay at +-largest and give an infinite box.
    if (positions.empty()) {
        return Box{};
    }
    constexpr float kLargest = std::numeric_limits<float>::max();
    glm::vec3 min(kLargest);
    glm::vec3 max(-kLargest);
    for (const glm::vec3& p : positions) {
        for (int axis = 0; axis < 3; ++axis) {
            // Two separate tests, since the first position must replace both starting values; with
            // an else, a single position would leave max at -largest.
            if (p[axis] < min[axis]) {
                min[axis] = p[axis];
            }
            if (p[axis] > max[axis]) {
                max[axis] = p[axis];
            }
        }
    }
    const glm::vec3 size = max - min;
    // The box is built from centre and size: positions (0, 0, 0) and (4, 2, 0) give centre (2, 1,
    // 0) and size (4, 2, 0).
    return Box{min + size / 2.0f, size};
}
