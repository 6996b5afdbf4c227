/*
 * Feeds JSON text to AnalyticsSdkScript::Parse and checks the fields that come out: values as
 * written, defaults for input that can't be used, and a latency clamped to its range. Bad input
 * gives a usable script, not an exception.
 */
#include "engine/sdk/AnalyticsSdkScript.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(AnalyticsSdkScriptTest, ReadsEveryFieldAndAConfigWrittenAsJson) {
    const auto script = engine::AnalyticsSdkScript::Parse(R"({
        "LatencyFrames": 3, "DependencyStatus": "UnavailableMissing", "FetchError": "offline",
        "RemoteValues": {"config": {"Game.AdFreeSeconds": 30}, "other": "text"},
        "PushToken": "t", "PushMessages": [{"MessageId": "m1", "Title": "Hi", "Data": {"k": "v", "n": 2}}]})",
                                                          "script");
    EXPECT_EQ(script.latencyFrames, 3);
    EXPECT_EQ(script.dependencyStatus, engine::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(script.fetchError, "offline");
    // A nested object is kept as compact JSON text, while a plain string is kept without its
    // quotes.
    EXPECT_EQ(script.remoteValues.at("config"), R"({"Game.AdFreeSeconds":30})");
    EXPECT_EQ(script.remoteValues.at("other"), "text");
    EXPECT_EQ(script.pushToken, "t");
    ASSERT_EQ(script.pushMessages.size(), 1u);
    EXPECT_EQ(script.pushMessages[0].MessageId, "m1");
    // The number 2 arrives as text, since push data holds strings.
    EXPECT_EQ(script.pushMessages[0].Data.at("n"), "2");
}

TEST(AnalyticsSdkScriptTest, BrokenOrMistypedInputFallsBackToTheDefaults) {
    // The third text is valid JSON with mistyped fields, which must fall back one by one.
    for (const char* text :
         {"not json", "[1]", R"({"LatencyFrames": "soon", "FetchError": 5, "PushToken": []})"}) {
        SCOPED_TRACE(text);
        const auto script = engine::AnalyticsSdkScript::Parse(text, "script");
        EXPECT_EQ(script.latencyFrames, 1);
        EXPECT_EQ(script.dependencyStatus, engine::DependencyStatus::Available);
        EXPECT_FALSE(script.fetchError);
        EXPECT_TRUE(script.pushToken.empty());
    }
    EXPECT_EQ(engine::AnalyticsSdkScript::Load("no/such/file.json").latencyFrames, 1);
}

TEST(AnalyticsSdkScriptTest, LatencyIsKeptWithinOneFrameAndOneHourOfFrames) {
    // The last two values are 2^63 and 2^64 - 1, too large for a signed 64-bit integer. Forced
    // into one they would turn negative and end at 1 instead of 3600.
    const struct {
        const char* written;
        int frames;
    } cases[] = {
        {"0", 1},
        {"-5", 1},
        {"-9223372036854775808", 1},
        {"3600", 3600},
        {"3601", 3600},
        {"9223372036854775808", 3600},
        {"18446744073709551615", 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string text = std::string(R"({"LatencyFrames": )") + c.written + "}";
        EXPECT_EQ(engine::AnalyticsSdkScript::Parse(text, "script").latencyFrames, c.frames);
    }
}

}  // namespace
