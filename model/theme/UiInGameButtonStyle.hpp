#pragma once

#include <cstdint>

// The one style of the bottom-bar buttons.
enum class UiInGameButtonStyle : std::int32_t { InGameButton = 0 };
