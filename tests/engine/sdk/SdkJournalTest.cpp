/*
 * Exercises a journal that appends each recorded SDK call to a file as one numbered JSON line,
 * moves the file aside when it would pass its cap, and keeps calls in memory on request. Tests
 * that touch the disk work in a temporary folder of their own and remove it at the end. Fill
 * prepares what an earlier run left behind, while Lines and Text read the outcome back, often
 * while the journal still has the file open.
 */
#include "engine/sdk/SdkJournal.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"

namespace {

// The process id and the test's name keep parallel runs apart. Names of parameterised tests
// contain a slash, which would otherwise add a folder level. Leftovers are removed but the folder
// itself is not created, so the journal has to make it. Works only inside a running test, as
// current_test_info() is null elsewhere.
std::filesystem::path TempFolder() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    auto folder =
        std::filesystem::temp_directory_path() / ("rollway-sdk-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    return folder;
}

// A missing file gives an empty list. A torn or foreign line makes parse throw and fails the test,
// so reading a file this way also proves its lines are whole.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(SdkJournalTest, EachCallBecomesOneJsonLineWithTypedValues) {
    const auto folder = TempFolder();
    // Neither the temporary folder nor "analytics" exists yet; the journal creates both.
    engine::SdkJournal journal("app-events", folder / "analytics" / "app-events.jsonl");
    journal.Record({"logAppEvent",
                    "AdImpression",
                    {{"valueToSum", static_cast<double>(0.01f)}},
                    {{"level", std::string("4")}, {"duration", std::int64_t{42}}, {"on", true}},
                    false});
    // An empty name, empty lists and a nullopt leave their keys out of the line altogether, as the
    // comparison with the second line shows.
    journal.Record({"initialize", "", {}, {}, std::nullopt});

    const auto lines = Lines(folder / "analytics" / "app-events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["seq"], 1);
    EXPECT_EQ(lines[0]["backend"], "app-events");
    EXPECT_EQ(lines[0]["name"], "AdImpression");
    EXPECT_EQ(lines[0]["collected"], false);
    EXPECT_EQ(lines[0]["arguments"][0]["type"], "double");
    // Compared exactly: the float widened to a double must survive being written as text and
    // parsed again.
    EXPECT_EQ(lines[0]["arguments"][0]["value"].get<double>(), static_cast<double>(0.01f));
    EXPECT_EQ(lines[0]["parameters"], nlohmann::json::parse(R"([{"name":"level","type":"string","value":"4"},
                                        {"name":"duration","type":"int","value":42},
                                        {"name":"on","type":"bool","value":true}])"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"seq":2,"backend":"app-events","call":"initialize"})"));
    EXPECT_TRUE(journal.calls().empty()) << "the file is the record; nothing asked to keep them in memory";
    std::filesystem::remove_all(folder);
}

TEST(SdkJournalTest, CallsAreKeptInMemoryOnlyWhileATestAsks) {
    engine::SdkJournal journal("attribution");
    // Recorded before keeping is switched on, so it is missing from the two calls counted below.
    journal.Record({"setEnabled", "", {{"enabled", false}}, {}, std::nullopt});
    journal.KeepCalls(true);
    journal.Record({"start", "", {}, {}, std::nullopt});
    journal.Record({"setEnabled", "", {{"enabled", true}}, {}, std::nullopt});

    ASSERT_EQ(journal.calls().size(), 2u);
    EXPECT_EQ(journal.calls()[0].call, "start");
    // Selects by the call's name. The earlier setEnabled(false) was not kept, so the first match
    // is the one with true.
    ASSERT_EQ(journal.calls("setEnabled").size(), 1u);
    EXPECT_EQ(std::get<bool>(journal.calls("setEnabled")[0].arguments[0].value), true);

    // Switching off also drops the calls kept so far.
    journal.KeepCalls(false);
    journal.Record({"start", "", {}, {}, std::nullopt});
    EXPECT_TRUE(journal.calls().empty());
}

TEST(SdkJournalTest, TheFileStaysOpenFromItsFirstLine) {
    const auto folder = TempFolder();
    const auto file = folder / "engine-analytics.jsonl";
    engine::SdkJournal journal("engine-analytics", file);
    journal.Record({"setEnabled", "", {{"enabled", true}}, {}, std::nullopt});
    // The journal is still alive here, so the line must have been flushed by Record and not by
    // closing the file.
    ASSERT_EQ(Lines(file).size(), 1u);
    // A journal that opened its file for every line would make a new one here.
    std::filesystem::remove(file);
    // On POSIX, removing an open file takes away only its name. This line goes to the nameless
    // file, and nothing appears at the old path.
    journal.Record({"setEnabled", "", {{"enabled", false}}, {}, std::nullopt});
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(folder);
}

// Writes `bytes` of filler lines, as an earlier run's journal would have left them.
void Fill(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // With its newline a filler line is 100 bytes. Asking for 250 writes two lines and then 50
    // times 'y' without a newline, so the size is exact to the byte. The filler is not JSON: read
    // it with Text, not Lines.
    const std::string line(99, 'x');
    for (; bytes >= line.size() + 1; bytes -= line.size() + 1) {
        out << line << '\n';
    }
    out << std::string(bytes, 'y');
}

std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RotationCase {
    // Becomes part of the test's name, where GoogleTest accepts no spaces or dashes.
    const char* name;
    // What the file already holds, beyond the cap less the line's bytes: 0 leaves room for the line exactly.
    std::intmax_t overRoom;
    // Whether the line must go to a new file.
    bool rotates;
};

class SdkJournalRotationTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(SdkJournalRotationTest, TheLineThatWouldPassTheCapStartsANewFileAndKeepsTheOldOneAside) {
    const auto folder = TempFolder();
    const auto file = folder / "app-events.jsonl";
    const auto aside = folder / "app-events.1.jsonl";
    // Built before the file is filled, so the journal has to take the existing size into account
    // when it first writes, not when it is constructed.
    engine::SdkJournal journal("app-events", file);
    const engine::SdkCall call{"logAppEvent", "level_complete", {}, {{"level", std::string("7")}}, true};
    // The same text Record will write, newline included. Asking for it uses up no sequence number:
    // the recorded call still gets 1.
    const std::string line = journal.Line(call, 1) + "\n";
    // Signed arithmetic, because overRoom can be negative. For a line of 150 bytes, 0 gives cap -
    // 150 and the line ends exactly on the cap; 1 gives cap - 149 and it would end one byte past
    // it.
    const auto before =
        static_cast<std::uintmax_t>(static_cast<std::intmax_t>(engine::SdkJournal::kFileCap) -
                                    static_cast<std::intmax_t>(line.size()) + GetParam().overRoom);
    Fill(file, before);
    const std::string old = Text(file);
    // Needs the folder that Fill has just created. The temporary stream closes at the end of the
    // statement, so the text is on disk before Record runs.
    std::ofstream(aside) << "a journal moved aside in an earlier run\n";

    journal.Record(call);

    if (GetParam().rotates) {
        EXPECT_EQ(std::filesystem::file_size(aside), before);
        EXPECT_EQ(Text(aside), old) << "the old file is kept whole, replacing the earlier one";
        EXPECT_EQ(Text(file), line);
    } else {
        EXPECT_EQ(std::filesystem::file_size(file), before + line.size());
        EXPECT_LE(std::filesystem::file_size(file), engine::SdkJournal::kFileCap);
        EXPECT_EQ(Text(file), old + line);
        EXPECT_EQ(Text(aside), "a journal moved aside in an earlier run\n");
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Cap, SdkJournalRotationTest,
                         ::testing::Values(RotationCase{"FillsTheCapExactly", 0, false},
                                           RotationCase{"OneByteOver", 1, true},
                                           RotationCase{"FarBelow", -4096, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdkJournalTest, ALongSessionNeverHoldsMoreThanTwoFullFilesOfWholeLines) {
    const auto folder = TempFolder();
    const auto file = folder / "app-analytics.jsonl";
    // The ".1" goes before the extension, so the file aside is still a .jsonl.
    const auto aside = engine::SdkJournal::RotatedFile(file);
    EXPECT_EQ(aside, folder / "app-analytics.1.jsonl");
    engine::SdkJournal journal("app-analytics", file);
    // About 2.5 times the cap, so that the file is moved aside twice.
    const std::string padding(900, 'p');
    int recorded = 0;
    for (; recorded < 2900; ++recorded) {
        journal.Record({"logEvent", "level_complete", {}, {{"padding", padding}}, true});
    }

    const auto current = Lines(file);
    const auto kept = Lines(aside);
    EXPECT_LE(std::filesystem::file_size(file), engine::SdkJournal::kFileCap);
    EXPECT_LE(std::filesystem::file_size(aside), engine::SdkJournal::kFileCap);
    // A file is moved aside when the next line no longer fits, so the space left over is less than
    // one line. A line is the 900 bytes of padding plus its JSON frame, well below the 1800
    // allowed here.
    EXPECT_GT(std::filesystem::file_size(aside), engine::SdkJournal::kFileCap - 2 * padding.size())
        << "filled, not cut early";
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(kept.empty());
    // The newest lines, in order and without a gap across the two files.
    EXPECT_EQ(current.back()["seq"], recorded);
    // The numbering runs on across the move: the last line aside and the first line of the current
    // file are neighbours.
    EXPECT_EQ(kept.back()["seq"].get<int>() + 1, current.front()["seq"].get<int>());
    EXPECT_GT(kept.front()["seq"].get<int>(), 1) << "the first file was replaced";
    std::filesystem::remove_all(folder);
}

TEST(SdkJournalTest, AFileWrittenWithoutACapIsDroppedRatherThanKeptAside) {
    const auto folder = TempFolder();
    const auto file = folder / "attribution.jsonl";
    // Three times the cap, more than the journal would let a file grow to. Kept aside, it would
    // break the limit of two full files.
    Fill(file, 3 * engine::SdkJournal::kFileCap);
    engine::SdkJournal journal("attribution", file);
    journal.Record({"start", "", {}, {}, std::nullopt});
    EXPECT_FALSE(std::filesystem::exists(engine::SdkJournal::RotatedFile(file)));
    // The filler must be gone as well, or Lines would throw on it.
    EXPECT_EQ(Lines(file).size(), 1u);
    std::filesystem::remove_all(folder);
}

struct UnwritableCase {
    const char* name;
    // Makes the journal's file impossible to open, or to move aside, below the folder.
    std::function<std::filesystem::path(const std::filesystem::path&)> block;
};

class SdkJournalUnwritableTest : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(SdkJournalUnwritableTest, IsSaidOnceAndTheCallsGoOnWithoutThrowing) {
    const auto folder = TempFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = GetParam().block(folder);
    auto log = std::make_shared<engine::CapturingAppender>();
    // The registry is shared by the whole process, so the appender has to be removed again below,
    // or later tests would log into it too.
    engine::LogRegistry::Global().AddAppender(log);
    {
        // The scope destroys the journal while the appender still listens, so a warning given on
        // destruction would be counted as well.
        engine::SdkJournal journal("attribution", file);
        journal.KeepCalls(true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NO_THROW(journal.Record({"setEnabled", "", {{"enabled", i % 2 == 0}}, {}, std::nullopt}));
        }
        // Calls are kept in memory even though none of them could be written as intended.
        EXPECT_EQ(journal.calls("setEnabled").size(), 3u);
    }
    engine::LogRegistry::Global().RemoveAppender(log);
    int warnings = 0;
    for (const engine::LogEntry& entry : log->entries()) {
        // Adds 1 for each match. The logger's name is checked because other code may write to the
        // global registry too.
        warnings += entry.level == engine::LogLevel::Warn && entry.loggerName == "SdkJournal";
    }
    // Three calls met the same obstacle, but only the first is reported.
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warn, file.string()));
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Blocked, SdkJournalUnwritableTest,
                         ::testing::Values(UnwritableCase{"FolderIsAFile",
                                                          [](const std::filesystem::path& folder) {
                                                              // Nothing can be created below a file.
                                                              std::ofstream(folder / "blocked") << "x";
                                                              return folder / "blocked" / "attribution.jsonl";
                                                          }},
                                           UnwritableCase{"FileIsAFolder",
                                                          [](const std::filesystem::path& folder) {
                                                              std::filesystem::create_directories(
                                                                  folder / "attribution.jsonl");
                                                              // A folder stands where the file should be, so
                                                              // opening it for writing fails.
                                                              return folder / "attribution.jsonl";
                                                          }},
                                           UnwritableCase{"PlaceAsideIsAFolder",
                                                          [](const std::filesystem::path& folder) {
                                                              // Full, so that the first line moves it aside,
                                                              // onto a folder that is not empty.
                                                              Fill(folder / "attribution.jsonl",
                                                                   engine::SdkJournal::kFileCap);
                                                              std::filesystem::create_directories(
                                                                  folder / "attribution.1.jsonl" / "x");
                                                              return folder / "attribution.jsonl";
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdkJournalTest, MaskHidesEverySecretButTellsAnEmptyOne) {
    // An empty secret stays empty, so a reader of the journal can tell a missing value from a
    // hidden one.
    EXPECT_EQ(engine::SdkJournal::Mask(""), "");
    EXPECT_EQ(engine::SdkJournal::Mask("abc123"), "***");
}

TEST(SdkJournalTest, TextThatIsNotUtf8IsWrittenReplacedNotRefused) {
    engine::SdkJournal journal("engine-analytics");
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump() throws on it by default.
    // Line has to replace it instead, or a single odd string would lose the whole call.
    const std::string line =
        journal.Line({"customEvent", "xpromo", {}, {{"xpromo", std::string("\xff")}}, true}, 1);
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

}  // namespace
