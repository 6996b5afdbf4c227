/*
 * Loads look files with BoardLook::Load and reads the outcome from BoardLook::Current(), which is
 * state shared by the tests in this process. Tests that care about the look before a failed load
 * therefore load a known file first. Broken files are derived from the shipped JSON and written to
 * the temporary directory, so each differs from a valid one in a known way.
 */
#include "gameplay/camera/BoardLook.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path Shipped = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config/BoardLook.json";

TEST(BoardLookTest, TheBuiltInLookIsTheShippedOne) {
    ASSERT_TRUE(BoardLook::Load(Shipped));
    EXPECT_EQ(BoardLook::Current(), BoardLook::BuiltIn());
}

TEST(BoardLookTest, AMalformedMarblePaletteOrRingIsRefusedAndTheLookStays) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
    };
    const std::vector<Case> cases{
        {"a palette entry that is no colour", [](auto& j) { j["MarbleColors"]["Palette"][1] = "blue"; }},
        {"an empty palette", [](auto& j) { j["MarbleColors"]["Palette"] = nlohmann::json::array(); }},
        {"no family span", [](auto& j) { j["MarbleColors"].erase("FamilyHueSpan"); }},
        {"a ring with no hole", [](auto& j) { j["PlayerRingWidth"] = 0.3; }},
        {"a theme without its ring colour", [](auto& j) { j["Themes"][1].erase("PlayerRing"); }},
    };
    ASSERT_TRUE(BoardLook::Load(Shipped));
    // The shipped look equals the built-in one, so keeping this value agrees with the fallback
    // tested further down.
    const BoardLook before = BoardLook::Current();
    // The process id keeps test processes running side by side from overwriting each other's file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("rollway-boardlook-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        // Parsed afresh for each case, so an edit never carries over into the next one.
        nlohmann::json json = nlohmann::json::parse(std::ifstream(Shipped));
        c.edit(json);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(file) << json.dump();
        EXPECT_FALSE(BoardLook::Load(file)) << c.name;
        EXPECT_EQ(BoardLook::Current(), before) << c.name;
    }
    std::filesystem::remove(file);
}

// A look that fails to load must not leave the board in whatever an earlier file, or an earlier run, made it.
TEST(BoardLookTest, AFileThatFailsToLoadGivesTheBuiltInLookNotTheOneBefore) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rollway-boardlook-fallback-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    nlohmann::json changed = nlohmann::json::parse(std::ifstream(Shipped));
    changed["GrooveWidth"] = 0.31;
    std::ofstream(folder / "Changed.json") << changed.dump();
    // Forty characters end before the outer object is closed, so this is not valid JSON.
    // Missing.json is never written, which covers the unreadable file.
    std::ofstream(folder / "Truncated.json") << changed.dump().substr(0, 40);
    for (const char* broken : {"Truncated.json", "Missing.json"}) {
        SCOPED_TRACE(broken);
        // Repeated for each broken file, because the failed load of the previous round has already
        // replaced the changed look.
        ASSERT_TRUE(BoardLook::Load(folder / "Changed.json"));
        ASSERT_FLOAT_EQ(BoardLook::Current().GrooveWidth, 0.31f);
        EXPECT_FALSE(BoardLook::Load(folder / broken));
        EXPECT_EQ(BoardLook::Current(), BoardLook::BuiltIn());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
