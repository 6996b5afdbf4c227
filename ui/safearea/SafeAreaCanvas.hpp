#pragma once

#include "engine/canvas/LayoutElement.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/safearea/AbstractSafeArea.hpp"

// Enlarges the canvas on its object so that the reference layout fits inside the safe area, and sizes
// the inset spacers to the insets.
class SafeAreaCanvas : public AbstractSafeArea {
public:
    using AbstractSafeArea::AbstractSafeArea;

    engine::ObjectRef<engine::LayoutElement> Top;
    engine::ObjectRef<engine::LayoutElement> Bottom;
    engine::ObjectRef<engine::LayoutElement> Left;
    engine::ObjectRef<engine::LayoutElement> Right;

    void OnAnySafeArea(AppEntity* entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;
};
