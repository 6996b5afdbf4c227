/*
 * Drives the SDL device on an offscreen target and reads the pixels back. A typical frame is
 * BeginFrame, some DrawTriangles calls, ReadPixels and then EndFrame. Screen y runs up while
 * bitmap rows run down, and Square and PixelAt turn one into the other so that tests can think in
 * screen pixels. Further tests check how much of a frame was drawn and whether it was presented,
 * and the last one compares partial redrawing with whole redrawing over a long random scene.
 */
#include "engine/render/SdlRenderDevice.hpp"

#include <array>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include "engine/render/DrawBatcher.hpp"

namespace engine {
namespace {

// Corners run from bottom-left over bottom-right and top-right to top-left, with v = 1 at the
// bottom so that a bitmap stands upright. The index lists below depend on this order.
std::array<Vertex, 4> Square(float left, float bottom, float size, Color32 color) {
    return {Vertex{{left, bottom}, color, {0, 1}}, Vertex{{left + size, bottom}, color, {1, 1}},
            Vertex{{left + size, bottom + size}, color, {1, 0}},
            Vertex{{left, bottom + size}, color, {0, 0}}};
}

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

// Takes y from the bottom: in a frame 64 high, y = 0 reads row 63.
Color32 PixelAt(const Bitmap& frame, int x, int y) {
    return frame.Pixel(x, frame.height() - 1 - y);
}

class SdlRenderDeviceTest : public ::testing::Test {
protected:
    // One frame of the bitmap as a square of `size` pixels in the bottom-left corner, read back.
    std::shared_ptr<Bitmap> Drawn(const std::shared_ptr<Bitmap>& bitmap, float size) {
        device->BeginFrame(Color::Black());
        // White vertices leave the bitmap's colours as they are. A `size` equal to the bitmap's
        // gives a plain copy, any other a scaled one.
        device->DrawTriangles(bitmap, Square(0.0f, 0.0f, size, Color32(255, 255, 255)), kQuad);
        auto frame = device->ReadPixels();
        device->EndFrame();
        return frame;
    }

    // Made anew for each test, so no texture or count carries over from another.
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen({64, 64});
};

TEST_F(SdlRenderDeviceTest, DrawsInScreenPixelsFromTheBottomLeftWithinTheClip) {
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->isSoftware());
    device->BeginFrame(Color::Black());
    // Narrower than the square but taller, so each outside point tests one limit: (24, 8) is in
    // the square but not in the clip, (8, 40) in the clip but not in the square.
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

TEST_F(SdlRenderDeviceTest, ReadsAFrameIntoABitmapOfItsSizeOnly) {
    device->BeginFrame(Color(0, 0, 1, 1));
    Bitmap frame(64, 64);
    // Taken before the read, because reading into the bitmap must itself raise the version.
    const auto version = frame.version();
    ASSERT_TRUE(device->ReadPixels(frame));
    EXPECT_EQ(PixelAt(frame, 10, 10), Color32(0, 0, 255));
    EXPECT_GT(frame.version(), version) << "a device that shows it uploads it again";
    Bitmap small(8, 8);
    EXPECT_FALSE(device->ReadPixels(small));
    device->EndFrame();
}

TEST_F(SdlRenderDeviceTest, TexturesFollowTheirBitmapsEditsAndGoWithThem) {
    auto bitmap = std::make_shared<Bitmap>(2, 2, Color32(0, 255, 0));
    // Holds the bitmap by reference, so the reset further down really drops the last owner in this
    // test.
    const auto draw = [&] { return Drawn(bitmap, 64.0f); };
    EXPECT_EQ(PixelAt(*draw(), 32, 32), Color32(0, 255, 0));

    bitmap->Fill(Color32(0, 0, 255));
    // Fill changes only the pixels; Touch is what tells the device to upload them again.
    bitmap->Touch();
    EXPECT_EQ(PixelAt(*draw(), 32, 32), Color32(0, 0, 255));
    EXPECT_EQ(device->textureCount(), 1u);

    bitmap.reset();
    // The count is checked after a whole frame has passed, which gives the device its chance to
    // drop the texture of a bitmap that is gone.
    device->BeginFrame(Color::Black());
    device->EndFrame();
    EXPECT_EQ(device->textureCount(), 0u);
}

TEST_F(SdlRenderDeviceTest, KeepsTheLastShownFrameForTheScreenshot) {
    // Has to be on before the frame that is to be kept ends.
    device->keepLastFrame(true);
    device->BeginFrame(Color(0.0f, 0.0f, 1.0f));
    device->EndFrame();
    // The next frame is already under way in black, and the kept one must still be blue.
    device->BeginFrame(Color::Black());

    ASSERT_NE(device->lastFrame(), nullptr);
    EXPECT_EQ(PixelAt(*device->lastFrame(), 5, 5), Color32(0, 0, 255));
}

TEST_F(SdlRenderDeviceTest, AnOpaquePictureOverTheWholeOutputStandsInForTheClearAndNothingLessDoes) {
    ASSERT_NE(device, nullptr);
    auto picture = std::make_shared<Bitmap>(64, 64, Color32(0, 0, 255));
    // Set by hand: the flag is the bitmap's promise that it hides whatever lies beneath it.
    picture->opaque(true);
    auto translucent = std::make_shared<Bitmap>(64, 64, Color32(0, 0, 255, 128));
    struct Case {
        const char* name;
        std::shared_ptr<Bitmap> bitmap;
        float size;
        Color32 corner;  // the pixel at the top-right corner afterwards
    };
    // The order matters: the second case follows a frame of solid blue, so a clear that was
    // wrongly left out could leave blue in the corner. In the third, blue at alpha 128 over red
    // leaves 255 - 128 = 127 of the red.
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
        // Only the picture of 64 pixels reaches this corner; the one of 32 leaves the clear colour
        // there.
        const Color32 corner = PixelAt(*frame, 63, 63);
        EXPECT_NEAR(corner.r, c.corner.r, 2);
        EXPECT_NEAR(corner.b, c.corner.b, 2);
        // SDL's blitters round a half-covered blend either way.
        EXPECT_NEAR(PixelAt(*frame, 4, 4).b, c.bitmap == picture ? 255 : 128, 1);
    }
}

TEST_F(SdlRenderDeviceTest, AFrameWithNothingDrawnIsStillCleared) {
    ASSERT_NE(device, nullptr);
    device->BeginFrame(Color(0.0f, 1.0f, 0.0f, 1.0f));
    device->EndFrame();
    device->BeginFrame(Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Reading must carry out a clear that no draw call has triggered yet, or the green of the
    // frame before could show.
    EXPECT_EQ(PixelAt(*device->ReadPixels(), 10, 10), Color32(255, 0, 0));
}

// A window's device either draws only what changed over the pixels it kept (software) or draws every
// changed frame whole (hardware, whose back buffer keeps nothing); either way a frame equal to the one
// before is neither drawn nor presented, and reading it back still gives its pixels.
struct StillFrameMode {
    const char* name;
    // The device's switch for the mode, called with true before the first frame.
    void (SdlRenderDevice::*set)(bool);
    double movedShare;  // what a frame with one small square moved draws
};

class SdlRenderDeviceStillFrames : public ::testing::TestWithParam<StillFrameMode> {};

TEST_P(SdlRenderDeviceStillFrames, AreNeitherDrawnNorPresentedUntilSomethingChanges) {
    auto device = SdlRenderDevice::Offscreen({64, 64});
    ASSERT_NE(device, nullptr);
    (device.get()->*GetParam().set)(true);
    // Reading is optional because it needs the pixels of a frame that would otherwise be skipped.
    const auto frame = [&](float left, bool read) {
        device->BeginFrame(Color::Black());
        device->DrawTriangles(nullptr, Square(left, 8.0f, 8.0f, Color32(255, 0, 0)), kQuad);
        std::shared_ptr<Bitmap> pixels = read ? device->ReadPixels() : nullptr;
        device->EndFrame();
        return pixels;
    };
    frame(8.0f, false);
    // The first frame has nothing before it to equal, so it is drawn whole in both modes.
    EXPECT_EQ(device->lastDrawnShare(), 1.0);
    EXPECT_EQ(device->framesPresented(), 1);

    frame(8.0f, false);
    frame(8.0f, false);
    EXPECT_EQ(device->lastDrawnShare(), 0.0);
    EXPECT_EQ(device->framesPresented(), 1) << "still frames are not presented";

    const auto still = frame(8.0f, true);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(PixelAt(*still, 10, 10), Color32(255, 0, 0)) << "a still frame read back shows its pixels";
    EXPECT_EQ(PixelAt(*still, 40, 10), Color32(0, 0, 0));

    // Counted afresh, so the test does not depend on whether the still frame that was read back
    // was presented.
    const int presented = device->framesPresented();
    // The square moves from x = 8 to x = 32. With a pixel of margin the two areas span 7 to 17 and
    // 31 to 41, so they do not overlap and their sizes add up: 200 of 4096 pixels, a share a
    // double holds exactly.
    frame(32.0f, false);
    EXPECT_EQ(device->lastDrawnShare(), GetParam().movedShare);
    EXPECT_EQ(device->framesPresented(), presented + 1);

    // Without this request the next frame would equal the last one and be skipped.
    device->RedrawWhole();
    frame(32.0f, false);
    EXPECT_EQ(device->lastDrawnShare(), 1.0) << "asked to, it draws a still frame whole";
    EXPECT_EQ(device->framesPresented(), presented + 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, SdlRenderDeviceStillFrames,
                         ::testing::Values(StillFrameMode{"PartialRedraw", &SdlRenderDevice::partialRedraw,
                                                          // both squares' bounds, a pixel of margin each
                                                          2.0 * 10.0 * 10.0 / (64.0 * 64.0)},
                                           StillFrameMode{"SkipUnchanged", &SdlRenderDevice::skipUnchanged,
                                                          1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRenderDeviceTest, QuadsOnWholePixelsAreFilledAndCopiedAndOnlyOtherTrianglesFilled) {
    ASSERT_NE(device, nullptr);
    auto white = std::make_shared<Bitmap>(8, 8, Color32(255, 255, 255));
    device->BeginFrame(Color::Black());
    device->DrawTriangles(nullptr, Square(0.0f, 0.0f, 8.0f, Color32(0, 255, 0)), kQuad);
    // White times the vertex colour gives red at alpha 128, which over black leaves about 255 *
    // 128 / 255 = 128.
    device->DrawTriangles(white, Square(16.0f, 0.0f, 8.0f, Color32(255, 0, 0, 128)), kQuad);
    EXPECT_EQ(device->frameStats().filledTriangles, 0);
    const std::array<int, 3> triangle{0, 1, 2};
    // Half a square is no rectangle, so it cannot be filled or copied as one and counts as a
    // filled triangle.
    device->DrawTriangles(nullptr, Square(32.0f, 0.0f, 8.0f, Color32(0, 0, 255)), triangle);
    EXPECT_EQ(device->frameStats().filledTriangles, 1);
    const auto frame = device->ReadPixels();

    EXPECT_EQ(PixelAt(*frame, 0, 0), Color32(0, 255, 0));
    EXPECT_EQ(PixelAt(*frame, 7, 7), Color32(0, 255, 0));
    // A square 8 wide from 0 covers the pixels 0 to 7, so 8 is the first one outside.
    EXPECT_EQ(PixelAt(*frame, 8, 0), Color32(0, 0, 0)) << "a fill ends on its edge";
    const Color32 tinted = PixelAt(*frame, 20, 4);
    EXPECT_NEAR(tinted.r, 128, 1) << "tinted red and faded to half";
    EXPECT_EQ(tinted.g, 0);
}

// A copy drawn at its own size blits the bitmap's pixels themselves; a scaled one goes through a texture,
// which is kept and updated where the bitmap says it changed.
TEST_F(SdlRenderDeviceTest, OnlyThePixelsABitmapSaysChangedAreUploadedAgain) {
    ASSERT_NE(device, nullptr);
    auto bitmap = std::make_shared<Bitmap>(4, 4, Color32(255, 0, 0));
    // Drawn at twice its size, so each bitmap pixel covers two by two on screen and the copy goes
    // through a texture.
    const auto draw = [&] { return Drawn(bitmap, 8.0f); };
    // Uploads the red that must survive wherever no change is announced.
    draw();
    // Blue everywhere, but said to have changed in the top-left quarter only.
    bitmap->Fill(Color32(0, 0, 255));
    // Rows count from the top here, so this is the quarter that appears around (0, 7) on screen.
    bitmap->Touch(PixelRect{0, 0, 2, 2});
    const auto frame = draw();
    EXPECT_EQ(PixelAt(*frame, 0, 7), Color32(0, 0, 255)) << "top-left";
    EXPECT_EQ(PixelAt(*frame, 7, 0), Color32(255, 0, 0)) << "bottom-right, as uploaded before";
    // Without a rectangle the whole bitmap counts as changed, so the stale corner catches up.
    bitmap->Touch();
    EXPECT_EQ(PixelAt(*draw(), 7, 0), Color32(0, 0, 255));
}

TEST_F(SdlRenderDeviceTest, ACopyAtItsOwnSizeShowsTheBitmapsPixelsAsTheyAre) {
    ASSERT_NE(device, nullptr);
    auto bitmap = std::make_shared<Bitmap>(4, 4, Color32(255, 0, 0));
    // The square is as large as the bitmap, which is what makes this a plain copy.
    const auto draw = [&] { return Drawn(bitmap, 4.0f); };
    draw();
    const std::size_t textures = device->textureCount();
    bitmap->Fill(Color32(0, 0, 255));
    // The same partial announcement as in the test before, but here the other corner must turn
    // blue too.
    bitmap->Touch(PixelRect{0, 0, 2, 2});
    const auto frame = draw();
    EXPECT_EQ(PixelAt(*frame, 0, 3), Color32(0, 0, 255));
    EXPECT_EQ(PixelAt(*frame, 3, 0), Color32(0, 0, 255)) << "no copy of the pixels to fall behind";
    EXPECT_EQ(device->textureCount(), textures);
}

// A scene of every kind of call the game makes (flat and translucent shapes, tinted single pixels, scaled,
// rotated and pixel-for-pixel textures, clipped calls), changed a little in each frame: drawn only where it
// changed, each frame must equal the same frame drawn whole.
TEST(SdlRenderDevicePartialRedrawTest, EveryFrameEqualsTheWholeRedraw) {
    constexpr glm::ivec2 kSize{96, 80};
    auto whole = SdlRenderDevice::Offscreen(kSize);
    auto partial = SdlRenderDevice::Offscreen(kSize);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(partial, nullptr);
    // The only difference between the two devices; they get the same calls from here on.
    partial->partialRedraw(true);

    auto pixel = std::make_shared<Bitmap>(1, 1, Color32(255, 255, 255));
    std::vector<std::shared_ptr<Bitmap>> textures;
    for (int t = 0; t < 2; ++t) {
        auto texture = std::make_shared<Bitmap>(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Alpha runs from 120 to 120 + 30 * 4 = 240, so these textures always blend, and a
                // wrongly kept or twice drawn pixel changes the result.
                texture->pixels()[static_cast<std::size_t>(y * 16 + x)] =
                    Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                            static_cast<std::uint8_t>(t * 200), static_cast<std::uint8_t>(120 + (x + y) * 4));
            }
        }
        textures.push_back(texture);
    }
    enum Kind { Flat, Translucent, Tinted, Scaled, Rotated, Blit, Count };
    struct Item {
        Kind kind;
        glm::vec2 at;
        float size;
        Color32 color;
        bool clipped;
        bool shown = true;
        int texture = 0;
    };
    // A fixed seed, so a failing frame number comes up again in the next run.
    std::mt19937 random(7);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    std::vector<Item> items;
    for (int i = 0; i < 14; ++i) {
        // Fourteen items over six kinds: Flat and Translucent occur three times, the others twice.
        const auto kind = static_cast<Kind>(i % Count);
        items.push_back({kind,
                         {uniform(-8.0f, 80.0f), uniform(-8.0f, 64.0f)},
                         kind == Blit ? 16.0f : uniform(6.0f, kind == Tinted ? 110.0f : 40.0f),
                         Color32(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 17),
                                 90, kind == Translucent ? 110 : 255),
                         i % 4 == 3,
                         true,
                         i % 2});
    }
    const auto draw = [&](SdlRenderDevice& device, const Item& item) {
        // Set for each item, also when it has none, so that one item's clip does not carry over to
        // the next.
        device.SetClip(item.clipped ? std::optional<Rect>(Rect(20.0f, 10.0f, 50.0f, 40.0f)) : std::nullopt);
        // A Blit is moved to whole pixels and is 16 wide like its texture, so it is copied pixel
        // for pixel.
        const glm::vec2 at = item.kind == Blit ? glm::floor(item.at) : item.at;
        auto corners = Square(at.x, at.y, item.size, item.color);
        if (item.kind == Rotated) {
            const glm::vec2 centre = at + glm::vec2(item.size * 0.5f);
            for (Vertex& corner : corners) {
                const glm::vec2 d = corner.position - centre;
                // A turn with cosine 0.8 and sine 0.6; as 0.64 + 0.36 = 1, the square keeps its
                // size.
                corner.position = centre + glm::vec2(d.x * 0.8f - d.y * 0.6f, d.x * 0.6f + d.y * 0.8f);
            }
        }
        std::shared_ptr<const Bitmap> texture;
        if (item.kind == Tinted) {
            texture = pixel;
        } else if (item.kind == Scaled || item.kind == Rotated || item.kind == Blit) {
            texture = textures[static_cast<std::size_t>(item.texture)];
        }
        if (item.kind == Flat) {
            // One triangle only, so the scene also holds a shape that is not a rectangle.
            const std::array<int, 3> triangle{0, 1, 2};
            device.DrawTriangles(nullptr, corners, triangle);
        } else {
            device.DrawTriangles(texture, corners, kQuad);
        }
    };

    Color clear(0.1f, 0.2f, 0.3f, 1.0f);
    int partialFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        for (Item& item : items) {
            if (chance(6)) {
                item.at += glm::vec2(uniform(-3.0f, 3.0f), uniform(-3.0f, 3.0f));
            }
            if (chance(2)) {
                item.shown = !item.shown;
            }
        }
        if (chance(4)) {
            // Changes only the drawing order, which shows where items overlap. The two places
            // never coincide: they differ by 6 * frame + 3, which is odd and so no multiple of 14.
            std::swap(items[static_cast<std::size_t>(frame) % items.size()],
                      items[static_cast<std::size_t>(frame * 7 + 3) % items.size()]);
        }
        if (chance(2)) {
            textures[0]->pixels()[static_cast<std::size_t>(frame) % 256] = Color32(255, 0, 255);
            // Changes pixels while no item moves, so the partial device must notice it through the
            // texture.
            textures[0]->Touch();
        }
        if (chance(1)) {
            clear = Color(uniform(0.0f, 1.0f), 0.5f, 0.5f, 1.0f);
        }
        // Chosen before the loop over the devices, as are all the random changes, so that both
        // draw the same frame.
        const bool readMidway = chance(5);
        std::shared_ptr<Bitmap> expected;
        std::shared_ptr<Bitmap> actual;
        for (SdlRenderDevice* device : {whole.get(), partial.get()}) {
            device->BeginFrame(clear);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (readMidway && i == items.size() / 2) {
                    // The pixels are not used; the read makes the device produce half a frame and
                    // then go on drawing over it.
                    device->ReadPixels();
                }
                if (items[i].shown) {
                    draw(*device, items[i]);
                }
            }
            (device == whole.get() ? expected : actual) = device->ReadPixels();
            device->EndFrame();
        }
        if (partial->lastDrawnShare() < 1.0) {
            ++partialFrames;
        }
        // Stops at the first difference, since the frames after it build on the wrong pixels.
        ASSERT_EQ(actual->pixels(), expected->pixels()) << "frame " << frame;
    }
    // Equal pixels prove little if each frame was drawn whole, so enough of them must have been
    // partial.
    EXPECT_GT(partialFrames, 100) << "most frames change a little";

    // The first empty frame still differs from the scene before it; only the second has an equal
    // one to be compared with.
    partial->BeginFrame(clear);
    partial->EndFrame();
    partial->BeginFrame(clear);
    partial->EndFrame();
    EXPECT_EQ(partial->lastDrawnShare(), 0.0) << "a frame like the one before draws nothing";
}

}  // namespace
}  // namespace engine
