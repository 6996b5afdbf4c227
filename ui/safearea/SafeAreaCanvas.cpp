/*
 * Applies each safe-area event to the canvas: the scaler takes its reference resolution from
 * SafeAreaFactor, and each spacer takes its converted inset as its preferred size.
 */
#include "ui/safearea/SafeAreaCanvas.hpp"

#include "engine/canvas/CanvasScaler.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"

void SafeAreaCanvas::OnAnySafeArea(AppEntity*, int32_t top, int32_t bottom, int32_t left, int32_t right) {
    AppContext& app = _contexts->app();
    // Without a scaler or a published factor the reference resolution stays as it is, but the
    // spacers are still sized.
    if (auto* scaler = GetComponent<engine::CanvasScaler>(); scaler != nullptr && app.hasSafeAreaFactor()) {
        scaler->referenceResolution(app.safeAreaFactor().RequiredCanvasSize);
    }
    // Each spacer is optional; an empty reference is skipped without affecting the others.
    if (auto* element = Top.get()) {
        element->preferredHeight(
            static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(_contexts->app(), top)));
    }
    if (auto* element = Bottom.get()) {
        element->preferredHeight(
            static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(_contexts->app(), bottom)));
    }
    // The side spacers are widths: a side inset converts by the same factor as the vertical ones.
    if (auto* element = Left.get()) {
        element->preferredWidth(
            static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(_contexts->app(), left)));
    }
    if (auto* element = Right.get()) {
        element->preferredWidth(
            static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(_contexts->app(), right)));
    }
}
