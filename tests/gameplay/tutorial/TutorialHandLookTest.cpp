/*
 * Checks the loading of the tutorial hand's look from JSON. Load reports success and, when it
 * succeeds, changes the look that Current returns; a file it refuses leaves that look alone and
 * logs an error.
 */
#include "gameplay/tutorial/TutorialHandLook.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"

namespace {

const std::filesystem::path Shipped =
    std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config" / "TutorialHand.json";

TEST(TutorialHandLookTest, TheShippedFileLoadsAndMatchesTheBuiltInLook) {
    ASSERT_TRUE(TutorialHandLook::Load(Shipped));
    const TutorialHandLook& look = TutorialHandLook::Current();
    // Default-constructed, so it carries the values in the code that the file has to agree with.
    const TutorialHandLook builtIn;
    EXPECT_FLOAT_EQ(look.Duration, builtIn.Duration);
    EXPECT_EQ(look.DragEase, builtIn.DragEase);
    EXPECT_EQ(look.DragPath, builtIn.DragPath);
    EXPECT_FLOAT_EQ(look.Size, builtIn.Size);
    EXPECT_EQ(look.SortingOrder, builtIn.SortingOrder);
    EXPECT_NEAR(look.Skin.r, builtIn.Skin.r, 0.01f);
    EXPECT_NEAR(look.Cuff.b, builtIn.Cuff.b, 0.01f);
}

TEST(TutorialHandLookTest, ABrokenFileIsLoggedAndTheCurrentLookStays) {
    // Puts a known look in place first, so the checks below do not depend on which test ran
    // before.
    ASSERT_TRUE(TutorialHandLook::Load(Shipped));
    // The process id keeps test processes running side by side from writing the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rollway-hand-" + std::to_string(::getpid()) + ".json");
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c :
         {Case{"not JSON", "{"}, Case{"unknown ease", R"({"Duration": 1, "Ease": "Wobbly"})"},
          Case{"zero size", R"({"Duration": 1, "Ease": "Linear", "PathType": "Linear", "Size": 0})"}}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens it.
        std::ofstream(file) << c.text;
        // A new appender each round, so an error logged for an earlier case cannot satisfy this
        // one.
        auto log = std::make_shared<engine::CapturingAppender>();
        engine::LogRegistry::Global().AddAppender(log);
        EXPECT_FALSE(TutorialHandLook::Load(file)) << c.name;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the hand keeps its current look")) << c.name;
        engine::LogRegistry::Global().RemoveAppender(log);
        // Two of the texts give a duration of 1, so a half-applied file would show here.
        EXPECT_FLOAT_EQ(TutorialHandLook::Current().Duration, 0.6f) << c.name;
    }
    std::filesystem::remove(file);
}

}  // namespace
