/*
 * These tests check what the desktop platform tells a game about itself and its player, and how it
 * answers requests that only a phone can serve. Country and language are steered through an SDL
 * hint and through overrides in the configuration. A capturing appender on the platform's logger
 * lets the tests check warnings and notes as well as return values. Both the logger and the hint
 * are shared by the whole process, so the fixture puts them back after each test.
 */
#include "engine/platform/DesktopPlatform.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"

namespace engine {
namespace {

// The desktop's preferred locales come from SDL, which lets a hint stand in for the system setting.
class DesktopPlatformTest : public ::testing::Test {
protected:
    // The logger is found by name and outlives the fixture, so the appender added here has to be
    // removed again in TearDown.
    void SetUp() override { Logger::Get("DesktopPlatform").AddAppender(_log); }
    void TearDown() override {
        Logger::Get("DesktopPlatform").RemoveAppender(_log);
        SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
    }

    static void PreferredLocales(const char* locales) { SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, locales); }

    std::shared_ptr<CapturingAppender> _log = std::make_shared<CapturingAppender>();
};

// A usable override wins, otherwise the preferred locales decide. Country and language are settled
// separately: "fr,es_ES" gives French from the first entry but ES from the second, as "fr" names
// no country.
TEST_F(DesktopPlatformTest, CountryAndLanguageComeFromOverridesThenPreferredLocale) {
    struct Case {
        const char* locales;
        std::string countryOverride;
        std::string languageOverride;
        std::string country;
        std::string language;
    };
    const Case cases[] = {
        {"de_DE", "", "", "DE", "German"},
        {"pl_PL,en_US", "", "", "PL", "Polish"},
        {"fr,es_ES", "", "", "ES", "French"},  // the first locale with a country decides the country
        {"zh_TW", "", "", "TW", "ChineseTraditional"},
        {"sw_KE", "", "", "KE", "Unknown"},
        {"C", "", "", "", "English"},
        {"de_DE", "CH", "french", "CH", "French"},
        {"de_DE", "pl", "", "pl", "German"},  // reported as given, so lower case can be tried
        {"de_DE", "POL", "Klingon", "DE", "German"},
        {"de_DE", "1A", "../base", "DE", "German"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locales) + " / " + c.countryOverride + " / " + c.languageOverride);
        // The hint is set before the platform is built, so it holds both for what is read during
        // construction and for what is read later.
        PreferredLocales(c.locales);
        DesktopPlatform platform({.identifier = "com.dovrin.rollway",
                                  .countryOverride = c.countryOverride,
                                  .languageOverride = c.languageOverride});
        EXPECT_EQ(platform.CountryCode(), c.country);
        EXPECT_EQ(platform.SystemLanguage(), c.language);
    }
    // The log is not cleared between cases, so these checks look at the warnings of all of them
    // together.
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "Ignoring country override \"POL\""));
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "Ignoring language override \"../base\""));
    // The warning names what the player could have meant.
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "the known names are Afrikaans, Arabic,"));
    // "Unknown" is the answer for a locale such as "sw_KE", but it is no language a player could
    // choose, so the list of known names must leave it out.
    EXPECT_FALSE(_log->Contains(LogLevel::Warn, "Unknown"));
}

TEST_F(DesktopPlatformTest, ApplicationNamesAreTheConfiguredOnes) {
    DesktopPlatform platform({.identifier = "com.dovrin.rollway"});
    EXPECT_EQ(platform.productName(), "Rollway");
    EXPECT_EQ(platform.identifier(), "com.dovrin.rollway");
}

TEST_F(DesktopPlatformTest, AdvertisingIdErrorArrivesOnlyWhenCallbacksRun) {
    DesktopPlatform platform({});
    struct Answer {
        std::string id;
        bool tracking;
        std::string error;
    };
    // The optional tells "not called yet" from "called with an empty id", which is just what the
    // callback delivers here.
    std::optional<Answer> answer;
    platform.RequestAdvertisingIdentifierAsync(
        [&answer](const std::string& id, bool tracking, const std::string& error) {
            answer = Answer{id, tracking, error};
        });
    // The callback must not run inside the request itself; it waits until RunPendingCallbacks is
    // called, so callers are never re-entered while still asking.
    EXPECT_FALSE(answer.has_value());

    platform.RunPendingCallbacks();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->id, "");
    EXPECT_FALSE(answer->tracking);
    EXPECT_EQ(answer->error, DesktopPlatform::kNoAdvertisingIdError);
}

TEST_F(DesktopPlatformTest, LinksOtherThanStorePagesAreRefusedWithAWarning) {
    DesktopPlatform platform({});
    EXPECT_FALSE(platform.OpenURL("https://example.com/"));
    // Beginning like a store page is not enough: the extra text after the id makes this link
    // refused too.
    EXPECT_FALSE(platform.OpenURL("market://details?id=x;xdg-open /"));
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "Refusing to open \"https://example.com/\""));
}

// No desktop handler serves a phone store's scheme: the player's press is noted, once per page, and the
// caller carries on as after any store page.
TEST_F(DesktopPlatformTest, StorePagesAreNotedOnceEachAndNotOpened) {
    DesktopPlatform platform({.identifier = "com.dovrin.rollway"});
    const std::string own = "market://details?id=com.dovrin.rollway";
    const std::string other = "market://details?id=com.dovrin.other";
    // The result is false for store pages as well, so it cannot tell them from refused links; the
    // log does, with Info here and a warning there.
    EXPECT_FALSE(platform.OpenURL(own));
    EXPECT_FALSE(platform.OpenURL(own));
    EXPECT_FALSE(platform.OpenURL(other));

    std::vector<std::string> noted;
    for (const LogEntry& entry : _log->entries()) {
        EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
        noted.push_back(entry.message);
    }
    // Three calls leave two notes, because the repeated page is noted only the first time.
    EXPECT_EQ(noted, (std::vector<std::string>{"No store app on the desktop to open " + own,
                                               "No store app on the desktop to open " + other}));
}

TEST_F(DesktopPlatformTest, HasNoVibrator) {
    DesktopPlatform platform({});
    // Both calls must simply return on a machine without a vibrator, so callers need not ask
    // first.
    platform.Vibrate(20);
    platform.CancelVibration();
    EXPECT_FALSE(platform.HasVibrator());
}

}  // namespace
}  // namespace engine
