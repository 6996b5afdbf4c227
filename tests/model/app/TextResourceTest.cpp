/*
 * Feeds small texts to TextResource::Read and checks what comes out, one rule per case. The first
 * table compares a single key's value, or its absence, after reading; the second compares the
 * exact message of the exception for a text that cannot be read. Both tables run through
 * parameterized tests that take each case's name as the test name. A last test looks at the key
 * list as a whole.
 */
#include "model/app/TextResource.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The name becomes part of the generated test name, so it must be unique in its table and made of
// letters and digits. The text is a C++ literal: "\\n" in it is a backslash and an n, while "\n"
// is a real line break.
struct ReadCase {
    std::string name;
    std::string text;
    std::string key;
    std::optional<std::string> expected;  // nothing: the key is not in the resource
};

class TextResourceReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextResourceReadTest, ReadsTheKeyAsTheTranslatorMeantIt) {
    const TextResource resource = TextResource::Read(GetParam().text);
    EXPECT_EQ(resource.Get(GetParam().key), GetParam().expected);
}

// Several cases fix an order of steps. Trimming comes before escapes, so the written \n and \t at
// the edges of a value survive as characters. Placeholders are filled in one pass: with b = 2 and
// a = ${b}, the text ${a} becomes ${b} and stops there. A placeholder ends at the first closing
// brace, so ${a}b} reads key a and leaves "b}" behind, giving "yesb}".
INSTANTIATE_TEST_SUITE_P(
    Rules, TextResourceReadTest,
    ::testing::Values(
        // Line breaks
        ReadCase{"WindowsLineBreaksEndLines", "a = 1\r\nb = 2\r\n", "b", "2"},
        ReadCase{"LoneCarriageReturnEndsALine", "a = 1\rb = 2", "a", "1"},
        ReadCase{"MixedBreaksStillSplit", "a = 1\rb = 2\r\nc = 3\nd = 4", "c", "3"},
        ReadCase{"EmptyLinesAreIgnored", "\n\n\na = 1\n\n\n", "a", "1"},
        ReadCase{"BlankOnlyLineIsIgnored", "a = 1\n     \nb = 2", "b", "2"},
        // Comments
        ReadCase{"CommentIsIgnored", "# a = 1\nb = 2", "a", std::nullopt},
        ReadCase{"CommentAfterLeadingBlanksIsIgnored", "    # a = 1\nb = 2", "a", std::nullopt},
        ReadCase{"HashInsideAValueIsText", "a = number #1", "a", "number #1"},
        // Continuations
        ReadCase{"BackslashJoinsTheNextLineWithoutABreak", "a = one\\\n    two", "a", "onetwo"},
        ReadCase{"BlankBeforeTheBackslashIsKept", "a = one \\\n    two", "a", "one two"},
        ReadCase{"ContinuationRepeats", "a = x\\\ny\\\n  z", "a", "xyz"},
        ReadCase{"ContinuedLineStartingWithHashIsText", "a = x\\\n#y", "a", "x#y"},
        ReadCase{"ContinuationSkipsEmptyLines", "a = x\\\n\n\ny", "a", "xy"},
        ReadCase{"BackslashOnTheLastLineIsDropped", "a = x\\", "a", "x"},
        // "=" splitting and trims
        ReadCase{"SplitsAtTheFirstEquals", "a = b = c", "a", "b = c"},
        ReadCase{"KeyIsTrimmed", "   Gdpr.Title\t =x", "Gdpr.Title", "x"},
        ReadCase{"ValueIsTrimmedOfTabsToo", "a =\t value \t", "a", "value"},
        ReadCase{"EmptyValueIsAValue", "a =", "a", ""},
        // Escapes
        ReadCase{"BackslashNIsALineFeed", "a = one\\ntwo", "a", "one\ntwo"},
        ReadCase{"BackslashTIsATab", "a = one\\ttwo", "a", "one\ttwo"},
        ReadCase{"EscapesAtTheEdgesSurviveTheTrim", "a = \\nx\\t", "a", "\nx\t"},
        ReadCase{"OtherBackslashesStay", "a = C:\\\\path\\x", "a", "C:\\\\path\\x"},
        // Duplicates
        ReadCase{"LaterValueWins", "a = 1\na = 2", "a", "2"},
        // Placeholders
        ReadCase{"PlaceholderTakesTheNamedKey", "name = World\ngreeting = Hello ${name}", "greeting",
                 "Hello World"},
        ReadCase{"PlaceholderDefinedLaterWorksToo", "greeting = Hello ${name}\nname = World", "greeting",
                 "Hello World"},
        ReadCase{"PlaceholderOfAMissingKeyStays", "greeting = Hello ${productName}", "greeting",
                 "Hello ${productName}"},
        ReadCase{"EveryPlaceholderIsFilled", "a = x\ng = ${a}${a}-${a}", "g", "xx-x"},
        ReadCase{"InsertedValueIsNotSubstitutedAgain", "b = 2\na = ${b}\ng = ${a}", "g", "${b}"},
        ReadCase{"ShortestMatchNamesTheKey", "a}b = no\na = yes\ng = ${a}b}", "g", "yesb}"},
        ReadCase{"UnclosedPlaceholderStays", "a = x\ng = ${a", "g", "${a"},
        ReadCase{"MissingKeyGivesNothing", "a = 1", "b", std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct InvalidCase {
    std::string name;
    std::string text;
    std::string message;
};

class TextResourceInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(TextResourceInvalidTest, LineWithoutEqualsMakesTheResourceInvalid) {
    try {
        TextResource::Read(GetParam().text);
        // An absent key and an empty value are different results: nullopt for the first, "" for
        // the second.
        FAIL() << "read without error";
    } catch (const InvalidTextResource& error) {
        // The whole message is compared, so the prefix and the offending line as the reader saw it
        // are both part of the contract.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// In JoinedLineIsReported the blank before the backslash is kept and the blanks opening the next
// line are dropped, which leaves one space in "first second".
INSTANTIATE_TEST_SUITE_P(
    Rules, TextResourceInvalidTest,
    ::testing::Values(InvalidCase{"PlainWords", "a = 1\nthis is not a text\nb = 2",
                                  "Invalid key: this is not a text"},
                      InvalidCase{"LeadingBlanksAreGoneFromTheMessage", "   lonely", "Invalid key: lonely"},
                      InvalidCase{"JoinedLineIsReported", "first \\\n  second", "Invalid key: first second"},
                      // Only space characters are leading blanks, so a tab-only line is a line.
                      InvalidCase{"TabOnlyLine", "a = 1\n\t\n", "Invalid key: \t"}),
    [](const auto& info) { return info.param.name; });

TEST(TextResourceTest, KeysAreEveryKeyOnce) {
    const TextResource resource = TextResource::Read("b = 1\na = 2\nb = 3");
    // The expected vector fixes the order too: b comes first in the text, yet a leads the list,
    // and the repeated b appears once.
    EXPECT_EQ(resource.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(TextResource::Read("# only a comment\n").empty());
}

}  // namespace
