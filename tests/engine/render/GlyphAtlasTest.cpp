/*
 * Inserts one glyph before the atlas page is first read and one after, and checks that both show
 * up in the same page.
 */
#include "engine/render/GlyphAtlas.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GlyphAtlasTest, AGlyphLandsInItsSlotWhetherThePageWasPaintedBeforeOrAfter) {
    GlyphAtlas atlas;
    const std::vector<Color32> red(6, Color32(255, 0, 0));
    const std::vector<Color32> blue(4, Color32(0, 0, 255));
    const auto first = atlas.Insert(3, 2, red);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->page->painted()) << "no pixels until the page is used";

    // The first read below uses the page, so the second glyph has to reach pixels that already
    // exist.
    const Bitmap& page = *first->page;
    EXPECT_EQ(page.Pixel(2, 1), Color32(255, 0, 0));
    // The first glyph covers columns 0 to 2, so column 3 is the first one beyond it.
    EXPECT_EQ(page.Pixel(3, 0), Color32(255, 255, 255, 0)) << "the padding between glyphs stays blank";
    const auto second = atlas.Insert(2, 2, blue);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->page, first->page);
    EXPECT_EQ(page.Pixel(static_cast<int>(second->rect.x) + 1, static_cast<int>(second->rect.y) + 1),
              Color32(0, 0, 255));
    EXPECT_EQ(page.Pixel(0, 0), Color32(255, 0, 0));
}

}  // namespace
}  // namespace engine
