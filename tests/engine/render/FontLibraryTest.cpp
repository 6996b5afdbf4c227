/*
 * Checks how FontLibrary turns a font name and pixel size into a FontFace, and what that face
 * gives for measuring and drawing. The tests cover reuse of faces, fallback to the default font,
 * lookup of styled names, a library with no font files and the atlas shared between faces.
 */
#include "engine/render/FontLibrary.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FontLibrary, OpensEachFontOncePerPixelSize) {
    FontLibrary fonts;
    FontFace& face = fonts.Face("DejaVuSans", 20);

    EXPECT_TRUE(face.hasFont());
    // Compares addresses, so the same face object must come back, not an equal copy.
    EXPECT_EQ(&fonts.Face("DejaVuSans", 20), &face);
    EXPECT_NE(&fonts.Face("DejaVuSans", 21), &face);
    EXPECT_GT(face.Metrics(U'W').advance, face.Metrics(U'i').advance);
    EXPECT_GT(face.lineHeight(), face.ascent());
}

TEST(FontLibrary, UnknownAndUnsafeNamesUseTheDefaultFont) {
    FontLibrary fonts;
    // The second name holds a real font's name behind a parent folder step, and must still end at
    // the default font.
    for (const char* name : {"NoSuchFont", "../DejaVuSans", ""}) {
        FontFace& face = fonts.Face(name, 16);
        EXPECT_TRUE(face.hasFont()) << name;
        EXPECT_EQ(face.Measure(U"Rollway"), fonts.Face(FontLibrary::kDefaultFont, 16).Measure(U"Rollway"))
            << name;
    }
}

TEST(FontLibrary, FindsTheStyledFilesOfAFamily) {
    FontLibrary fonts;
    // The flags are bold, then oblique; a family with no styled file gets its own name back.
    EXPECT_EQ(fonts.StyledName("DejaVuSans", true, false), "DejaVuSans-Bold");
    EXPECT_EQ(fonts.StyledName("DejaVuSans", true, true), "DejaVuSans-BoldOblique");
    EXPECT_EQ(fonts.StyledName("DejaVuSans", false, true), "DejaVuSans-Oblique");
    EXPECT_EQ(fonts.StyledName("NoSuchFont", true, false), "NoSuchFont");
}

TEST(FontLibrary, WithoutAnyFontFileTextStillMeasuresButDrawsNothing) {
    FontLibrary fonts(std::vector<std::filesystem::path>{});
    FontFace& face = fonts.Face("DejaVuSans", 20);

    EXPECT_FALSE(face.hasFont());
    EXPECT_GT(face.Measure(U"abc"), 0.0f);
    EXPECT_TRUE(face.Image(U'a').empty);
}

TEST(FontLibrary, GlyphImagesShareTheAtlas) {
    FontLibrary fonts;
    const Glyph& a = fonts.Face("DejaVuSans", 24).Image(U'A');
    const Glyph& b = fonts.Face("DejaVuSans-Bold", 30).Image(U'B');
    const Glyph& space = fonts.Face("DejaVuSans", 24).Image(U' ');

    ASSERT_FALSE(a.empty);
    ASSERT_FALSE(b.empty);
    // The glyphs come from different faces and sizes, so a shared page shows that the atlas
    // belongs to the library and not to one face.
    EXPECT_EQ(a.page, b.page);
    EXPECT_TRUE(space.empty);
    EXPECT_GT(a.offset.y, 0.0f) << "capitals rise above the baseline";
}

}  // namespace
}  // namespace engine
