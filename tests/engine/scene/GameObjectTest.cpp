/*
 * Covers the object tree: sibling order, reparenting, lookup by path, component searches and the
 * effect of inactive parents. The tests build small trees in a fresh world and compare child names
 * or object addresses, so both content and order are checked. Two kinds of component serve them:
 * an empty one that is only searched for, and a logging one that shows when a move in the tree
 * enables or disables it.
 */
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.hpp"
#include "engine/scene/World.hpp"

using scenetest::Log;
using scenetest::Probe;

namespace {

// Lists the direct children in sibling order, which lets one comparison check every position.
std::vector<std::string> ChildNames(const engine::GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        names.push_back(parent.child(i).name());
    }
    return names;
}

// Has no behaviour of its own; the searches tell instances apart by address.
class Marker : public engine::Behaviour {};

}  // namespace

TEST(GameObjectTest, ChildrenKeepSiblingOrderAsTheyAreMoved) {
    engine::World world;
    auto& parent = world.CreateObject("parent");
    auto& a = parent.CreateChild("a");
    parent.CreateChild("b");
    auto& c = parent.CreateChild("c");

    c.SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "a", "b"}));
    a.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "b", "a"}));
    // An index past the end is clamped to the last place, so a, already last, stays where it is.
    a.SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "b", "a"}));
    // The index is the place after the move: taking c out of {c, b, a} leaves {b, a}, and
    // inserting at 1 gives {b, c, a}.
    c.SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(c.siblingIndex(), 1);
}

TEST(GameObjectTest, ReparentedObjectsBecomeTheLastChildAndRootsBelongToTheirScene) {
    engine::World world;
    auto& first = world.CreateObject("first");
    auto& second = world.CreateObject("second");
    auto& moved = first.CreateChild("moved");
    second.CreateChild("existing");

    moved.SetParent(&second);
    EXPECT_EQ(ChildNames(second), (std::vector<std::string>{"existing", "moved"}));
    EXPECT_EQ(first.childCount(), 0u);

    // A null parent turns the object into a root of its scene, appended after the roots that are
    // already there.
    moved.SetParent(nullptr);
    EXPECT_EQ(moved.parent(), nullptr);
    auto roots = world.scenes().GetActiveScene().GetRootGameObjects();
    EXPECT_EQ(roots, (std::vector<engine::GameObject*>{&first, &second, &moved}));
}

TEST(GameObjectTest, AnObjectCannotBecomeItsOwnAncestor) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& child = root.CreateChild("child");
    auto& grandchild = child.CreateChild("grandchild");

    // Both calls would close a loop in the tree, so they must leave it unchanged: one goes through
    // a descendant, the other through the object itself.
    root.SetParent(&grandchild);
    root.SetParent(&root);

    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &child);
}

TEST(GameObjectTest, FindChildFollowsAPathOfNames) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& panel = root.CreateChild("Panel");
    auto& title = panel.CreateChild("Title");
    root.CreateChild("Other");

    EXPECT_EQ(root.FindChild("Panel/Title"), &title);
    EXPECT_EQ(root.FindChild("Panel"), &panel);
    EXPECT_EQ(root.FindChild("Panel/Missing"), nullptr);
    // An empty path finds nothing; it does not stand for the object itself.
    EXPECT_EQ(root.FindChild(""), nullptr);
    EXPECT_EQ(root.transform().Find("Panel/Title"), &title.transform());
}

TEST(GameObjectTest, ComponentLookupsSkipInactiveObjectsUnlessAskedNotTo) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& rootMarker = root.AddComponent<Marker>();
    auto& hidden = root.CreateChild("hidden");
    auto& hiddenMarker = hidden.AddComponent<Marker>();
    auto& leaf = hidden.CreateChild("leaf");
    auto& leafMarker = leaf.AddComponent<Marker>();
    auto& shown = root.CreateChild("shown");
    auto& shownMarker = shown.AddComponent<Marker>();
    hidden.SetActive(false);

    // The leaf is active itself but sits under an inactive parent, so the search leaves out the
    // whole hidden branch and not just its top.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&rootMarker, &shownMarker}));
    // Results come parent first, then each child's branch in sibling order, so leaf precedes
    // shown.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{&rootMarker, &hiddenMarker, &leafMarker, &shownMarker}));
    // The search upwards starts at the object itself. The leaf's own marker and the one on hidden
    // are both inactive in the hierarchy, so the root's is the first that counts.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &rootMarker);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true), &leafMarker);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(shown.GetComponentInChildren<Marker>(), &shownMarker);
    EXPECT_EQ(leafMarker.GetComponentInParent<Probe>(true), nullptr);
}

TEST(GameObjectTest, ParentingUnderAnInactiveObjectDisablesAndBackEnables) {
    engine::World world;
    Log log;
    auto& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    auto& object = world.CreateObject("object");
    object.AddComponent<Probe>(log, "probe");
    log.clear();

    object.SetParent(&hidden);
    // Only the effective state changes. The object's own flag stays true, which is why moving it
    // out again enables the probe without a SetActive call.
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_TRUE(object.activeSelf());
    object.SetParent(nullptr);

    EXPECT_EQ(log, (Log{"probe.OnDisable", "probe.OnEnable"}));
}
