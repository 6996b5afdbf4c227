/*
 * Runs ScriptableGameConfig against remote texts that are good, partly good or unusable, and
 * checks the resulting values together with the logged warnings. The fixture loads the shipped
 * file anew for each test and captures the log; a test then sets a source, calls ActivateFetched
 * and compares RemoteValues snapshots. Two outcomes are kept apart: text that cannot be parsed
 * into an object changes nothing, while a bad field inside a good object loses only that field.
 */
#include "shell/config/ScriptableGameConfig.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"

namespace {

const std::filesystem::path kGameConfig =
    std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config" / "GameConfig.json";

// The five remotely configurable values, to compare before and after an activation.
struct RemoteValues {
    std::optional<std::string> abTest;
    std::optional<std::string> abGroup;
    int firstAdFreeSeconds = 0;
    int adFreeSeconds = 0;
    int adFreeSkips = 0;

    // Copies the values, so a snapshot taken before an activation does not change with it.
    static RemoteValues Of(const IGameConfig& c) {
        return {c.ABTest(), c.ABGroup(), c.FirstAdFreeSeconds(), c.AdFreeSeconds(), c.AdFreeSkips()};
    }
    // Compares member by member; a missing test name and an empty one count as different.
    bool operator==(const RemoteValues&) const = default;
};

class ScriptableGameConfigTest : public ::testing::Test {
protected:
    // The appender is attached after loading, so the log holds only what happens from then on.
    void SetUp() override {
        _config = ScriptableGameConfig::Load(kGameConfig);
        _logger.AddAppender(_log);
    }
    // The logger outlives the fixture, and must not keep feeding the log of a finished test.
    void TearDown() override { _logger.RemoveAppender(_log); }

    std::unique_ptr<ScriptableGameConfig> _config;
    std::shared_ptr<engine::CapturingAppender> _log = std::make_shared<engine::CapturingAppender>();
    engine::Logger& _logger = engine::Logger::Get("ScriptableGameConfig");
};

struct ActivationCase {
    std::string name;
    // The text exactly as the source returns it, which need not be JSON.
    std::string remote;
    // Edits the values the shipped file gives into those expected after the activation.
    void (*expect)(RemoteValues&);
    // Checked in both directions: a case with false fails if a "Remote config" warning appears.
    bool warns;
};

class ActivateFetchedTest : public ScriptableGameConfigTest,
                            public ::testing::WithParamInterface<ActivationCase> {};

// Expected values start from the shipped ones and the case changes some of them, so a field the
// case does not mention must keep the value from the file.
TEST_P(ActivateFetchedTest, AppliesWhatIsValidAndKeepsTheRest) {
    const ActivationCase& c = GetParam();
    RemoteValues expected = RemoteValues::Of(*_config);
    c.expect(expected);
    // Capturing by reference is fine because the parameter lives longer than the test body.
    _config->RemoteConfigSource([&c] { return c.remote; });

    _config->ActivateFetched();

    EXPECT_EQ(RemoteValues::Of(*_config), expected);
    EXPECT_EQ(_log->Contains(engine::LogLevel::Warn, "Remote config"), c.warns);
}

INSTANTIATE_TEST_SUITE_P(
    ScriptableGameConfigTest, ActivateFetchedTest,
    ::testing::Values(
        ActivationCase{"AllFive",
                       R"({"Game.ABTest": "speed", "Game.ABGroup": "b", "Game.FirstAdFreeSeconds": 30,
                           "Game.AdFreeSeconds": 45, "Game.AdFreeSkips": 0})",
                       [](RemoteValues& v) {
                           // In the order of the members: test, group, first ad-free seconds,
                           // ad-free seconds, skips. The final 0 is a real value and must be
                           // applied, not taken for a missing one.
                           v = {"speed", "b", 30, 45, 0};
                       },
                       false},
        ActivationCase{"NullTestName",
                       R"({"Game.ABTest": null, "Game.ABGroup": null, "Game.FirstAdFreeSeconds": 120,
                           "Game.AdFreeSeconds": 30, "Game.AdFreeSkips": 3})",
                       [](RemoteValues& v) {
                           // A null in the remote text is valid and clears the name; it does not
                           // mean "keep the old one".
                           v = {std::nullopt, std::nullopt, 120, 30, 3};
                       },
                       false},
        ActivationCase{"BrokenJson", R"({"Game.AdFreeSeconds": 30)", [](RemoteValues&) {}, true},
        ActivationCase{"EmptyText", "", [](RemoteValues&) {}, true},
        ActivationCase{"NumberBeyondDouble",
                       R"({"Game.ABTest": "t", "Game.ABGroup": "g", "Game.FirstAdFreeSeconds": 10,
                           "Game.AdFreeSeconds": 1e309, "Game.AdFreeSkips": -1e999})",
                       [](RemoteValues&) {}, true},
        ActivationCase{"NotAnObject", R"([30, 45])", [](RemoteValues&) {}, true},
        ActivationCase{"StringForInteger",
                       R"({"Game.ABTest": "t", "Game.ABGroup": "g", "Game.FirstAdFreeSeconds": 10,
                           "Game.AdFreeSeconds": "30", "Game.AdFreeSkips": 5})",
                       [](RemoteValues& v) {
                           // "Game.AdFreeSeconds" is left out because "30" in quotes is not
                           // converted to a number. The four others still apply, although the bad
                           // field stands between them.
                           v.abTest = "t";
                           v.abGroup = "g";
                           v.firstAdFreeSeconds = 10;
                           v.adFreeSkips = 5;
                       },
                       true},
        ActivationCase{"FractionAndOverflow",
                       R"({"Game.ABTest": "t", "Game.ABGroup": "g", "Game.FirstAdFreeSeconds": 4294967296,
                           "Game.AdFreeSeconds": 30.5, "Game.AdFreeSkips": -1})",
                       [](RemoteValues& v) {
                           // 4294967296 is 2^32, one more than 32 bits can hold, and cutting it
                           // down would give 0. It and the fraction 30.5 are refused, so both
                           // durations stay as shipped.
                           v.abTest = "t";
                           v.abGroup = "g";
                           // A negative count is an ordinary integer here and is applied without a
                           // range check.
                           v.adFreeSkips = -1;
                       },
                       true},
        ActivationCase{"MissingAndWrongTypedStrings",
                       R"({"Game.ABTest": 7, "Game.FirstAdFreeSeconds": 10, "Game.AdFreeSeconds": 20,
                           "Game.AdFreeSkips": 2})",
                       [](RemoteValues& v) {
                           // The test name has the wrong type and the group is absent; both keep
                           // the values from the file.
                           v.firstAdFreeSeconds = 10;
                           v.adFreeSeconds = 20;
                           v.adFreeSkips = 2;
                       },
                       true}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return info.param.name; });

// Activation changes the loaded object only: the next run starts from the file again.
TEST_F(ScriptableGameConfigTest, ActivatedValueLastsUntilTheNextActivationAndIsNotStored) {
    const int shipped = _config->AdFreeSeconds();
    std::string remote = R"({"Game.ABTest": "a", "Game.ABGroup": "b", "Game.FirstAdFreeSeconds": 1,
                             "Game.AdFreeSeconds": 30, "Game.AdFreeSkips": 1})";
    // Holds a reference to the local text, so assigning to it below changes what the next
    // activation reads without setting a new source.
    _config->RemoteConfigSource([&remote] { return remote; });

    _config->ActivateFetched();
    EXPECT_EQ(_config->AdFreeSeconds(), 30);
    remote = R"({"Game.ABTest": "a", "Game.ABGroup": "b", "Game.FirstAdFreeSeconds": 1,
                 "Game.AdFreeSeconds": 90, "Game.AdFreeSkips": 1})";
    _config->ActivateFetched();
    EXPECT_EQ(_config->AdFreeSeconds(), 90);

    // A fresh load must give the first value again, which shows that neither activation wrote to
    // the file.
    EXPECT_EQ(ScriptableGameConfig::Load(kGameConfig)->AdFreeSeconds(), shipped);
}

// The three failures run one after another on the same object, and the snapshot is compared once
// at the end, so none of them may change a value or let an exception out.
TEST_F(ScriptableGameConfigTest, FailingSourcesKeepTheValues) {
    const RemoteValues before = RemoteValues::Of(*_config);

    _config->ActivateFetched();  // no source set
    _config->RemoteConfigSource([]() -> std::string { throw std::runtime_error("offline"); });
    _config->ActivateFetched();
    // The path has folders in it, but the warning expected below names only the file.
    _config->RemoteConfigSource(ScriptableGameConfig::TextResourceSource("no/such/RemoteConfig.json"));
    _config->ActivateFetched();

    EXPECT_EQ(RemoteValues::Of(*_config), before);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warn, "No remote config source"));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warn, "offline"));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warn, "Could not read the text resource RemoteConfig.json"));
}

}  // namespace
