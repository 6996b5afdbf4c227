#pragma once

#include "engine/canvas/PointerEventData.hpp"

namespace engine {

// Called when a press begins over the object (the nearest handler up from what was hit). Behaviours implement
// it next to engine::Behaviour.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
