/*
 * Feeds the parser texts that fail at a known place and checks the path it reports, and whether
 * the cause was a number too large for a double or plain bad syntax. One text that parses is
 * compared with the library's own result.
 */
#include "shell/json/JsonPathParser.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct PathCase {
    std::string name;
    std::string text;
    bool numberOutOfRange;
    std::string path;
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) {
    return out << c.name;
}

class JsonPathParserTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(JsonPathParserTest, NamesTheFieldWhereParsingStopped) {
    const JsonPathParser::Result result = JsonPathParser::Parse(GetParam().text);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.value.is_discarded());
    EXPECT_EQ(result.numberOutOfRange, GetParam().numberOutOfRange);
    EXPECT_EQ(result.path, GetParam().path);
    EXPECT_FALSE(result.message.empty());
}

// Indexes count from zero: in "a[2].b" the number 1 and the first object come before the failing
// one. A syntax error names the position reached, so [1, 2} gives "a[2]", one past the last
// element. Outside a container the path is empty.
INSTANTIATE_TEST_SUITE_P(
    JsonPathParserTest, JsonPathParserTest,
    ::testing::Values(PathCase{"TopLevelField", R"({"a": 1, "b": 1e309})", true, "b"},
                      PathCase{"AfterNestedValues", R"({"a": [1, {"c": [2]}, {"b": -1e999}]})", true,
                               "a[2].b"},
                      PathCase{"ArraysInArrays", R"([[1, 2], [3, 1e400]])", true, "[1][1]"},
                      PathCase{"NumberAlone", "1e309", true, ""},
                      PathCase{"Syntax", R"({"a": [1, 2}")", false, "a[2]"},
                      PathCase{"Empty", "", false, ""}),
    [](const auto& info) { return info.param.name; });

TEST(JsonPathParserTest, ParsesWhatTheLibraryParses) {
    const JsonPathParser::Result result = JsonPathParser::Parse(R"({"a": [1, 2.5, "x", null, true]})");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.value, nlohmann::json::parse(R"({"a": [1, 2.5, "x", null, true]})"));
}

}  // namespace
