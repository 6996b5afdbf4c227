#pragma once

#include <glm/vec3.hpp>

// An axis-aligned box given by its center and its size.
struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    friend bool operator==(const Box&, const Box&) = default;
};
