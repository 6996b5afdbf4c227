/*
 * Works out how far a screen follows a swipe and whether the release closes it.
 */
#include "ui/modal/BackSwipe.hpp"

#include <algorithm>

float BackSwipe::Progress(float startX, float pointerX, float screenWidth) {
    if (screenWidth <= 0.0f) {
        return 0.0f;
    }
    // A drag from 100 to 640 on a 1080 pixel wide screen gives 0.5.
    return std::max(0.0f, (pointerX - startX) / screenWidth);
}

bool BackSwipe::Commits(float lastDeltaX, float pointerX, float screenWidth) {
    if (lastDeltaX > 0.0f) {
        return true;
    }
    if (lastDeltaX < 0.0f || screenWidth <= 0.0f) {
        return false;
    }
    return pointerX / screenWidth >= 0.5f;
}
