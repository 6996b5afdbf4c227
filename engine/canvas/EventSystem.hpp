#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/CanvasItem.hpp"
#include "engine/canvas/PointerEventData.hpp"
#include "engine/canvas/RaycastResult.hpp"

namespace engine {

class World;

// The pointer's way into the canvases: every frame it finds the topmost graphic under the pointer (root
// canvases from the highest sorting order down, and within a canvas from the last drawn graphic back) and
// passes the events up the parent chain to the nearest handler:
//  - enter and exit as the pointer moves between objects (each object of the chain up to the common
//    ancestor hears it), also while a button is held;
//  - down to the nearest down handler, up to that same object when the press ends;
//  - click when the press began and ended over the same click handler;
//  - a press over a drag handler begins a drag once the pointer has moved the drag threshold from where
//    the press began; the press then ends for the pressed object if that is not the dragged one (no click
//    follows), and drag and end drag go to the dragged object;
//  - scroll to the nearest scroll handler under the pointer.
// The primary button is the pointer; the frame's input hook calls Update right after Input::Poll.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    // The event system of a world, made on first use.
    static EventSystem& Of(World& world);
    explicit EventSystem(World& world) : _world(world) {}

    bool enabled() const { return _enabled; }
    void enabled(bool value) { _enabled = value; }
    // Screen pixels.
    float dragThreshold() const { return _dragThreshold; }
    void dragThreshold(float value) { _dragThreshold = value; }

    // Reads the world's input and delivers the frame's events.
    void Update();

    // Graphics under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) const;
    // The topmost one's object, or nullptr.
    GameObject* RaycastTop(const glm::vec2& screenPoint) const;

    const PointerEventData& pointer() const { return _data; }
    // Whether the pointer was over a canvas graphic at the last update.
    bool IsPointerOverGameObject() const { return _data.pointerCurrentRaycast.alive(); }

private:
    void ProcessPress(const ObjectRef<GameObject>& over, bool pressed, bool released);
    void ProcessDrag();
    void HandleEnterAndExit(GameObject* target);
    void Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) const;

    World& _world;
    // Scratch of the raycasts, kept so that a frame's pointer handling allocates nothing.
    mutable std::vector<Canvas*> _canvases;
    mutable std::vector<CanvasItem> _items;
    mutable std::vector<RaycastResult> _results;
    std::vector<ObjectRef<GameObject>> _spareHovered;
    PointerEventData _data;
    bool _enabled = true;
    bool _hasPosition = false;
    float _dragThreshold = kDefaultDragThreshold;
};

}  // namespace engine
