#include "app/DataFolderLock.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/prefs/ChildProcess.hpp"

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

// The lock is the first thing a program on a read-only folder meets: its line must give the
// folder's refusal, not the missing lock file that the read-only second try finds, and the outcome.
TEST(DataFolderLockTest, ReadOnlyFolderSaysWhyAndThatProgressIsNotSaved) {
    const fs::path folder = FreshFolder();
    const std::string report = engine::InChild([&]() -> std::string {
        if (std::string skip = engine::BecomeUnprivileged(folder); !skip.empty()) {
            return skip;
        }
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // Spelled as a user might type it; the line names the folder one way.
        const DataFolderLock lock("/" + folder.string() + "/");
        return (lock.outcome() == DataFolderLock::Outcome::Unavailable ? "unavailable: " : "available: ") +
               lock.reason();
    });
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    fs::remove_all(folder);
    if (report.rfind(engine::kSkip, 0) == 0) {
        GTEST_SKIP() << report;
    }
    EXPECT_THAT(report, ::testing::StartsWith(
                            "unavailable: cannot create " + (folder / DataFolderLock::kFileName).string() +
                            ": " + std::strerror(EACCES) + "; progress made in this run will not be saved"));
}

}  // namespace
