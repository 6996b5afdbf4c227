#pragma once

// A screen the swipe-back gesture can drag: the animated screen view implements it.
class ISwipeBackScreen {
public:
    virtual ~ISwipeBackScreen() = default;
    // Whether the screen may be closed by going back.
    virtual bool CanGoBack() const = 0;
    // Moves the screen by hand, 0 where it was when the drag began, 1 at its end position.
    virtual void Drag(float x) = 0;
};
