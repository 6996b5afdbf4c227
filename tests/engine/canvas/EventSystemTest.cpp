/*
 * Drives the event system with scripted gestures and compares the order in which objects hear
 * about them. Each input step is queued and then ticked as a frame of its own, and recorders on
 * the elements write to one shared log. Pointer state lasts from one gesture to the next, so tests
 * hover first or clear the log when enter events are not their subject. The cases cover hit order,
 * bubbling, clicks, blocking, drags and hover.
 */
#include "engine/canvas/EventSystem.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"
#include "engine/canvas/CanvasGroup.hpp"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
protected:
    // Presses at `from`, moves through `path` one frame per point and releases at the last point.
    void Gesture(glm::vec2 from, std::vector<glm::vec2> path = {}) {
        // Press, moves and release each get their own frame, so a path of two points takes four
        // ticks. With an empty path the release happens where the press was.
        scene.input->Press(from).NextFrame();
        scene.Tick();
        glm::vec2 at = from;
        for (glm::vec2 point : path) {
            scene.input->Move(point).NextFrame();
            scene.Tick();
            at = point;
        }
        scene.input->Release(at).NextFrame();
        scene.Tick();
    }
    // Moves without pressing. It also brings the pointer over an element ahead of a gesture, so
    // that the enter event can be cleared from the log.
    void MoveTo(glm::vec2 point) {
        scene.input->Move(point).NextFrame();
        scene.Tick();
    }

    CanvasTestScene scene;
    Log log;
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostGraphicFirst) {
    auto& back = scene.world.CreateObject("Back");
    // This canvas is created after the scene's own, but it wins through its order of 5.
    back.AddComponent<Canvas>().sortingOrder(5);
    back.AddComponent<GraphicRaycaster>();
    scene.ImageAt(back, "HighCanvas", {100, 100}, {50, 50});
    auto& below = scene.ImageAt(*scene.canvas, "Below", {100, 100}, {80, 80});
    scene.ImageAt(below.gameObject(), "Child", {40, 40}, {20, 20});
    // Spans 95 to 125 on both axes and so still covers the tested point (100, 100), as do the
    // other images.
    scene.ImageAt(*scene.canvas, "LaterSibling", {110, 110}, {30, 30});
    scene.ImageAt(*scene.canvas, "NotATarget", {100, 100}, {80, 80}).raycastTarget(false);
    // RaycastAll is called directly and no tick has run, so the elements need a layout pass to be
    // in place.
    Canvas::ForceUpdateCanvases(scene.world);

    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::Of(scene.world).RaycastAll({100, 100})) {
        names.push_back(hit.gameObject->name());
    }

    // A higher sorting order wins, then what is drawn later: later siblings, children over their parents.
    EXPECT_EQ(names, (std::vector<std::string>{"HighCanvas", "LaterSibling", "Child", "Below"}));
}

TEST_F(EventSystemTest, ClickNeedsThePressAndTheReleaseOnTheSameElement) {
    scene.ImageAt(*scene.canvas, "A", {100, 100}, {50, 50}).gameObject().AddComponent<PointerRecorder>(log);
    scene.ImageAt(*scene.canvas, "B", {200, 100}, {50, 50}).gameObject().AddComponent<PointerRecorder>(log);

    Gesture({100, 100});
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click"}));

    log.clear();
    // The pointer is still over A from the first gesture, which is why no second A:enter is
    // expected. The move to B changes the hover but not which element holds the press.
    Gesture({100, 100}, {{200, 100}});
    // The release goes to the pressed element; B is not clicked because the press began on A.
    EXPECT_EQ(log, (Log{"A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerUpTheParentChain) {
    auto& button = scene.ImageAt(*scene.canvas, "Button", {100, 100}, {100, 100});
    button.gameObject().AddComponent<ClickRecorder>(log);
    // The icon is centred in the button at (100, 100), so it is the topmost hit. It has no
    // handler, and the click travels up to its parent.
    scene.ImageAt(button.gameObject(), "Icon", {50, 50}, {20, 20});

    Gesture({100, 100});

    EXPECT_EQ(log, (Log{"Button:click"}));
}

TEST_F(EventSystemTest, CanvasGroupThatStopsBlockingLetsThePointerThrough) {
    scene.ImageAt(*scene.canvas, "Behind", {100, 100}, {50, 50})
        .gameObject()
        .AddComponent<ClickRecorder>(log);
    auto& overlay = scene.ImageAt(*scene.canvas, "Overlay", {100, 100}, {200, 200});
    overlay.gameObject().AddComponent<ClickRecorder>(log);
    auto& group = overlay.gameObject().AddComponent<CanvasGroup>();

    // Three clicks at one point, with only the group changed in between. The log then shows for
    // each state who received the click.
    Gesture({100, 100});
    group.blocksRaycasts(false);
    Gesture({100, 100});
    group.blocksRaycasts(true);
    group.alpha(0.0f);
    Gesture({100, 100});

    // An invisible group still blocks: only blocksRaycasts decides.
    EXPECT_EQ(log, (Log{"Overlay:click", "Behind:click", "Overlay:click"}));
}

TEST_F(EventSystemTest, DisabledRaycasterTakesTheCanvasOffThePointer) {
    scene.ImageAt(*scene.canvas, "A", {100, 100}, {50, 50}).gameObject().AddComponent<ClickRecorder>(log);
    // The image stays active and visible. Only the canvas's raycaster is off, and without it the
    // canvas yields no hits.
    scene.canvas->GetComponent<GraphicRaycaster>()->enabled(false);

    Gesture({100, 100});

    EXPECT_TRUE(log.empty());
}

// One pointer move from the press at (100, 100) and the complete log it should produce.
struct DragCase {
    const char* name;
    glm::vec2 to;
    Log expected;
};

class DragThreshold : public EventSystemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThreshold, DragBeginsOnceThePointerHasMovedFarEnough) {
    // The distance is measured in a straight line. A move to (106, 107) covers about 9.2 and stays
    // a click, while (106, 108) covers exactly 10 and already begins a drag, so the limit is
    // inclusive.
    EventSystem::Of(scene.world).dragThreshold(10.0f);
    GameObject& element = scene.ImageAt(*scene.canvas, "A", {100, 100}, {200, 200}).gameObject();
    element.AddComponent<PointerRecorder>(log);
    element.AddComponent<DragRecorder>(log);
    // Takes the enter event out of the way, so that the expected logs start with the press.
    MoveTo({100, 100});
    log.clear();

    Gesture({100, 100}, {GetParam().to});

    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DragThreshold,
    ::testing::Values(DragCase{"ShortOfTheThreshold", {106, 107}, {"A:down", "A:up", "A:click"}},
                      // The pressed object is also the dragged one, so the press lasts and the click still
                      // comes; a dragged object that is not the pressed one ends the press instead.
                      DragCase{"AtTheThreshold",
                               {106, 108},
                               {"A:down", "A:begin-drag", "A:drag", "A:up", "A:click", "A:end-drag"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(EventSystemTest, DraggingAScrollingParentCancelsTheClickOnItsChild) {
    // The list handles only drags and the item only pointer events, so the press belongs to one
    // object and the drag to another.
    auto& list = scene.ImageAt(*scene.canvas, "List", {100, 100}, {200, 200});
    list.gameObject().AddComponent<DragRecorder>(log);
    scene.ImageAt(list.gameObject(), "Item", {100, 100}, {50, 50})
        .gameObject()
        .AddComponent<PointerRecorder>(log);
    MoveTo({100, 100});
    log.clear();

    // The drag stays over the item, which would otherwise take the release as a click.
    Gesture({100, 100}, {{100, 112}, {100, 118}});

    // The item gets its up as soon as the drag begins, before the first drag event, and no click
    // follows. Both moves are reported as drags, including the one that crossed the threshold.
    EXPECT_EQ(log,
              (Log{"Item:down", "List:begin-drag", "Item:up", "List:drag", "List:drag", "List:end-drag"}));
}

TEST_F(EventSystemTest, EnterAndExitReachEachObjectBetweenTheTargetAndTheCommonAncestor) {
    auto& panel = scene.ImageAt(*scene.canvas, "Panel", {150, 100}, {300, 200});
    panel.gameObject().AddComponent<PointerRecorder>(log);
    scene.ImageAt(panel.gameObject(), "Left", {50, 100}, {50, 50})
        .gameObject()
        .AddComponent<PointerRecorder>(log);
    scene.ImageAt(panel.gameObject(), "Right", {250, 100}, {50, 50})
        .gameObject()
        .AddComponent<PointerRecorder>(log);

    // Entering runs from the target up to the panel. Going from Left to Right leaves the panel
    // silent, since it is the parent of both and stays hovered. The last point lies outside the
    // panel, so Right and then Panel are exited.
    MoveTo({50, 100});
    MoveTo({250, 100});
    MoveTo({500, 500});

    EXPECT_EQ(log,
              (Log{"Left:enter", "Panel:enter", "Left:exit", "Right:enter", "Right:exit", "Panel:exit"}));
}

}  // namespace
}  // namespace engine
