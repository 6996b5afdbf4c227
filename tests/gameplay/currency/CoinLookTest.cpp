/*
 * Checks that loading a coin look always yields a usable one. The shipped file must match the
 * values of a default-constructed CoinLook, and a file that is malformed, incomplete, out of range
 * or absent must produce those same values. Load returns its result by value, and for broken files
 * the error log is checked as well.
 */
#include "gameplay/currency/CoinLook.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"

namespace {

TEST(CoinLookTest, TheShippedFileLoadsAsTheBuiltInLook) {
    const CoinLook look =
        CoinLook::Load(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config" / "CoinLook.json");
    const CoinLook builtIn;
    EXPECT_FLOAT_EQ(look.Diameter, builtIn.Diameter);
    EXPECT_FLOAT_EQ(look.PickupRadius, builtIn.PickupRadius);
    EXPECT_FLOAT_EQ(look.PickupZ, builtIn.PickupZ);
    EXPECT_EQ(look.SortingOrder, builtIn.SortingOrder);
    for (const auto& [shipped, own] :
         {std::pair{look.Rim, builtIn.Rim}, std::pair{look.Face, builtIn.Face},
          std::pair{look.FaceShade, builtIn.FaceShade}, std::pair{look.Ring, builtIn.Ring},
          std::pair{look.Star, builtIn.Star}, std::pair{look.Shine, builtIn.Shine},
          std::pair{look.Shadow, builtIn.Shadow}}) {
        // The tolerance is about half of one 8-bit colour step (1/255 = 0.0039), so rounding
        // passes but a channel that is a whole step off fails.
        EXPECT_NEAR(shipped.r, own.r, 0.002f);
        EXPECT_NEAR(shipped.g, own.g, 0.002f);
        EXPECT_NEAR(shipped.b, own.b, 0.002f);
        EXPECT_NEAR(shipped.a, own.a, 0.002f);
    }
}

TEST(CoinLookTest, ABrokenFileIsLoggedAndTheBuiltInLookServes) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rollway-coin-" + std::to_string(::getpid()) + ".json");
    struct Case {
        const char* name;
        const char* text;
    };
    // Only the first text fails to parse; the others are valid JSON whose content is refused.
    for (const Case& c : {Case{"not JSON", "{"}, Case{"fields missing", R"({"Diameter": 0.3})"},
                          Case{"no size", R"({"Diameter": 0, "PickupRadius": 0.1})"},
                          Case{"no pickup reach", R"({"Diameter": 0.3, "PickupRadius": -1})"}}) {
        std::ofstream(file) << c.text;
        auto log = std::make_shared<engine::CapturingAppender>();
        // The appender is registered globally, so it is attached just for this load and removed
        // before the checks. A new one per case keeps an earlier message from satisfying a later
        // case.
        engine::LogRegistry::Global().AddAppender(log);
        const CoinLook look = CoinLook::Load(file);
        engine::LogRegistry::Global().RemoveAppender(log);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "coins keep their built-in look")) << c.name;
        EXPECT_FLOAT_EQ(look.Diameter, CoinLook{}.Diameter) << c.name;
        EXPECT_FLOAT_EQ(look.PickupRadius, CoinLook{}.PickupRadius) << c.name;
    }
    std::filesystem::remove(file);
    // The file was removed just above, so this load finds nothing to open.
    EXPECT_FLOAT_EQ(CoinLook::Load(file).Diameter, CoinLook{}.Diameter) << "a missing file";
}

}  // namespace
