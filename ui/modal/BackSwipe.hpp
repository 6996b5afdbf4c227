#pragma once

// The decisions of the swipe-back gesture, in screen pixels throughout: pointer positions and
// movements are pixels, so the screen's width is taken in pixels too, whatever the canvas scale.
class BackSwipe {
public:
    BackSwipe() = delete;

    // How far the screen follows the pointer: 0 where the drag began, 1 a whole screen width to the
    // right; never below 0.
    static float Progress(float startX, float pointerX, float screenWidth);
    // Whether releasing closes the screen: a last movement to the right does, one to the left does not;
    // without horizontal movement in the last step the pointer must be at least halfway across.
    static bool Commits(float lastDeltaX, float pointerX, float screenWidth);
};
