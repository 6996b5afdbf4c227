#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when the pointer leaves the object and its descendants. Behaviours implement it next to
// engine::Behaviour.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
