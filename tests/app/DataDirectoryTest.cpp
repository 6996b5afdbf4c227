/*
 * Checks that NormalDataDirectory turns different spellings of one folder into the same absolute
 * path.
 */
#include "app/DataDirectory.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(DataDirectoryTest, EverySpellingOfAFolderIsOne) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"//home/p/.local/share/rollway", "/home/p/.local/share/rollway"},
        {"/home//p/", "/home/p"},
        {"/home/p/./x/..", "/home/p"},
        {"/home/p/rollway", "/home/p/rollway"},
        {"/", "/"},
    };
    for (const auto& [spelling, normal] : cases) {
        EXPECT_EQ(NormalDataDirectory(spelling), std::filesystem::path(normal)) << spelling;
    }
    // A relative name is resolved against the working directory, so the expected value is computed
    // when the test runs.
    EXPECT_EQ(NormalDataDirectory("rollway-data"), std::filesystem::current_path() / "rollway-data");
}

}  // namespace
