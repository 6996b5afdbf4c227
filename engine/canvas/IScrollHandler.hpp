#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when the wheel turns over the object (the nearest handler up from what was hit). Behaviours
// implement it next to engine::Behaviour.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
