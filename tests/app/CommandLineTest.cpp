#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    auto line = ParseCommandLine({"--headless", "--frames", "30", "--fps", "60", "--screenshot", "out.png",
                                  "--data-dir", "D", "--country", "de", "--language", "German"},
                                 error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->frames, 30);
    EXPECT_EQ(line->fps, 60);
    EXPECT_EQ(line->screenshot, "out.png");
    EXPECT_EQ(line->dataDir, "D");
    EXPECT_EQ(line->country, "de");
    EXPECT_EQ(line->language, "German");
}

TEST(CommandLineTest, MistakesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const auto& c :
         std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                           {{"--frames", "ten"}, "--frames needs a whole number above 0, not 'ten'"},
                           {{"--fps", "0"}, "--fps needs a whole number above 0, not '0'"},
                           {{"--bogus"}, "unknown option '--bogus'"}}) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}
