#pragma once

#include <memory>

namespace engine {
class Sprite;
}
struct TutorialHandLook;

// The tutorial hand, painted in code: a pointing hand seen from the back, index finger up, with the
// sprite's pivot under the fingertip so that the tip sits on the point it touches. Pressed, the hand
// is drawn a little smaller towards the tip, as if pushed into the screen, over a ring where it touches.
class TutorialHandSprites {
public:
    TutorialHandSprites() = delete;

    static constexpr const char* FingerUpName = "TutorialHandUp";
    static constexpr const char* FingerDownName = "TutorialHandDown";

    // Painted when first drawn.
    static std::shared_ptr<const engine::Sprite> Paint(const TutorialHandLook& look, bool pressed);
};
