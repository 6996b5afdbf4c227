#pragma once

#include <cstdint>

// Which text-button record of the theme a UiButton shows.
enum class UiButtonStyle : std::int32_t {
    Button = 0,
    Accent = 1,
    Decline = 2,
    Subtle = 3,
    Light = 4,
    AdButton = 5,
    PurchaseButton = 6
};
