#pragma once

#include <glm/vec3.hpp>

// A straight guide line drawn while laying out a level.
class Line {
public:
    Line() { Reset(); }

    glm::vec3 P0{0.0f};
    glm::vec3 P1{0.0f};

    void Reset() {
        P0 = glm::vec3(0.0f, 0.0f, 0.0f);
        P1 = glm::vec3(1.0f, 1.0f, 0.0f);
    }
};
