/*
 * Provides the world that the canvas tests share, and components that log the pointer events they
 * receive. A test places elements, queues input on the scripted source and ticks. The tick polls
 * that input and lets the event system dispatch it, and recorders on the objects append to a log
 * owned by the test. The order of the log entries is what the tests compare.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/EventSystem.hpp"
#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/IBeginDragHandler.hpp"
#include "engine/canvas/IDragHandler.hpp"
#include "engine/canvas/IEndDragHandler.hpp"
#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/canvas/IPointerDownHandler.hpp"
#include "engine/canvas/IPointerEnterHandler.hpp"
#include "engine/canvas/IPointerExitHandler.hpp"
#include "engine/canvas/IPointerUpHandler.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"

namespace engine {

// A world with one pointer-enabled canvas at one canvas unit per pixel, scripted input and a frame whose
// input hook feeds the event system, as the desktop loop wires it.
struct CanvasTestScene {
    // Sets the resolution before the canvas exists. The canvas gets no scaler, so one unit stays
    // one pixel unless a test changes that.
    explicit CanvasTestScene(glm::ivec2 screen = {540, 960}) {
        world.screen().SetResolution(screen.x, screen.y);
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        auto source = std::make_unique<ScriptedInputSource>();
        // The raw pointer is taken before the move, because Input owns the source afterwards. It
        // stays usable only as long as Input keeps this source.
        input = source.get();
        Input::Of(world).source(std::move(source));
        // Polling must come first so that the event system sees this frame's input rather than the
        // previous one's. The hook captures this, so the scene has to stay at the address where it
        // was constructed.
        frame.inputHook([this] {
            Input::Of(world).Poll();
            EventSystem::Of(world).Update();
        });
    }

    // An element anchored at its parent's lower-left corner with its centre at `centre`.
    RectTransform& Element(GameObject& parent, std::string name, glm::vec2 centre, glm::vec2 size) {
        GameObject& object = world.CreateObject(std::move(name), &parent);
        RectTransform& rect = RectTransform::Ensure(object);
        // With both anchors on one point, sizeDelta is the full size and not a difference from the
        // parent's. The position places the pivot, which is left at its default, the centre.
        rect.anchorMin({0.0f, 0.0f});
        rect.anchorMax({0.0f, 0.0f});
        rect.anchoredPosition(centre);
        rect.sizeDelta(size);
        return rect;
    }
    Image& ImageAt(GameObject& parent, std::string name, glm::vec2 centre, glm::vec2 size) {
        return Element(parent, std::move(name), centre, size).gameObject().AddComponent<Image>();
    }

    void Tick(double seconds = 1.0 / 60.0) {
        // The clock moves first so that the frame sees the elapsed time. Scripted input has to be
        // queued before this call to take part in the tick.
        clock.Advance(seconds);
        frame.Tick();
    }

    World world;
    ManualClock clock;
    // Built from world and clock, so it must stay declared after both.
    Frame frame{world, clock};
    ScriptedInputSource* input = nullptr;
    GameObject* canvas = nullptr;
};

// Writes the button-like pointer events it hears as "<object>:<event>".
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    // Keeps a reference to the caller's log, which must exist whenever an event arrives. Several
    // recorders can share one log, which puts their events in a single order.
    explicit PointerRecorder(std::vector<std::string>& log) : _log(log) {}

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

protected:
    // Uses the name of the object that holds the recorder, not of the one that was hit. A click on
    // an icon handled by its button is thus logged under the button.
    void Note(const char* event) { _log.push_back(gameObject().name() + ":" + event); }

private:
    std::vector<std::string>& _log;
};

// Drags only, like a scroll view.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Implements no press or click handler, so those events pass it by and go to other objects.
    // This lets a test drag a parent while a child takes the press.
    explicit DragRecorder(std::vector<std::string>& log) : _log(log) {}

    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }

private:
    void Note(const char* event) { _log.push_back(gameObject().name() + ":" + event); }

    std::vector<std::string>& _log;
};

// Only clicks, like a label's link relay.
class ClickRecorder : public Behaviour, public IPointerClickHandler {
public:
    // Leaves enter, exit, down and up unlogged, so tests about who gets the click can compare
    // short logs.
    explicit ClickRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerClick(PointerEventData&) override { _log.push_back(gameObject().name() + ":click"); }

private:
    std::vector<std::string>& _log;
};

}  // namespace engine
