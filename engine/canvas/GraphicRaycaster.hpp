#pragma once

#include "engine/scene/Behaviour.hpp"

namespace engine {

// Lets the pointer reach the graphics of the canvas on its object: a canvas without an enabled raycaster
// (its own, or for a canvas inside another, the nearest one above) takes no pointer input. Disabling it is
// how a screen stops listening to the pointer for a while.
class GraphicRaycaster : public Behaviour {};

}  // namespace engine
