#pragma once

#include <cstdint>

// Where the ad banner sits on the screen.
enum class BannerPosition : std::int32_t { Top = 0, Bottom = 1 };
