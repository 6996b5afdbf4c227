#pragma once

#include <cstdint>

// Which label record of the theme a UiLabel shows; also the label look a button style names.
enum class UiLabelStyle : std::int32_t {
    Copy = 0,
    Title = 1,
    PopupCopy = 2,
    PopupTitle = 3,
    GdprCopy = 4,
    GdprTitle = 5,
    ButtonText = 6,
    AccentButtonText = 7,
    DeclineButtonText = 8,
    SubtleButtonText = 9,
    LightButtonText = 10,
    MoneyText = 11,
};
