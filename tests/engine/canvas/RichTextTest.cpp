/*
 * Checks how markup is parsed into styled runs, links and plain text, and how UTF-8 is converted
 * both ways. The table of markup cases goes through Runs, which turns the parser's runs into
 * simple values that can be compared and printed whole. Colours, sizes and link contents have
 * tests of their own, since Run carries none of them. Tags that are unknown, badly formed or
 * unopened are expected to stay in the text as typed.
 */
#include "engine/canvas/RichText.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The cases fill the fields by position, so a row lists values up to the last one that differs
// from its default. A link of -1 marks text outside links.
struct Run {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int link = -1;

    friend bool operator==(const Run&, const Run&) = default;
    // GoogleTest finds this operator and prints the runs with it when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Run& run) {
        return out << "'" << run.text << "' b" << run.bold << " i" << run.italic << " u" << run.underline
                   << " link " << run.link;
    }
};

std::vector<Run> Runs(const RichText& text) {
    std::vector<Run> runs;
    for (const TextRun& run : text.runs()) {
        runs.push_back({RichText::EncodeUtf8(run.text), run.bold, run.italic, run.underline, run.link});
    }
    return runs;
}

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<Run> runs;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, SplitsIntoStyledRuns) {
    EXPECT_EQ(Runs(RichText::Parse(GetParam().markup)), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, Markup,
                         ::testing::Values(MarkupCase{"Plain", "Hello", {{"Hello"}}},
                                           MarkupCase{"NestedStyles",
                                                      "a<b>b<i>c</i></b>d",
                                                      {{"a"}, {"b", true}, {"c", true, true}, {"d"}}},
                                           MarkupCase{"Underline", "<u>u</u>", {{"u", false, false, true}}},
                                           MarkupCase{"Link",
                                                      "see <link=\"terms\">terms</link>.",
                                                      {{"see "}, {"terms", false, false, false, 0}, {"."}}},
                                           MarkupCase{"LineBreak", "a<br>b", {{"a\nb"}}},
                                           MarkupCase{"UnknownTagIsText", "a<blink>b", {{"a<blink>b"}}},
                                           MarkupCase{"UnopenedCloseIsText", "a</b>", {{"a</b>"}}},
                                           MarkupCase{"LoneAngleBrackets", "1 < 2 > 0", {{"1 < 2 > 0"}}},
                                           MarkupCase{"BadColourIsText", "<color=#12>x", {{"<color=#12>x"}}},
                                           MarkupCase{
                                               "NoParse", "<noparse><b>x</b></noparse>", {{"<b>x</b>"}}}),
                         [](const auto& info) { return info.param.name; });

TEST(RichText, ColoursAndSizesApplyUntilClosed) {
    // Four runs come out: r, s, t and u. The hexadecimal alpha 80 is 128 of 255, 50% of a base
    // size of 40 gives 20, and +4 gives 44. The blue tag is not closed and still colours the text
    // up to the end.
    const RichText text =
        RichText::Parse("<color=#ff000080>r<size=50%>s</size></color><size=+4>t</size><color=blue>u");
    ASSERT_EQ(text.runs().size(), 4u);
    EXPECT_EQ(text.runs()[0].color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(text.runs()[1].SizeFor(40.0f), 20.0f);
    EXPECT_EQ(text.runs()[1].color, text.runs()[0].color);
    EXPECT_EQ(text.runs()[2].color, std::nullopt);
    EXPECT_EQ(text.runs()[2].SizeFor(40.0f), 44.0f);
    EXPECT_EQ(text.runs()[3].color, Color(0, 0, 1));
}

TEST(RichText, LinksKeepTheirIdAndVisibleText) {
    const RichText text =
        RichText::Parse("<link=privacy><b>Privacy</b> policy</link> and <link='ads'>partners</link>");
    // The bold tag splits the first link into two runs, yet its visible text is kept as one
    // string.
    EXPECT_EQ(text.links(), (std::vector<TextLink>{{"privacy", "Privacy policy"}, {"ads", "partners"}}));
    EXPECT_EQ(text.plainText(), "Privacy policy and partners");
}

TEST(RichText, WithoutMarkupTagsAreText) {
    EXPECT_EQ(RichText::Parse("<b>x</b>", false).plainText(), "<b>x</b>");
}

TEST(RichText, InvalidUtf8BecomesReplacementCharacters) {
    // The byte ff cannot start a sequence and becomes one replacement, c3 a9 decodes to U+00E9,
    // and the cut-off e2 82 gives one replacement for each of its two bytes.
    EXPECT_EQ(RichText::DecodeUtf8("a\xff\xc3\xa9\xe2\x82"),
              (std::u32string{U'a', 0xFFFD, U'\u00e9', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(RichText::EncodeUtf8(U"\u2699\U0001F600"), "\xe2\x9a\x99\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace engine
