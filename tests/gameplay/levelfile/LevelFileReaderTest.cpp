/*
 * Checks how LevelFileReader turns level JSON into a LevelFile and what it reports when it cannot.
 * The broken cases patch a fresh minimal document or supply raw text, run it through ReadText and
 * look for the level name and the faulty field in the error. Cases about real files write into a
 * temporary folder that lives for one test and go through Read or Load. Read hands its error text
 * back to the caller, while Load also applies the level rules and sends the problems to the log.
 */
#include "gameplay/levelfile/LevelFileReader.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The smallest file the game plays: everything optional left out.
json Minimal() {
    // Keep this document playable, not just readable: LoadReturnsAValidLevel passes it through the
    // level rules as well. The goal sits on point 1, away from the player on point 0, and the
    // bounds are 1 wide and 0 high because both points lie on y = 0.
    return json::parse(R"({
        "Version": 1,
        "LevelPoints": [[0, 0], [1, 0]],
        "Connections": [{"PointA": 0, "PointB": 1}],
        "Player": {"Point": 0},
        "Goals": [{"Point": 1}],
        "LevelBounds": {"X": 0, "Y": 0, "Width": 1, "Height": 0}
    })");
}

// The JSON holds no name, so "Level9" can only come from the second argument of ReadText.
TEST(LevelFileReaderTest, OptionalFieldsTakeTheirDefaults) {
    const auto level = LevelFileReader::ReadText(Minimal().dump(), "Level9");
    // An ASSERT rather than an EXPECT, since the lines below dereference the result and must not
    // run on an error.
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->name, "Level9");
    EXPECT_EQ(level->player, LevelFile::Marble{});
    EXPECT_EQ(level->goals[0].effect, LevelFile::RingEffect{});
    EXPECT_TRUE(level->connections[0].curve.empty());
    EXPECT_TRUE(level->marbles.empty());
    EXPECT_TRUE(level->blocks.empty());
    EXPECT_TRUE(level->hintDirections.empty());
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // further macro arguments.
    EXPECT_EQ(level->levelBounds, (RectInt{0, 0, 1, 0}));
}

// One rejected input. The text is a function so that a patched document is built when its case
// runs, not when the suite is registered; the 65537-point board would otherwise be built even if
// the case is filtered out. The message is a fragment that must occur somewhere in the error.
struct BrokenText {
    std::string name;
    std::function<std::string()> text;
    std::string message;
};

// Lets googletest print a failing case by its name; without a printer it falls back to dumping the
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BrokenText& c) {
    return out << c.name;
}

// Returns a function that applies the patch to a new Minimal() on each call, so no case sees the
// changes of another. The patch is captured by copy because the returned function outlives the
// argument.
std::function<std::string()> Patched(std::function<void(json&)> patch) {
    return [patch] {
        json document = Minimal();
        patch(document);
        return document.dump();
    };
}

// For text that no json value could dump, such as a trailing comma, or 1e309, which overflows a
// double before there is a value to store.
std::function<std::string()> Raw(std::string text) {
    return [text] { return text; };
}

class LevelFileReaderBrokenTest : public ::testing::TestWithParam<BrokenText> {};

// The level prefix and the fragment are checked separately, so a case states just the field and
// the problem. Matching a fragment also leaves the parser free to add its own details after
// "malformed JSON".
TEST_P(LevelFileReaderBrokenTest, ReportsTheLevelAndTheField) {
    const auto level = LevelFileReader::ReadText(GetParam().text(), "Level9");
    ASSERT_FALSE(level);
    EXPECT_THAT(level.error(), StartsWith("Level9: "));
    EXPECT_THAT(level.error(), HasSubstr(GetParam().message));
}

// The numeric cases sit at different limits: 1e300 fits a double but not a float, 1e309 fits
// neither, and 3000000000 is above the largest 32-bit int, 2147483647. The oversized text is valid
// JSON followed by 4194304 spaces, so its length alone can refuse it, and its message starts at
// "bytes" because the count depends on the dump. The closing lambda names the tests; googletest
// wants those names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Broken, LevelFileReaderBrokenTest,
    ::testing::Values(
        BrokenText{"EmptyText", Raw(""), "malformed JSON"},
        BrokenText{"UnclosedObject", Raw(R"({"Version": 1)"), "malformed JSON: [json.exception.parse_error"},
        BrokenText{"TrailingComma", Raw(R"({"Version": 1,})"), "malformed JSON"},
        BrokenText{"NotAnObject", Raw("[1, 2]"), "expected an object, got array"},
        BrokenText{"MissingVersion", Patched([](json& d) { d.erase("Version"); }), "Version: missing"},
        BrokenText{"VersionAsText", Patched([](json& d) { d["Version"] = "1"; }),
                   "Version: expected an integer, got string"},
        BrokenText{"NewerVersion", Patched([](json& d) { d["Version"] = 2; }), "Version: 2 is not supported"},
        BrokenText{"PointWithOneCoordinate", Patched([](json& d) { d["LevelPoints"][1] = {1}; }),
                   "LevelPoints[1]: expected 2 numbers, got 1"},
        BrokenText{"CoordinateAsText", Patched([](json& d) { d["LevelPoints"][1][0] = "1"; }),
                   "LevelPoints[1][0]: expected a number, got string"},
        BrokenText{"FractionalIndex", Patched([](json& d) { d["Connections"][0]["PointB"] = 0.5; }),
                   "Connections[0].PointB: expected an integer, got number"},
        BrokenText{"HugeIndex", Patched([](json& d) { d["Connections"][0]["PointB"] = 3000000000u; }),
                   "Connections[0].PointB: integer out of range"},
        BrokenText{"NumberBeyondFloat", Patched([](json& d) { d["Player"]["Radius"] = 1e300; }),
                   "Player.Radius: number out of range"},
        BrokenText{"CurvePointsAsObject",
                   Patched([](json& d) { d["Connections"][0]["Curve"] = json::object(); }),
                   "Connections[0].Curve: expected an array, got object"},
        BrokenText{"MisspelledField", Patched([](json& d) { d["Player"]["Radious"] = 0.2; }),
                   "Player: unknown field \"Radious\""},
        BrokenText{"ShortColour", Patched([](json& d) {
                       d["Player"]["Color"] = {1, 1};
                   }),
                   "Player.Color: expected 3 to 4 numbers, got 2"},
        BrokenText{"MarbleWithoutPoint", Patched([](json& d) { d["Marbles"] = {json::object()}; }),
                   "Marbles[0].Point: missing"},
        BrokenText{"SoundAsNumber", Patched([](json& d) { d["Player"]["GoalSound"] = 3; }),
                   "Player.GoalSound: expected a string, got integer"},
        BrokenText{"MissingGoals", Patched([](json& d) { d.erase("Goals"); }), "Goals: missing"},
        BrokenText{"BoundsWithoutHeight", Patched([](json& d) { d["LevelBounds"].erase("Height"); }),
                   "LevelBounds.Height: missing"},
        BrokenText{"BlockCellOfThree", Patched([](json& d) {
                       // The json library reads a braced list as an object when each entry is a
                       // pair starting with a string, and as an array otherwise. The inner braces
                       // therefore give one block object, the outer ones the array around it.
                       d["Blocks"] = {{{"Cell", {0, 0, 0}}, {"MeshIndex", 1}}};
                   }),
                   "Blocks[0].Cell: expected 2 integers, got 3"},
        BrokenText{"HintThatIsNoDirection", Patched([](json& d) {
                       // "Up" is accepted at index 0, so the error must carry index 1, the
                       // position of the entry that fails.
                       d["HintDirections"] = {"Up", "Diagonal"};
                   }),
                   "HintDirections[1]: \"Diagonal\" is not a direction"},
        BrokenText{"HintNone", Patched([](json& d) { d["HintDirections"] = {"None"}; }),
                   "HintDirections[0]: \"None\" is not a direction"},
        BrokenText{"NumberBeyondDouble", Raw(R"({"Version": 1, "Player": {"Point": 0, "Radius": 1e309}})"),
                   "Player.Radius: number out of range"},
        BrokenText{"NegativeNumberBeyondDouble",
                   Raw(R"({"Version": 1, "LevelPoints": [[0, 0], [-1e999, 0]]})"),
                   "LevelPoints[1][0]: number out of range"},
        BrokenText{"TooManyPoints", Patched([](json& d) {
                       d["LevelPoints"] = json::array();
                       // Counting with <= yields one entry more than allowed: 65536 + 1 = 65537,
                       // the number in the message.
                       for (std::size_t i = 0; i <= LevelFileReader::MaxElements; ++i) {
                           d["LevelPoints"].push_back({0, 0});
                       }
                   }),
                   "LevelPoints: 65537 entries, more than the 65536 a level may hold"},
        BrokenText{"CurveWithTooManyPoints", Patched([](json& d) {
                       d["Connections"][0]["Curve"] = json::array();
                       // One past the limit again, 1024 + 1 = 1025; curves have a smaller limit of
                       // their own.
                       for (std::size_t i = 0; i <= LevelFileReader::MaxCurvePoints; ++i) {
                           d["Connections"][0]["Curve"].push_back({0, 0});
                       }
                   }),
                   "Connections[0].Curve: 1025 entries, more than the 1024 a level may hold"},
        BrokenText{"TextBeyondTheSizeLimit",
                   [] { return Minimal().dump() + std::string(LevelFileReader::MaxFileBytes, ' '); },
                   "bytes, more than the 4194304 a level file may have"}),
    [](const auto& info) { return info.param.name; });

// Gives a test a folder of its own on disk, for the functions that take a path.
class LevelFileReaderFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep tests apart when several run at once in separate
        // processes.
        _folder = std::filesystem::temp_directory_path() /
                  ("rollway-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    // Runs after a failed ASSERT too, so a failing test leaves no folder behind.
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path Write(const std::string& fileName, const std::string& text) const {
        const auto path = _folder / fileName;
        // The stream is a temporary that closes at the end of this statement, so the text is
        // flushed before a reader opens the path.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path _folder;
};

// The name is the file name without its extension, with the case kept: "level7.json" gives
// "level7".
TEST_F(LevelFileReaderFileTest, NamesTheLevelAfterItsFile) {
    const auto level = LevelFileReader::Read(Write("level7.json", Minimal().dump()));
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->name, "level7");
}

// The content is 4194305 spaces, which is not JSON. Had it been parsed, the error would speak of
// malformed JSON instead of the size.
TEST_F(LevelFileReaderFileTest, AFileBeyondTheSizeLimitIsRefusedBeforeItIsRead) {
    const auto level =
        LevelFileReader::Read(Write("Level6.json", std::string(LevelFileReader::MaxFileBytes + 1, ' ')));
    ASSERT_FALSE(level);
    EXPECT_EQ(level.error(),
              "Level6: the file has 4194305 bytes, more than the 4194304 a level file may have");
}

TEST_F(LevelFileReaderFileTest, AMissingFileIsAnError) {
    // Nothing was written under this name, so opening it must fail.
    const auto level = LevelFileReader::Read(_folder / "Level5.json");
    ASSERT_FALSE(level);
    EXPECT_THAT(level.error(), HasSubstr("Level5.json: cannot open the file"));
}

// The player is moved to point 1, where the goal stands. The document still reads without error,
// so the rejection has to come from the level rules, and the reason is looked up in the log.
TEST_F(LevelFileReaderFileTest, LoadLogsEveryProblemAndRejectsTheLevel) {
    json document = Minimal();
    document["Player"]["Point"] = 1;  // on the goal
    const auto path = Write("Level4.json", document.dump());
    auto appender = std::make_shared<engine::CapturingAppender>();
    engine::Logger& logger = engine::Logger::Get("LevelFileReader");
    // Must be attached before Load, since the appender receives only what is logged while it is
    // attached.
    logger.AddAppender(appender);

    const auto level = LevelFileReader::Load(path, 8.0f, 0.02f);
    // Detached right after the call so that the logger, which is fetched by name and shared, does
    // not keep feeding this test's appender.
    logger.RemoveAppender(appender);

    EXPECT_FALSE(level.has_value());
    EXPECT_TRUE(appender->Contains(engine::LogLevel::Error, "Level4: player starts inside goal 0"));
}

TEST_F(LevelFileReaderFileTest, LoadReturnsAValidLevel) {
    // Speed 8 and a step of 0.02 move a marble 0.16 per step, well below the length 1 of the
    // single track.
    const auto level = LevelFileReader::Load(Write("Level1.json", Minimal().dump()), 8.0f, 0.02f);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->points.size(), 2u);
}

}  // namespace
