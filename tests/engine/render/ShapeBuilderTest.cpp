#include "engine/render/ShapeBuilder.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "engine/render/SdlRenderDevice.hpp"

namespace engine {
namespace {

// Draws white shapes on black with the software renderer and reads how much of a pixel each covers.
class ShapeBuilderTest : public ::testing::Test {
protected:
    std::shared_ptr<Bitmap> Draw(const std::function<void(DrawBatcher&)>& draw) {
        device->BeginFrame(Color::Black());
        {
            DrawBatcher batcher(*device);
            draw(batcher);
        }
        return device->ReadPixels();
    }
    // Coverage 0..255 of the pixel whose centre is nearest to a screen point (bottom-left origin).
    static int Coverage(const Bitmap& frame, float x, float y) {
        return frame.Pixel(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y)).r;
    }

    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen({100, 100});
    const glm::mat3 identity{1.0f};
    const Color32 white{255, 255, 255, 255};
};

struct CoverageCase {
    const char* where;
    float x;
    float y;
    int low;
    int high;
};

TEST_F(ShapeBuilderTest, CircleIsSolidInsideClearOutsideAndSoftOnItsEdge) {
    // Radius 20 around (50.5, 50.5), the centre of a pixel.
    const auto frame = Draw([&](DrawBatcher& batcher) {
        ShapeBuilder::Ellipse(batcher, identity, Rect(30.5f, 30.5f, 40.0f, 40.0f), white);
    });
    const CoverageCase cases[] = {
        {"centre", 50.5f, 50.5f, 255, 255},
        {"just inside", 50.5f + 18.0f, 50.5f, 250, 255},
        {"on the edge", 50.5f + 20.0f, 50.5f, 60, 200},
        {"just outside", 50.5f + 22.0f, 50.5f, 0, 5},
        {"diagonal outside", 50.5f + 15.0f, 50.5f + 15.0f, 0, 5},
    };
    for (const auto& c : cases) {
        const int coverage = Coverage(*frame, c.x, c.y);
        EXPECT_GE(coverage, c.low) << c.where;
        EXPECT_LE(coverage, c.high) << c.where;
    }
}

TEST_F(ShapeBuilderTest, RingLeavesItsHoleClear) {
    const auto frame = Draw([&](DrawBatcher& batcher) {
        ShapeBuilder::EllipseRing(batcher, identity, Rect(10.0f, 10.0f, 80.0f, 80.0f), 10.0f, white);
    });
    EXPECT_EQ(Coverage(*frame, 50.5f, 50.5f), 0);
    EXPECT_EQ(Coverage(*frame, 15.5f, 50.5f), 255);
    EXPECT_EQ(Coverage(*frame, 5.5f, 50.5f), 0);
}

TEST_F(ShapeBuilderTest, RoundedRectangleCutsItsCornersAndKeepsItsEdgesStraight) {
    const auto frame = Draw([&](DrawBatcher& batcher) {
        ShapeBuilder::RoundedRectangle(batcher, identity, Rect(10.0f, 20.0f, 80.0f, 60.0f), 20.0f, white);
    });
    // The software rasteriser places colours up to half a pixel off, so edges are checked one pixel out.
    EXPECT_EQ(Coverage(*frame, 11.5f, 21.5f), 0) << "corner";
    EXPECT_EQ(Coverage(*frame, 11.5f, 50.5f), 255) << "inside the straight left edge";
    EXPECT_LT(Coverage(*frame, 9.5f, 50.5f), 160) << "on the left edge";
    EXPECT_EQ(Coverage(*frame, 8.5f, 50.5f), 0) << "outside the left edge";
    EXPECT_EQ(Coverage(*frame, 50.5f, 78.5f), 255) << "inside the straight top edge";
    EXPECT_EQ(Coverage(*frame, 50.5f, 81.5f), 0) << "outside the top edge";
}

TEST_F(ShapeBuilderTest, ScaledShapesKeepAOnePixelEdge) {
    // A unit circle blown up ten times: the edge stays one pixel soft rather than ten.
    const glm::mat3 scaled(glm::vec3(10.0f, 0.0f, 0.0f), glm::vec3(0.0f, 10.0f, 0.0f),
                           glm::vec3(50.5f, 50.5f, 1.0f));
    const auto frame = Draw([&](DrawBatcher& batcher) {
        ShapeBuilder::Ellipse(batcher, scaled, Rect(-3.0f, -3.0f, 6.0f, 6.0f), white);
    });
    EXPECT_EQ(Coverage(*frame, 50.5f + 28.0f, 50.5f), 255);
    EXPECT_EQ(Coverage(*frame, 50.5f + 32.0f, 50.5f), 0);
}

TEST(ShapeBuilder, CircleSegmentsGrowWithTheRadiusWithinBounds) {
    EXPECT_EQ(ShapeBuilder::CircleSegments(0.0f), 8);
    EXPECT_EQ(ShapeBuilder::CircleSegments(2.0f), 12);
    EXPECT_LT(ShapeBuilder::CircleSegments(20.0f), ShapeBuilder::CircleSegments(200.0f));
    EXPECT_EQ(ShapeBuilder::CircleSegments(1e6f), 192);
}

}  // namespace
}  // namespace engine
