/*
 * Runs builder functions through the world's template registry and checks the trees they produce.
 * Register stores a builder under a name; Instantiate passes it a root object to fill with
 * children and components, then returns that root. Probe components write their callbacks to a
 * Log, which shows when waking happens relative to building. The log is declared outside the
 * builder and captured by reference, so it must outlive the Instantiate call.
 */
#include "engine/scene/Templates.hpp"

#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "engine/scene/World.hpp"

using scenetest::Log;
using scenetest::Probe;

namespace {

// Finds in Awake a component that its template adds after it.
class NeedsChildLabel : public engine::Behaviour {
public:
    // Stays null unless Awake finds a Probe, so a non-null value proves that the child existed by
    // then.
    Probe* found = nullptr;

protected:
    void Awake() override { found = GetComponentInChildren<Probe>(); }
};

}  // namespace

TEST(TemplatesTest, InstantiatesANamedTemplateUnderItsParentKeepingTheLocalPlacement) {
    engine::World world;
    world.templates().Register("Popup", [](engine::GameObject& root) {
        root.transform().localPosition({1.0f, 2.0f, 0.0f});
        root.CreateChild("Title");
    });
    auto& canvas = world.CreateObject("Canvas");
    canvas.transform().position({10.0f, 0.0f, 0.0f});

    engine::GameObject* popup = world.templates().Instantiate("Popup", &canvas);

    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "Popup");
    EXPECT_EQ(popup->parent(), &canvas);
    // The placement set by the builder is local to the parent: canvas (10, 0, 0) plus local (1, 2,
    // 0) gives (11, 2, 0).
    EXPECT_EQ(popup->transform().position(), glm::vec3(11.0f, 2.0f, 0.0f));
    EXPECT_NE(popup->FindChild("Title"), nullptr);
    EXPECT_TRUE(world.templates().Has("Popup"));
}

TEST(TemplatesTest, AnUnknownNameIsAMissingAssetAndBuildsNothing) {
    engine::World world;
    EXPECT_FALSE(world.templates().Has("Missing"));
    EXPECT_EQ(world.templates().Instantiate("Missing"), nullptr);
    // Counting the roots shows that the failed call left no empty object behind in the scene.
    EXPECT_EQ(world.scenes().GetActiveScene().rootCount(), 0u);
}

TEST(TemplatesTest, ATreeWakesOnlyOnceItIsComplete) {
    engine::World world;
    Log log;
    world.templates().Register("Level", [&log](engine::GameObject& root) {
        root.AddComponent<NeedsChildLabel>();
        root.CreateChild("Point").AddComponent<Probe>(log, "point");
        // Checked inside the builder: the Probe is already attached here, yet its Awake must not
        // have run.
        EXPECT_TRUE(log.empty());
    });

    engine::GameObject* level = world.templates().Instantiate("Level");

    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->GetComponent<NeedsChildLabel>()->found, nullptr);
    EXPECT_EQ(log, (Log{"point.Awake", "point.OnEnable"}));
}

TEST(TemplatesTest, PartsBuiltInactiveWakeWhenActivated) {
    engine::World world;
    Log log;
    world.templates().Register("Point", [&log](engine::GameObject& root) {
        root.AddComponent<Probe>(log, "point");
        // Deactivating the root while still in the builder comes before the tree wakes, so Awake
        // is held back until SetActive(true) below.
        root.SetActive(false);
    });
    engine::GameObject* point = world.templates().Instantiate("Point");
    EXPECT_TRUE(log.empty());
    point->SetActive(true);
    EXPECT_EQ(log, (Log{"point.Awake", "point.OnEnable"}));
}

TEST(TemplatesTest, ARegistrationUnderTheSameNameReplacesTheBuilder) {
    engine::World world;
    world.templates().Register("View", [](engine::GameObject& root) { root.CreateChild("Old"); });
    world.templates().Register("View", [](engine::GameObject& root) { root.CreateChild("New"); });
    // This call passes a scene where the other tests pass a parent object or nothing.
    engine::GameObject* view = world.templates().Instantiate("View", world.scenes().GetActiveScene());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->FindChild("New"), nullptr);
    EXPECT_EQ(view->FindChild("Old"), nullptr);
    EXPECT_EQ(world.templates().names(), (std::vector<std::string>{"View"}));
}
