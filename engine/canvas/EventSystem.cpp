/*
 * Turns the frame's mouse state into pointer events on the game objects of the canvases. Update
 * casts a ray at the mouse position, then handles press and release, hover changes, dragging and
 * scrolling in that order, each stage reading what the earlier ones left in _data. A press stores
 * there the objects that will take the release, the click and the drag; the release clears them.
 * Between calls objects are kept as handles, since a handler can destroy them.
 */
#include "engine/canvas/EventSystem.hpp"

#include <algorithm>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasRenderer.hpp"
#include "engine/canvas/CanvasTraversal.hpp"
#include "engine/canvas/ExecuteEvents.hpp"
#include "engine/canvas/Graphic.hpp"
#include "engine/canvas/IBeginDragHandler.hpp"
#include "engine/canvas/IDragHandler.hpp"
#include "engine/canvas/IEndDragHandler.hpp"
#include "engine/canvas/IInitializePotentialDragHandler.hpp"
#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/canvas/IPointerDownHandler.hpp"
#include "engine/canvas/IPointerEnterHandler.hpp"
#include "engine/canvas/IPointerExitHandler.hpp"
#include "engine/canvas/IPointerUpHandler.hpp"
#include "engine/canvas/IScrollHandler.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
constexpr float kDoubleClickSeconds = 0.3f;

// All four edges count as inside, so a point exactly on the border of a clip still hits.
bool Contains(const Rect& rect, const glm::vec2& point) {
    return point.x >= rect.xMin() && point.x <= rect.xMax() && point.y >= rect.yMin() &&
           point.y <= rect.yMax();
}

bool IsSelfOrAncestor(const GameObject* candidate, const GameObject* object) {
    for (const GameObject* current = object; current != nullptr; current = current->parent()) {
        if (current == candidate) {
            return true;
        }
    }
    return false;
}

}  // namespace

EventSystem& EventSystem::Of(World& world) {
    return world.Extension<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) const {
    std::vector<RaycastResult> results;
    Raycast(screenPoint, results);
    return results;
}

// Fills results topmost first by walking the canvases and their items backwards. _canvases and
// _items are in use during the walk, so a Graphic::Raycast override must not start another ray
// cast here: it would refill the lists being iterated.
void EventSystem::Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    // From the canvas drawn last (on top) to the one drawn first.
    CanvasRenderer::RootCanvasesInDrawOrder(_world, _canvases);
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        _items.clear();
        CanvasTraversal::Collect(**canvas, _items);
        for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
            const Graphic* graphic = item->graphic;
            if (graphic == nullptr || !item->raycastEnabled || !item->blocksRaycasts ||
                !graphic->raycastTarget() || !graphic->isActiveAndEnabled()) {
                continue;
            }
            if (item->clip && !Contains(*item->clip, screenPoint)) {
                continue;
            }
            if (graphic->Raycast(screenPoint)) {
                results.push_back({&graphic->gameObject(), item->graphic, *canvas, screenPoint});
            }
        }
    }
}

GameObject* EventSystem::RaycastTop(const glm::vec2& screenPoint) const {
    Raycast(screenPoint, _results);
    return _results.empty() ? nullptr : _results.front().gameObject;
}

void EventSystem::Update() {
    if (!_enabled) {
        return;
    }
    Canvas::ForceUpdateCanvases(_world);
    const Input& input = Input::Of(_world);
    const glm::vec2 position(input.mousePosition());
    // The first update takes the current position as the previous one, so delta starts at zero
    // instead of a jump from the initial value.
    if (!_hasPosition) {
        _data.position = position;
        _hasPosition = true;
    }
    _data.delta = position - _data.position;
    _data.position = position;
    _data.scrollDelta = input.mouseScrollDelta();

    // Handlers may destroy what the pointer is over; every step asks the handle afresh.
    const ObjectRef<GameObject> over(RaycastTop(position));
    _data.pointerCurrentRaycast = over;
    // Press handling goes first so that a release ends the drag before ProcessDrag, which then
    // finds no pointerDrag and sends no further OnDrag.
    ProcessPress(over, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0));
    HandleEnterAndExit(over.get());
    ProcessDrag();
    if (_data.scrollDelta != glm::vec2(0.0f)) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over.get(), _data, &IScrollHandler::OnScroll);
    }
}

// A press and a release in one frame are both handled, press first. over is resolved again at each
// use, because any handler called in between may have destroyed the object.
void EventSystem::ProcessPress(const ObjectRef<GameObject>& over, bool pressed, bool released) {
    if (pressed) {
        _data.eligibleForClick = true;
        _data.delta = glm::vec2(0.0f);
        _data.dragging = false;
        _data.useDragThreshold = true;
        _data.pressPosition = _data.position;
        // Update runs the hover step later, so a press on a newly reached object brings it
        // forward: OnPointerEnter is heard before OnPointerDown.
        if (_data.pointerEnter.get() != over.get()) {
            HandleEnterAndExit(over.get());
        }
        ObjectRef<GameObject> pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over.get(), _data, &IPointerDownHandler::OnPointerDown);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
        // With no down handler in the chain the click handler takes the press, so it still hears
        // OnPointerUp.
        if (pressedObject.get() == nullptr) {
            pressedObject = clickHandler;
        }
        const float now = _world.time().unscaledTime();
        if (pressedObject.get() != nullptr && pressedObject.get() == _data.pointerPress.get() &&
            now - _data.clickTime < kDoubleClickSeconds) {
            ++_data.clickCount;
        } else {
            _data.clickCount = 1;
        }
        _data.clickTime = now;
        _data.pointerPress = pressedObject;
        _data.rawPointerPress = over;
        _data.pointerClick = clickHandler;
        _data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.get());
        // OnInitializePotentialDrag may clear useDragThreshold in _data; the drag then begins at
        // the first movement.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            _data.pointerDrag.get(), _data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(_data.pointerPress.get(), _data,
                                                  &IPointerUpHandler::OnPointerUp);
        // The click handler is looked up again under the release point: pressing on a button's
        // label and releasing on its icon still clicks, as both lead up to the same button.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
        GameObject* pressedClick = _data.pointerClick.get();
        if (pressedClick != nullptr && pressedClick == clickHandler && _data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(pressedClick, _data,
                                                         &IPointerClickHandler::OnPointerClick);
        }
        // A set pointerDrag only means that a drag was possible; OnEndDrag is sent only if one
        // began.
        if (_data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(_data.pointerDrag.get(), _data,
                                                    &IEndDragHandler::OnEndDrag);
        }
        _data.eligibleForClick = false;
        _data.pointerPress.reset();
        _data.rawPointerPress.reset();
        _data.pointerClick.reset();
        _data.pointerDrag.reset();
        _data.dragging = false;
        // When the release lands on another object than the last one entered, everything is left
        // and entered afresh, so shared ancestors hear exit and enter too, unlike on a plain move.
        if (over.get() != _data.pointerEnter.get()) {
            HandleEnterAndExit(nullptr);
            HandleEnterAndExit(over.get());
        }
    }
}

void EventSystem::ProcessDrag() {
    GameObject* dragged = _data.pointerDrag.get();
    if (dragged == nullptr || !_data.IsPointerMoving()) {
        return;
    }
    if (!_data.dragging) {
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and begins the drag, while (6, 7) gives 85 and does not.
        const glm::vec2 moved = _data.position - _data.pressPosition;
        if (!_data.useDragThreshold ||
            moved.x * moved.x + moved.y * moved.y >= _dragThreshold * _dragThreshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(dragged, _data, &IBeginDragHandler::OnBeginDrag);
            _data.dragging = true;
        }
    }
    if (!_data.dragging) {
        return;
    }
    // The pressed object gets its OnPointerUp now, and clearing pointerPress keeps the release
    // from sending a second one. If it is also the dragged object, the press and its possible
    // click stay alive.
    if (_data.pointerPress.get() != _data.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(_data.pointerPress.get(), _data,
                                                  &IPointerUpHandler::OnPointerUp);
        _data.eligibleForClick = false;
        _data.pointerPress.reset();
        _data.rawPointerPress.reset();
    }
    ExecuteEvents::Execute<IDragHandler>(_data.pointerDrag.get(), _data, &IDragHandler::OnDrag);
}

// Moves the hover from pointerEnter to target, where null means the pointer is over nothing. If
// target is null or the entered object is gone, all of _data.hovered is told to leave; otherwise
// only the branches below the nearest common ancestor change.
void EventSystem::HandleEnterAndExit(GameObject* target) {
    GameObject* entered = _data.pointerEnter.get();
    if (target == nullptr || entered == nullptr) {
        // Leave everything still hovered, innermost first (objects that died meanwhile hear nothing).
        // Worked off from a local list that trades buffers with the pointer's, so nothing allocates.
        std::vector<ObjectRef<GameObject>> hovered = std::move(_spareHovered);
        hovered.swap(_data.hovered);
        // The list is not always innermost first: moving from a child to its sibling leaves their
        // parent ahead of the sibling. Walking up the parent chain gives the right order, and the
        // loop after it serves objects no longer on that chain.
        for (GameObject* leaving = entered; leaving != nullptr; leaving = leaving->parent()) {
            const auto found = std::find_if(
                hovered.begin(), hovered.end(),
                [leaving](const ObjectRef<GameObject>& object) { return object.get() == leaving; });
            if (found != hovered.end()) {
                hovered.erase(found);
                ExecuteEvents::Execute<IPointerExitHandler>(leaving, _data,
                                                            &IPointerExitHandler::OnPointerExit);
            }
        }
        for (const auto& object : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(object.get(), _data,
                                                        &IPointerExitHandler::OnPointerExit);
        }
        hovered.clear();
        _spareHovered = std::move(hovered);
        if (target == nullptr) {
            _data.pointerEnter.reset();
            return;
        }
        entered = nullptr;
    }
    if (entered == target) {
        return;
    }
    // From panel/a to panel/b the common root is panel: a leaves, b enters and panel hears
    // nothing. Going from a to panel itself makes panel the root, so only a leaves.
    GameObject* commonRoot = nullptr;
    if (entered != nullptr) {
        for (GameObject* candidate = target; candidate != nullptr; candidate = candidate->parent()) {
            if (IsSelfOrAncestor(candidate, entered)) {
                commonRoot = candidate;
                break;
            }
        }
        for (GameObject* leaving = entered; leaving != nullptr && leaving != commonRoot;
             leaving = leaving->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(leaving, _data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(_data.hovered, [leaving](const ObjectRef<GameObject>& object) {
                return !object.alive() || object.get() == leaving;
            });
        }
    }
    _data.pointerEnter = target;
    for (GameObject* entering = target; entering != nullptr && entering != commonRoot;
         entering = entering->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(entering, _data, &IPointerEnterHandler::OnPointerEnter);
        _data.hovered.emplace_back(entering);
    }
}

}  // namespace engine
