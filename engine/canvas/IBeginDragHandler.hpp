#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when the pointer, held down, has moved past the drag threshold. Behaviours implement it next to
// engine::Behaviour.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
