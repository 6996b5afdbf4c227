#pragma once

#include "engine/physics/LayerMask.hpp"

class LayerMaskExtensions {
public:
    LayerMaskExtensions() = delete;

    // Whether the mask holds layer (layer mod 32). The test is "greater than zero" on the signed
    // 32-bit value, so layer 31, the sign bit, is never reported.
    static bool ContainsLayer(engine::LayerMask mask, int layer);
};
