/*
 * Checks that a windowed run has painted the popup sprites before any popup needs them, and that a
 * headless run paints none. Each run starts from cleared sprites and an empty paint queue, brings
 * the game to its main menu, lets it idle, and then asks every picture whether it is painted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.hpp"
#include "engine/render/Sprites.hpp"
#include "screens/popups/EmojiSprites.hpp"
#include "tests/integration/DesktopGame.hpp"

namespace {

// The painted sprites of the popups, which no frame of the main menu shows.
std::vector<std::shared_ptr<const engine::Bitmap>> EmojiPictures() {
    std::vector<std::shared_ptr<const engine::Bitmap>> pictures;
    for (const std::string& name : EmojiSprites::Names()) {
        // Names without a sprite are skipped here; the test compares the sizes to catch them.
        if (const auto sprite = engine::Sprites::Default().Find(name)) {
            pictures.push_back(sprite->bitmap());
        }
    }
    return pictures;
}

// One run reaches the main menu and rests there a while; the other keeps its own pictures apart.
class PaintingTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        engine::Sprites::Default().Clear();
        // Sprites and queue are shared by the whole process, so work left waiting by an earlier
        // test is painted off first.
        while (engine::Bitmap::PaintWaiting(std::chrono::duration<double>(1.0)) > 0) {
        }
    }
    void TearDown() override { engine::Sprites::Default().Clear(); }
};

TEST_P(PaintingTest, OnlyAWindowPaintsAndItPaintsAheadOfFirstUse) {
    const bool window = GetParam();
    DesktopGame game(DesktopGame::Options{.window = window});
    if (!game.ready()) {
        GTEST_SKIP() << "no window";
    }
    ASSERT_TRUE(game.StepUntil([&] { return game.MainMenuShown(); }, 900));
    // Two seconds of game time at 60 frames per second, for the painting to finish.
    for (int i = 0; i < 120; ++i) game.Step();

    const auto pictures = EmojiPictures();
    ASSERT_EQ(pictures.size(), EmojiSprites::Names().size());
    for (const auto& picture : pictures) {
        EXPECT_EQ(picture->painted(), window)
            << (window ? "painted ahead of the first popup" : "a headless run paints nothing");
    }
    if (window) {
        EXPECT_EQ(engine::Bitmap::waitingCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, PaintingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
