#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/app/TextResource.hpp"
#include "screens/popups/PopupRules.hpp"

namespace {

// The level-end popups draw their title from these lists; a list without an entry would leave nothing
// to draw, so every shipped text that holds one must offer at least one.
TEST(ShippedTitleListsTest, EveryShippedTitleListOffersAnEntry) {
    const std::filesystem::path folder = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "text";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const TextResource texts = TextResource::Read(text);
        for (const char* key : {"LevelComplete.Title", "LevelFail.Title"}) {
            if (auto list = texts.Raw(key)) {
                EXPECT_FALSE(PopupRules::TitleEntries(*list).empty())
                    << entry.path().filename() << " " << key;
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
