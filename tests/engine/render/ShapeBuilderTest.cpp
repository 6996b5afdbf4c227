/*
 * Renders circles, rings and rounded rectangles and checks them from two sides. ShapeBuilderTest
 * draws into an offscreen SDL device, reads the frame back and compares the brightness of single
 * pixels with hand-computed distances. ShapePicturesTest looks at the draw calls a recording
 * device was handed and at how many pictures had to be painted for them. Both begin a frame, fill
 * a DrawBatcher through a lambda and let the batcher go out of scope before looking at the
 * outcome.
 */
#include "engine/render/ShapeBuilder.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "tests/engine/render/SoftwareLikeDevice.hpp"

namespace engine {
namespace {

// Draws white shapes on black with the software renderer and reads how much of a pixel each covers.
class ShapeBuilderTest : public ::testing::Test {
protected:
    std::shared_ptr<Bitmap> Draw(const std::function<void(DrawBatcher&)>& draw) {
        device->BeginFrame(Color::Black());
        {
            // The inner scope ends the batcher before ReadPixels. Nothing here flushes it by hand,
            // so reading inside the scope could miss shapes still waiting in the batch.
            DrawBatcher batcher(*device);
            draw(batcher);
        }
        return device->ReadPixels();
    }
    // Coverage 0..255 of the pixel whose centre is nearest to a screen point (bottom-left origin).
    static int Coverage(const Bitmap& frame, float x, float y) {
        // Bitmap rows run downwards while y runs upwards: in a frame 100 high, y = 21.5 reads row
        // 100 - 1 - 21 = 78. Red alone will do, since white on black gives equal channels.
        return frame.Pixel(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y)).r;
    }

    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen({100, 100});
    const glm::mat3 identity{1.0f};
    const Color32 white{255, 255, 255, 255};
};

// Both bounds are inclusive, so equal ones demand an exact value.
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
    // The edge pixel is about half covered, hence the wide range around 128. The diagonal point
    // lies 15 * 1.414 = 21.2 from the centre, outside the circle but still inside its bounding
    // square, so a plain quad would fail there.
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
        // The outer radius is 40 around (50, 50) and the ring grows inwards by 10, leaving a hole
        // of radius 30. The points below lie about 0, 34.5 and 44.5 from the centre: hole, band,
        // outside.
        ShapeBuilder::EllipseRing(batcher, identity, Rect(10.0f, 10.0f, 80.0f, 80.0f), 10.0f, white);
    });
    EXPECT_EQ(Coverage(*frame, 50.5f, 50.5f), 0);
    EXPECT_EQ(Coverage(*frame, 15.5f, 50.5f), 255);
    EXPECT_EQ(Coverage(*frame, 5.5f, 50.5f), 0);
}

TEST_F(ShapeBuilderTest, RoundedRectangleCutsItsCornersAndKeepsItsEdgesStraight) {
    const auto frame = Draw([&](DrawBatcher& batcher) {
        // Spans x 10 to 90 and y 20 to 80. The corner's arc is centred on (30, 40), and the pixel
        // at (11.5, 21.5) is 26 away from it, beyond the radius of 20.
        ShapeBuilder::RoundedRectangle(batcher, identity, Rect(10.0f, 20.0f, 80.0f, 60.0f), 20.0f, white);
    });
    // The software rasteriser places colours up to half a pixel off, so edges are checked one pixel out.
    EXPECT_EQ(Coverage(*frame, 11.5f, 21.5f), 0) << "corner";
    EXPECT_EQ(Coverage(*frame, 11.5f, 50.5f), 255) << "inside the straight left edge";
    // Only an upper bound: this pixel lies just outside the edge at x = 10, and a shift of up to
    // half a pixel may cover part of it.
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
        // Radius 3 becomes 30 pixels, so the two samples sit 2 pixels inside and 2 outside the
        // edge. A softness scaled to ten pixels would spread over both.
        ShapeBuilder::Ellipse(batcher, scaled, Rect(-3.0f, -3.0f, 6.0f, 6.0f), white);
    });
    EXPECT_EQ(Coverage(*frame, 50.5f + 28.0f, 50.5f), 255);
    EXPECT_EQ(Coverage(*frame, 50.5f + 32.0f, 50.5f), 0);
}

// What a software renderer is handed for shapes.
class ShapePicturesTest : public ::testing::Test {
protected:
    template <class Draw>
    void Frame(RenderDevice& on, Draw draw) {
        on.BeginFrame(Color::Black());
        DrawBatcher batcher(on);
        draw(batcher);
    }

    SoftwareLikeDevice device{{200, 200}};
    const glm::mat3 identity{1.0f};
    const Color32 red{255, 0, 0, 200};
};

TEST_F(ShapePicturesTest, ShapesArePicturesAndPlainRectanglesOnWholePixels) {
    Frame(device, [&](DrawBatcher& batcher) {
        ShapeBuilder::Ellipse(batcher, identity, Rect(10.3f, 10.7f, 40.0f, 30.0f), red);
        ShapeBuilder::EllipseRing(batcher, identity, Rect(60.0f, 10.0f, 50.0f, 50.0f), 6.0f, red);
        ShapeBuilder::RoundedRectangle(batcher, identity, Rect(10.5f, 80.25f, 150.0f, 60.0f), 12.0f, red);
    });
    // AllOnWholePixels also holds for an empty list, so without this the next check could pass
    // with nothing drawn.
    ASSERT_FALSE(device.calls().empty());
    EXPECT_TRUE(device.AllOnWholePixels()) << "copies and fills, never triangles to fill";
    for (const auto& call : device.calls()) {
        for (const Vertex& vertex : call.vertices) {
            EXPECT_EQ(vertex.color.r, 255) << "tinted by the colour";
        }
    }
    // 1 + 1 + 4: the straight parts of the rounded rectangle add no picture.
    EXPECT_EQ(device.pictures().paints(), 6u) << "a disc, a ring and four corners";
}

TEST_F(ShapePicturesTest, ARoundedRectanglePaintsOnlyItsCornersWhateverItsSize) {
    // The radius stays 12, so the corners of the first width serve the other two: 4 paints over
    // three frames, not 12. The count runs on across frames, unlike calls().
    for (const float width : {100.0f, 160.0f, 40.0f}) {
        Frame(device, [&](DrawBatcher& batcher) {
            ShapeBuilder::RoundedRectangle(batcher, identity, Rect(10.0f, 10.0f, width, 50.0f), 12.0f, red);
        });
    }
    EXPECT_EQ(device.pictures().paints(), 4u);
}

TEST_F(ShapePicturesTest, AShapeThatPulsesFindsItsPicturesAgain) {
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int step = 0; step < 12; ++step) {
            // Scales run from 1.00 to 1.55, so the radius grows from 40 to 62 pixels in steps of
            // 2. That makes 12 sizes over 36 frames, and pictures must outlive a whole cycle to be
            // found again.
            const float scale = 1.0f + 0.05f * static_cast<float>(step);
            const glm::mat3 pulse(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(100, 100, 1));
            Frame(device, [&](DrawBatcher& batcher) {
                ShapeBuilder::Ellipse(batcher, pulse, Rect(-40.0f, -40.0f, 80.0f, 80.0f), red);
            });
        }
    }
    EXPECT_EQ(device.pictures().paints(), 12u);
}

TEST_F(ShapePicturesTest, HeadlessShapesArePlainQuadsAndNothingIsPainted) {
    NullRenderDevice null{{200, 200}};
    Frame(null, [&](DrawBatcher& batcher) {
        ShapeBuilder::Ellipse(batcher, identity, Rect(10.0f, 10.0f, 40.0f, 30.0f), red);
        ShapeBuilder::RoundedRectangle(batcher, identity, Rect(10.0f, 80.0f, 150.0f, 60.0f), 12.0f, red);
    });
    // Without a texture both shapes share one call, with four vertices each.
    ASSERT_EQ(null.calls().size(), 1u);
    EXPECT_EQ(null.calls()[0].texture, nullptr);
    EXPECT_EQ(null.calls()[0].vertices.size(), 8u) << "two quads";
    EXPECT_EQ(null.pictures().paints(), 0u);
}

}  // namespace
}  // namespace engine
