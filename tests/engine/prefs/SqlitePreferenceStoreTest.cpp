/*
 * These tests check that the SQLite preference store keeps a player's values through damage,
 * locks, missing rights and sudden kills, and never harms a database that is healthy or belongs to
 * another program. Most of them prepare a file in a temporary folder, often through raw SQLite
 * calls, open a store on it, and then look at three things: the values, the files in the folder
 * and the store's log. Opening a second store afterwards shows what really reached the disk.
 * Conditions that would disturb the test process itself, such as resource limits, are set up in
 * forked children.
 */
#include "engine/prefs/SqlitePreferenceStore.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "tests/engine/prefs/ChildProcess.hpp"
#include "tests/engine/prefs/TempFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // The logger is shared by the whole process, so the appender is taken off again after each
    // test.
    void SetUp() override { Logger::Get("SqlitePreferenceStore").AddAppender(_log); }
    void TearDown() override { Logger::Get("SqlitePreferenceStore").RemoveAppender(_log); }

    fs::path databasePath() const { return _folder.path() / SqlitePreferenceStore::kFileName; }

    TempFolder _folder;
    std::shared_ptr<CapturingAppender> _log = std::make_shared<CapturingAppender>();
};

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Names of the files moved aside in the folder, sorted.
std::vector<std::string> FilesAside(const fs::path& folder) {
    std::vector<std::string> names = NamesIn(folder);
    std::erase_if(names,
                  [](const std::string& name) { return name.rfind("preferences.db.corrupt-", 0) != 0; });
    return names;
}

// Gives "ok" for a sound database, otherwise the first problem SQLite reports. "cannot open" also
// stands for a check that could not be prepared or run. Opening read-only keeps the check from
// creating a missing file.
std::string IntegrityOf(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied before the statement is
            // finalised.
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // SQLite may hand out a handle even when opening fails, so it is closed in either case;
    // closing null does nothing.
    sqlite3_close(db);
    return result;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The file written by a store holding the values, then with the one stretch `from` (which must lie in
// a row, not in the key index) changed to `to` behind SQLite's back.
void WriteWithRowChanged(const fs::path& db, const std::vector<std::pair<std::string, std::string>>& values,
                         const std::string& from, const std::string& to) {
    {
        // The inner scope closes the store before the file's bytes are read and changed.
        SqlitePreferenceStore store(db.parent_path());
        for (const auto& [key, value] : values) {
            store.SetString(key, value);
        }
    }
    std::ifstream in(db, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // In a row the key's bytes are followed directly by the value's, as in "key2two", while the
    // index holds the key without the value. Searching for both together therefore finds the row,
    // and the checks below insist on exactly one match. A failed check leaves only this helper,
    // not the test that called it.
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos);
    // Both stretches need the same length, as "key2two" and "key1two" have: a longer or shorter
    // one would shift all the bytes after it and damage far more than one row.
    WriteFile(db, bytes.replace(at, from.size(), to));
}

TEST_F(SqlitePreferenceStoreTest, UnusableDatabaseIsMovedAsideAndAFreshOneWorks) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& db)> spoil;
        bool withLog = false;  // a log with writes of its own lies next to the database
    };
    const std::vector<Case> cases = {
        {"garbage", [](const fs::path& db) { WriteFile(db, std::string(4096, 'x')); }},
        {"damaged page under a pending log",
         [](const fs::path& db) {
             sqlite3* raw = nullptr;
             sqlite3_open(db.c_str(), &raw);
             sqlite3_exec(
                 raw,
                 "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER "
                 "NOT NULL, i INTEGER, s TEXT);",
                 nullptr, nullptr, nullptr);
             // One transaction around the 500 inserts commits them together instead of one by one.
             sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
             for (int i = 0; i < 500; ++i) {
                 const std::string sql = "INSERT INTO prefs VALUES('key" + std::to_string(i) +
                                         "', 1, NULL, '" + std::string(100, 'v') + "')";
                 sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr);
             }
             sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
             // Moves everything from the log into the database file and empties the log. Otherwise
             // the log could still hold a good copy of the page that is damaged below, and the
             // damage would not show.
             sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
             // A later write that only the log holds, as a killed process leaves it.
             sqlite3_exec(raw, "INSERT INTO prefs VALUES('late', 0, 1, NULL)", nullptr, nullptr, nullptr);
             // Closing the last connection would normally write the log back and delete it; this
             // setting leaves it lying there, as a kill would.
             sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             sqlite3_close(raw);
             // Opening for both reading and writing keeps the existing contents; writing alone
             // would empty the file.
             std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
             // Overwrites bytes 20480 to 24575. The 500 rows carry 50000 bytes of values alone, so
             // this lies well inside the file.
             file.seekp(4096 * 5);
             file << std::string(4096, '\x5a');
         },
         true},
        {"two rows under one key behind the key index",
         [](const fs::path& db) {
             // Afterwards two rows claim "key1", while the index still lists "key1" and "key2".
             WriteWithRowChanged(db, {{"key1", "one"}, {"key2", "two"}}, "key2two", "key1two");
         }},
        {"truncated",
         [](const fs::path& db) {
             {
                 SqlitePreferenceStore store(db.parent_path());
                 for (int i = 0; i < 2000; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 }
                 store.Save();
             }
             // Cutting the file in half removes pages that the rest of the database still refers
             // to.
             fs::resize_file(db, fs::file_size(db) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path db = folder.path() / SqlitePreferenceStore::kFileName;
        c.spoil(db);
        // Some cases use a store to prepare the file; clearing the log leaves only what the next
        // opening reports.
        _log->Clear();

        {
            SqlitePreferenceStore store(folder.path());
            EXPECT_TRUE(store.isPersistent());
            EXPECT_FALSE(store.HasKey("key1"));
            // This key was only in the old log, so finding it would mean that the fresh database
            // had picked that log up.
            EXPECT_FALSE(store.HasKey("late"));
            store.SetInt("HighestLevel", 4);
        }
        EXPECT_TRUE(_log->Contains(LogLevel::Error, "moved it to"));
        const std::vector<std::string> aside = FilesAside(folder.path());
        ASSERT_FALSE(aside.empty());
        // A log goes with its database, so that the fresh one cannot pick it up and both can be examined.
        if (c.withLog) {
            // The names are sorted and a name comes before any longer one that begins with it, so
            // the first entry is the database itself and its log carries the same name plus
            // "-wal".
            EXPECT_NE(std::find(aside.begin(), aside.end(), aside[0] + "-wal"), aside.end());
        }
        EXPECT_EQ(IntegrityOf(db), "ok");
        // A second store reads the value from disk, which shows that the replacement database
        // really saves.
        EXPECT_EQ(SqlitePreferenceStore(folder.path()).GetInt("HighestLevel"), 4);
    }
}

// The counterpart to the damage cases: reopening a sound database must keep its value, move
// nothing and log nothing.
TEST_F(SqlitePreferenceStoreTest, HealthyDatabaseIsNotMovedAside) {
    { SqlitePreferenceStore(_folder.path()).SetInt("a", 1); }
    SqlitePreferenceStore store(_folder.path());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(FilesAside(_folder.path()).empty());
    EXPECT_TRUE(_log->entries().empty());
}

// The quick check passes a key index that disagrees with the rows; a write through it would land in
// the row of the other key, and the next launch would never read it.
TEST_F(SqlitePreferenceStoreTest, KeyIndexThatDisagreesWithTheRowsIsRebuiltKeepingEveryValue) {
    // Changes one letter of the key in the row only, so the row says "Lenguage" while the index
    // still says "Language".
    WriteWithRowChanged(databasePath(),
                        {{"Corvel.Localization.Language", "German"}, {"Corvel.Theme.Id", "Dark"}},
                        "LanguageGerman", "LenguageGerman");
    _log->Clear();
    {
        SqlitePreferenceStore store(_folder.path());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.GetString("Corvel.Theme.Id"), "Dark");
        // The rows decide: the value now belongs to the key as the row spells it, and the spelling
        // known only to the index is gone.
        EXPECT_EQ(store.GetString("Corvel.Localization.Lenguage"), "German");
        EXPECT_FALSE(store.HasKey("Corvel.Localization.Language"));
        // This must create a row of its own; through the old index it would have landed in the
        // misspelled one.
        store.SetString("Corvel.Localization.Language", "Deutsch");
    }
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "rebuilt it from the rows"));
    EXPECT_TRUE(FilesAside(_folder.path()).empty());
    EXPECT_EQ(IntegrityOf(databasePath()), "ok");
    SqlitePreferenceStore reopened(_folder.path());
    EXPECT_EQ(reopened.GetString("Corvel.Localization.Language"), "Deutsch");
    EXPECT_EQ(reopened.GetString("Corvel.Theme.Id"), "Dark");
}

TEST_F(SqlitePreferenceStoreTest, EverySpellingOfTheFolderOpensTheOneDatabase) {
    { SqlitePreferenceStore(_folder.path()).SetInt("HighestLevel", 7); }
    const std::string folder = _folder.path().string();
    const std::string name = _folder.path().filename().string();
    // For a folder "/tmp/x" these are "//tmp/x", "/tmp/x/", "/tmp/x//", "/tmp/x/./" and
    // "/tmp/x/../x".
    for (const std::string& spelling :
         {"/" + folder, folder + "/", folder + "//", folder + "/./", folder + "/../" + name}) {
        SCOPED_TRACE(spelling);
        SqlitePreferenceStore store(spelling);
        EXPECT_EQ(store.databasePath(), databasePath().lexically_normal());
        // The value shows that the existing database was opened; a spelling that led elsewhere
        // would read the default.
        EXPECT_EQ(store.GetInt("HighestLevel"), 7);
    }
    EXPECT_TRUE(_log->entries().empty());
}

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Another program's database in the store's place: not a byte of it, nor a file beside it, changes.
TEST_F(SqlitePreferenceStoreTest, DatabaseOfAnotherProgramIsLeftByteForByte) {
    // The last case has a table with the name the store uses but other columns, so the name alone
    // must not be taken as proof of ownership.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"other tables",
         "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES(1, 'x')"},
        {"other tables in write-ahead-log mode",
         "PRAGMA journal_mode=WAL; CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT)"},
        {"a prefs table of another shape", "CREATE TABLE prefs(name TEXT, value BLOB)"},
    };
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const fs::path db = folder.path() / SqlitePreferenceStore::kFileName;
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing comes before the snapshot, because it can still change the file: in
        // write-ahead-log mode the last connection writes its log back and removes it.
        sqlite3_close(other);
        const std::string before = BytesOf(db);
        // The names are compared too, since merely reading a database in write-ahead-log mode can
        // leave helper files next to it.
        const std::vector<std::string> namesBefore = NamesIn(folder.path());
        _log->Clear();

        {
            SqlitePreferenceStore store(folder.path());
            EXPECT_FALSE(store.isPersistent());
            store.SetInt("HighestLevel", 3);
            // The value is served from memory, so the game can go on although nothing is saved.
            EXPECT_EQ(store.GetInt("HighestLevel"), 3);
        }
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
        EXPECT_TRUE(BytesOf(db) == before) << "the file changed";
        EXPECT_EQ(NamesIn(folder.path()), namesBefore);
        const std::vector<std::string> lines = _log->lines();
        // One line has to give both the reason and the consequence, and the later SetInt must not
        // add another.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.front().find("belongs to something else"), std::string::npos) << lines.front();
        EXPECT_NE(lines.front().find("kept in memory"), std::string::npos) << lines.front();
    }
}

TEST_F(SqlitePreferenceStoreTest, ChangesMadeWhileLockedAreSavedOnceTheLockIsGone) {
    SqlitePreferenceStore store(_folder.path());
    store.SetInt("before", 1);

    // Another program holding the write lock: no write of the store may wait for it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("Game.Currency", 50);
    store.SetString("Corvel.Theme.Id", "Dark");
    store.DeleteKey("before");
    EXPECT_TRUE(store.hasUnsavedChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing has been written since the lock went away, so these reads show that waiting changes,
    // the deletion included, are visible to the store's own callers.
    EXPECT_EQ(store.GetInt("Game.Currency"), 50);
    EXPECT_EQ(store.GetString("Corvel.Theme.Id"), "Dark");
    EXPECT_FALSE(store.HasKey("before"));
    // Three changes met the lock, but the player's log gets a single warning.
    EXPECT_EQ(_log->entries().size(), 1u);
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "is locked by another program"));

    // The next change carries the ones that waited.
    store.SetInt("after", 2);
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "saved again"));
    // The first store is still open here, so the values must already be in the database and not
    // merely due to be written when it closes.
    SqlitePreferenceStore reopened(_folder.path());
    EXPECT_EQ(reopened.GetInt("after"), 2);
    EXPECT_EQ(reopened.GetInt("Game.Currency"), 50);
    EXPECT_EQ(reopened.GetString("Corvel.Theme.Id"), "Dark");
    EXPECT_FALSE(reopened.HasKey("before"));
}

void Limit(int resource, rlim_t value) {
    rlimit limit{};
    getrlimit(resource, &limit);
    // Only the soft limit changes. The hard one stays, so a process without special rights can
    // raise the soft limit again later.
    limit.rlim_cur = value;
    setrlimit(resource, &limit);
}

// A healthy database that cannot be opened, or cannot be written, for a passing reason: the store
// reads what it can, keeps changes in memory and says so, and never moves the file aside. Once the
// reason has passed, a normal open reads the player's values again.
TEST_F(SqlitePreferenceStoreTest, PassingTroubleNeverCostsSavedValues) {
    using Lift = std::function<void()>;
    // Describes one kind of trouble, how to cause and undo it, and what the store should show
    // meanwhile. The defaults describe a store that works normally.
    struct Case {
        std::string name;
        // In the child, before the store opens (or after, with `whileRunning`); returns what lifts
        // the condition again in the child, or an empty function, or sets `skip`.
        std::function<Lift(const fs::path& folder, std::string& skip)> impose;
        // In the parent, after the child: puts the folder back as it was.
        std::function<void(const fs::path& folder)> restore;
        // When set, the trouble starts after the store has opened, so it hits the writes and not
        // the opening.
        bool whileRunning = false;
        bool persistent = true;   // the store holds an open database
        bool valuesRead = true;   // the stored values show
        bool changeSaved = true;  // the change made in the child is in the database afterwards
        std::string logText;      // part of the store's one report; empty: it reports nothing
    };
    // For cases whose trouble ends with the child or is lifted there, and so leaves nothing in the
    // folder to undo.
    const auto nothing = [](const fs::path&) {};
    const std::vector<Case> cases = {
        {"healthy", [](const fs::path&, std::string&) { return Lift(); }, nothing, false, true, true, true,
         ""},
        {"no file handle left",
         [](const fs::path&, std::string&) {
             // A low limit makes the loop below short: it duplicates standard error until no
             // handle is left. The handles and the limit vanish with the child.
             Limit(RLIMIT_NOFILE, 256);
             while (dup(2) >= 0) {
             }
             return Lift();
         },
         nothing, false, false, false, false, "left as it is"},
        {"write-ahead log is a folder",
         [](const fs::path& folder, std::string&) {
             // With a folder under the log's name, SQLite cannot open its log, although the
             // database file itself is sound.
             fs::create_directory(folder / "preferences.db-wal");
             return Lift();
         },
         [](const fs::path& folder) { fs::remove(folder / "preferences.db-wal"); }, false, false, false,
         false, "left as it is"},
        {"read-only folder",
         [](const fs::path& folder, std::string& skip) {
             // Permission bits do not stop root, so the child gives up root first; where it
             // cannot, the reason lands in skip and the run is passed over.
             skip = BecomeUnprivileged(folder);
             fs::permissions(folder,
                             fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
             return Lift();
         },
         [](const fs::path& folder) {
             // Gives the owner the right to write again, without which nothing in the folder could
             // be created or deleted.
             fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
         },
         false, false, true, false, "can be read but not written"},
        {"read-only file",
         [](const fs::path& folder, std::string& skip) {
             skip = BecomeUnprivileged(folder);
             fs::permissions(folder / "preferences.db",
                             fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
             return Lift();
         },
         nothing, false, false, true, false, "can be read but not written"},
        {"another program holds the write lock",
         [](const fs::path& folder, std::string&) {
             // The second connection is opened in the child itself, as SQLite connections must not
             // be carried across a fork.
             sqlite3* other = nullptr;
             sqlite3_open((folder / "preferences.db").c_str(), &other);
             sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
             // The returned function keeps the connection pointer, so the lock is held until the
             // child calls it.
             return Lift([other] {
                 sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
                 sqlite3_close(other);
             });
         },
         nothing, false, true, true, true, "is locked by another program"},
        {"file-size limit at start",
         [](const fs::path&, std::string&) {
             // Going over the limit raises a signal that would end the process; with the signal
             // ignored the write fails with an error, which is what the store has to handle. The
             // report to the parent goes through a pipe, which this limit does not affect.
             signal(SIGXFSZ, SIG_IGN);
             Limit(RLIMIT_FSIZE, 0);
             return Lift();
         },
         nothing, false, false, true, false, "can be read but not written"},
        {"file-size limit while running",
         [](const fs::path&, std::string&) {
             signal(SIGXFSZ, SIG_IGN);
             rlimit before{};
             // Remembers the limit so that the lift can put it back before the store closes.
             getrlimit(RLIMIT_FSIZE, &before);
             Limit(RLIMIT_FSIZE, 0);
             return Lift([before] { Limit(RLIMIT_FSIZE, before.rlim_cur); });
         },
         nothing, true, true, true, true, "progress made in this run will not be saved"},
        {"symbolic link to another database",
         [](const fs::path& folder, std::string&) {
             fs::rename(folder / "preferences.db", folder / "elsewhere.db");
             // The relative target is looked up from the folder of the link, so it names the
             // renamed database beside it.
             fs::create_symlink("elsewhere.db", folder / "preferences.db");
             return Lift();
         },
         [](const fs::path& folder) {
             // Removing a symbolic link leaves its target alone, so the database can go back to
             // its own name.
             fs::remove(folder / "preferences.db");
             fs::rename(folder / "elsewhere.db", folder / "preferences.db");
         },
         false, false, false, false, "is a symbolic link"},
    };
    // Each case again with the folder spelled "//tmp/...", which must reach the very same file (a
    // read-only folder's file is read through a URI, where "//tmp" would name a host).
    struct Run {
        // Only a reference, so the list of cases has to outlive the runs made from it.
        const Case& c;
        std::string spelledWith;
    };
    std::vector<Run> runs;
    for (const std::string spelledWith : {"", "/"}) {
        for (const Case& c : cases) {
            runs.push_back({c, spelledWith});
        }
    }
    for (const auto& [c, spelledWith] : runs) {
        SCOPED_TRACE(c.name + (spelledWith.empty() ? "" : ", folder spelled with a double slash"));
        TempFolder folder;
        {
            // The healthy database is written and closed before the fork, so no open connection
            // passes into the child.
            SqlitePreferenceStore store(folder.path());
            store.SetInt("HighestLevel", 7);
            store.SetString("Corvel.Theme.Id", "Dark");
        }
        _log->Clear();

        // A failed expectation in a forked child would not reach the parent's test result, so the
        // child gathers its complaints as text and returns them. An empty text means that all was
        // well.
        const std::string report = InChild([&]() -> std::string {
            // The sanitizers need a spare file handle the first time they check a call through an
            // interface; one message through the appender beforehand spares them that.
            Logger::Get("SqlitePreferenceStore").Trace("before the trouble");
            _log->lines();
            _log->Clear();
            std::string skip;
            Lift lift;
            if (!c.whileRunning) {
                lift = c.impose(folder.path(), skip);
            }
            if (!skip.empty()) {
                return skip;
            }
            std::string problems;
            // Notes the problem and goes on, so one run reports everything that is wrong.
            const auto expect = [&problems](bool holds, const std::string& what) {
                if (!holds) {
                    problems += what + "; ";
                }
            };
            {
                // With the extra slash "/tmp/x" becomes "//tmp/x".
                SqlitePreferenceStore store(spelledWith + folder.path().string());
                if (c.whileRunning) {
                    lift = c.impose(folder.path(), skip);
                }
                expect(store.isPersistent() == c.persistent,
                       "persistent is " + std::to_string(store.isPersistent()));
                // A store that cannot read the database gives the default, 0, for the stored 7.
                expect(store.GetInt("HighestLevel") == (c.valuesRead ? 7 : 0),
                       "HighestLevel reads " + std::to_string(store.GetInt("HighestLevel")));
                // Writing twice makes the trouble strike twice, yet the check below allows only
                // one line in the log.
                store.SetInt("Game.Currency", 99);
                store.SetInt("Game.Currency", 100);
                expect(store.GetInt("Game.Currency") == 100, "the change is not kept in memory");
                const std::vector<std::string> lines = _log->lines();
                if (c.logText.empty()) {
                    expect(lines.empty(), "unexpected report: " + (lines.empty() ? "" : lines.front()));
                } else {
                    expect(lines.size() == 1 && lines.front().find(c.logText) != std::string::npos,
                           "the report is not one line with \"" + c.logText +
                               "\": " + std::to_string(lines.size()) +
                               " lines, first: " + (lines.empty() ? "" : lines.front()));
                }
                if (lift) {
                    // Lifting happens while the store still exists, so its closing is the last
                    // chance to save what waited. That is why the lock and the limit set while
                    // running expect the change to be saved.
                    lift();
                }
            }
            return problems;
        });
        if (report.rfind(kSkip, 0) == 0) {
            std::cout << c.name << ": " << report << "\n";
            // The child may have changed the folder before it gave up, so a skipped run is put
            // back as well.
            c.restore(folder.path());
            continue;
        }
        // The report is also not empty when the child crashed or ended with an error, because
        // InChild adds the status.
        EXPECT_EQ(report, "");

        c.restore(folder.path());
        EXPECT_TRUE(FilesAside(folder.path()).empty());
        SqlitePreferenceStore reopened(folder.path());
        EXPECT_TRUE(reopened.isPersistent());
        EXPECT_EQ(reopened.GetInt("HighestLevel"), 7);
        EXPECT_EQ(reopened.GetString("Corvel.Theme.Id"), "Dark");
        // The fallback of -1 tells a change that never reached the disk from a saved one: 100
        // after the healthy case, -1 after the file-size limit at start.
        EXPECT_EQ(reopened.GetInt("Game.Currency", -1), c.changeSaved ? 100 : -1);
        EXPECT_EQ(IntegrityOf(folder.path() / "preferences.db"), "ok");
    }
}

TEST_F(SqlitePreferenceStoreTest, FolderThatCannotHoldADatabaseKeepsValuesInMemory) {
    // A plain file where the data folder should be.
    const fs::path blocked = _folder.path() / "blocked";
    // A file under that name means that the folder can be neither created nor entered, so there is
    // no place for a database at all.
    WriteFile(blocked, "file");

    SqlitePreferenceStore store(blocked);
    store.SetInt("HighestLevel", 3);

    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.GetInt("HighestLevel"), 3);
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "kept in memory"));
    EXPECT_TRUE(FilesAside(_folder.path()).empty());
}

// A child writes as fast as it can and reports each completed write through a pipe; it is killed at
// a random point. Everything it reported must be there, across repeated kills of the same database.
TEST_F(SqlitePreferenceStoreTest, WritesReportedBeforeAKillSurviveIt) {
    constexpr int kRounds = 20;
    std::random_device device;
    // The seed is shown with any failure, so the same kill points can be drawn again, although the
    // timing of the processes still varies.
    const unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::vector<int> lastReported(kRounds, -1);

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SqlitePreferenceStore store(_folder.path());
            const std::string prefix = "r" + std::to_string(round) + ".";
            // The loop has no end of its own: the child stops when it is killed or when the pipe
            // fails.
            for (int i = 0;; ++i) {
                store.SetInt(prefix + "i" + std::to_string(i), i);
                store.SetString(prefix + "s" + std::to_string(i), "value " + std::to_string(i));
                // The counter is written after the two values, so a counter of 5 in the database
                // implies that both values numbered 5 were written before it.
                store.SetInt("counter" + std::to_string(round), i);
                // The number is sent only after all three writes have returned, and that is the
                // promise being tested. So few bytes go through a pipe in one piece, so the parent
                // never reads half a number.
                if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                    _exit(1);
                }
            }
        }
        // While the parent kept its own copy of the writing end, the draining loop below would
        // never see the end of the pipe.
        close(fds[1]);
        // Waiting for 1 to 400 reports before the kill makes it strike at a different stage of the
        // writing in each round.
        const int killAfter = std::uniform_int_distribution<int>(1, 400)(random);
        int reported = -1;
        int value = 0;
        for (int n = 0; n < killAfter && read(fds[0], &value, sizeof value) == sizeof value; ++n) {
            reported = value;
        }
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so it can neither write nor hold a lock when the
        // database is checked.
        waitpid(child, &status, 0);
        // Reports already in the pipe count too: those writes had returned.
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            reported = value;
        }
        close(fds[0]);
        // A child that left through _exit would have failed to write to the pipe, and the round
        // would prove nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
        ASSERT_GE(reported, 0);
        lastReported[round] = reported;

        ASSERT_EQ(IntegrityOf(databasePath()), "ok");
        SqlitePreferenceStore store(_folder.path());
        // Earlier rounds are checked again too, since recovering from a later kill must not lose
        // what had survived before.
        for (int r = 0; r <= round; ++r) {
            const std::string prefix = "r" + std::to_string(r) + ".";
            // The counter may be ahead of the report: after report 120 the child can finish write
            // 121 and be killed before sending it.
            EXPECT_GE(store.GetInt("counter" + std::to_string(r), -1), lastReported[r]);
            for (int i = 0; i <= lastReported[r]; ++i) {
                ASSERT_EQ(store.GetInt(prefix + "i" + std::to_string(i), -1), i) << prefix << i;
                ASSERT_EQ(store.GetString(prefix + "s" + std::to_string(i)), "value " + std::to_string(i));
            }
        }
    }
    EXPECT_TRUE(FilesAside(_folder.path()).empty());
    // A kill is an ordinary event for the store, so recovery must move no file aside and log
    // nothing.
    EXPECT_TRUE(_log->entries().empty());
}

}  // namespace
}  // namespace engine
