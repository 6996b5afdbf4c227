/*
 * Checks how the back key is handed to a list of actions in the app context. Actions are appended
 * through GoBackActionsExtension, and each press runs only the last one, so the newest view
 * answers first. The system does not remove an action after running it; an entry stays until its
 * owner takes it out or is destroyed. The tests press Escape, let a frame run and read the names
 * collected in ran.
 */
#include "ui/modal/GoBackSystem.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/UiTestWorld.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"

namespace {

class Owner : public engine::Behaviour {};

class GoBackSystemTest : public ::testing::Test {
protected:
    GoBackSystemTest() {
        ui.systems->Emplace<GoBackSystem>(ui.contexts());
        ui.Start();
    }

    Owner& MakeOwner() { return ui.world.CreateObject("Owner").AddComponent<Owner>(); }
    // The action only notes its name and stays in the list, so further presses reach it again.
    void Add(Owner& owner, GoBackKind kind, std::string name) {
        GoBackActionsExtension::AddGoBackAction(
            ui.contexts().app(), GoBackAction(owner, kind, [this, name] { ran.push_back(name); }));
    }
    // A close action that takes itself out of the list, as a view's hide does.
    void AddClosing(Owner& owner, std::string name) {
        GoBackActionsExtension::AddGoBackAction(
            ui.contexts().app(), GoBackAction(owner, GoBackKind::GoBack, [this, &owner, name] {
                // Entries are matched by owner and kind, so an empty callback is enough to name
                // the one to remove. The list therefore shrinks while the action is still running.
                ran.push_back(name);
                GoBackActionsExtension::RemoveGoBackAction(ui.contexts().app(),
                                                           GoBackAction(owner, GoBackKind::GoBack, {}));
            }));
    }
    void PressBack() {
        // The tap has to be moved into the current input frame before the Tick in which the system
        // reads it.
        ui.input->TapKey(engine::KeyCode::Escape).NextFrame();
        ui.Tick();
    }
    std::size_t ActionCount() { return ui.contexts().app().goBackActions().Value.size(); }

    uitest::UiTestWorld ui;
    std::vector<std::string> ran;
};

TEST_F(GoBackSystemTest, RunsOnlyTheLastActionAndTwoPressesCloseTwo) {
    Owner& screen = MakeOwner();
    Owner& popup = MakeOwner();
    AddClosing(screen, "screen");
    AddClosing(popup, "popup");
    PressBack();
    EXPECT_EQ(ran, std::vector<std::string>{"popup"});
    // The popup removed itself during the first press, which leaves the screen's action as the
    // last one.
    PressBack();
    EXPECT_EQ(ran, (std::vector<std::string>{"popup", "screen"}));
    PressBack();
    EXPECT_EQ(ran.size(), 2u) << "an empty list does nothing";
}

TEST_F(GoBackSystemTest, ABlockingActionSwallowsTheKeyWhileItIsLast) {
    Owner& popup = MakeOwner();
    Owner& overlay = MakeOwner();
    AddClosing(popup, "popup");
    Add(overlay, GoBackKind::BlockGoBack, "blocked");
    PressBack();
    PressBack();
    // A blocking action runs like any other, but it does not remove itself, so the popup below is
    // not reached by either press.
    EXPECT_EQ(ran, (std::vector<std::string>{"blocked", "blocked"}));
    EXPECT_EQ(ActionCount(), 2u);
}

TEST_F(GoBackSystemTest, OneKeyDownWithThePausePassRunsOneAction) {
    Owner& a = MakeOwner();
    Owner& b = MakeOwner();
    AddClosing(a, "a");
    AddClosing(b, "b");
    ui.input->TapKey(engine::KeyCode::Escape).NextFrame();
    ui.Tick();
    // The pause pass: the list runs once more within the same frame.
    ui.systems->Execute();
    ui.systems->Cleanup();
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
}

TEST_F(GoBackSystemTest, ActionsCompareByOwnerAndKindAndAreDroppedOnceTheOwnerIsGone) {
    Owner& a = MakeOwner();
    Owner& b = MakeOwner();
    Add(a, GoBackKind::GoBack, "a-back");
    Add(a, GoBackKind::BlockGoBack, "a-block");
    Add(b, GoBackKind::GoBack, "b-back");
    // Owner a has two entries, so matching by owner alone could remove the wrong one. Only the
    // blocking entry may go, leaving a-back first and b-back second.
    GoBackActionsExtension::RemoveGoBackAction(ui.contexts().app(),
                                               GoBackAction(a, GoBackKind::BlockGoBack, {}));
    ASSERT_EQ(ActionCount(), 2u);
    EXPECT_EQ(ui.contexts().app().goBackActions().Value[0], GoBackAction(a, GoBackKind::GoBack, {}));
    GoBackActionsExtension::RemoveGoBackAction(ui.contexts().app(),
                                               GoBackAction(a, GoBackKind::BlockGoBack, {}));
    EXPECT_EQ(ActionCount(), 2u) << "removing an entry that is not there changes nothing";

    // b-back is the last entry at this point. It has to be passed over in the same press, so that
    // a-back runs at once.
    ui.world.DestroyImmediate(b.gameObject());
    PressBack();
    EXPECT_EQ(ran, std::vector<std::string>{"a-back"})
        << "the entry of a destroyed view neither reaches it nor swallows the key";
}

}  // namespace
