#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/scene/Color.hpp"
#include "gameplay/camera/BoardLook.hpp"

// The program's icon in desktop menus: a tile of the board whose groove bends into a goal, with the
// player's marble rolling towards it, in the board's first palette and the marble's own look. Painted by the
// game's painters rather than drawn by hand, so it keeps the look of the board when that changes.
class AppIcon {
public:
    // The layout's square, y down, whatever size is painted.
    static constexpr float kDesign = 512.0f;
    // Larger than the board's proportions to the tile would make it, so that it reads at 32 pixels.
    static constexpr float kMarbleDiameter = 150.0f;
    static constexpr glm::vec2 kMarble{216.0f, 181.0f};
    static constexpr glm::vec2 kGoal{330.0f, 330.0f};

    // A square of `size` pixels on a transparent ground.
    static std::shared_ptr<engine::Bitmap> Paint(const BoardLook& look, const engine::Color& marble,
                                                 int size);
};
