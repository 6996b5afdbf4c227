/*
 * Checks the text files and fonts in the assets themselves rather than any code working on made-up
 * data. The helpers list and read the files, TextResource parses them, and the tests compare keys
 * and placeholders with base.txt, which serves as the reference. The last test decodes the texts
 * into code points and asks each font face for a glyph. A new translation or a new key can
 * therefore fail here without a code change.
 */
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/LanguageNames.hpp"
#include "engine/render/FontLibrary.hpp"
#include "model/app/Localization.hpp"
#include "model/app/TextResource.hpp"

namespace {

const std::filesystem::path TextFolder = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "text";
// Languages the game ships complete texts for; each must translate every key of the base.
const std::vector<std::string> CompleteLanguages = {"German",     "French", "Spanish", "Italian",
                                                    "Portuguese", "Dutch",  "Polish",  "Russian"};
// Every face the themes and views draw labels with.
const std::vector<std::string> Faces = {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-Oblique",
                                        "DejaVuSans-BoldOblique"};

// Binary mode keeps the bytes as they are, line endings included. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks only at the folder itself, not below it, and the order of the result is unspecified. A
// missing folder throws.
std::vector<std::filesystem::path> Resources() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TextFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Code points of UTF-8 text; a malformed sequence gives a value beyond Unicode, which no font has.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    // Worked example: "é" is C3 A9. C3 >> 5 is 6, so the length is 2; the mask 0x7F >> 2 = 0x1F
    // leaves 3 of the lead byte, and (3 << 6) | (A9 & 3F) gives 0xE9.
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Length 0 means a byte that cannot start a character, and the second condition catches a
        // sequence cut off by the end of the text. Moving on by a single byte lets decoding pick
        // up again at the next valid lead byte.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            points.push_back(0x110000);
            ++i;
            continue;
        }
        // An ASCII byte is its own code point; otherwise the shift drops the length marker,
        // leaving 5, 4 or 3 payload bits for lengths 2, 3 and 4.
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

TEST(ShippedTextsTest, EveryResourceIsReadableAndNamedAfterALanguage) {
    const auto files = Resources();
    // Without this, an empty folder would pass, as the loop would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string name = file.stem().string();
        // Find must return the very same name, so a file named with a different spelling of a
        // language fails. The base is the one name that is not a language.
        EXPECT_TRUE(name == "base" || engine::LanguageNames::Find(name) == name)
            << "a resource is found by its language's name only";
        EXPECT_NO_THROW(TextResource::Read(ReadFile(file)));
    }
}

TEST(ShippedTextsTest, BaseHoldsEveryKeyTheGameNames) {
    const TextResource base = TextResource::Read(ReadFile(TextFolder / "base.txt"));
    for (std::string_view key : Localization::NamedKeys()) {
        EXPECT_TRUE(base.Has(key)) << key;
    }
}

// Compares in both directions: a missing key would leave a text untranslated, and an extra one is
// usually a misspelt or removed key.
TEST(ShippedTextsTest, CompleteLanguagesTranslateEveryBaseKeyAndNoOther) {
    const TextResource base = TextResource::Read(ReadFile(TextFolder / "base.txt"));
    const std::vector<std::string> baseKeys = base.Keys();
    for (const std::string& language : CompleteLanguages) {
        SCOPED_TRACE(language);
        const auto file = TextFolder / (language + ".txt");
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        const TextResource texts = TextResource::Read(ReadFile(file));
        for (const std::string& key : baseKeys) {
            EXPECT_TRUE(texts.Has(key)) << "missing " << key;
        }
        for (const std::string& key : texts.Keys()) {
            EXPECT_TRUE(base.Has(key)) << "not a key of the game: " << key;
        }
    }
}

// Compares only whether a placeholder occurs, not how often or where, since word order differs
// between languages.
TEST(ShippedTextsTest, TranslationsKeepThePlaceholdersTheGameFills) {
    const TextResource base = TextResource::Read(ReadFile(TextFolder / "base.txt"));
    for (const std::string& language : CompleteLanguages) {
        SCOPED_TRACE(language);
        const TextResource texts = TextResource::Read(ReadFile(TextFolder / (language + ".txt")));
        for (const std::string& key : base.Keys()) {
            const std::string original = *base.Raw(key);
            // A missing key falls back to the base text and so passes here; the test above reports
            // it instead.
            const std::string translated = texts.Raw(key).value_or(original);
            for (const char* placeholder :
                 {"${productName}", "${advertisingId}", "${level}", "${current}", "${total}"}) {
                EXPECT_EQ(original.find(placeholder) != std::string::npos,
                          translated.find(placeholder) != std::string::npos)
                    << key << " and " << placeholder;
            }
        }
    }
}

class ShippedGlyphsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    // The shipped font file of a face, searched where the renderer searches.
    static std::filesystem::path FontFile(const std::string& face) {
        // The first folder holding the file wins. An empty path means that none has it, which the
        // caller turns into a failure.
        for (const auto& folder : engine::FontLibrary::Default().folders()) {
            const auto candidate = folder / (face + ".ttf");
            if (std::filesystem::is_regular_file(candidate)) {
                return candidate;
            }
        }
        return {};
    }
};

TEST_F(ShippedGlyphsTest, EveryCharacterOfEveryTextHasAGlyphInEveryFace) {
    for (const std::string& face : Faces) {
        SCOPED_TRACE(face);
        const std::filesystem::path file = FontFile(face);
        ASSERT_FALSE(file.empty()) << "font not installed";
        const auto close = [](TTF_Font* font) { TTF_CloseFont(font); };
        // The font closes at the end of each round, and so before TearDown shuts the font library
        // down.
        std::unique_ptr<TTF_Font, decltype(close)> font(TTF_OpenFont(file.c_str(), 32), close);
        ASSERT_TRUE(font) << TTF_GetError();
        for (const auto& resource : Resources()) {
            const TextResource texts = TextResource::Read(ReadFile(resource));
            // A set, so that a character used in many texts is reported once per resource and
            // face.
            std::set<std::uint32_t> missing;
            for (const std::string& key : texts.Keys()) {
                for (std::uint32_t point : CodePoints(*texts.Get(key))) {
                    // Values below 0x20 are control characters such as line breaks, which are not
                    // drawn and need no glyph.
                    if (point >= 0x20 && TTF_GlyphIsProvided32(font.get(), point) == 0) {
                        missing.insert(point);
                    }
                }
            }
            for (std::uint32_t point : missing) {
                ADD_FAILURE() << resource.filename().string() << ": no glyph for U+" << std::hex << point;
            }
        }
    }
}

}  // namespace
