/*
 * Checks the mesh that frames the board in two stages. The plain test calls the static builder and
 * reduces the mesh to rectangles, so that gaps, overlaps and intrusions into the hole become
 * simple arithmetic. The fixture tests then create the view in a world, change level bounds or
 * theme on the contexts, and let a Step deliver the events before looking at the mesh held by the
 * filter.
 */
#include "gameplay/camera/BackgroundView.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/gameplay/camera/CameraTestSupport.hpp"

namespace {

struct Box {
    float x0, y0, x1, y1;
    float area() const { return (x1 - x0) * (y1 - y0); }
    bool Overlaps(const Box& other) const {
        // Strict comparisons, so boxes that merely share an edge do not overlap; neighbouring
        // quads of the frame may touch.
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
};

// The axis-aligned rectangle of each quad (four vertices each, in order).
std::vector<Box> Quads(const engine::Mesh& mesh) {
    std::vector<Box> quads;
    const std::vector<glm::vec3>& v = mesh.vertices();
    // Writing the bound as s + 3 < size keeps an empty mesh from underflowing the unsigned size
    // and skips an incomplete last quad.
    for (std::size_t s = 0; s + 3 < v.size(); s += 4) {
        // Takes the first vertex as the lower left corner and the fourth as the upper right one.
        // Another vertex order would give a zero or negative area, which the area check below
        // reports.
        quads.push_back({v[s].x, v[s].y, v[s + 3].x, v[s + 3].y});
    }
    return quads;
}

TEST(BackgroundFrameTest, EightQuadsCoverTheFrameAndLeaveTheBoardAndItsMarginOpen) {
    const engine::Color colour(0.1f, 0.2f, 0.3f, 1.0f);

    const std::shared_ptr<engine::Mesh> mesh = BackgroundView::BuildFrame({1, -2, 3, 2}, 25.0f, colour);

    ASSERT_EQ(mesh->vertexCount(), 32u);
    ASSERT_EQ(mesh->triangles().size(), 48u);
    EXPECT_EQ(mesh->colors(), std::vector<engine::Color>(32, colour));
    // The bounds start at (1, -2) and measure 3 x 2; half a unit of margin on each side gives x
    // from 0.5 to 4.5 and y from -2.5 to 0.5.
    const Box hole{0.5f, -2.5f, 4.5f, 0.5f};
    const std::vector<Box> quads = Quads(*mesh);
    float area = 0.0f;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        EXPECT_GT(quads[i].area(), 0.0f) << i;
        EXPECT_FALSE(quads[i].Overlaps(hole)) << i;
        for (std::size_t j = i + 1; j < quads.size(); ++j) {
            EXPECT_FALSE(quads[i].Overlaps(quads[j])) << i << " " << j;
        }
        // As no two quads overlap, the sum counts no spot twice and can be compared with 2500 - 12
        // = 2488.
        area += quads[i].area();
    }
    // Everything of the 50 x 50 frame but the 4 x 3 hole.
    EXPECT_FLOAT_EQ(area, 50.0f * 50.0f - hole.area());
    for (const glm::vec3& vertex : mesh->vertices()) {
        EXPECT_EQ(vertex.z, 0.0f);
    }
    // Both triangles of a quad wind the same way, so all normals agree.
    for (const glm::vec3& normal : mesh->normals()) {
        EXPECT_EQ(normal, mesh->normals().front());
    }
}

class BackgroundViewTest : public CameraTest {
protected:
    BackgroundView& Make() {
        BackgroundView& view = BackgroundView::Create(_world.CreateObject("GameSceneRoot"), _contexts);
        _filter = view.GetComponent<engine::MeshFilter>();
        return view;
    }
    const std::shared_ptr<engine::Mesh>& mesh() const { return _filter->mesh(); }

    // Set by Make(), which has to run before mesh() is called. The filter is a component of its
    // own and outlives a view destroyed alone.
    engine::MeshFilter* _filter = nullptr;
};

TEST_F(BackgroundViewTest, FrameIsRebuiltForNewBoundsInTheThemesBackgroundColour) {
    _contexts.config().SetThemeConfig(_default.get());
    Make();
    EXPECT_EQ(mesh(), nullptr);

    _contexts.game().ReplaceLevelBounds({0, 0, 4, 6});
    Step();
    ASSERT_NE(mesh(), nullptr);
    EXPECT_FLOAT_EQ(mesh()->bounds().max.y, 25.0f);
    // A copy, since mesh() returns a reference to the filter's own pointer. It also keeps the old
    // mesh alive, so a new one cannot reuse its address and look unchanged.
    const std::shared_ptr<engine::Mesh> first = mesh();
    EXPECT_EQ(first->colors().front(), _default->Background().Color);

    _contexts.game().ReplaceLevelBounds({0, 0, 2, 2});
    _contexts.config().ReplaceThemeConfig(_dark.get());
    Step();

    EXPECT_NE(mesh(), first);
    EXPECT_EQ(mesh()->colors(), std::vector<engine::Color>(32, _dark->Background().Color));
}

TEST_F(BackgroundViewTest, ViewMadeDuringALevelFramesItAtOnceAndStopsListeningWhenDestroyed) {
    _contexts.game().ReplaceLevelBounds({0, 0, 4, 6});
    BackgroundView& view = Make();
    // No Step has run yet, so the view must have read the existing bounds while being created, not
    // through an event.
    ASSERT_NE(mesh(), nullptr);
    const std::shared_ptr<engine::Mesh> built = mesh();

    _world.DestroyImmediate(view);
    _contexts.game().ReplaceLevelBounds({0, 0, 8, 8});
    Step();

    EXPECT_EQ(mesh(), built);
    // A listener entry left behind would let the event systems call into the destroyed view.
    EXPECT_EQ(_contexts.game().GetGroup(GameMatcher::AnyLevelBoundsListener()).count(), 0);
}

}  // namespace
