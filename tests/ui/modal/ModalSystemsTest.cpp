/*
 * Checks the modal stacks: one per category, newest view on top. The fixture requests views by
 * name, closes them by marking their entities as destroyed, and lets frames run in which
 * ModalSystems updates the stacks and states. Recording views write down the transitions they are
 * asked for. Each table case is a script run in a fresh fixture, after which stacks, entity states
 * and transitions are compared. State and transition are checked apart because a state can change
 * without the view being asked to do anything.
 */
#include "ui/modal/ModalSystems.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/EntityLink.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/modal/ModalEntityView.hpp"

namespace {

// Writes every transition the modal stack asks of it as "<name>:<transition>".
class RecordingModalView : public ModalEntityView {
public:
    // Keeps a reference to the log, so the log must outlive the view.
    explicit RecordingModalView(std::vector<std::string>& log) : _log(log) {}
    void Show(Callback callback) override {
        // The note is written before the base class runs, so the log keeps the order of the
        // requests even if the base completes the callback at once. The other three overrides do
        // the same.
        Note("Show");
        ModalEntityView::Show(std::move(callback));
    }
    void Hide(Callback callback) override {
        Note("Hide");
        ModalEntityView::Hide(std::move(callback));
    }
    void Suspend(Callback callback) override {
        Note("Suspend");
        ModalEntityView::Suspend(std::move(callback));
    }
    void Resume(Callback callback) override {
        Note("Resume");
        ModalEntityView::Resume(std::move(callback));
    }

private:
    void Note(const char* what) { _log.push_back(name() + ":" + what); }

    std::vector<std::string>& _log;
};

// Sets up the stacks for screens and popups and gives tests short names for the entities they
// open.
struct ModalFixture {
    ModalFixture() {
        ui.systems->Emplace<ModalSystems>(
            ui.contexts(), std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.Start();
    }

    // A request for a view of its own asset name, so that the view is known by that name.
    GameEntity* Open(const std::string& name, ModalCategory category) {
        // Each name gets its own template, because the log identifies a view by its object name.
        ui.Template(name, [this](engine::GameObject& root) { root.AddComponent<RecordingModalView>(log); });
        GameEntity* entity = ViewGameContextExtension::CreateModalCanvasView(ui.contexts().game(), name,
                                                                             ui.canvasView, category, false);
        // The map only borrows the entity. Opening a second view under the same name would replace
        // the first entry.
        named[name] = entity;
        return entity;
    }
    // Only marks the entity; the stack and the view react in the next Frame. A name that was not
    // opened makes at() throw.
    void Close(const std::string& name) { named.at(name)->isDestroyed(true); }
    void Frame() { ui.Tick(); }
    // Lists the stack from bottom to top, so the last name is the top modal. Entities are found by
    // pointer, and one that is missing from named is left out of the result.
    std::vector<std::string> Stack(ModalCategory category) {
        std::vector<std::string> names;
        AppEntity* stack = ContextsExtensions::GetEntityWithModalStack(ui.contexts().app(), category);
        for (GameEntity* entity : stack->modalStack().Value) {
            for (auto& [name, e] : named) {
                if (e == entity) {
                    names.push_back(name);
                }
            }
        }
        return names;
    }
    std::string StateOf(const std::string& name) {
        // Indexed by the numeric value of the modal state, so the order here must match the enum
        // and a new state needs a name here.
        static const char* kNames[] = {"Show", "Hide", "Suspend", "Resume"};
        GameEntity* entity = named.at(name);
        std::string state =
            entity->hasModalState() ? kNames[static_cast<int>(entity->modalState().Value)] : "-";
        return state + (entity->isTopModal() ? "+top" : "");
    }

    // Declared before ui so that it is destroyed after it: the views in the world hold references
    // to this log.
    std::vector<std::string> log;
    uitest::UiTestWorld ui;
    std::map<std::string, GameEntity*> named;
};

// A script of requests and closes, frame by frame, and what the stacks, the entities' states and the
// views' transitions are afterwards. Transitions follow the event order: the top-modal events come
// before the destroyed event, so a closed view hides after the one it uncovers has resumed.
struct ModalCase {
    std::string name;
    std::function<void(ModalFixture&)> script;
    std::vector<std::string> screens;
    std::vector<std::string> popups;
    std::map<std::string, std::string> states;
    std::vector<std::string> transitions;
};

// Compares the log as a whole, so a missing, extra or reordered transition fails the case. States
// are compared only for the names that the case lists.
void RunCase(const ModalCase& c) {
    SCOPED_TRACE(c.name);
    ModalFixture f;
    c.script(f);
    EXPECT_EQ(f.Stack(ModalCategory::Screen), c.screens);
    EXPECT_EQ(f.Stack(ModalCategory::Popup), c.popups);
    for (const auto& [name, state] : c.states) {
        EXPECT_EQ(f.StateOf(name), state) << name;
    }
    EXPECT_EQ(f.log, c.transitions);
}

TEST(ModalSystemsTest, StackStateTable) {
    const std::vector<ModalCase> cases = {
        {"TwoPopupsInOneFrameShowOnlyTheNewerThenClosingItResumesTheOlder",
         [](ModalFixture& f) {
             f.Open("A", ModalCategory::Popup);
             f.Open("B", ModalCategory::Popup);
             f.Frame();
             // Clearing the log leaves only the transitions caused by the close. B's state then
             // reads "-" because its entity no longer has a modal state.
             f.log.clear();
             f.Close("B");
             f.Frame();
         },
         {},
         {"A"},
         {{"A", "Resume+top"}, {"B", "-"}},
         {"A:Resume", "B:Hide"}},
        {"APopupOverAScreenLeavesBothTops",
         [](ModalFixture& f) {
             // Screens and popups have separate stacks, so the popup does not suspend the screen
             // and both stay top.
             f.Open("S", ModalCategory::Screen);
             f.Frame();
             f.Open("P", ModalCategory::Popup);
             f.Frame();
         },
         {"S"},
         {"P"},
         {{"S", "Show+top"}, {"P", "Show+top"}},
         {"S:Show", "P:Show"}},
        {"ClosingANonTopPopupResumesTheTopWithoutATransition",
         [](ModalFixture& f) {
             f.Open("A", ModalCategory::Popup);
             f.Frame();
             f.Open("B", ModalCategory::Popup);
             f.Frame();
             f.log.clear();
             // B was on top already and remains there. Its state is rewritten to Resume, yet its
             // view is not asked for anything; the log holds only A's Hide.
             f.Close("A");
             f.Frame();
         },
         {},
         {"B"},
         {{"B", "Resume+top"}},
         {"A:Hide"}},
        {"DestroyingTheTopScreenResumesTheOneBelow",
         [](ModalFixture& f) {
             f.Open("S1", ModalCategory::Screen);
             f.Frame();
             f.Open("S2", ModalCategory::Screen);
             f.Frame();
             f.log.clear();
             f.Close("S2");
             f.Frame();
         },
         {"S1"},
         {},
         {{"S1", "Resume+top"}},
         {"S1:Resume", "S2:Hide"}},
        {"DestroyingAndRequestingInOneFrameLeavesOnlyTheNewOne",
         [](ModalFixture& f) {
             f.Open("A", ModalCategory::Popup);
             f.Frame();
             f.log.clear();
             // The close and the request meet in one update. B is shown as the new top, and A
             // hides afterwards because the destroyed event comes last.
             f.Close("A");
             f.Open("B", ModalCategory::Popup);
             f.Frame();
         },
         {},
         {"B"},
         {{"B", "Show+top"}},
         {"B:Show", "A:Hide"}},
        {"DestroyingTheTopAndRequestingInOneFrameKeepsTheOneBelowSuspended",
         [](ModalFixture& f) {
             f.Open("A", ModalCategory::Popup);
             f.Frame();
             f.Open("B", ModalCategory::Popup);
             f.Frame();
             f.log.clear();
             // A was suspended when B opened, and C takes B's place in the same frame. A must not
             // resume in between; its view is asked to suspend once more.
             f.Close("B");
             f.Open("C", ModalCategory::Popup);
             f.Frame();
         },
         {},
         {"A", "C"},
         {{"A", "Suspend"}, {"C", "Show+top"}},
         {"C:Show", "A:Suspend", "B:Hide"}},
    };
    for (const auto& c : cases) {
        RunCase(c);
    }
}

TEST(ModalSystemsTest, AnEntityDestroyedOutrightLeavesItsStack) {
    ModalFixture f;
    f.Open("A", ModalCategory::Popup);
    f.Frame();
    f.Open("B", ModalCategory::Popup);
    f.Frame();
    GameEntity* b = f.named.at("B");
    // The view is reached through the entity, so it has to be unlinked before the entity is
    // destroyed.
    engine::UnlinkObject(b->view().Value->sceneObject());
    // Skips the isDestroyed mark that Close uses, so the stack has to notice the loss of the
    // entity itself.
    b->Destroy();
    // The stored pointer is no longer valid for lookups, and Stack would compare against it.
    f.named.erase("B");
    f.Frame();
    EXPECT_EQ(f.Stack(ModalCategory::Popup), std::vector<std::string>{"A"});
    EXPECT_EQ(f.StateOf("A"), "Resume+top");
}

}  // namespace
