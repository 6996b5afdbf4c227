#pragma once

#include <cstdint>

// Which background record of the theme a UiBackground shows.
enum class UiBackgroundStyle : std::int32_t {
    Background = 0,
    GdprBackground = 1,
    PopupBackground = 2,
    AsyncLoadingBackground = 3
};
