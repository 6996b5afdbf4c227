#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Color.hpp"

namespace engine {
class Material;
class Mesh;
class Sprite;
}  // namespace engine

// What the board is drawn with, made once and shared by every level: the marble ball, the tiles with
// their grooves, the goal hole and the marble shadow (both the one disc sprite).
struct BoardMeshes {
    // The hole of a goal, a dark disc a little wider than a marble.
    static constexpr float HoleDiameter = 0.52f;
    static constexpr engine::Color HoleColor{0.28f, 0.30f, 0.38f, 1.0f};

    // A ball of diameter 1, for marbles without a skin model and for the skin models.
    static const std::shared_ptr<engine::Mesh>& Ball();
    // One tile of one board unit per connection mask, with the groove of the track running from the
    // centre to every connected side (bits: 1 right, 2 up, 4 left, 8 down), so that the player sees where
    // marbles can roll.
    static const std::vector<std::shared_ptr<engine::Mesh>>& Blocks();
    static const std::shared_ptr<engine::Material>& BlockMaterial();
    // The round sprite of goal holes and marble shadows, tinted by their renderers.
    static const std::shared_ptr<const engine::Sprite>& Disc();
};
