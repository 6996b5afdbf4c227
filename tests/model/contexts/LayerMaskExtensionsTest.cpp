/*
 * Checks the layer test of a mask, above all for layer numbers outside 0 to 31, which wrap to
 * their low five bits.
 */
#include "model/contexts/LayerMaskExtensions.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LayerMaskExtensionsTest, TestsTheLayersBitModuloThirtyTwo) {
    // Only bit 8 is set, so layers 40 and -24 match it after wrapping, while 63 wraps to 31 and
    // shares that layer's answer.
    const engine::LayerMask bit8(1 << 8);
    const struct {
        engine::LayerMask mask;
        int layer;
        bool contains;
    } cases[] = {
        {bit8, 8, true},
        {bit8, 40, true},  // 40 mod 32
        {bit8, 9, false},
        {bit8, -24, true},  // -24 mod 32 is 8 in the low five bits
        {engine::LayerMask::Everything(), 30, true},
        {engine::LayerMask::Everything(), 31, false},  // the sign bit reads as negative
        {engine::LayerMask::Everything(), 63, false},
        {engine::LayerMask::Nothing(), 0, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(LayerMaskExtensions::ContainsLayer(each.mask, each.layer), each.contains)
            << each.mask.value() << " layer " << each.layer;
    }
}

}  // namespace
