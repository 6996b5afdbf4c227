#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when the press of a drag ends. Behaviours implement it next to engine::Behaviour.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
