/*
 * Plays one level in a software-rendered window and checks the picture after each compared frame.
 * StepAndCompare advances the game, reads the pixels, has the unchanged world drawn again in full
 * and reads them once more. The two counters it keeps show at the end whether partial drawing took
 * place often enough for the comparison to mean something.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "model/contexts/Contexts.hpp"
#include "tests/integration/DesktopGame.hpp"

// The software window draws each frame only where it changed. Through the real game's menu, a level's
// rolls and its level-complete popup, every frame shown must equal the same frame drawn whole.
namespace {

const std::filesystem::path kLevel = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / "Level10.json";

// How many pixels differ, and within which rectangle.
std::string Difference(const engine::Bitmap& a, const engine::Bitmap& b) {
    int count = 0;
    // Starts inside out so that the first differing pixel sets all four edges. The right and
    // bottom edges are exclusive: a single difference at (3, 5) gives (3, 5)-(4, 6).
    engine::PixelRect box{a.width(), a.height(), -1, -1};
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!(a.Pixel(x, y) == b.Pixel(x, y))) {
                ++count;
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                       std::max(box.y1, y + 1)};
            }
        }
    }
    return std::to_string(count) + " pixels differ in (" + std::to_string(box.x0) + ", " +
           std::to_string(box.y0) + ")-(" + std::to_string(box.x1) + ", " + std::to_string(box.y1) + ")";
}

class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<DesktopGame>(DesktopGame::Options{.window = true});
        if (!game->ready()) {
            GTEST_SKIP() << "no window";
        }
        device = dynamic_cast<engine::SdlRenderDevice*>(&game->loop().renderDevice());
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(device->partialRedraw()) << "a software window draws only what changed";
    }

    // One frame of the game, then the same frame again drawn whole.
    void StepAndCompare(const std::string& phase) {
        ASSERT_TRUE(game->Step());
        ++frames;
        // Taken before the forced drawing below, so that the share belongs to the game's own
        // frame.
        if (device->lastDrawnShare() < 1.0) {
            ++partialFrames;
        }
        const auto shown = device->ReadPixels();
        // The shown picture has to be read before this. The world is not stepped in between, so
        // both drawings are of the same state.
        device->RedrawWhole();
        game->loop().sceneRenderer().Render(game->app().world());
        const auto whole = device->ReadPixels();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(whole, nullptr);
        if (shown->pixels() != whole->pixels()) {
            const std::filesystem::path output(ROLLWAY_TEST_OUTPUT_DIR);
            std::filesystem::create_directories(output);
            shown->SavePng(output / "partial-redraw-shown.png");
            whole->SavePng(output / "partial-redraw-whole.png");
            FAIL() << phase << ", frame " << frames << ": " << Difference(*shown, *whole)
                   << " (both pictures in the test output)";
        }
    }

    std::unique_ptr<DesktopGame> game;
    engine::SdlRenderDevice* device = nullptr;
    int frames = 0;
    int partialFrames = 0;
};

TEST_F(PartialRedrawTest, EveryShownFrameEqualsTheWholeFrame) {
    auto level = LevelFileReader::Read(kLevel);
    ASSERT_TRUE(level);
    ASSERT_TRUE(game->StepUntil([&] { return game->MainMenuShown(); }, 900));
    for (int i = 0; i < 60; ++i) {
        // An assertion inside StepAndCompare leaves only that method; this wrapper ends the test
        // at the first frame that differs.
        ASSERT_NO_FATAL_FAILURE(StepAndCompare("main menu"));
    }
    ASSERT_TRUE(game->PlayLevel(kLevel));
    for (const HintDirection move : level.value().hintDirections) {
        game->Swipe(move);
        // At least four frames are compared, since the board may still count as resting just after
        // the swipe. If it rests from the second frame on, the loop still ends only after the
        // fourth.
        for (int i = 0; i < 4 || !game->Resting(); ++i) {
            ASSERT_LT(i, 900) << "the board does not come to rest";
            ASSERT_NO_FATAL_FAILURE(StepAndCompare("rolling"));
        }
    }
    for (int i = 0; i < 150; ++i) {
        ASSERT_NO_FATAL_FAILURE(StepAndCompare("level complete"));
    }
    EXPECT_TRUE(game->app().contexts().game().isLevelComplete());
    // Equal pictures would say little if the frames had all been drawn whole. With 214 frames, at
    // least 108 must have been partial.
    EXPECT_GT(partialFrames, frames / 2) << "most frames change only in part";
}

}  // namespace
