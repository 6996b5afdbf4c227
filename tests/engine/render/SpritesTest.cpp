/*
 * Checks that sprites load from PNG files with optional JSON settings, that bad input yields
 * usable defaults, and that procedural sprites describe themselves. The fixture gives each test
 * its own temporary folder, and the tests write their files there before calling Get. A failed
 * load is not reported as null: it gives a white square that bears the requested name.
 */
#include "engine/render/Sprites.hpp"

#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

// Parameterised test names hold slashes.
std::string Sanitized(std::string name) {
    // A slash left in the name would split the folder name below into nested directories.
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

class SpritesTest : public ::testing::Test {
protected:
    SpritesTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests that run at the same time out of each
        // other's files.
        root = std::filesystem::temp_directory_path() /
               ("rollway-sprites-" + Sanitized(info->name()) + "-" + std::to_string(::getpid()));
        folder = root / "sprites";
        std::filesystem::create_directories(folder / "icons");
    }
    ~SpritesTest() override { std::filesystem::remove_all(root); }

    void WritePng(const std::string& name, int width, int height, Color32 colour) {
        ASSERT_TRUE(Bitmap(width, height, colour).SavePng(folder / (name + ".png")));
    }

    // The sprite folder sits inside a folder of the test's own, so a name that climbs out stays in it.
    std::filesystem::path root;
    std::filesystem::path folder;
};

TEST_F(SpritesTest, LoadsAPngWithItsSettingsOnceAndRemembersWhereItCameFrom) {
    WritePng("icons/Panel", 8, 4, Color32(10, 20, 30));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(folder / "icons/Panel.json")
        << R"({"pixelsPerUnit": 50, "border": [1, 2, 3, 1], "pivot": [0, 1]})";
    Sprites sprites(folder);

    const auto sprite = sprites.Get("icons/Panel");

    ASSERT_NE(sprite->bitmap(), nullptr);
    EXPECT_EQ(sprite->size(), glm::vec2(8.0f, 4.0f));
    EXPECT_EQ(sprite->bitmap()->Pixel(0, 0), Color32(10, 20, 30));
    EXPECT_EQ(sprite->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(sprite->border(), glm::vec4(1, 2, 3, 1));
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(sprite->source(), (folder / "icons/Panel.png").string());
    // Compares the pointers: the second request must return the same sprite and not load a new
    // one.
    EXPECT_EQ(sprites.Get("icons/Panel"), sprite);
}

TEST_F(SpritesTest, BrokenSettingsFallBackToDefaults) {
    WritePng("Coin", 2, 2, Color32(255, 255, 0));
    // Broken twice: the closing brace is missing and the border is a word, not four numbers. The
    // picture itself is valid, so only the settings fall back.
    std::ofstream(folder / "Coin.json") << R"({"border": "wide")";
    Sprites sprites(folder);

    const auto sprite = sprites.Get("Coin");

    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_FALSE(sprite->hasBorder());
}

class SpritePlaceholders : public SpritesTest, public ::testing::WithParamInterface<const char*> {};

// Missing files, unreadable files and names that would leave the folder all give a white square.
TEST_P(SpritePlaceholders, AreWhiteSquaresUnderTheRequestedName) {
    std::ofstream(folder / "Broken.png") << "not an image";
    // This red picture really exists one level above the sprite folder. A white result therefore
    // shows that the name was refused, not merely that no file was found.
    WritePng("../Outside", 2, 2, Color32(255, 0, 0));
    Sprites sprites(folder);

    const auto sprite = sprites.Get(GetParam());

    EXPECT_EQ(sprite->name(), GetParam());
    ASSERT_NE(sprite->bitmap(), nullptr);
    EXPECT_EQ(sprite->bitmap()->Pixel(0, 0), Color32(255, 255, 255));
}

// An absolute name matters because joining it to a folder with std::filesystem::path drops the
// folder.
INSTANTIATE_TEST_SUITE_P(Names, SpritePlaceholders,
                         ::testing::Values("Missing", "Broken", "../Outside", "/etc/hosts", ""));

TEST(Sprites, ProceduralSpritesSayWhatTheyWereDrawnFrom) {
    const auto ring = Sprites::Ring(64.0f, 8.0f);
    EXPECT_EQ(ring->shape(), SpriteShape::Ring);
    EXPECT_EQ(ring->thickness(), 8.0f);
    EXPECT_EQ(ring->source(), "procedural ring 64x64 px, thickness 8 px");

    const auto panel = Sprites::RoundedRectangle({40.0f, 20.0f}, 16.0f);
    // Half of the short side is 20 / 2 = 10, so the requested 16 is cut to 10.
    EXPECT_EQ(panel->cornerRadius(), 10.0f) << "a radius larger than half the short side is clamped";
    EXPECT_EQ(panel->border(), glm::vec4(10.0f)) << "the corners are the nine-slice border";
}

}  // namespace
}  // namespace engine
