/*
 * Renders small worlds into a recording device and checks the order, filtering, position and
 * clipping of what arrives. The fixture sets up a 100 by 100 screen and one camera ten units back
 * on z; each test adds squares, calls Render once and reads the recorded calls. Nothing is
 * rasterised, so a square is known by its vertex colour and placed by its vertex positions.
 */
#include "engine/render/SceneRenderer.hpp"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include "engine/render/IScreenSpaceRoot.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

class ScreenSpaceRoot : public Behaviour, public IScreenSpaceRoot {};

class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() {
        world.screen().SetResolution(100, 100);
        camera = &world.CreateObject("Camera").AddComponent<Camera>();
        camera->transform().position({0.0f, 0.0f, -10.0f});
    }

    // Solid one-unit squares are drawn untextured, so every sprite lands in one call; its colour tells it.
    SpriteRenderer& Square(const Color& color, glm::vec3 position = {0.0f, 0.0f, 0.0f}) {
        auto& renderer = world.CreateObject("Square").AddComponent<SpriteRenderer>();
        renderer.transform().position(position);
        renderer.color(color);
        return renderer;
    }

    std::vector<Color32> DrawnColours() {
        std::vector<Color32> colours;
        for (const auto& call : device.calls()) {
            // A square adds four vertices of one colour, so every fourth vertex stands for one
            // sprite, in draw order.
            for (std::size_t i = 0; i < call.vertices.size(); i += 4) {
                colours.push_back(call.vertices[i].color);
            }
        }
        return colours;
    }

    World world;
    NullRenderDevice device{{100, 100}};
    SceneRenderer renderer{device};
    Camera* camera = nullptr;
};

TEST_F(SceneRendererTest, DrawsByLayerThenOrderThenFarthestFirstThenCreation) {
    // The camera sits at z -10, so z 5 is farther away than z 1, and the two squares at z 1 tie
    // and fall back to creation order. The squares for the layer and order rules are created first
    // but must be drawn last.
    const Color top(1, 0, 0), ordered(0, 1, 0), far(0, 0, 1), near(1, 1, 0), nearLater(0, 1, 1);
    Square(top).sortingLayer(1);
    Square(ordered).sortingOrder(5);
    Square(far, {0, 0, 5});
    Square(near, {0, 0, 1});
    Square(nearLater, {0, 0, 1});

    renderer.Render(world);

    const std::vector<Color32> expected{Color32::From(far), Color32::From(near), Color32::From(nearLater),
                                        Color32::From(ordered), Color32::From(top)};
    EXPECT_EQ(DrawnColours(), expected);
}

TEST_F(SceneRendererTest, CamerasSkipLayersOutsideTheirMaskAndScreenSpaceTrees) {
    Square(Color(1, 0, 0)).gameObject().layer(3);
    // The mask has every bit set but bit 3, the layer of the red square.
    camera->cullingMask(~(1 << 3));
    GameObject& overlayRoot = world.CreateObject("Overlay");
    overlayRoot.AddComponent<ScreenSpaceRoot>();
    // The sprite carries no marker itself, only its parent does, so the skip has to cover the
    // whole tree below the root.
    world.CreateObject("InOverlay", &overlayRoot).AddComponent<SpriteRenderer>();
    Square(Color(0, 1, 0));

    renderer.Render(world);

    EXPECT_EQ(DrawnColours(), std::vector<Color32>{Color32::From(Color(0, 1, 0))});
}

TEST_F(SceneRendererTest, ASpriteAppearsWhereItsCameraProjectsIt) {
    camera->orthographicSize(10.0f);
    Square(Color::White(), {3.0f, -2.0f, 0.0f});
    // Tilted back a little, as the board camera is; the square then looks shorter.
    camera->transform().localEulerAngles({-21.0f, 0.1f, 0.0f});

    renderer.Render(world);

    ASSERT_EQ(device.calls().size(), 1u);
    glm::vec2 centre(0.0f);
    for (const Vertex& vertex : device.calls()[0].vertices) {
        // Four corners weighted by a quarter give their mean, the centre of the square.
        centre += vertex.position * 0.25f;
    }
    const glm::vec3 expected = camera->WorldToScreenPoint({3.0f, -2.0f, 0.0f});
    EXPECT_NEAR(centre.x, expected.x, 1e-3f);
    EXPECT_NEAR(centre.y, expected.y, 1e-3f);
    // One world unit is 100 pixels / 20 units tall, foreshortened by the tilt.
    const float height = device.calls()[0].vertices[2].position.y - device.calls()[0].vertices[0].position.y;
    // That is 5 * cos 21°, about 4.67 pixels. Vertices 0 and 2 are opposite corners, so the slight
    // turn about y can add a few thousandths of a pixel, which the tolerance takes up.
    EXPECT_NEAR(height, 5.0f * std::cos(glm::radians(21.0f)), 0.01f);
}

TEST_F(SceneRendererTest, FirstCameraClearsAndLaterCamerasDrawClippedToTheirRect) {
    camera->backgroundColor(Color(0.2f, 0.4f, 0.6f));
    auto& inset = world.CreateObject("Inset").AddComponent<Camera>();
    // The greater depth makes the inset draw second, so its red background must not become the
    // clear colour.
    inset.depth(1.0f);
    inset.backgroundColor(Color(1, 0, 0));
    // The rect is a share of the screen: 0.5 of 100 pixels gives the clip of 50, 50, 50, 50
    // expected below.
    inset.rect(Rect(0.5f, 0.5f, 0.5f, 0.5f));
    inset.transform().position({0.0f, 0.0f, -10.0f});
    Square(Color::White());

    renderer.Render(world);

    EXPECT_EQ(device.clearColor(), Color(0.2f, 0.4f, 0.6f));
    ASSERT_EQ(device.calls().size(), 2u);
    EXPECT_EQ(device.calls()[0].clip, std::nullopt);
    EXPECT_EQ(device.calls()[1].clip, Rect(50.0f, 50.0f, 50.0f, 50.0f));
}

}  // namespace
}  // namespace engine
