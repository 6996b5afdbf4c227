/*
 * Feeds argument lists to ParseCommandLine and checks either the parsed fields or the error text.
 * A successful parse gives a result that tests true; a mistake gives an empty one and fills in the
 * error string. Messages are compared in full, so a change of wording in the parser must be
 * matched here.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    // --autoplay takes no value and must leave the following --seed to be read as an option. The
    // seed -7 shows that a value may begin with a dash.
    auto line = ParseCommandLine(
        {"--frames",    "30",         "--fps",   "60",        "--screenshot", "out.png",    "--data-dir",
         "D",           "--assets",   "A",       "--country", "de",           "--language", "German",
         "--safe-area", "88,34,0,12", "--level", "12",        "--autoplay",   "--seed",     "-7"},
        error);
    // ASSERT rather than EXPECT: the lines below dereference the result, so the test must stop
    // here if parsing failed, printing the parser's message.
    ASSERT_TRUE(line) << error;
    EXPECT_FALSE(line->headless);
    EXPECT_EQ(line->assetsDir, "A");
    EXPECT_EQ(line->frames, 30);
    EXPECT_EQ(line->fps, 60);
    EXPECT_EQ(line->screenshot, "out.png");
    EXPECT_EQ(line->dataDir, "D");
    EXPECT_EQ(line->country, "de");
    EXPECT_EQ(line->language, "German");
    // The numbers keep the order in which they are written, top, bottom, left, right; the unequal
    // values would expose a swap.
    EXPECT_EQ(line->safeArea, (std::array<int, 4>{88, 34, 0, 12}));
    EXPECT_EQ(line->level, 12);
    EXPECT_TRUE(line->autoplay);
    EXPECT_EQ(line->seed, -7);
}

TEST(CommandLineTest, WithoutOptionsPlaysTheSavedLevelByHand) {
    std::string error;
    auto line = ParseCommandLine({}, error);
    ASSERT_TRUE(line) << error;
    // 0 stands for no level given. It cannot be confused with a choice, since --level refuses 0.
    EXPECT_EQ(line->level, 0);
    EXPECT_FALSE(line->autoplay);
    EXPECT_FALSE(line->seed);
}

TEST(CommandLineTest, MistakesAreNamed) {
    // The shared start of the --safe-area message; each case appends the rejected text in quotes.
    const std::string kSafeAreaHelp =
        "--safe-area needs four whole numbers of pixels T,B,L,R (for example 88,34,0,0), not ";
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A missing value and a bad one have different messages: "--level" alone needs a value, while
    // "-3" is taken as its value and refused for its range. --headless with --screenshot appears
    // in both orders, because the conflict must be found whichever comes first. A trailing comma
    // after four numbers is an error too.
    for (const auto& c :
         std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                           {{"--frames", "ten"}, "--frames needs a whole number above 0, not 'ten'"},
                           {{"--fps", "0"}, "--fps needs a whole number above 0, not '0'"},
                           {{"--level", "0"}, "--level needs a whole number above 0, not '0'"},
                           {{"--level", "-3"}, "--level needs a whole number above 0, not '-3'"},
                           {{"--level"}, "--level needs a value"},
                           {{"--seed", "4x"}, "--seed needs a whole number, not '4x'"},
                           {{"--seed"}, "--seed needs a value"},
                           {{"--bogus"}, "unknown option '--bogus'"},
                           {{"--country", "DEU"}, "--country needs a two-letter country code, not 'DEU'"},
                           {{"--country", "d1"}, "--country needs a two-letter country code, not 'd1'"},
                           {{"--screenshot", "shot.jpg"},
                            "--screenshot writes a PNG image; its name must end in .png, not 'shot.jpg'"},
                           {{"--headless", "--screenshot", "shot.png"},
                            "--screenshot needs a window; a --headless run draws nothing"},
                           {{"--safe-area", "88,34,0"}, kSafeAreaHelp + "'88,34,0'"},
                           {{"--safe-area", "88,34,0,0,"}, kSafeAreaHelp + "'88,34,0,0,'"},
                           {{"--safe-area", "88,-1,0,0"}, kSafeAreaHelp + "'88,-1,0,0'"},
                           {{"--safe-area", "a,b,c,d"}, kSafeAreaHelp + "'a,b,c,d'"},
                           {{"--screenshot", "shot.PNG", "--headless"},
                            "--screenshot needs a window; a --headless run draws nothing"}}) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(CommandLineTest, WindowSizeIsWidthTimesHeightInPixels) {
    std::string error;
    auto line = ParseCommandLine({"--window", "396x704"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->windowSize, (std::array<int, 2>{396, 704}));
    // Without the option the size is empty rather than a default, so callers can tell that none
    // was asked for.
    EXPECT_FALSE(ParseCommandLine({}, error)->windowSize);

    const std::string kHelp =
        "--window needs a size WxH in pixels, each from 1 to 16384 (for example 540x960), not ";
    // Covers missing parts, trailing text, a wrong separator, spaces, and values outside 1 to
    // 16384 on either side of the limit. 99999999999 does not fit a 32-bit integer and must still
    // give the ordinary message.
    for (const std::string text : {"540", "540x", "x960", "540x960x", "540*960", "540 x 960", "0x960",
                                   "540x-960", "16385x960", "wide", "99999999999x1"}) {
        EXPECT_FALSE(ParseCommandLine({"--window", text}, error)) << text;
        // The string is shared by all rounds, but each expected message quotes its own text, so a
        // stale one would not match.
        EXPECT_EQ(error, kHelp + "'" + text + "'");
    }
    // With no value at all there is nothing to quote, so the short message applies instead of the
    // size help.
    EXPECT_FALSE(ParseCommandLine({"--window"}, error));
    EXPECT_EQ(error, "--window needs a value");
}
