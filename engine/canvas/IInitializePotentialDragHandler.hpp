#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when a press begins over a drag handler, before any drag. Behaviours implement it next to
// engine::Behaviour.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
