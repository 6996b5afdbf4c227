#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/camera/MainCameraView.hpp"
#include "gameplay/currency/CurrencyUiView.hpp"
#include "gameplay/level/LevelView.hpp"
#include "model/config/IGameConfig.hpp"
#include "screens/hud/BottomUiButton.hpp"
#include "screens/hud/BottomUiView.hpp"
#include "screens/hud/CurrentLevelView.hpp"
#include "screens/hud/GameUiView.hpp"
#include "tests/integration/AppHarness.hpp"
#include "tests/integration/LevelPlay.hpp"
#include "ui/buttons/UiImageButton.hpp"

namespace {

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

struct BarElement {
    std::string name;
    engine::Rect rect;
};

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The whole headless application with its real bars and camera, on a screen of a chosen size, a round
// under way.
class BarsOverLevels {
public:
    void Start(int width, int height) {
        harness.app().world().screen().SetResolution(width, height);
        harness.Boot();
        ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameReady(); }), -1);
        harness.contexts().gameState().isStartRound(true);
        ASSERT_NE(harness.StepUntil([&] { return Find<GameUiView>() != nullptr; }), -1) << "no top bar shown";
    }

    void Play(int level) {
        harness.contexts().game().ReplaceStartLevel(level);
        ASSERT_NE(harness.StepUntil([&] { return levelplay::LevelReady(harness.contexts(), level); }, 900),
                  -1)
            << "level index " << level;
        // The bars' bands, should they change, reach the camera in the frame after.
        harness.Step(2);
    }

    template <class T>
    T* Find() const {
        T* found = nullptr;
        harness.app().world().ForEachObjectOfType<T>([&found](T& view) { found = &view; });
        return found;
    }

    // The screen rectangle of every mesh of the shown level: the well, tiles, shadows, grooves, holes and
    // marbles, each mesh's box projected through the main camera.
    engine::Rect BoardOnScreen() const {
        const LevelView* level = Find<LevelView>();
        const engine::Camera* camera = harness.contexts().app().mainCamera().Value->Cam();
        glm::vec2 low(1e9f);
        glm::vec2 high(-1e9f);
        for (const engine::MeshFilter* filter :
             level->gameObject().GetComponentsInChildren<engine::MeshFilter>()) {
            if (!filter->mesh()) {
                continue;
            }
            const engine::Bounds box = filter->mesh()->bounds();
            const glm::mat4& toWorld = filter->transform().localToWorldMatrix();
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 local((corner & 1) != 0 ? box.max.x : box.min.x,
                                      (corner & 2) != 0 ? box.max.y : box.min.y,
                                      (corner & 4) != 0 ? box.max.z : box.min.z);
                const glm::vec3 screen =
                    camera->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
                low = glm::min(low, glm::vec2(screen));
                high = glm::max(high, glm::vec2(screen));
            }
        }
        return engine::Rect::MinMax(low.x, low.y, high.x, high.y);
    }

    // Where the canvas lays out each element of both bars, hidden ones (a faded-out bottom bar) included.
    std::vector<BarElement> BarElements() const {
        engine::Canvas::ForceUpdateCanvases(harness.app().world());
        std::vector<BarElement> elements;
        const auto add = [&elements](const std::string& name, engine::GameObject& object) {
            engine::RectTransform& rect = engine::RectTransform::Ensure(object);
            rect.SyncTransform(true);
            elements.push_back({name, rect.WorldBounds()});
        };
        const GameUiView* top = Find<GameUiView>();
        add("restart", top->RestartButton->gameObject());
        add("pause", top->PauseButton->gameObject());
        add("level label", top->gameObject().GetComponentInChildren<CurrentLevelView>()->gameObject());
        add("coin counter", top->gameObject().GetComponentInChildren<CurrencyUiView>()->gameObject());
        const BottomUiView* bottom = Find<BottomUiView>();
        for (BottomUiButton* button : bottom->_bottomUiButtons) {
            add(button->gameObject().name(), button->gameObject());
        }
        return elements;
    }

    AppHarness harness;
};

// Every level of the game on one screen size: no part of a board is drawn under an element of the top
// or the bottom bar.
class BoardClearOfBarsTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    BarsOverLevels game;
};

TEST_P(BoardClearOfBarsTest, NoShippedBoardLiesUnderABar) {
    const ScreenCase& screen = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Start(screen.width, screen.height));
    const std::vector<std::string>& levels = game.harness.app().configs().GameConfig->Levels();
    ASSERT_EQ(levels.size(), 119u);
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        ASSERT_NO_FATAL_FAILURE(game.Play(level));
        const engine::Rect board = game.BoardOnScreen();
        EXPECT_GT(board.width, 0.0f) << levels[static_cast<std::size_t>(level)];
        for (const BarElement& element : game.BarElements()) {
            EXPECT_FALSE(Meet(board, element.rect))
                << levels[static_cast<std::size_t>(level)] << " lies under the " << element.name
                << ": board y " << board.yMin() << ".." << board.yMax() << ", element y "
                << element.rect.yMin() << ".." << element.rect.yMax();
        }
    }
}

// A window resized under a level: the bars lay themselves out anew and the board follows them.
TEST(BoardClearOfBarsResizeTest, AResizedWindowFramesTheBoardAnew) {
    BarsOverLevels game;
    ASSERT_NO_FATAL_FAILURE(game.Start(540, 960));
    const std::vector<std::string>& levels = game.harness.app().configs().GameConfig->Levels();
    // A tall board, which reaches under both bars when it is framed for the whole screen.
    const auto tall = std::find(levels.begin(), levels.end(), "Level99");
    ASSERT_NE(tall, levels.end());
    ASSERT_NO_FATAL_FAILURE(game.Play(static_cast<int>(tall - levels.begin())));
    const int before = game.harness.contexts().app().barBands().Top;

    game.harness.app().world().screen().SetResolution(720, 960);
    game.harness.Step(3);

    EXPECT_GT(game.harness.contexts().app().barBands().Top, before);
    const engine::Rect board = game.BoardOnScreen();
    for (const BarElement& element : game.BarElements()) {
        EXPECT_FALSE(Meet(board, element.rect)) << "under the " << element.name;
    }
}

// 387 x 688 is the 9:16 window a 1366 x 768 display leaves room for.
INSTANTIATE_TEST_SUITE_P(Screens, BoardClearOfBarsTest,
                         ::testing::Values(ScreenCase{"Window540x960", 540, 960},
                                           ScreenCase{"Phone1080x1920", 1080, 1920},
                                           ScreenCase{"SmallDisplayWindow387x688", 387, 688}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
