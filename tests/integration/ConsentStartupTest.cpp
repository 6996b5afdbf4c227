/*
 * Checks, for combinations of country, forced popup and stored age answer, whether the player is
 * asked for consent and what follows from that. Each case writes its preferences, boots the
 * application and compares three things: the stored consent values, the frame in which consent is
 * settled and the consent passed on to the ad SDK as seen in the log. A player who is asked must
 * block the services, as nobody answers the popup here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/integration/AppHarness.hpp"

namespace {

// An empty forcePopup leaves the override unset, which is different from storing a value that does
// not force anything.
struct ConsentCase {
    std::string country;
    std::optional<int> forcePopup;
    bool ageConfirmed;  // the age answer stored by an earlier run
};

// Test names must be unique and may not be empty, so the missing country and the lower-case one
// get words of their own. For example, "pl" with override 1 and a confirmed age becomes
// LowerPLForce1AgeConfirmed.
std::string Name(const ConsentCase& c) {
    std::string name = c.country.empty() ? "NoCountry" : c.country == "pl" ? "LowerPL" : c.country;
    name += c.forcePopup ? "Force" + std::to_string(*c.forcePopup) : "NoForce";
    name += c.ageConfirmed ? "AgeConfirmed" : "AgeUnanswered";
    return name;
}

// Matches as soon as an entity with the asset exists, whether or not its view has been built.
bool Requested(Contexts& contexts, const std::string& asset) {
    for (GameEntity* entity : contexts.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == asset) {
            return true;
        }
    }
    return false;
}

class ConsentStartupTest : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentStartupTest, CountryOverrideAndAgeDecideWhoIsAskedAndWhatTrackersGet) {
    const ConsentCase& c = GetParam();
    // The expectation is case-sensitive: "PL" is affected and "pl" is not. Only the override 1
    // adds a player to the affected; with 2 the country alone decides, so DE stays affected and US
    // does not.
    const bool affected = c.country == "DE" || c.country == "PL" || c.forcePopup == 1;
    const bool asked = affected && !c.ageConfirmed;

    AppHarness::Options options;
    options.country = c.country;
    AppHarness harness(options);
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::LogRegistry::Global().AddAppender(capture);
    engine::IPreferenceStore& store = engine::Preferences::Current();
    if (c.forcePopup) {
        store.SetInt("Cheats.Gdpr.ForceGdprPopup", *c.forcePopup);
    }
    if (c.ageConfirmed) {
        store.SetInt("Corvel.Gdpr.Consent.Age", 1);
    }
    harness.Boot();
    harness.Step();

    AppContext& app = harness.contexts().app();
    EXPECT_EQ(app.isUserAffectedByGdpr(), affected);
    // Startup writes these values even though nobody has answered: 2 for an affected player, 0 for
    // any other. An age confirmed earlier keeps its 1.
    const int unanswered = affected ? 2 : 0;
    EXPECT_EQ(store.GetInt("Corvel.Gdpr.Consent.Advertising", -1), unanswered);
    EXPECT_EQ(store.GetInt("Corvel.Gdpr.Consent.Analytics", -1), unanswered);
    EXPECT_EQ(store.GetInt("Corvel.Gdpr.Consent.Age", -1), c.ageConfirmed ? 1 : unanswered);

    // One frame has already been stepped, so the first one tried here is frame 2, and consent must
    // be settled in exactly that one. For a player who is asked, ten more frames pass without it
    // and the result is -1.
    const int settled = harness.StepUntil([&] { return app.isContinueWithGdprConsent(); }, 10);
    EXPECT_EQ(settled, asked ? -1 : 2);
    EXPECT_EQ(Requested(harness.contexts(), "GdprPopup"), asked);

    // The ad SDK starts once consent is settled; every service is ready only after it.
    harness.Step(30);
    engine::LogRegistry::Global().RemoveAppender(capture);
    EXPECT_EQ(app.areAllServicesInitialized(), !asked);
    if (asked) {
        EXPECT_FALSE(capture->Contains(engine::LogLevel::Debug, "SetGdprConsent"));
    } else {
        // An affected player who answered only the age question counts as opted out of analytics.
        const std::string consent = std::string("SetGdprConsent - consent: ") + (affected ? "False" : "True");
        EXPECT_TRUE(capture->Contains(engine::LogLevel::Debug, consent));
    }
}

// Six countries, three override states and two age states give 36 cases.
std::vector<ConsentCase> AllCases() {
    std::vector<ConsentCase> cases;
    for (const char* country : {"DE", "PL", "pl", "CH", "US", ""}) {
        for (std::optional<int> force :
             {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{2}}) {
            for (bool age : {false, true}) {
                cases.push_back({country, force, age});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Players, ConsentStartupTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
