#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

class Camera;
class World;

// A small scene for checking pixels: a camera over a flat green mesh, and a canvas laid out for a 540 x 960
// reference screen with a red image in the top-left corner, a yellow nine-sliced rounded rectangle in the
// middle and a blue label of one full block below it.
struct DemoScene {
    static constexpr glm::vec2 kReference{540.0f, 960.0f};
    static constexpr Color kBackground{0.1f, 0.1f, 0.2f};
    static constexpr Color kRed{1.0f, 0.0f, 0.0f};
    static constexpr Color kYellow{1.0f, 1.0f, 0.0f};
    static constexpr Color kBlue{0.0f, 0.0f, 1.0f};
    static constexpr Color kGreen{0.0f, 1.0f, 0.0f};

    // Canvas units from the bottom-left of the reference screen.
    static constexpr glm::vec2 kRedCenter{120.0f, 890.0f};
    static constexpr glm::vec2 kPanelCenter{270.0f, 580.0f};
    static constexpr glm::vec2 kPanelSize{300.0f, 120.0f};
    static constexpr float kPanelRadius = 32.0f;
    static constexpr glm::vec2 kLabelCenter{270.0f, 420.0f};
    // World units; the mesh covers x in [-2, 2], y in [-4, -2].
    static constexpr glm::vec2 kMeshCenter{0.0f, -3.0f};

    static Camera& Build(World& world);

    // The pixel of a screenshot at a screen point (pixels from the bottom-left).
    static Color32 PixelAt(const Bitmap& frame, glm::vec2 screenPoint);
    static bool Near(Color32 actual, const Color& expected, int tolerance = 10);
};

}  // namespace engine
