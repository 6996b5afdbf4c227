/*
 * Builds the desktop platform from command-line overrides and an assets folder, first alone and
 * then under a running Application. The first test writes small configuration files into temporary
 * folders and reads back the identifier, country and language. The second steps the game with a
 * manual clock until the main menu is up, clicks its rate button, and reads the result from
 * captured log lines, analytics journals and the app context. The log registry and the analytics
 * are reached through global accessors, so the capturing appender is added before the application
 * is built and taken out after it is destroyed.
 */
#include "app/MakeDesktopPlatform.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.hpp"
#include "app/startup/Application.hpp"
#include "engine/canvas/PointerEventData.hpp"
#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/platform/StoreUrlFilter.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "ui/buttons/UiImageButton.hpp"

namespace {

namespace fs = std::filesystem;

// mkdtemp writes the real name over the X characters in pattern, so the string must be writable
// and is returned only after the call. The caller removes the folder.
fs::path FreshFolder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "rollway_platform_XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

// The language is given in lower case, while the platform is expected to report it as "English".
CommandLine Overrides() {
    CommandLine line;
    line.country = "US";
    line.language = "english";
    return line;
}

struct ConfigCase {
    const char* name;
    const char* appConfig;  // nullptr: no file
    const char* identifier;
};

TEST(MakeDesktopPlatformTest, IdentifierIsTheAssetsConfiguredOneAndDeviceFollowsTheCommandLine) {
    // A missing, truncated or wrongly typed file gives an empty identifier instead of an
    // exception, and the country and language still come through.
    const ConfigCase cases[] = {
        {"configured",
         R"({"AppId": "com.example.marbles", "TargetFrameRate": 60, "LoggingHost": "", "LoggingPort": 0})",
         "com.example.marbles"},
        {"missing file", nullptr, ""},
        {"broken file", R"({"AppId": "com.example.marbles", )", ""},
        {"field of the wrong shape",
         R"({"AppId": 7, "TargetFrameRate": 60, "LoggingHost": "", "LoggingPort": 0})", ""},
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path assets = FreshFolder();
        if (c.appConfig != nullptr) {
            fs::create_directories(assets / "config");
            // The temporary stream closes at the end of this statement, so the text is written out
            // before MakeDesktopPlatform reads it.
            std::ofstream(assets / "config" / "AppConfig.json") << c.appConfig;
        }
        const std::unique_ptr<engine::DesktopPlatform> platform = MakeDesktopPlatform(Overrides(), assets);
        EXPECT_EQ(platform->identifier(), c.identifier);
        EXPECT_EQ(platform->CountryCode(), "US");
        EXPECT_EQ(platform->SystemLanguage(), "English");
        fs::remove_all(assets);
    }
}

bool NamesEvent(const engine::SdkJournal& journal, const std::string& name) {
    for (const engine::SdkCall& call : journal.calls()) {
        if (call.name == name) {
            return true;
        }
    }
    return false;
}

// Returns null while no live, topmost main menu has a view, which the frame loop takes as a reason
// to run another frame. hasView is tested before view() is read.
MainMenuView* ShownMainMenu(Contexts& contexts) {
    for (GameEntity* entity : contexts.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == "MainMenu" && !entity->isDestroyed() && entity->hasView() &&
            entity->isTopModal()) {
            return dynamic_cast<MainMenuView*>(entity->view().Value);
        }
    }
    return nullptr;
}

// The game on the platform the program builds, with the shipped assets: the session starts without
// telling the analytics of a foreign bundle, and the main menu's rate button asks for the store page of
// the configured identifier, which the desktop notes, while the rating goes on as on a phone.
TEST(MakeDesktopPlatformTest, ProgramsPlatformReportsNoBundleMismatchAndRatesItsOwnStorePage) {
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::LogRegistry::Global().AddAppender(capture);
    {
        // Declared before app, which receives its address, so the clock is destroyed after the
        // application.
        engine::ManualClock clock;
        ApplicationOptions options;
        options.assetsDir = ROLLWAY_ASSETS_DIR;
        options.seed = 11;
        Application app(options, MakeDesktopPlatform(Overrides(), options.assetsDir), &clock);
        app.Boot();
        engine::AnalyticsSdks::Current().KeepCalls(true);
        const std::string appId = app.configs().AppConfig->AppId();
        ASSERT_FALSE(appId.empty());
        Contexts& contexts = app.contexts();
        MainMenuView* menu = nullptr;
        // Gives the menu at most 900 frames of 1/60 s, which is 15 s of game time, and stops at
        // the first frame that shows it.
        for (int frame = 0; frame < 900 && menu == nullptr; ++frame) {
            clock.Advance(1.0 / 60.0);
            app.Tick();
            menu = contexts.app().isGameReady() ? ShownMainMenu(contexts) : nullptr;
        }
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(contexts.app().hasSessionStart());
        // At rest, so that the menu listens to its buttons.
        for (int frame = 0; frame < 60; ++frame) {
            clock.Advance(1.0 / 60.0);
            app.Tick();
        }
        engine::AnalyticsSdks& sdks = engine::AnalyticsSdks::Current();
        for (engine::SdkJournal* journal :
             {&sdks.appEventsJournal(), &sdks.appAnalyticsJournal(), &sdks.engineAnalyticsJournal()}) {
            // Either name counts as the start of a session. This check also keeps the next one
            // meaningful, since an empty journal would contain no bundle_mismatch either.
            EXPECT_TRUE(NamesEvent(*journal, "session_start") || NamesEvent(*journal, "login"))
                << journal->backend();
            EXPECT_FALSE(NamesEvent(*journal, "bundle_mismatch")) << journal->backend();
        }

        ASSERT_NE(menu->RateButton, nullptr);
        engine::PointerEventData click;
        menu->RateButton->OnPointerClick(click);
        clock.Advance(1.0 / 60.0);
        app.Tick();
        EXPECT_TRUE(capture->Contains(
            engine::LogLevel::Info,
            "No store app on the desktop to open " + std::string(engine::StoreUrlFilter::kPrefix) + appId));
        EXPECT_FALSE(capture->Contains(engine::LogLevel::Warn, "Refusing to open"));
        EXPECT_TRUE(contexts.app().isAppRated());
        EXPECT_TRUE(NamesEvent(sdks.engineAnalyticsJournal(), "rate"));
    }
    engine::LogRegistry::Global().RemoveAppender(capture);
}

}  // namespace
