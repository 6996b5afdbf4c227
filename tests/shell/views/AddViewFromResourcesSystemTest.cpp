/*
 * Exercises the path from a canvas view request to a scene object, and what becomes of that object
 * once its entity goes. Each test creates a request entity, runs whole frames and then inspects
 * the entity's view and the scene of a world owned by the fixture. A destroy flag set between
 * frames takes full effect within the next one, because cleanup and the world's delayed
 * destruction run in the same Frame(). Pooled views outlive their entity and are followed from
 * return to reuse; other views end with it.
 */
#include "shell/views/AddViewFromResourcesSystem.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "shell/views/EntityView.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

namespace {

class AddViewFromResourcesSystemTest : public ::testing::Test {
protected:
    // Assets, EngineWorld and the log registry are shared by the whole process. TearDown therefore
    // undoes each step in reverse, before the members are destroyed, so nothing global keeps
    // pointing at this fixture's world.
    void SetUp() override {
        Assets::Reset();
        EngineWorld::Use(&world);
        world.templates().Register("Popup",
                                   [](engine::GameObject& root) { root.AddComponent<EntityView>(); });
        engine::LogRegistry::Global().AddAppender(log);
    }
    void TearDown() override {
        engine::LogRegistry::Global().RemoveAppender(log);
        EngineWorld::Use(nullptr);
        Assets::Reset();
    }

    // Only places the request. The tests read the entity's view after Frame() has run, since the
    // view is built there.
    GameEntity* Request(bool pooled, IView* parent = nullptr) {
        return ViewGameContextExtension::CreateCanvasView(contexts.game(), "Popup", parent, pooled);
    }
    // What the application list does for a view in one frame: build, deliver events, clean up.
    void Frame() {
        views.Execute();
        events.Execute();
        cleanup.Cleanup();
        world.FlushDestroyed();
    }
    static engine::GameObject& ObjectOf(GameEntity* entity) { return entity->view().Value->sceneObject(); }

    // Declaration order matters: the three system members are constructed from contexts, and
    // destruction runs in reverse, so the systems go before the contexts and the world goes last.
    engine::World world;
    Contexts contexts;
    AddViewFromResourcesSystem views{contexts};
    GameEventSystems events{contexts};
    GameCleanupSystems cleanup{contexts};
    std::shared_ptr<engine::CapturingAppender> log = std::make_shared<engine::CapturingAppender>();
};

}  // namespace

TEST_F(AddViewFromResourcesSystemTest, BuildsNamesAndLinksTheViewThenDestroysItWithItsEntity) {
    GameEntity* request = Request(false);
    Frame();
    ASSERT_TRUE(request->hasView());
    auto* view = dynamic_cast<EntityView*>(request->view().Value);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "Popup");
    EXPECT_EQ(view->LinkedEntity(), request);
    // Taken while the object lives. The reference can still be asked alive() once the object is
    // gone, when the plain view pointer may no longer be used.
    engine::ObjectRef<engine::GameObject> object(view->sceneObject());

    request->isDestroyed(true);
    Frame();
    EXPECT_FALSE(request->isEnabled());
    EXPECT_FALSE(object.alive());
}

TEST_F(AddViewFromResourcesSystemTest, PooledViewsAreReusedLastReturnedFirst) {
    GameEntity* a = Request(true);
    GameEntity* b = Request(true);
    Frame();
    IView* viewA = a->view().Value;
    IView* viewB = b->view().Value;
    EXPECT_NE(viewA, viewB);
    // The order of the flags decides the result: b goes first, so a's view is the last one
    // returned and the next request must get it.
    b->isDestroyed(true);
    a->isDestroyed(true);
    Frame();
    // A returned view is switched off rather than destroyed, which is why viewA can still be read
    // after its entity has gone.
    EXPECT_FALSE(viewA->sceneObject().activeSelf());
    GameEntity* next = Request(true);
    Frame();
    EXPECT_EQ(next->view().Value, viewA);
    EXPECT_TRUE(viewA->sceneObject().activeSelf());
}

TEST_F(AddViewFromResourcesSystemTest, PooledViewMovesUnderTheNewParentAsLastChild) {
    engine::GameObject& first = world.CreateObject("First");
    engine::GameObject& second = world.CreateObject("Second");
    // Without this sibling, first and last child would both have index 0; with it, only the last
    // place gives index 1.
    second.CreateChild("Sibling");
    auto& firstParent = first.AddComponent<EntityView>();
    auto& secondParent = second.AddComponent<EntityView>();
    GameEntity* request = Request(true, &firstParent);
    Frame();
    IView* view = request->view().Value;
    EXPECT_EQ(view->sceneObject().parent(), &first);
    request->isDestroyed(true);
    // Returns the view to the pool before the second request is made, so that request can find it
    // there.
    Frame();

    GameEntity* again = Request(true, &secondParent);
    Frame();
    EXPECT_EQ(again->view().Value, view);
    EXPECT_EQ(view->sceneObject().parent(), &second);
    EXPECT_EQ(view->sceneObject().siblingIndex(), 1);
}

TEST_F(AddViewFromResourcesSystemTest, MissingAssetWarnsOnEveryRequestAndBuildsNothing) {
    // Two rounds show that a failed load is reported again for the next request, not just the
    // first time.
    for (int i = 0; i < 2; ++i) {
        GameEntity* request =
            ViewGameContextExtension::CreateCanvasView(contexts.game(), "Nowhere", nullptr, false);
        Frame();
        EXPECT_FALSE(request->hasView());
    }
    int warnings = 0;
    for (const auto& line : log->lines()) {
        warnings += line.find("Loaded Nowhere but was null") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 2);
}

TEST_F(AddViewFromResourcesSystemTest, EntityThatAlreadyHasAViewIsIgnored) {
    engine::GameObject& existing = world.CreateObject("Existing");
    auto& view = existing.AddComponent<EntityView>();
    GameEntity* entity = contexts.game().CreateEntity();
    // The view is added before the asset, so the entity already has one by the time it looks like
    // a request.
    entity->AddView(&view);
    entity->AddAsset("Popup");
    // Counted after the existing object is made, so an equal count after the frame means no
    // further root was built.
    std::size_t roots = world.scenes().GetActiveScene().rootCount();
    Frame();
    EXPECT_EQ(entity->view().Value, &view);
    EXPECT_EQ(world.scenes().GetActiveScene().rootCount(), roots);
}

TEST_F(AddViewFromResourcesSystemTest, ObjectDestroyedBeforeItsEntityIsNotCalledLater) {
    GameEntity* request = Request(false);
    Frame();
    // Frees the object at once while its entity still refers to the view, the opposite order to a
    // normal teardown, where the entity's destruction brings the object down.
    world.DestroyImmediate(request->view().Value->sceneObject());
    request->isDestroyed(true);
    Frame();  // must not reach the freed view
    EXPECT_FALSE(request->isEnabled());
}
