/*
 * Renders one mesh through the scene and checks the vertices and indices that reach
 * NullRenderDevice. The fixture gives the MeshFilter a shared mesh that is still empty; each test
 * fills it, then calls DrawOnce to render a frame and fetch its single draw call.
 */
#include "engine/render/MeshRenderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/MeshFilter.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

class MeshRendererTest : public ::testing::Test {
protected:
    MeshRendererTest() {
        world.screen().SetResolution(100, 100);
        world.CreateObject("Camera").AddComponent<Camera>().transform().position({0, 0, -10});
        GameObject& object = world.CreateObject("Mesh");
        object.AddComponent<MeshFilter>().mesh(mesh);
        meshRenderer = &object.AddComponent<MeshRenderer>();
    }

    const NullRenderDevice::DrawCall& DrawOnce() {
        renderer.Render(world);
        // ASSERT macros cannot be used in a function that returns a value, so this only records a
        // failure; at() then throws if there is no call at all.
        EXPECT_EQ(device.calls().size(), 1u);
        return device.calls().at(0);
    }

    World world;
    NullRenderDevice device{{100, 100}};
    SceneRenderer renderer{device};
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>("Test");
    MeshRenderer* meshRenderer = nullptr;
};

TEST_F(MeshRendererTest, MultipliesVertexMaterialAndRendererColours) {
    mesh->vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->triangles({0, 1, 2});
    mesh->colors({Color(1, 1, 1), Color(0.5f, 1, 1), Color(1, 1, 1, 0.5f)});
    meshRenderer->sharedMaterial(std::make_shared<Material>("Half", Color(1, 0.5f, 1)));
    meshRenderer->color(Color(1, 1, 0));

    const auto& call = DrawOnce();

    EXPECT_EQ(call.vertices[0].color, Color32::From(Color(1, 0.5f, 0)));
    // Channels multiply one by one: red 0.5 * 1 * 1, green 1 * 0.5 * 1, blue 1 * 1 * 0.
    EXPECT_EQ(call.vertices[1].color, Color32::From(Color(0.5f, 0.5f, 0)));
    EXPECT_EQ(call.vertices[2].color, Color32::From(Color(1, 0.5f, 0, 0.5f)));
}

TEST_F(MeshRendererTest, SkipsTrianglesThatNameMissingVertices) {
    mesh->vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With three vertices the valid indices are 0 to 2, so 7 and -1 each drop their whole triangle
    // and leave the middle one.
    mesh->triangles({0, 1, 7, 0, 1, 2, -1, 0, 1});

    EXPECT_EQ(DrawOnce().indices, (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshRendererTest, SortedTrianglesDrawFromTheFarthest) {
    // Two triangles, the first nearer to the camera (which looks along +z).
    mesh->vertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 5}, {1, 0, 5}, {0, 1, 5}});
    mesh->triangles({0, 1, 2, 3, 4, 5});

    EXPECT_EQ(DrawOnce().indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    meshRenderer->sortTriangles(true);
    // From the camera at z -10 the triangles lie 11 and 15 away, so the second one is now drawn
    // first; the order inside each triangle is kept.
    EXPECT_EQ(DrawOnce().indices, (std::vector<int>{3, 4, 5, 0, 1, 2}));
}

}  // namespace
}  // namespace engine
