#pragma once

#include <cstdint>

// Which icon-button record of the theme a UiImageButton shows.
enum class UiImageButtonStyle : std::int32_t { Ui = 0, PlayButton = 1 };
