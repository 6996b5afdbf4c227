#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when the pointer comes over the object or one of its descendants. Behaviours implement it next to
// engine::Behaviour.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
