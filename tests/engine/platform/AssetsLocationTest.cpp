/*
 * Exercises the search that leads from a program's path to its asset folder. Each test gets a
 * throwaway install prefix with an empty bin folder, and Install adds the configuration file that
 * makes the prefix count as installed. Find is then asked about a program path inside that prefix,
 * with and without the file.
 */
#include "engine/platform/AssetsLocation.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetsLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "rollway_assets_XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so the pattern must be a
        // writable string and is only taken as the prefix after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _prefix = pattern;
        fs::create_directories(_prefix / "bin");
    }
    void TearDown() override { fs::remove_all(_prefix); }

    void Install() {
        fs::create_directories(_prefix / "share" / "rollway" / "config");
        std::ofstream(_prefix / "share" / "rollway" / "config" / "GameConfig.json") << "{}";
    }

    fs::path _prefix;
};

TEST_F(AssetsLocationTest, InstalledProgramReadsTheAssetsOfItsOwnPrefix) {
    Install();
    EXPECT_EQ(AssetsLocation::Find(_prefix / "bin" / "rollway"), _prefix / "share" / "rollway");
}

TEST_F(AssetsLocationTest, ProgramOutsideAnInstallFallsBackToTheSourceTree) {
    const auto found = AssetsLocation::Find(_prefix / "bin" / "rollway");
    ASSERT_TRUE(found);
    // Candidates gets an empty path here, so its last entry does not depend on the prefix and
    // stands for the source tree.
    EXPECT_EQ(*found, AssetsLocation::Candidates({}).back());
    EXPECT_TRUE(AssetsLocation::HoldsAssets(*found));
    // A share folder without the configuration is not taken for assets.
    fs::create_directories(_prefix / "share" / "rollway");
    EXPECT_EQ(AssetsLocation::Find(_prefix / "bin" / "rollway"), found);
}

TEST_F(AssetsLocationTest, RunningExecutableIsThisTest) {
    EXPECT_EQ(AssetsLocation::RunningExecutable().filename(), "engine_platform_tests");
}

}  // namespace
}  // namespace engine
