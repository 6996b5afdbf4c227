/*
 * Boots the whole application against scripted SDKs and checks how analytics comes up: what
 * startup waits for, what consent and remote values change, and what ends up on disk. A test sets
 * its SDK scripts before the first frame, steps until a startup flag is set, then reads the SDK
 * state or the recorded calls. The SDK set, the preferences and the log registry are process-wide,
 * so each case builds an application of its own and takes its log appender off again. The last
 * test reads the journal files, so it first lets its application end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/startup/Application.hpp"
#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "tests/integration/AppHarness.hpp"

namespace {

// Looks the SDK set up on each call instead of keeping a reference, because the process-wide state
// is reset whenever an application ends and the looped tests build several in turn.
engine::AnalyticsSdks& Sdks() {
    return engine::AnalyticsSdks::Current();
}

// Services that startup still waits for: the count drops as their markers go, and zero lets the
// next frame finish the startup.
std::size_t Pending(AppHarness& harness) {
    return harness.contexts().app().GetGroup(AppMatcher::PendingInitialization()).count();
}

// The process id and the test name keep parallel runs and different tests out of each other's
// folders. Call it only from a running test, since current_test_info() is null outside one.
std::filesystem::path TempFolder(const std::string& what) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("rollway-analytics-" + std::to_string(::getpid()) + "-" + what + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(AnalyticsStartupTest, TheApplicationWaitsForEveryMarkerAndStartsTheFrameAfterTheLastGoes) {
    AppHarness harness;
    harness.Boot();
    // Set before the first frame, so the fetch cannot finish early and the remote configuration's
    // marker is sure to be the last one left.
    Sdks().remoteConfig().HoldFetches(true);
    harness.Step();
    // The ad provider, attribution, social and app analytics each hold one from the first frame.
    EXPECT_EQ(Pending(harness), 4u);
    EXPECT_FALSE(harness.contexts().app().areAllServicesInitialized());

    harness.Step(40);
    AppContext& app = harness.contexts().app();
    EXPECT_TRUE(app.areAllScenesPreloaded());
    EXPECT_EQ(Pending(harness), 1u);  // the remote configuration's, waiting for its fetch
    EXPECT_FALSE(app.areAllServicesInitialized());
    EXPECT_FALSE(app.isAppInitialized());

    ASSERT_EQ(Sdks().remoteConfig().heldFetches(), 1u);
    // Releasing completes the fetch at once: the marker is gone without a step. The application
    // flags are still set by a frame, so they stay false until the next Step().
    Sdks().remoteConfig().ReleaseHeldFetches();
    EXPECT_EQ(Pending(harness), 0u);
    EXPECT_FALSE(app.isAppInitialized());
    harness.Step();
    EXPECT_TRUE(app.areAllServicesInitialized());
    EXPECT_TRUE(app.isAppInitialized());
}

struct ConsentCase {
    const char* name;
    const char* country;
    GdprStatus analytics;  // stored answer; the age is confirmed so that no popup is asked
    bool consent;
};

TEST(AnalyticsStartupTest, EachSdkStartsWithTheConsentTheStoredAnswersGive) {
    const ConsentCase cases[] = {
        {"outside the rules", "US", GdprStatus::NotAffected, true},
        {"affected, opted in", "PL", GdprStatus::OptIn, true},
        {"affected, opted out", "PL", GdprStatus::OptOut, false},
    };
    // The harness lives for one turn only, so the consent and the journals of one case do not
    // reach the next.
    for (const ConsentCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness::Options options;
        options.country = c.country;
        AppHarness harness(options);
        // Written after the harness is built, because an application starts from fresh
        // process-wide state, and before Boot(), so that startup finds the answers already stored.
        engine::Preferences::Current().SetInt("Corvel.Gdpr.Consent.Age", 1);
        engine::Preferences::Current().SetInt("Corvel.Gdpr.Consent.Analytics", static_cast<int>(c.analytics));
        harness.Boot();
        // Makes the journals hold their calls in memory, which the calls() queries below depend
        // on; without it they come back empty.
        Sdks().KeepCalls(true);
        ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameInitialized(); }, 60), -1);

        EXPECT_EQ(Sdks().attribution().started(), c.consent);
        EXPECT_EQ(Sdks().attribution().enabled(), c.consent);
        EXPECT_EQ(Sdks().appEvents().IsInitialized(), c.consent);
        // The app analytics SDK starts regardless; its collection follows the consent.
        EXPECT_EQ(Sdks().appAnalyticsJournal().calls("checkAndFixDependencies").size(), 1u);
        EXPECT_EQ(Sdks().appAnalytics().analyticsCollectionEnabled(), c.consent);
        EXPECT_EQ(Sdks().appAnalytics().crashCollectionEnabled(), c.consent);
        EXPECT_EQ(Sdks().engineAnalytics().enabled(), c.consent);
        // The session start reaches the back ends: collected with consent, recorded as not collected
        // without; the social SDK gets nothing without consent.
        const auto logins = Sdks().appAnalyticsJournal().calls("logEvent");
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(logins.empty());
        EXPECT_EQ(logins.back().name, "login");
        EXPECT_EQ(logins.back().collected, c.consent);
        EXPECT_EQ(Sdks().appEventsJournal().calls("logAppEvent").size(), c.consent ? 1u : 0u);
        // The attribution SDK ends its delayed start with the session parameters whatever the consent.
        EXPECT_EQ(Sdks().attributionJournal().calls("sendFirstPackages").size(), 1u);
    }
}

TEST(AnalyticsStartupTest, RemoteValuesAreInTheGameConfigurationBeforeTheGameStarts) {
    AppHarness harness;
    harness.Boot();
    Sdks().KeepCalls(true);
    // The server sends one value, "config", whose text is itself a JSON object with the game's
    // fields. It is scripted before the first frame so that the startup fetch receives it.
    Sdks().remoteConfig().ScriptServerValues(
        {{"config", R"({"Game.ABTest":"remote-test","Game.ABGroup":"b","Game.FirstAdFreeSeconds":5,)"
                    R"("Game.AdFreeSeconds":30,"Game.AdFreeSkips":7})"}});
    AppContext& app = harness.contexts().app();
    // Stops in the first frame with the application initialized, while the game is not: the values
    // read below are therefore the ones the game will start with.
    ASSERT_NE(harness.StepUntil([&] { return app.isAppInitialized(); }, 60), -1);
    EXPECT_FALSE(app.isGameInitialized());
    const IGameConfig& game = *harness.app().configs().GameConfig;
    EXPECT_EQ(game.ABTest(), "remote-test");
    EXPECT_EQ(game.ABGroup(), "b");
    EXPECT_EQ(game.FirstAdFreeSeconds(), 5);
    EXPECT_EQ(game.AdFreeSeconds(), 30);
    EXPECT_EQ(game.AdFreeSkips(), 7);
    // The attribution session parameters carry the remote A/B values.
    const auto parameters = Sdks().attributionJournal().calls("addSessionCallbackParameter");
    // Fatal, as parameters[0] is indexed next. The second argument of that first call holds the
    // A/B test value.
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(std::get<std::string>(parameters[0].arguments[1].value), "remote-test");
}

// With fetchError set the fetch itself fails and config is not used; with nullopt the fetch
// succeeds and delivers config. The warning is the text to look for in the log.
struct BadRemoteCase {
    const char* name;
    std::optional<std::string> fetchError;
    std::string config;
    std::string warning;
    // Expected after startup, 60 in every case. The mistyped case sends "30" as a string, and the
    // setting stays at 60 instead of becoming 30.
    int adFreeSeconds;
};

TEST(AnalyticsStartupTest, AFailedFetchOrABadRemoteValueIsLoggedAndTheGameStillStarts) {
    const BadRemoteCase cases[] = {
        {"fetch failure", "network unreachable", "", "Could not fetch remote config: network unreachable",
         60},
        {"not JSON", std::nullopt, "{\"Game.ABTest\": ", "Remote config is not valid JSON", 60},
        {"not an object", std::nullopt, "[30]", "Remote config is not a JSON object", 60},
        {"mistyped field", std::nullopt,
         R"({"Game.ABTest":"t","Game.ABGroup":"g","Game.FirstAdFreeSeconds":1,"Game.AdFreeSeconds":"30",)"
         R"("Game.AdFreeSkips":2})",
         "Remote config \"Game.AdFreeSeconds\" is not a 32-bit integer", 60},
    };
    for (const BadRemoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness harness;
        auto capture = std::make_shared<engine::CapturingAppender>();
        // Added before Boot() so that warnings from the whole startup are caught.
        engine::LogRegistry::Global().AddAppender(capture);
        harness.Boot();
        Sdks().remoteConfig().ScriptFetchError(c.fetchError);
        if (!c.fetchError) {
            Sdks().remoteConfig().ScriptServerValues({{"config", c.config}});
        }
        // The result is kept and checked only after the appender is removed: a fatal assertion
        // here would return early and leave the appender in the global registry.
        const int started =
            harness.StepUntil([&] { return harness.contexts().app().isGameInitialized(); }, 60);
        engine::LogRegistry::Global().RemoveAppender(capture);
        EXPECT_NE(started, -1);
        EXPECT_TRUE(capture->Contains(engine::LogLevel::Warn, c.warning));
        EXPECT_EQ(harness.app().configs().GameConfig->AdFreeSeconds(), c.adFreeSeconds);
    }
}

// The assets with fake credentials in the service configuration, so that a leak can be searched for.
const std::map<std::string, std::string> kFakeKeys = {
    {"AdjustAppToken", "FAKEAPPTOKEN7781"},
    {"AdjustAdClicked", "FAKECLICKTOKEN"},
    {"AdjustAdWatched", "FAKEWATCHTOKEN"},
    {"AdjustLevelComplete", "FAKELEVELTOKEN"},
    {"MaxSdkKey", "FAKEMAXSDKKEY3345"},
    {"AndroidBannerAdUnitId", "FAKEBANNERUNIT"},
    {"AndroidInterstitialAdUnitId", "FAKEINTERUNIT"},
    {"AndroidRewardedAdUnitId", "FAKEREWARDUNIT"},
};
// Apart from kFakeKeys because these are written to the JSON as numbers. They need 64 bits:
// 2233445566, for one, is above the 32-bit limit of 2147483647.
const std::map<std::string, std::int64_t> kFakeSecret = {{"AdjustSecretId", 918273645},
                                                         {"AdjustSecretInfo1", 1122334455},
                                                         {"AdjustSecretInfo2", 2233445566},
                                                         {"AdjustSecretInfo3", 3344556677},
                                                         {"AdjustSecretInfo4", 4455667788}};

// Works on a copy, so the shipped assets stay as they are. The folder must exist and hold no
// earlier copy, since copy() reports an error for a file that is already there; TempFolder()
// provides for both.
std::filesystem::path AssetsWithFakeKeys(const std::filesystem::path& folder) {
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::copy(ROLLWAY_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / "config" / "ServiceConfig.json";
    // The input stream is a temporary that closes with this statement, so the same file can be
    // truncated and rewritten below.
    nlohmann::json service = nlohmann::json::parse(std::ifstream(file));
    for (const auto& [key, value] : kFakeKeys) service[key] = value;
    for (const auto& [key, value] : kFakeSecret) service[key] = value;
    std::ofstream(file) << service.dump(2);
    nlohmann::json script =
        nlohmann::json::parse(std::ifstream(assets / "config" / "AnalyticsStandIns.json"));
    script["PushToken"] = "FAKEPUSHTOKEN9911";
    std::ofstream(assets / "config" / "AnalyticsStandIns.json") << script.dump(2);
    return assets;
}

// Every value to search for, as text. Numbers are turned into plain decimal digits, the form JSON
// writes them in, so 918273645 is found as "918273645". The push token is spelled out here and in
// AssetsWithFakeKeys(), and the two must stay equal or the search looks for text that was never
// used.
std::vector<std::string> Secrets() {
    std::vector<std::string> secrets{"FAKEPUSHTOKEN9911"};
    for (const auto& [key, value] : kFakeKeys) secrets.push_back(value);
    for (const auto& [key, value] : kFakeSecret) secrets.push_back(std::to_string(value));
    return secrets;
}

TEST(AnalyticsStartupTest, ASessionLeavesReadableJournalsAndNoKeyInThemOrInTheLog) {
    const std::filesystem::path folder = TempFolder("journals");
    const std::filesystem::path assets = AssetsWithFakeKeys(folder);
    const std::filesystem::path data = folder / "data";
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::LogRegistry::Global().AddAppender(capture);
    {
        // Declared before the application, which holds a pointer to it, so that it is destroyed
        // after it.
        engine::ManualClock clock;
        ApplicationOptions options;
        options.assetsDir = assets;
        options.dataDir = data;
        options.seed = 7;
        auto platform = std::make_unique<engine::FakePlatform>();
        platform->countryCode("US");
        Application app(options, std::move(platform), &clock);
        app.Boot();
        // Two seconds of game time, 120 frames of 1/60 s. The clock moves before the tick so that
        // each frame sees its time as passed.
        for (int frame = 0; frame < 120; ++frame) {
            clock.Advance(1.0 / 60.0);
            app.Tick();
        }
        EXPECT_TRUE(app.contexts().app().isGameInitialized());
        // The journals are the files; the running program keeps none of their calls in memory.
        engine::AnalyticsSdks& sdks = Sdks();
        for (engine::SdkJournal* journal : {&sdks.attributionJournal(), &sdks.appEventsJournal(),
                                            &sdks.appAnalyticsJournal(), &sdks.engineAnalyticsJournal()}) {
            EXPECT_TRUE(journal->calls().empty()) << journal->backend();
        }
    }
    // The application resets the process state itself when it ends, which also closes the journals.
    engine::LogRegistry::Global().RemoveAppender(capture);

    std::map<std::string, std::vector<nlohmann::json>> journals;
    for (const char* backend : {"attribution", "app-events", "app-analytics", "engine-analytics"}) {
        std::ifstream in(data / "analytics" / (std::string(backend) + ".jsonl"));
        // Fatal, because a missing file would give no lines and the search below would pass
        // without having looked at anything.
        ASSERT_TRUE(in) << backend;
        // One JSON document to a line. The raw text is searched before it is parsed, which covers
        // field names and values alike, and parse() throws on a broken line, failing the test.
        for (std::string line; std::getline(in, line);) {
            for (const std::string& secret : Secrets()) {
                EXPECT_EQ(line.find(secret), std::string::npos) << backend << ": " << line;
            }
            journals[backend].push_back(nlohmann::json::parse(line));
        }
    }
    // True if the back end recorded the call, with the given name unless that is empty. A line
    // without a "name" field counts as having an empty one, but each line must have "call".
    auto has = [&](const std::string& backend, const std::string& call, const std::string& name = "") {
        for (const nlohmann::json& line : journals[backend]) {
            if (line["call"] == call && (name.empty() || line.value("name", "") == name))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(has("attribution", "start"));
    EXPECT_TRUE(has("attribution", "setEnabled"));
    EXPECT_TRUE(has("app-events", "logAppEvent", "session_start"));
    EXPECT_TRUE(has("app-analytics", "setAnalyticsCollectionEnabled"));
    EXPECT_TRUE(has("app-analytics", "logEvent", "login"));
    EXPECT_TRUE(has("app-analytics", "tokenReceived"));
    EXPECT_TRUE(has("engine-analytics", "setEnabled"));
    EXPECT_TRUE(has("engine-analytics", "customEvent", "session_start"));
    // The capture still holds its lines here: the test shares ownership of it, so removing it from
    // the registry did not destroy it.
    for (const std::string& line : capture->lines()) {
        for (const std::string& secret : Secrets()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
