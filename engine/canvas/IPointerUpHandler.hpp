#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when the press that the object took ends, wherever the pointer is. Behaviours implement it next to
// engine::Behaviour.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
