#pragma once

#include <cstdint>

// The one style of themed images.
enum class UiThemeableImageStyle : std::int32_t { Ui = 0 };
