#pragma once

#include <filesystem>

#include <glm/vec3.hpp>

namespace engine {
class World;
}
class Contexts;

// The overlay's own shapes and spin; its colours come from the theme.
struct AsyncLoadingLook {
    float OuterSize = 168.0f;
    float OuterCornerRadius = 40.0f;
    float InnerSize = 72.0f;
    glm::vec3 RotationVector{0.0f, 0.0f, -180.0f};

    // A missing or broken file logs what is wrong and answers the defaults: a game without its spinner
    // would still cover the screen during an ad, which is the overlay's real job.
    static AsyncLoadingLook Load(const std::filesystem::path& file);
};

// Registers the "AsyncLoading" view: a full-screen themed background with the spinning two-part
// indicator in its middle, its widgets in the given contexts.
class AsyncLoadingTemplate {
public:
    AsyncLoadingTemplate() = delete;

    static void Register(engine::World& world, Contexts& contexts, const AsyncLoadingLook& look);
};
