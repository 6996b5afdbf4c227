#include "engine/sdk/SdkJournal.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::filesystem::path TempFolder() {
    auto folder = std::filesystem::temp_directory_path() /
                  ("rollway-sdk-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    return folder;
}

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
    engine::SdkJournal journal("app-events", folder / "analytics" / "app-events.jsonl");
    journal.Record({"logAppEvent",
                    "AdImpression",
                    {{"valueToSum", static_cast<double>(0.01f)}},
                    {{"level", std::string("4")}, {"duration", std::int64_t{42}}, {"on", true}},
                    false});
    journal.Record({"initialize", "", {}, {}, std::nullopt});

    const auto lines = Lines(folder / "analytics" / "app-events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["seq"], 1);
    EXPECT_EQ(lines[0]["backend"], "app-events");
    EXPECT_EQ(lines[0]["name"], "AdImpression");
    EXPECT_EQ(lines[0]["collected"], false);
    EXPECT_EQ(lines[0]["arguments"][0]["type"], "double");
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
    journal.Record({"setEnabled", "", {{"enabled", false}}, {}, std::nullopt});
    journal.KeepCalls(true);
    journal.Record({"start", "", {}, {}, std::nullopt});
    journal.Record({"setEnabled", "", {{"enabled", true}}, {}, std::nullopt});

    ASSERT_EQ(journal.calls().size(), 2u);
    EXPECT_EQ(journal.calls()[0].call, "start");
    ASSERT_EQ(journal.calls("setEnabled").size(), 1u);
    EXPECT_EQ(std::get<bool>(journal.calls("setEnabled")[0].arguments[0].value), true);

    journal.KeepCalls(false);
    journal.Record({"start", "", {}, {}, std::nullopt});
    EXPECT_TRUE(journal.calls().empty());
}

TEST(SdkJournalTest, AnUnwritableFileKeepsTheCallsInMemoryWithoutThrowing) {
    const auto folder = TempFolder();
    std::filesystem::create_directories(folder);
    // A file where the folder should be: nothing can be created below it.
    std::ofstream(folder / "blocked") << "x";
    engine::SdkJournal journal("attribution", folder / "blocked" / "attribution.jsonl");
    journal.KeepCalls(true);
    EXPECT_NO_THROW(journal.Record({"setEnabled", "", {{"enabled", false}}, {}, std::nullopt}));
    EXPECT_NO_THROW(journal.Record({"setEnabled", "", {{"enabled", true}}, {}, std::nullopt}));
    EXPECT_EQ(journal.calls("setEnabled").size(), 2u);
    std::filesystem::remove_all(folder);
}

TEST(SdkJournalTest, MaskHidesEverySecretButTellsAnEmptyOne) {
    EXPECT_EQ(engine::SdkJournal::Mask(""), "");
    EXPECT_EQ(engine::SdkJournal::Mask("abc123"), "***");
}

TEST(SdkJournalTest, TextThatIsNotUtf8IsWrittenReplacedNotRefused) {
    engine::SdkJournal journal("engine-analytics");
    const std::string line =
        journal.Line({"customEvent", "xpromo", {}, {{"xpromo", std::string("\xff")}}, true}, 1);
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

}  // namespace
