#include "engine/render/SdlRenderDevice.hpp"

#include <array>

#include <gtest/gtest.h>

#include "engine/render/DrawBatcher.hpp"

namespace engine {
namespace {

std::array<Vertex, 4> Square(float left, float bottom, float size, Color32 color) {
    return {Vertex{{left, bottom}, color, {0, 1}}, Vertex{{left + size, bottom}, color, {1, 1}},
            Vertex{{left + size, bottom + size}, color, {1, 0}},
            Vertex{{left, bottom + size}, color, {0, 0}}};
}

constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

class SdlRenderDeviceTest : public ::testing::Test {
protected:
    Color32 PixelAt(const Bitmap& frame, int x, int y) { return frame.Pixel(x, frame.height() - 1 - y); }

    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen({64, 64});
};

TEST_F(SdlRenderDeviceTest, DrawsInScreenPixelsFromTheBottomLeftWithinTheClip) {
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->isSoftware());
    device->BeginFrame(Color::Black());
    device->SetClip(Rect(0.0f, 0.0f, 16.0f, 64.0f));
    const auto square = Square(0.0f, 0.0f, 32.0f, Color32(255, 0, 0));
    device->DrawTriangles(nullptr, square, kQuad);
    const auto frame = device->ReadPixels();

    EXPECT_EQ(PixelAt(*frame, 8, 8), Color32(255, 0, 0)) << "bottom-left, inside the clip";
    EXPECT_EQ(PixelAt(*frame, 24, 8), Color32(0, 0, 0)) << "clipped away";
    EXPECT_EQ(PixelAt(*frame, 8, 40), Color32(0, 0, 0)) << "above the square";
    EXPECT_EQ(device->frameStats().drawCalls, 1);
    EXPECT_EQ(device->frameStats().triangles, 2);
}

TEST_F(SdlRenderDeviceTest, TexturesFollowTheirBitmapsEditsAndGoWithThem) {
    auto bitmap = std::make_shared<Bitmap>(2, 2, Color32(0, 255, 0));
    const auto square = Square(0.0f, 0.0f, 64.0f, Color32(255, 255, 255));
    const auto draw = [&] {
        device->BeginFrame(Color::Black());
        device->DrawTriangles(bitmap, square, kQuad);
        auto frame = device->ReadPixels();
        device->EndFrame();
        return frame;
    };
    EXPECT_EQ(PixelAt(*draw(), 32, 32), Color32(0, 255, 0));

    bitmap->Fill(Color32(0, 0, 255));
    bitmap->Touch();
    EXPECT_EQ(PixelAt(*draw(), 32, 32), Color32(0, 0, 255));
    EXPECT_EQ(device->textureCount(), 1u);

    bitmap.reset();
    device->BeginFrame(Color::Black());
    device->EndFrame();
    EXPECT_EQ(device->textureCount(), 0u);
}

TEST_F(SdlRenderDeviceTest, KeepsTheLastShownFrameForTheScreenshot) {
    device->keepLastFrame(true);
    device->BeginFrame(Color(0.0f, 0.0f, 1.0f));
    device->EndFrame();
    device->BeginFrame(Color::Black());

    ASSERT_NE(device->lastFrame(), nullptr);
    EXPECT_EQ(PixelAt(*device->lastFrame(), 5, 5), Color32(0, 0, 255));
}

TEST_F(SdlRenderDeviceTest, AnOpaquePictureOverTheWholeOutputStandsInForTheClearAndNothingLessDoes) {
    ASSERT_NE(device, nullptr);
    auto picture = std::make_shared<Bitmap>(64, 64, Color32(0, 0, 255));
    picture->opaque(true);
    auto translucent = std::make_shared<Bitmap>(64, 64, Color32(0, 0, 255, 128));
    struct Case {
        const char* name;
        std::shared_ptr<Bitmap> bitmap;
        float size;
        Color32 corner;  // the pixel at the top-right corner afterwards
    };
    const Case cases[] = {
        {"opaque over everything", picture, 64.0f, Color32(0, 0, 255)},
        {"opaque over a part", picture, 32.0f, Color32(255, 0, 0)},
        {"translucent over everything", translucent, 64.0f, Color32(127, 0, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device->BeginFrame(Color(1.0f, 0.0f, 0.0f, 1.0f));
        device->DrawTriangles(c.bitmap, Square(0.0f, 0.0f, c.size, Color32(255, 255, 255)), kQuad);
        const auto frame = device->ReadPixels();
        device->EndFrame();
        const Color32 corner = PixelAt(*frame, 63, 63);
        EXPECT_NEAR(corner.r, c.corner.r, 2);
        EXPECT_NEAR(corner.b, c.corner.b, 2);
        EXPECT_EQ(PixelAt(*frame, 4, 4).b, c.bitmap == picture ? 255 : 128);
    }
}

TEST_F(SdlRenderDeviceTest, AFrameWithNothingDrawnIsStillCleared) {
    ASSERT_NE(device, nullptr);
    device->BeginFrame(Color(0.0f, 1.0f, 0.0f, 1.0f));
    device->EndFrame();
    device->BeginFrame(Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(PixelAt(*device->ReadPixels(), 10, 10), Color32(255, 0, 0));
}

}  // namespace
}  // namespace engine
