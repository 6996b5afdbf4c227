/*
 * Checks how scenes are registered, loaded, activated and unloaded. A scene is registered as a
 * build function under a build index, and loading runs that function to fill the new scene.
 * Immediate loads return the scene at once, while asynchronous ones hand back an operation that
 * advances with each frame. Removal happens in two stages: the scene drops out of the manager's
 * count and searches right away, and its objects are destroyed when the frame ends, so these tests
 * step a frame before they check for destruction.
 */
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneTestSupport.hpp"
#include "engine/scene/AsyncOperation.hpp"

using scenetest::FrameFixture;
using scenetest::Log;
using scenetest::Only;
using scenetest::Probe;

namespace {

// The build function runs on each load, not here, so the probe's entries appear only once the
// scene is really created.
void RegisterGameScene(engine::World& world, Log& log, int buildIndex = 1) {
    world.scenes().Register(buildIndex, "Game", [&log](engine::Scene& scene) {
        scene.CreateRoot("GameRoot").AddComponent<Probe>(log, "root");
    });
}

}  // namespace

TEST(SceneManagerTest, AnAsyncAdditiveLoadCompletesOverTheConfiguredFrames) {
    FrameFixture f;
    Log log;
    RegisterGameScene(f.world, log);
    f.world.scenes().loadFrames(3);
    engine::Scene& first = f.world.scenes().GetActiveScene();
    auto operation = f.world.scenes().LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    int completedInFrame = 0;
    // Records the frame in which the callback fires, to show that it comes with completion and not
    // a frame later.
    operation->completed([&](engine::AsyncOperation&) { completedInFrame = f.world.time().frameCount(); });

    std::vector<float> progress;
    std::vector<bool> done;
    // Runs one frame more than the load needs, to show that a finished operation stays finished.
    // Progress goes 1/3, 2/3, 1.
    for (int i = 0; i < 4; ++i) {
        f.Step();
        progress.push_back(operation->progress());
        done.push_back(operation->isDone());
    }

    EXPECT_EQ(done, (std::vector<bool>{false, false, true, true}));
    EXPECT_NEAR(progress[0], 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(progress[1], 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_EQ(completedInFrame, 3);
    ASSERT_NE(operation->scene(), nullptr);
    EXPECT_EQ(operation->scene(), f.world.scenes().GetSceneByBuildIndex(1));
    // An additive load leaves the active scene as it was; only the number of loaded scenes grows.
    EXPECT_EQ(&f.world.scenes().GetActiveScene(), &first);
    EXPECT_EQ(f.world.scenes().sceneCount(), 2u);
    // Woken in the frame the load finished, started before the next frame's updates.
    EXPECT_EQ(Only(log, "root"), (Log{"root.Awake", "root.OnEnable", "root.Start", "root.FixedUpdate",
                                      "root.Update", "root.LateUpdate"}));
}

TEST(SceneManagerTest, LoadsAskedForInDifferentFramesFinishInDifferentFrames) {
    FrameFixture f;
    Log log;
    RegisterGameScene(f.world, log, 1);
    RegisterGameScene(f.world, log, 2);
    f.world.scenes().loadFrames(2);
    auto first = f.world.scenes().LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    f.Step();
    // Asked for one frame later, so with two frames per load it ends in frame 3 while the first
    // ends in frame 2. Each operation counts its own frames.
    auto second = f.world.scenes().LoadSceneAsync(2, engine::LoadSceneMode::Additive);
    f.Step();
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(second->isDone());
    f.Step();
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(f.world.scenes().sceneCountInBuildSettings(), 3);
}

TEST(SceneManagerTest, AnUnknownBuildIndexLoadsNothing) {
    FrameFixture f;
    auto operation = f.world.scenes().LoadSceneAsync(7, engine::LoadSceneMode::Additive);
    // The operation exists and is already done without a single tick, so code that waits on it
    // does not hang. The null scene is the sign that nothing was loaded.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->scene(), nullptr);
    // The default mode replaces the loaded scenes, but a failed load must not unload anything, so
    // the initial scene is still counted below.
    EXPECT_EQ(f.world.scenes().LoadScene(7), nullptr);
    EXPECT_EQ(f.world.scenes().sceneCount(), 1u);
}

TEST(SceneManagerTest, ASingleLoadReplacesTheLoadedScenesAndBecomesActive) {
    FrameFixture f;
    Log log;
    RegisterGameScene(f.world, log);
    auto& old = f.world.CreateObject("old");
    old.AddComponent<Probe>(log, "old");
    // The plain reference dangles once the object is destroyed; this one can still be asked
    // whether its target is alive.
    const engine::ObjectRef<engine::GameObject> oldRef(old);

    engine::Scene* game = f.world.scenes().LoadScene(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(&f.world.scenes().GetActiveScene(), game);
    // The replaced scene is no longer counted, even though its objects live until the end of the
    // frame.
    EXPECT_EQ(f.world.scenes().sceneCount(), 1u);
    EXPECT_TRUE(oldRef.alive());  // destroyed with the end of the frame

    f.Step();
    EXPECT_FALSE(oldRef.alive());
    EXPECT_EQ(Only(log, "old.OnDestroy").size(), 1u);
}

TEST(SceneManagerTest, NewRootsGoToTheActiveScene) {
    engine::World world;
    Log log;
    RegisterGameScene(world, log);
    engine::Scene& first = world.scenes().GetActiveScene();
    engine::Scene* game = world.scenes().LoadScene(1, engine::LoadSceneMode::Additive);
    ASSERT_NE(game, nullptr);

    EXPECT_EQ(&world.CreateObject("a").scene(), &first);
    EXPECT_TRUE(world.scenes().SetActiveScene(*game));
    auto& b = world.CreateObject("b");
    EXPECT_EQ(&b.scene(), game);
    // A child belongs to its parent's scene.
    EXPECT_EQ(&b.CreateChild("c").scene(), game);

    // Moving a root takes its whole branch along, so the child changes scene as well.
    world.scenes().MoveGameObjectToScene(b, first);
    EXPECT_EQ(&b.child(0).scene(), &first);
    EXPECT_EQ(world.scenes().GetSceneByName("Game"), game);
}

TEST(SceneManagerTest, UnloadingTheActiveSceneHandsActivityToAnotherLoadedScene) {
    FrameFixture f;
    Log log;
    RegisterGameScene(f.world, log);
    engine::Scene& first = f.world.scenes().GetActiveScene();
    engine::Scene* game = f.world.scenes().LoadScene(1, engine::LoadSceneMode::Additive);
    ASSERT_NE(game, nullptr);
    f.world.scenes().SetActiveScene(*game);
    // Taken before unloading, because the pointer must not be used after the step that destroys
    // the scene.
    const engine::ObjectRef<engine::Scene> gameRef(game);

    f.world.scenes().UnloadScene(*game);
    EXPECT_EQ(&f.world.scenes().GetActiveScene(), &first);
    // No frame has passed yet, but objects of the unloaded scene are already hidden from searches.
    EXPECT_TRUE(f.world.FindObjectsOfType<Probe>().empty());
    f.Step();

    EXPECT_FALSE(gameRef.alive());
    EXPECT_EQ(Only(log, "root.OnDestroy").size(), 1u);
}
