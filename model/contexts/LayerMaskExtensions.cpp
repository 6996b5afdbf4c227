#include "model/contexts/LayerMaskExtensions.hpp"

#include <cstdint>

bool LayerMaskExtensions::ContainsLayer(engine::LayerMask mask, int layer) {
    // The low five bits are layer mod 32 for negative layers too (two's complement).
    const std::uint32_t bit = std::uint32_t{1} << (static_cast<std::uint32_t>(layer) & 31u);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask.value()) & bit) > 0;
}
