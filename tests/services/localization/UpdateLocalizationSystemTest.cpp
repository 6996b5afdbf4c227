/*
 * Checks how the texts are chosen for a language, how a change of language reaches labels, and
 * what is shown when a resource is missing or unreadable. Launch builds fresh contexts and systems
 * and runs one frame; the language comes from the fake platform or from the preference store,
 * which outlives a launch. The resources are a map that the asset loader reads on demand, so a
 * test can edit it before launching. Results are read from the recording label, the app context
 * and the captured log.
 */
#include "services/localization/UpdateLocalizationSystem.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/app/AppEventSystems.hpp"
#include "model/app/AppListeners.hpp"
#include "model/app/Localization.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/localization/LocalizationSystems.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/assets/TextAsset.hpp"

namespace {

using engine::LogLevel;

// Stands in for a label: it only remembers which texts each event brought.
class RecordingLabel : public IAnyLocalizationListener {
public:
    void OnAnyLocalization(AppEntity*, Localization* value) override { received.push_back(value); }
    std::vector<Localization*> received;
};

// Two keys are enough to tell the sources apart: the German texts translate only the title, so the
// sound button must come from the base, while the French ones translate both.
constexpr const char* kBase = "Settings.Title = Settings\nSettings.SoundButton = Sound\n";

class UpdateLocalizationSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Platform::Use(&_platform);
        engine::Logger::Get("UpdateLocalizationSystem").AddAppender(_log);
        ReloadResources();
    }
    // Assets keeps what it loaded; a test that changes the resources starts a fresh cache.
    void ReloadResources() {
        Assets::Reset();
        // An unknown name gives a null asset, which stands for a missing resource. The loader
        // captures the fixture, so TearDown resets Assets while the fixture still exists.
        Assets::RegisterLoader<TextAsset>([this](const std::string& name) -> std::shared_ptr<TextAsset> {
            const auto found = _resources.find(name);
            return found == _resources.end() ? nullptr
                                             : std::make_shared<TextAsset>(TextAsset{name, found->second});
        });
    }
    void TearDown() override {
        Assets::Reset();
        engine::Logger::Get("UpdateLocalizationSystem").RemoveAppender(_log);
        // The global platform pointer refers to a member of this fixture and must not outlive it.
        engine::Platform::Use(nullptr);
    }

    // A launch with the application list's share: the language, the texts, and the App events that
    // reach labels. A second call is the next launch on the same store.
    void Launch() {
        // The old systems must go before the contexts they collect from are replaced.
        _systems.reset();
        _contexts = std::make_unique<Contexts>();
        _label.received.clear();
        _systems = std::make_unique<engine::Systems>();
        // The event systems come after the ones that build the texts, so that a single Execute
        // both builds them and tells the label.
        _systems->Emplace<LocalizationSystems>(*_contexts);
        _systems->Emplace<AppEventSystems>(*_contexts);
        // The listener is added before the first Execute; otherwise the label would miss the event
        // for the launch's first texts.
        _contexts->app().CreateEntity()->AddAnyLocalizationListener(&_label);
        _systems->Initialize();
        _systems->Execute();
    }

    // Needs a Launch first, since there are no contexts before it.
    std::string Shown(std::string_view key) { return _contexts->app().localization().value->Item(key); }

    std::map<std::string, std::string> _resources{
        {"base", kBase},
        {"German", "Settings.Title = Einstellungen\n"},
        {"French", "Settings.Title = Paramètres\nSettings.SoundButton = Son\n"},
    };
    engine::FakePlatform _platform;
    std::shared_ptr<engine::CapturingAppender> _log = std::make_shared<engine::CapturingAppender>();
    RecordingLabel _label;
    std::unique_ptr<Contexts> _contexts;
    // Declared last: the systems go before the contexts they collect from.
    std::unique_ptr<engine::Systems> _systems;
};

TEST_F(UpdateLocalizationSystemTest, FirstLaunchOnAGermanDeviceShowsGermanAndKeepsIt) {
    _platform.systemLanguage("German");
    Launch();
    ASSERT_EQ(_label.received.size(), 1u);
    EXPECT_EQ(_label.received[0]->SettingsTitle(), "Einstellungen");
    EXPECT_EQ(_label.received[0]->SettingsSoundButton(), "Sound");
    EXPECT_EQ(engine::Preferences::Current().GetString("Corvel.Localization.Language", ""), "German");

    // The device now says French, but the second launch finds German in the store, and that takes
    // precedence.
    _platform.systemLanguage("French");
    Launch();
    EXPECT_EQ(Shown("Settings.Title"), "Einstellungen") << "the first launch's choice stays";
}

TEST_F(UpdateLocalizationSystemTest, LanguageChangeReplacesTheTextsAndTellsTheLabels) {
    Launch();
    ASSERT_EQ(_label.received.size(), 1u);
    // Kept across the change to show that a new object is published instead of the old one being
    // rewritten; code still holding the old pointer can go on reading it.
    Localization* english = _label.received[0];
    EXPECT_EQ(english->SettingsTitle(), "Settings");

    _contexts->app().ReplaceLanguage("French");
    _systems->Execute();

    ASSERT_EQ(_label.received.size(), 2u);
    EXPECT_NE(_label.received[1], english);
    EXPECT_EQ(_label.received[1], _contexts->app().localization().value);
    EXPECT_EQ(_label.received[1]->SettingsSoundButton(), "Son");
    EXPECT_EQ(english->SettingsTitle(), "Settings") << "earlier texts stay readable";

    // No language change precedes this frame, so the label must not be told again.
    _systems->Execute();
    EXPECT_EQ(_label.received.size(), 2u) << "built once per language change";
}

TEST_F(UpdateLocalizationSystemTest, UntranslatedLanguageShowsTheBaseTextsWithoutAnError) {
    _platform.systemLanguage("Swedish");
    Launch();
    EXPECT_EQ(Shown("Settings.Title"), "Settings");
    // Having no resource for a language is a normal case, unlike a resource that exists but cannot
    // be read.
    EXPECT_TRUE(_log->entries().empty());
}

TEST_F(UpdateLocalizationSystemTest, UnreadableLanguageResourceFallsBackToTheBaseTextsWithAnError) {
    _platform.systemLanguage("German");
    // The first line is valid on its own, yet the title must show the base text: one bad line
    // rejects the whole resource. No reload is needed, as nothing has been loaded before Launch.
    _resources["German"] = "Settings.Title = Einstellungen\nthis line has no equals sign\n";
    Launch();
    ASSERT_EQ(_label.received.size(), 1u);
    EXPECT_EQ(Shown("Settings.Title"), "Settings");
    EXPECT_TRUE(_log->Contains(LogLevel::Error,
                               "Text resource German cannot be read (Invalid key: this line has "
                               "no equals sign); the base texts are shown"));
}

// The title is in the German resource and still shows. The sound button is only in the base, so
// with the base gone its key, "Settings.SoundButton", appears as the text.
TEST_F(UpdateLocalizationSystemTest, WithoutAReadableBaseTheTextsStillExistAndShowTheirKeys) {
    struct Case {
        const char* name;
        bool present;
        const char* text;
        const char* error;
    };
    for (const Case& c :
         {Case{"missing", false, "", "Text resource base is missing; texts show their keys"},
          Case{"unreadable", true, "broken",
               "Text resource base cannot be read (Invalid key: broken); texts show their keys"}}) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's entries, so the error found below belongs to this launch.
        _log->Clear();
        if (c.present) {
            _resources["base"] = c.text;
        } else {
            _resources.erase("base");
        }
        // The previous case may have left loaded assets in the cache, which would hide the change
        // just made to the base.
        ReloadResources();
        _platform.systemLanguage("German");
        Launch();
        ASSERT_EQ(_label.received.size(), 1u);
        EXPECT_EQ(Shown("Settings.Title"), "Einstellungen") << "the language's own texts still show";
        EXPECT_EQ(Shown("Settings.SoundButton"), "Settings.SoundButton");
        EXPECT_TRUE(_log->Contains(LogLevel::Error, c.error));
    }
}

}  // namespace
