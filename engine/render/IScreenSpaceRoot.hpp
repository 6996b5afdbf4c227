#pragma once

namespace engine {

// Marks a behaviour whose object and descendants live in screen space and are drawn by an overlay (a
// canvas): cameras skip the renderers below it.
class IScreenSpaceRoot {
public:
    virtual ~IScreenSpaceRoot() = default;
};

}  // namespace engine
