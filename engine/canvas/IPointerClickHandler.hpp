#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when a press and its release both happen over the object's click handler. Behaviours implement it
// next to engine::Behaviour.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
