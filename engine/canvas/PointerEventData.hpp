#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

// The pointer as the canvas event handlers see it. Positions are screen pixels from the bottom-left.
struct PointerEventData {
    int button = 0;
    glm::vec2 position{0.0f};
    // Movement since the previous frame.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    // What the pointer is over (the topmost raycast hit), or nullptr.
    ObjectRef<GameObject> pointerCurrentRaycast;
    // The object that received the last enter, and every object between it and the root.
    ObjectRef<GameObject> pointerEnter;
    std::vector<ObjectRef<GameObject>> hovered;
    // The object that took the press (its down handler, or its click handler when it has no down handler).
    ObjectRef<GameObject> pointerPress;
    // The object hit when the press began.
    ObjectRef<GameObject> rawPointerPress;
    // The click handler found when the press began; a release over the same handler is a click.
    ObjectRef<GameObject> pointerClick;
    ObjectRef<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
