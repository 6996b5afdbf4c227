/*
 * Checks the three outcomes of DataFolderLock on real folders: held, in use by another lock, and
 * unavailable. Each test makes its own folder and removes it at the end.
 */
#include "app/DataFolderLock.hpp"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// mkdtemp replaces the X's inside the string itself, so after the call the pattern is the path of
// the new folder.
fs::path FreshFolder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "rollway_lock_XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

// Each lock opens the file on its own, so two in one process exclude each other as two programs do.
TEST(DataFolderLockTest, SecondHolderFindsTheFolderInUseUntilTheFirstLetsGo) {
    const fs::path folder = FreshFolder();
    {
        auto first = std::make_unique<DataFolderLock>(folder);
        EXPECT_EQ(first->outcome(), DataFolderLock::Outcome::Held);
        // This lock is a temporary that is gone at the end of the statement, so only the first one
        // stands in the way of the attempt after the reset.
        EXPECT_EQ(DataFolderLock(folder).outcome(), DataFolderLock::Outcome::InUse);
        first.reset();
        EXPECT_EQ(DataFolderLock(folder).outcome(), DataFolderLock::Outcome::Held);
    }
    fs::remove_all(folder);
}

TEST(DataFolderLockTest, LinkInPlaceOfTheLockFileIsNotFollowed) {
    const fs::path folder = FreshFolder();
    // The link points to a file that does not exist. Opening through it with creation allowed
    // would make that file, which the last check would notice.
    fs::create_symlink(folder / "elsewhere", folder / DataFolderLock::kFileName);
    DataFolderLock lock(folder);
    EXPECT_EQ(lock.outcome(), DataFolderLock::Outcome::Unavailable);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
    fs::remove_all(folder);
}

}  // namespace
