#pragma once

#include "engine/scene/Behaviour.hpp"

namespace engine {

// Sizes its own element to what its content asks for (its layout group's or graphic's minimum or
// preferred size), along each axis that is not Unconstrained; a scroll view's content uses it to grow with
// its list.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _horizontal; }
    void horizontalFit(FitMode value) { _horizontal = value; }
    FitMode verticalFit() const { return _vertical; }
    void verticalFit(FitMode value) { _vertical = value; }

    // The canvas layout calls it before the element's layout group arranges the children.
    void Apply();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine
