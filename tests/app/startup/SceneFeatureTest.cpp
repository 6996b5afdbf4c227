#include "app/startup/SceneFeature.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/LoadSceneMode.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/ISceneConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "tests/engine/scene/SceneTestSupport.hpp"

namespace {

struct SceneRange final : ISceneConfig {
    SceneRange(int start, int end) : start(start), end(end) {}
    int StartIndex() const override { return start; }
    int EndIndex() const override { return end; }
    int start;
    int end;
};

struct RangeCase {
    const char* name;
    int startIndex;
    int endIndex;
    int loadFrames;
    std::vector<int> loaded;  // the build indices that end up loaded beside the application scene
    int preloadedInFrame;     // the first frame whose systems see every scene of the range
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

// The application scene (build index 0) loaded and active, three game scenes registered behind it,
// and the scene systems run in each frame's update step, before the frame advances the loads.
class SceneFeatureTest : public ::testing::TestWithParam<RangeCase> {
protected:
    SceneFeatureTest() : range(GetParam().startIndex, GetParam().endIndex) {
        EngineWorld::Use(&f.world);
        engine::SceneManager& scenes = f.world.scenes();
        for (int index = 0; index < 4; ++index) {
            scenes.Register(index, "Scene" + std::to_string(index),
                            [](engine::Scene& scene) { scene.CreateRoot("Root"); });
        }
        scenes.loadFrames(GetParam().loadFrames);
        appScene = scenes.LoadScene(0, engine::LoadSceneMode::Single);
        contexts.config().SetSceneConfig(&range);
        feature.Initialize();
    }
    ~SceneFeatureTest() override { EngineWorld::Use(nullptr); }

    void RunFrame() {
        feature.Execute();
        feature.Cleanup();
        f.Step();
    }
    std::vector<AppEntity*> SceneEntities() {
        std::vector<AppEntity*> entities;
        contexts.app().GetGroup(AppMatcher::SceneBuildIndex()).GetEntities(entities);
        std::sort(entities.begin(), entities.end(), [](AppEntity* a, AppEntity* b) {
            return a->sceneBuildIndex().Value < b->sceneBuildIndex().Value;
        });
        return entities;
    }

    scenetest::FrameFixture f;
    SceneRange range;
    Contexts contexts;
    SceneFeature feature{contexts};
    engine::Scene* appScene = nullptr;
};

TEST_P(SceneFeatureTest, SettledConsentLoadsTheRangeOnceBesideTheApplicationScene) {
    const RangeCase& c = GetParam();
    AppContext& app = contexts.app();
    RunFrame();
    EXPECT_TRUE(SceneEntities().empty()) << "nothing loads before consent is settled";

    app.isContinueWithGdprConsent(true);
    int preloadedIn = 0;
    for (int frame = 1; frame <= 10 && preloadedIn == 0; ++frame) {
        RunFrame();
        preloadedIn = app.areAllScenesPreloaded() ? frame : 0;
    }
    EXPECT_EQ(preloadedIn, c.preloadedInFrame);

    std::vector<int> loaded;
    for (AppEntity* entity : SceneEntities()) {
        const int index = entity->sceneBuildIndex().Value;
        loaded.push_back(index);
        ASSERT_TRUE(entity->hasScene()) << index;
        EXPECT_EQ(entity->scene().Value, f.world.scenes().GetSceneByBuildIndex(index)) << index;
        EXPECT_FALSE(entity->hasProgress() || entity->hasAsyncOperation() || entity->isPreloading()) << index;
    }
    EXPECT_EQ(loaded, c.loaded);
    // Additive loads: the application scene stays loaded and active, and nothing else is unloaded.
    EXPECT_TRUE(appScene->isLoaded());
    EXPECT_EQ(&f.world.scenes().GetActiveScene(), appScene);
    EXPECT_EQ(f.world.scenes().sceneCount(), 1 + c.loaded.size());

    // Consent settled once more after the preload asks for nothing further.
    app.isContinueWithGdprConsent(false);
    app.isContinueWithGdprConsent(true);
    for (int frame = 0; frame < c.loadFrames + 1; ++frame) {
        RunFrame();
    }
    EXPECT_EQ(SceneEntities().size(), c.loaded.size());
    EXPECT_EQ(f.world.scenes().sceneCount(), 1 + c.loaded.size());
}

// A load takes its load frames; the systems see the finished scenes in the frame after the last one.
INSTANTIATE_TEST_SUITE_P(Ranges, SceneFeatureTest,
                         ::testing::Values(RangeCase{"OneGameScene", 1, 2, 3, {1}, 4},
                                           RangeCase{"ThreeScenesArriveTogether", 1, 4, 2, {1, 2, 3}, 3},
                                           RangeCase{"ScenesBeforeTheRangeStayUnloaded", 2, 4, 1, {2, 3}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
