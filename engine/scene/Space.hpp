#pragma once

namespace engine {

// Which frame a transform operation is expressed in.
enum class Space {
    Self,   // the object's own local axes
    World,  // world axes
};

}  // namespace engine
