#pragma once

#include <cstdint>

namespace engine {

// A set of layers (0..31), one bit per layer, as colliders and cameras filter on them.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::int32_t value) : _value(value) {}

    static constexpr LayerMask Everything() { return LayerMask(-1); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    // The mask of one layer; layers outside 0..31 give an empty mask.
    static constexpr LayerMask FromLayer(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(static_cast<std::int32_t>(std::uint32_t{1} << layer))
                                        : LayerMask();
    }

    constexpr std::int32_t value() const { return _value; }
    constexpr void value(std::int32_t bits) { _value = bits; }
    constexpr bool Contains(int layer) const { return (FromLayer(layer)._value & _value) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a._value | b._value); }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return LayerMask(a._value & b._value); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    std::int32_t _value = 0;
};

}  // namespace engine
