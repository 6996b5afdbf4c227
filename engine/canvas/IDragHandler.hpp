#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when the pointer moves during a drag. Behaviours implement it next to engine::Behaviour.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
