#pragma once

#include "engine/canvas/Image.hpp"
#include "ui/elements/UiWidget.hpp"

// A scroll view whose scroll bars take the theme's look; either bar may be missing.
class UiScrollView : public UiWidget {
public:
    engine::Image* HorizontalScrollbar = nullptr;
    engine::Image* VerticalScrollbar = nullptr;

    void UpdateState() override;
};
