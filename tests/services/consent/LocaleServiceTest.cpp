/*
 * Checks how a country code and a debug preference together decide whether a player needs the
 * consent question. The code comes from a fake platform that is registered in the global Java
 * registry, and the override comes from an in-memory store. Both are global, so they are installed
 * before the service is used and removed afterwards. The tests of the code list call the static
 * check directly and need neither.
 */
#include "services/consent/LocaleService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/JavaRegistry.hpp"
#include "engine/platform/PlatformJavaClasses.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"

namespace {

struct AffectedCase {
    const char* name;
    std::string country;
    std::optional<int> forcePopup;  // the debug override, absent when nullopt
    bool affected;
};

class LocaleServiceTest : public ::testing::TestWithParam<AffectedCase> {
protected:
    // The service takes no platform as an argument; it reaches the fake through the registered
    // Java classes, so registration has to come before the first LocaleService call.
    void SetUp() override {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        _platform = std::make_shared<engine::FakePlatform>();
        engine::PlatformJavaClasses::Register(engine::JavaRegistry::Global(), _platform);
    }
    void TearDown() override {
        engine::PlatformJavaClasses::Unregister(engine::JavaRegistry::Global());
        engine::Preferences::Use(nullptr);
    }

    std::shared_ptr<engine::FakePlatform> _platform;
};

TEST_P(LocaleServiceTest, ConsentCountryElseTheDebugOverrideDecides) {
    const AffectedCase& c = GetParam();
    _platform->countryCode(c.country);
    // Without an override the key is not written at all, which differs from storing a 0.
    if (c.forcePopup) {
        engine::Preferences::Current().SetInt("Cheats.Gdpr.ForceGdprPopup", *c.forcePopup);
    }
    LocaleService service;
    EXPECT_EQ(service.CountryCode(), c.country);
    EXPECT_EQ(service.DecideUserAffectedByGdpr(), c.affected);
}

// The override can add the consent question but not take it away: PL with 2 stays affected, CH
// with 1 becomes affected and CH with 2 does not. It also works with no country at all. The
// lower-case pl is not matched.
INSTANTIATE_TEST_SUITE_P(Countries, LocaleServiceTest,
                         ::testing::Values(AffectedCase{"Germany", "DE", std::nullopt, true},
                                           AffectedCase{"Poland", "PL", std::nullopt, true},
                                           AffectedCase{"PolandWithOverrideTwo", "PL", 2, true},
                                           AffectedCase{"LowerCasePoland", "pl", std::nullopt, false},
                                           AffectedCase{"Switzerland", "CH", std::nullopt, false},
                                           AffectedCase{"SwitzerlandForced", "CH", 1, true},
                                           AffectedCase{"SwitzerlandOverrideTwo", "CH", 2, false},
                                           AffectedCase{"UnitedStates", "US", std::nullopt, false},
                                           AffectedCase{"NoCountryForced", "", 1, true},
                                           AffectedCase{"NoCountry", "", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleServiceCodesTest, EveryListedCodeAndNoOtherFormNeedsConsent) {
    // Pins the size of the list, so adding or dropping a country has to be a deliberate change
    // here too.
    EXPECT_EQ(LocaleService::GdprCountryCodes.size(), 31u);
    for (std::string_view code : LocaleService::GdprCountryCodes) {
        EXPECT_TRUE(LocaleService::NeedsGdprConsent(code)) << code;
    }
    // The match is exact: other case, a trailing space or a longer code all fail, and so does EU,
    // which is not on the list.
    for (const char* other : {"de", "De", "DE ", "", "EU", "CH", "DEU"}) {
        EXPECT_FALSE(LocaleService::NeedsGdprConsent(other)) << other;
    }
}

TEST(LocaleServiceCodesTest, ACodeThatMissesOnlyByCaseIsLoggedOnceAtInfo) {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    auto platform = std::make_shared<engine::FakePlatform>();
    engine::PlatformJavaClasses::Register(engine::JavaRegistry::Global(), platform);
    auto capture = std::make_shared<engine::CapturingAppender>();
    // The appender listens to the whole registry, so the count of two below also rules out extra
    // entries from other loggers.
    engine::LogRegistry::Global().AddAppender(capture);

    platform->countryCode("pl");
    EXPECT_FALSE(LocaleService().DecideUserAffectedByGdpr());
    platform->countryCode("");
    EXPECT_FALSE(LocaleService().DecideUserAffectedByGdpr());

    engine::LogRegistry::Global().RemoveAppender(capture);
    engine::PlatformJavaClasses::Unregister(engine::JavaRegistry::Global());
    engine::Preferences::Use(nullptr);
    // The checks come after the clean-up, because a failing ASSERT returns at once and would
    // otherwise leave the appender and the platform registered for later tests. Two entries are
    // one for "pl" and one for the empty code.
    ASSERT_EQ(capture->entries().size(), 2u);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Info, "\"pl\" is not in upper case"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Info, "tells no country"));
}

}  // namespace
