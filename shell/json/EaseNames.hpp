#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/tween/Ease.hpp"

// The eases by the names the configuration files write them in.
inline constexpr std::array<std::pair<std::string_view, engine::Ease>, 31> kEaseNames{{
    {"Linear", engine::Ease::Linear},           {"InSine", engine::Ease::InSine},
    {"OutSine", engine::Ease::OutSine},         {"InOutSine", engine::Ease::InOutSine},
    {"InQuad", engine::Ease::InQuad},           {"OutQuad", engine::Ease::OutQuad},
    {"InOutQuad", engine::Ease::InOutQuad},     {"InCubic", engine::Ease::InCubic},
    {"OutCubic", engine::Ease::OutCubic},       {"InOutCubic", engine::Ease::InOutCubic},
    {"InQuart", engine::Ease::InQuart},         {"OutQuart", engine::Ease::OutQuart},
    {"InOutQuart", engine::Ease::InOutQuart},   {"InQuint", engine::Ease::InQuint},
    {"OutQuint", engine::Ease::OutQuint},       {"InOutQuint", engine::Ease::InOutQuint},
    {"InExpo", engine::Ease::InExpo},           {"OutExpo", engine::Ease::OutExpo},
    {"InOutExpo", engine::Ease::InOutExpo},     {"InCirc", engine::Ease::InCirc},
    {"OutCirc", engine::Ease::OutCirc},         {"InOutCirc", engine::Ease::InOutCirc},
    {"InBack", engine::Ease::InBack},           {"OutBack", engine::Ease::OutBack},
    {"InOutBack", engine::Ease::InOutBack},     {"InElastic", engine::Ease::InElastic},
    {"OutElastic", engine::Ease::OutElastic},   {"InOutElastic", engine::Ease::InOutElastic},
    {"InBounce", engine::Ease::InBounce},       {"OutBounce", engine::Ease::OutBounce},
    {"InOutBounce", engine::Ease::InOutBounce},
}};
