#pragma once

#include "engine/scene/Behaviour.hpp"

namespace engine {

// Clips the drawing of its element's descendants to the element's screen rectangle (the axis-aligned
// bounds, when rotated), and keeps the pointer from reaching them outside it.
class RectMask : public Behaviour {};

}  // namespace engine
