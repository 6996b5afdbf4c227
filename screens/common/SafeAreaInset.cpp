/*
 * Insets a rect from the top and bottom of its parent by the safe-area values in the app context.
 * Apply reads those in screen pixels, has UnitsPerPixel turn them into canvas units and writes the
 * rect's offsets, treating a missing safe area as zero.
 */
#include "screens/common/SafeAreaInset.hpp"

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasNode.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

// Canvas units per screen pixel: the inverse of the root canvas' scale for the current screen.
float UnitsPerPixel(const engine::GameObject& object, const engine::Screen& screen) {
    // The search starts at the object itself, and the nearest canvas leads to the root canvas,
    // whose scale counts.
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (const engine::Canvas* canvas = engine::CanvasNode::Of(*at).canvas; canvas != nullptr) {
            const engine::Canvas& root = canvas->rootCanvas();
            const auto* scaler = root.GetComponent<engine::CanvasScaler>();
            const float scale = scaler != nullptr ? scaler->ScaleFor({static_cast<float>(screen.width()),
                                                                      static_cast<float>(screen.height())})
                                                  : root.scaleFactor();
            // A scale of 2 gives 0.5, so a 90 pixel inset becomes 45 units; a zero or negative
            // scale never reaches the division.
            return scale > 0.0f ? 1.0f / scale : 1.0f;
        }
    }
    return 1.0f;
}

}  // namespace

void SafeAreaInset::Apply() {
    AppContext& app = _contexts.app();
    const float top = app.hasSafeArea() ? static_cast<float>(app.safeArea().Top) : 0.0f;
    const float bottom = app.hasSafeArea() ? static_cast<float>(app.safeArea().Bottom) : 0.0f;
    const float units = UnitsPerPixel(gameObject(), world().screen());
    auto& rect = engine::RectTransform::Ensure(gameObject());
    // The horizontal offsets are carried over unchanged.
    const glm::vec2 min{rect.offsetMin().x, bottom * units};
    const glm::vec2 max{rect.offsetMax().x, -top * units};
    if (rect.offsetMin() != min) {
        rect.offsetMin(min);
    }
    if (rect.offsetMax() != max) {
        rect.offsetMax(max);
    }
}
