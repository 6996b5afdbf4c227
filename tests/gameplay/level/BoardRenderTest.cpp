// The board as a player sees it: the largest level built by the level loader, framed by the main camera,
// rolled and drawn on the software renderer. The pictures are written to the test's output folder for a
// look by eye; the probes check what a player must be able to read off them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.hpp"
#include "engine/render/CachedLayerRenderer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/SphereSpriteRenderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/spline/Spline.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/LevelPointConnection.hpp"
#include "gameplay/camera/BackgroundView.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/camera/MainCameraView.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/marbles/ColorContrast.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/MarbleSkinData.hpp"
#include "shell/config/AssetThemeConfig.hpp"
#include "shell/config/ScriptableGameConfig.hpp"
#include "shell/config/ScriptableViewConfig.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

const std::filesystem::path Assets(ROLLWAY_ASSETS_DIR);

// Sums the absolute differences of red, green and blue, from 0 for equal colours to 765 for black
// against white; alpha is ignored. For example (200, 100, 50) against (180, 110, 80) gives 20 + 10
// + 30 = 60, which does not pass a check for more than 60.
int Difference(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Mean colour of a disc of pixels, found by walking its bounding square and skipping what lies
// farther than the radius from the centre. Nothing is clamped to the picture here, so callers have
// to pass discs that lie inside it. Channel means are rounded down and the result is opaque.
engine::Color32 Average(const engine::Bitmap& picture, glm::vec2 centre, float radius) {
    int r = 0;
    int g = 0;
    int b = 0;
    int count = 0;
    for (int y = static_cast<int>(centre.y - radius); y <= static_cast<int>(centre.y + radius); ++y) {
        for (int x = static_cast<int>(centre.x - radius); x <= static_cast<int>(centre.x + radius); ++x) {
            if (glm::distance(glm::vec2(x, y), centre) > radius) {
                continue;
            }
            const engine::Color32 pixel = picture.Pixel(x, y);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            ++count;
        }
    }
    // A tiny disc can miss every whole pixel: centre (10.5, 10.5) with radius 0.3 tries only (10,
    // 10), about 0.71 away. The result is then black instead of a division by zero.
    count = std::max(count, 1);
    return {static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
            static_cast<std::uint8_t>(b / count), 255};
}

// Builds the same level once per theme. The parameter is the theme's name, and it picks the theme
// file, the palette that colours are compared with and part of the picture's file name, so the
// three always belong together. Tests take pictures through Render and find where to probe them
// through PixelOf.
class BoardRenderTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        _theme = AssetThemeConfig::Load(Assets / "themes" / (std::string(GetParam()) + ".json"));
        _game = ScriptableGameConfig::Load(Assets / "config/GameConfig.json");
        _view = ScriptableViewConfig::Load(Assets / "config/ViewConfig.json");
        // A fatal failure in SetUp ends it here and keeps the test body from running, so the tests
        // use these pointers without checking them again.
        ASSERT_TRUE(_theme && _game && _view);
        ASSERT_TRUE(BoardLook::Load(Assets / "config/BoardLook.json"));
        _board.config.speed = _game->Speed();
        _board.contexts->config().SetThemeConfig(_theme.get());
        // Has to equal the size of the offscreen device created below, because PixelOf computes
        // positions from this screen and the tests use them unscaled as pixels of the device's
        // picture.
        _board.world.screen().SetResolution(540, 960);

        engine::GameObject& cameraObject = _board.world.CreateObject("MainCamera");
        _camera = &cameraObject.AddComponent<engine::Camera>();
        _board.contexts->app().SetMainCamera(&cameraObject.AddComponent<MainCameraView>(*_board.contexts));
        // The frame around the board, as the game scene has it.
        BackgroundView::Create(_board.world.CreateObject("GameSceneRoot"), *_board.contexts);

        // The player wears the first skin, as on a fresh install.
        LevelTemplates::RegisterMarbleModels(_board.world, _view->MarbleSkins());
        const MarbleSkinData& skin = _view->MarbleSkins().front();
        GameEntity* entity = _board.contexts->game().CreateEntity();
        entity->AddSkinId(skin.Id);
        // The entity is given a pointer to a skin owned by the view config, which the fixture
        // holds in _view.
        entity->AddSkinData(&skin);
        _board.contexts->game().CreateEntity()->ReplaceSkinSelected(SkinType::Marble, skin.Id);

        std::optional<LevelFile> level =
            LevelFileReader::Load(Assets / "levels/Level19.json", _game->Speed(), 0.02f);
        ASSERT_TRUE(level.has_value());
        level->name = "Level19";
        // Keeps the authored level so that tests can compare the picture with its points,
        // connections, goals, bounds and hints.
        _file = *level;
        _board.Load(_file);
        _device = engine::SdlRenderDevice::Offscreen({540, 960});
        ASSERT_NE(_device, nullptr);
        _renderer = std::make_unique<engine::SceneRenderer>(*_device);
        _board.Step();
    }

    // Draws the world as it stands, without stepping it, and returns the pixels after saving them
    // under the theme and the given name, such as Level19-Dark-start.png. Tests that pass the same
    // name share one file per theme.
    std::shared_ptr<engine::Bitmap> Render(const std::string& name) {
        _renderer->Render(_board.world);
        std::shared_ptr<engine::Bitmap> picture = _device->ReadPixels();
        const std::filesystem::path folder = std::filesystem::path(ROLLWAY_TEST_OUTPUT_DIR) / "board";
        std::filesystem::create_directories(folder);
        picture->SavePng(folder / ("Level19-" + std::string(GetParam()) + "-" + name + ".png"));
        return picture;
    }

    // Pixel of a world point in a picture, rows from the top.
    glm::vec2 PixelOf(const glm::vec3& world) const {
        const glm::vec3 screen = _camera->WorldToScreenPoint(world);
        // Screen points count y upwards from the bottom edge while picture rows count downwards,
        // so y = 100 on a screen 960 high becomes row 860.
        return {screen.x, static_cast<float>(_board.world.screen().height()) - screen.y};
    }
    // Projects a step of 0.2 units along x at the world origin, so the result follows the camera's
    // framing instead of being a fixed number of pixels.
    float MarbleRadiusInPixels() const { return glm::distance(PixelOf({0, 0, 0}), PixelOf({0.2f, 0, 0})); }
    // The player's marble is at index 0 and the level's others follow; the contrast test relies on
    // that order.
    std::vector<LevelPointWalkerView*> Marbles() const {
        std::vector<LevelPointWalkerView*> all{&_board.player()};
        all.insert(all.end(), _board.level->Marbles.begin(), _board.level->Marbles.end());
        return all;
    }
    // A move counts as finished only when both groups are empty: no entity is moving and none
    // holds back the detection of a completed level.
    bool AnyMoving() const {
        return _board.contexts->game().GetGroup(GameMatcher::Moving()).count() > 0 ||
               _board.contexts->game().GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() > 0;
    }
    // Plays one hint to its end. The step between the swipe and the wait gives the move a frame to
    // begin, since a check made straight after the swipe could find nothing moving and end the
    // wait at once. A failed assertion returns from this function only, so the calling test
    // carries on.
    void Play(HintDirection hint) {
        // Indexed by the numeric value of the hint, so the table has to keep the enum's order and
        // cover its values: a hint with value 3 swipes at 270 degrees.
        static constexpr float Angles[] = {0.0f, 90.0f, 0.0f, 270.0f, 180.0f};
        _board.Swipe(Angles[static_cast<int>(hint)]);
        _board.Step();
        ASSERT_TRUE(_board.StepUntil([this] { return !AnyMoving(); }, 1200));
    }
    const BoardPalette& Palette() const { return BoardLook::Current().PaletteFor(GetParam()); }

    Board _board;
    std::unique_ptr<AssetThemeConfig> _theme;
    std::unique_ptr<ScriptableGameConfig> _game;
    std::unique_ptr<ScriptableViewConfig> _view;
    LevelFile _file;
    engine::Camera* _camera = nullptr;
    std::unique_ptr<engine::SdlRenderDevice> _device;
    // Built on the device above and declared after it, so it is destroyed first.
    std::unique_ptr<engine::SceneRenderer> _renderer;
};

TEST_P(BoardRenderTest, ThePlayersMarbleStandsOutFromEveryOther) {
    const auto picture = Render("start");
    // Sampling only the inner 80 percent keeps the marble's rim, where it meets the tile, out of
    // the average.
    const float radius = MarbleRadiusInPixels() * 0.8f;
    const std::vector<LevelPointWalkerView*> marbles = Marbles();
    const engine::Color32 player = Average(*picture, PixelOf(marbles[0]->transform().position()), radius);
    for (std::size_t i = 1; i < marbles.size(); ++i) {
        const engine::Color32 other = Average(*picture, PixelOf(marbles[i]->transform().position()), radius);
        EXPECT_GT(Difference(player, other), 60) << "marble " << i;
    }
}

TEST_P(BoardRenderTest, ThePlayersRingReadsAgainstTheTilesAllRound) {
    const auto picture = Render("start");
    const glm::vec3 centre = _board.player().transform().position();
    const BoardLook& look = BoardLook::Current();
    // The middle of the ring's band, in the plane it is drawn in.
    const float radius = 0.5f * look.PlayerRingDiameter - 0.5f * look.PlayerRingWidth;
    // A diameter of 0.6 and a width of 0.1 would put the probes at 0.3 - 0.05 = 0.25, halfway
    // between the band's edges at 0.2 and 0.3. One probe on each side catches a ring that reads
    // well against the tile on one side only.
    for (const glm::vec2 along : {glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(-1, 0)}) {
        const glm::vec2 pixel = PixelOf(centre + glm::vec3(along * radius, 0.02f));
        const engine::Color32 seen = picture->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // The contrast ratio takes colours with channels from 0 to 1, so the bytes are scaled down
        // first.
        const engine::Color shown(seen.r / 255.0f, seen.g / 255.0f, seen.b / 255.0f);
        EXPECT_GE(ColorContrast::Ratio(shown, Palette().Tile), ColorContrast::GraphicalObjects)
            << "towards " << along.x << ", " << along.y;
    }
}

TEST_P(BoardRenderTest, NoCameraColourShowsInsideTheBoard) {
    // A clear colour that nothing on the board is drawn in, so that any pixel of it is a gap.
    _camera->backgroundColor(engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    const auto picture = Render("gaps");
    const engine::Color32 camera = engine::Color32::From(_camera->backgroundColor());
    const RectInt& bounds = _file.levelBounds;
    // The probed area reaches 0.45 beyond the bounds on each side: x = 0 with a width of 4 is
    // scanned from -0.45 to 4.45.
    const glm::vec2 lo = PixelOf({bounds.x - 0.45f, bounds.y - 0.45f, 0});
    const glm::vec2 hi = PixelOf({bounds.x + bounds.width + 0.45f, bounds.y + bounds.height + 0.45f, 0});
    int found = 0;
    // Rows run against world y, so the lower corner has the larger row and the two have to be put
    // in order; columns keep the world's direction.
    for (int y = static_cast<int>(std::min(lo.y, hi.y)); y <= static_cast<int>(std::max(lo.y, hi.y)); ++y) {
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            // The tolerance also catches pixels where the camera colour is slightly blended: (235,
            // 20, 235) differs from (255, 0, 255) by 60 and still counts as a gap.
            found += Difference(picture->Pixel(x, y), camera) <= 60 ? 1 : 0;
        }
    }
    EXPECT_EQ(found, 0);
}

TEST_P(BoardRenderTest, GroovesFollowTheCurvesTheMarblesRollOn) {
    const auto picture = Render("start");
    const engine::Color32 groove = engine::Color32::From(Palette().Groove);
    int curved = 0;
    for (const LevelFile::Connection& authored : _file.connections) {
        if (authored.curve.empty()) {
            continue;
        }
        ++curved;
        const glm::vec2 a = _file.points[static_cast<std::size_t>(authored.pointA)];
        const glm::vec2 b = _file.points[static_cast<std::size_t>(authored.pointB)];
        // The track through the bend is drawn where the marble rolls, along the whole curve.
        const LevelPointConnection* connection = nullptr;
        // Finds the built connection that joins the same two points as the authored one. This
        // relies on the built points having the same indices as the points in the level file.
        for (LevelPointConnection* candidate :
             _board.level->LevelPoints[static_cast<std::size_t>(authored.pointA)]->Connections) {
            if (candidate->GetOther(_board.level->LevelPoints[static_cast<std::size_t>(authored.pointA)]) ==
                _board.level->LevelPoints[static_cast<std::size_t>(authored.pointB)]) {
                connection = candidate;
            }
        }
        ASSERT_NE(connection, nullptr);
        // Shares of the curve's length, not of its x or y extent. Keeping to the middle stretch
        // leaves out the ends, where the points themselves are.
        for (float share : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
            const glm::vec3 on = connection->GetPositionForDistance(connection->Length() * share);
            EXPECT_LE(Difference(picture->Pixel(static_cast<int>(PixelOf({on.x, on.y, 0}).x),
                                                static_cast<int>(PixelOf({on.x, on.y, 0}).y)),
                                 groove),
                      24)
                << "connection " << authored.pointA << "-" << authored.pointB << " at " << share;
        }
        // The square corner the bend used to be drawn through is plain tile.
        const glm::vec2 corner =
            std::abs(authored.curve[1].y - a.y) < 1e-3f ? glm::vec2(b.x, a.y) : glm::vec2(a.x, b.y);
        // If the curve's second entry is level with A, the track leaves A along x and the corner
        // is (b.x, a.y); otherwise it is (a.x, b.y). With A at (0, 0), B at (1, 1) and a second
        // entry of (0.5, 0), the corner is (1, 0). A curve that is not empty therefore needs at
        // least two entries.
        const glm::vec2 pixel = PixelOf({corner.x, corner.y, 0});
        EXPECT_GT(Difference(picture->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), groove),
                  24)
            << "corner of " << authored.pointA << "-" << authored.pointB;
    }
    // Without a curved connection the loop would check nothing and still pass.
    EXPECT_GT(curved, 0);
}

TEST_P(BoardRenderTest, AFilledGoalLooksUnlikeAnEmptyOneAndTheBallsTurnAsTheyRoll) {
    const auto start = Render("start");
    auto* cache = _board.world.FindObjectOfType<engine::CachedLayerRenderer>();
    ASSERT_NE(cache, nullptr);
    // Read after the first picture, so the initial drawing of the cached layer is part of the
    // baseline and only later redraws would change the count.
    const int redraws = cache->redraws();
    auto* ball = _board.player().RotateTransform->gameObject().GetComponent<engine::SphereSpriteRenderer>();
    ASSERT_NE(ball, nullptr);

    ASSERT_FALSE(_file.hintDirections.empty());
    const HintDirection first = _file.hintDirections.front();
    static constexpr float Angles[] = {0.0f, 90.0f, 0.0f, 270.0f, 180.0f};
    // The first hint is not sent through Play, which would wait for the move to end; the pictures
    // below have to be taken while the ball is still rolling.
    _board.Swipe(Angles[static_cast<int>(first)]);
    _board.Step(8);
    Render("rolling");
    // This has to be a copy, because the ball's picture is looked up again after the next steps
    // and compared with it.
    const std::vector<engine::Color32> before = ball->picture()->pixels();
    _board.Step(4);
    Render("rolling-later");
    EXPECT_NE(ball->picture()->pixels(), before) << "the pattern turns with the distance rolled";
    EXPECT_EQ(cache->redraws(), redraws) << "the still board is drawn once";

    // The first move has to finish before the next swipe, and the loop then starts at 1 because
    // hint 0 has been played.
    ASSERT_TRUE(_board.StepUntil([this] { return !AnyMoving(); }, 1200));
    for (std::size_t i = 1; i < _file.hintDirections.size(); ++i) {
        Play(_file.hintDirections[i]);
    }
    const auto end = Render("solved");
    // The same disc is averaged in the first and last pictures, so a change of more than 60 comes
    // from the goal's look. Only a full run of the hints leads to the picture called solved.
    for (const LevelFile::Goal& goal : _file.goals) {
        const glm::vec2 at = _file.points[static_cast<std::size_t>(goal.point)];
        const glm::vec2 pixel = PixelOf({at.x, at.y, 0});
        const float radius = MarbleRadiusInPixels() * 0.6f;
        EXPECT_GT(Difference(Average(*start, pixel, radius), Average(*end, pixel, radius)), 60)
            << "goal on point " << goal.point;
    }
}

// Each name has to match a theme file in the assets and is also the key for the palette.
INSTANTIATE_TEST_SUITE_P(Themes, BoardRenderTest, ::testing::Values("Default", "Dark"));

}  // namespace
