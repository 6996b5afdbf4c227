/*
 * Loads the real asset folder and checks what comes out, then damages a private copy in one place
 * at a time and checks the error. The parameterized tests share one path: AssetsCopy duplicates
 * the folders, the case edits one file, ConfigAssets::Load runs on the copy, and the ConfigError
 * text is compared. Broken values are covered by MalformedCase; numbers no double can hold need
 * OutOfRangeCase, which works on the text instead of the parsed JSON. The shipped assets are only
 * read, so the tests do not disturb each other.
 */
#include "shell/config/ConfigAssets.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "shell/json/ConfigError.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Tests must treat this folder as read-only; whatever needs an edited file goes through
// AssetsCopy.
const fs::path kAssets = ROLLWAY_ASSETS_DIR;

// A copy of the shipped config, themes and text folders in a folder of this test alone.
class AssetsCopy {
public:
    // Two random numbers in the folder name keep test processes that run at the same time out of
    // each other's copies. Filesystem errors throw here, which fails the test before it loads
    // anything.
    AssetsCopy() {
        std::random_device seed;
        _root =
            fs::temp_directory_path() / ("rollway-config-" + std::to_string(seed()) + std::to_string(seed()));
        // Only these folders are available to a load from the copy. A loader that starts to read
        // another folder needs it added here, or the malformed cases will stop on the wrong error.
        for (const char* folder : {"config", "themes", "text"}) {
            // Also creates the root on the first pass. Since the target folder then exists, the
            // copy puts the contents of the source folder into it.
            fs::create_directories(_root / folder);
            fs::copy(kAssets / folder, _root / folder, fs::copy_options::recursive);
        }
    }
    ~AssetsCopy() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal through it, where the other
        // would throw; an exception leaving a destructor would end the whole test program.
        fs::remove_all(_root, ignored);
    }
    // The destructor deletes the folder, so a second object with the same root would remove files
    // still in use.
    AssetsCopy(const AssetsCopy&) = delete;
    AssetsCopy& operator=(const AssetsCopy&) = delete;

    const fs::path& root() const { return _root; }

private:
    fs::path _root;
};

// A file that is missing or is not JSON makes parse throw, so a test with a wrong path fails here
// and not with a misleading comparison later.
nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

void WriteText(const fs::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the caller goes on to load it.
    std::ofstream(file, std::ios::trunc) << text;
}

TEST(ConfigAssetsTest, LoadsEveryShippedAsset) {
    const ConfigAssets assets = ConfigAssets::Load(kAssets);

    // ASSERT and not EXPECT, because the lines below dereference these pointers.
    ASSERT_TRUE(assets.SceneConfig && assets.AppConfig && assets.GameConfig && assets.ViewConfig &&
                assets.ThemesConfig && assets.ServiceConfig);
    const std::vector<std::string>& levels = assets.GameConfig->Levels();
    // Stops the test on a wrong count, since the checks below index up to 19.
    ASSERT_EQ(levels.size(), 20u);
    EXPECT_EQ(levels[0], "Level1");
    // The list mixes "level2" with "Level10", and the comparison is case-sensitive, so a tidied
    // spelling fails here.
    EXPECT_EQ(levels[1], "level2");
    EXPECT_EQ(levels[8], "level9");
    EXPECT_EQ(levels[9], "Level10");
    EXPECT_EQ(levels[19], "Level20");
    EXPECT_EQ(assets.ViewConfig->MarbleSkins().front().Id, "Classic");
    EXPECT_EQ(assets.ServiceConfig->BannerPosition(), BannerPosition::Bottom);
    EXPECT_EQ(assets.ServiceConfig->AdjustLogLevel(), AdjustLogLevel::Warn);

    const auto& themes = assets.ThemesConfig->Themes();
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0]->Id(), "Default");
    EXPECT_EQ(themes[1]->Id(), "Dark");
    // Compares addresses, not contents: ThemeConfigs must point at the very objects that Themes
    // owns, in the same order.
    EXPECT_EQ(assets.ThemesConfig->ThemeConfigs(),
              (std::vector<IThemeConfig*>{themes[0].get(), themes[1].get()}));
}

// Sounds are played by name from the sounds folder, so a typo would be a silent button.
TEST(ConfigAssetsTest, EverySoundAThemeNamesIsShipped) {
    const ConfigAssets assets = ConfigAssets::Load(kAssets);
    for (const auto& theme : assets.ThemesConfig->Themes()) {
        // The list holds copies of the names, which live until the loop ends. A new button style
        // has to be added by hand to be covered.
        for (const std::string& sound :
             {theme->InGameButton().Sound, theme->Button().Sound, theme->AccentButton().Sound,
              theme->DeclineButton().Sound, theme->SubtleButton().Sound, theme->LightButton().Sound,
              theme->AdButton().Sound, theme->PurchaseButton().Sound, theme->UiImageButton().Sound,
              theme->PlayButton().Sound}) {
            // An empty sound name would look for ".wav" and so fail as well. The streamed text
            // tells which theme and sound were meant, as the loop itself does not show in the
            // failure.
            EXPECT_TRUE(fs::exists(kAssets / "sounds" / (sound + ".wav"))) << theme->Id() << ": " << sound;
        }
    }
}

TEST(ConfigAssetsTest, ShippedRemoteConfigResourceAppliesCleanly) {
    const ConfigAssets assets = ConfigAssets::Load(kAssets);
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::Logger& logger = engine::Logger::Get("ScriptableGameConfig");
    // The logger is looked up by name, so this must match the name the configuration logs under;
    // with another name the capture would stay empty and the check below would prove nothing.
    logger.AddAppender(capture);

    // As the start-up registers it: the resource is the default of the remote value.
    engine::AnalyticsSdks::Use(nullptr);
    // TextResourceSource returns a callable; the extra pair of parentheses calls it at once, so
    // the default is the text itself and not the source.
    engine::AnalyticsSdks::Current().remoteConfig().SetDefaults(
        {{"config",
          ScriptableGameConfig::TextResourceSource(ConfigAssets::RemoteConfigResource(kAssets))()}});
    assets.GameConfig->ActivateFetched();
    engine::AnalyticsSdks::Use(nullptr);

    // Loggers are shared by name, so an appender left attached would go on collecting from later
    // tests.
    logger.RemoveAppender(capture);
    // A captured entry of whatever level fails the test, so a resource with a single unusable
    // value cannot pass unnoticed.
    EXPECT_TRUE(capture->entries().empty());
    // The file is parsed a second time, independently of the configuration, to get the expected
    // values. All five keys must be present, because operator[] on a const object has no defined
    // result for a missing key, and get<std::string> throws on null.
    const nlohmann::json remote = ReadJson(ConfigAssets::RemoteConfigResource(kAssets));
    EXPECT_EQ(assets.GameConfig->ABTest(), remote["Game.ABTest"].get<std::string>());
    EXPECT_EQ(assets.GameConfig->ABGroup(), remote["Game.ABGroup"].get<std::string>());
    EXPECT_EQ(assets.GameConfig->FirstAdFreeSeconds(), remote["Game.FirstAdFreeSeconds"].get<int>());
    EXPECT_EQ(assets.GameConfig->AdFreeSeconds(), remote["Game.AdFreeSeconds"].get<int>());
    EXPECT_EQ(assets.GameConfig->AdFreeSkips(), remote["Game.AdFreeSkips"].get<int>());
}

// One way to damage one file. The members combine into three kinds: an edit of the parsed JSON, a
// replacement text, or neither, which deletes the file.
struct MalformedCase {
    std::string name;
    std::string file;                           // relative to the assets folder
    std::function<void(nlohmann::json&)> edit;  // applied to the parsed file; none: the file is replaced
    std::string text;                           // the replacement text, or "" to delete the file
    std::string expected;                       // what the message must say after the file's name
};

class MalformedAssetTest : public ::testing::TestWithParam<MalformedCase> {};

// The message has to begin its complaint with the full path of the damaged file, so a load that
// fails for some other file does not count as a pass.
TEST_P(MalformedAssetTest, StopsLoadingNamingFileAndField) {
    const MalformedCase& c = GetParam();
    AssetsCopy copy;
    const fs::path file = copy.root() / c.file;
    // A case built with nullptr has an empty function, which tests as false. When an edit is
    // given, the text is ignored.
    if (c.edit) {
        nlohmann::json json = ReadJson(file);
        c.edit(json);
        WriteText(file, json.dump(2));
    } else if (c.text.empty()) {
        fs::remove(file);
    } else {
        WriteText(file, c.text);
    }

    try {
        // The result is dropped because only the exception matters. FAIL records the failure and
        // returns from the test, so it does not end up in the handler below. An exception of
        // another type is not caught here and fails the test through the framework.
        ConfigAssets::Load(copy.root());
        FAIL() << "loaded without an error";
    } catch (const ConfigError& e) {
        // The path is built from the same root that was passed to Load. The expected text may be
        // just the start of the message, as in "must not be less than", because a substring is
        // enough.
        EXPECT_THAT(e.what(), HasSubstr(file.string() + ": " + c.expected));
        // Service values are credentials; no message may show one.
        EXPECT_THAT(e.what(), Not(HasSubstr("s3cr3t")));
    }
}

// Each edit leaves the rest of the file valid, so the one bad value decides the message. Indexes
// in the expected paths count from zero: writing 4 into j["Levels"][3] must be reported as
// 'Levels[3]'. A one-element brace list such as {0.1} becomes a JSON array, which is how the
// credential case gets a value of the wrong type. The last argument makes the case name part of
// the test name, so names must be unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ConfigAssetsTest, MalformedAssetTest,
    ::testing::Values(
        MalformedCase{"MissingField", "config/GameConfig.json", [](auto& j) { j.erase("Speed"); }, "",
                      "field 'Speed' is missing"},
        MalformedCase{"StringForNumber", "config/GameConfig.json", [](auto& j) { j["Speed"] = "fast"; }, "",
                      "field 'Speed' must be a number"},
        MalformedCase{"FractionForInteger", "config/AppConfig.json",
                      [](auto& j) { j["TargetFrameRate"] = 59.5; }, "",
                      "field 'TargetFrameRate' must be a 32-bit integer"},
        MalformedCase{"WrongElementType", "config/GameConfig.json", [](auto& j) { j["Levels"][3] = 4; }, "",
                      "field 'Levels[3]' must be a string"},
        MalformedCase{"LevelNameLeavingItsFolder", "config/GameConfig.json",
                      [](auto& j) { j["Levels"][0] = "../Level1"; }, "",
                      "field 'Levels[0]' must be an asset name"},
        MalformedCase{"EmptyPayoutRange", "config/GameConfig.json",
                      [](auto& j) { j["CurrencyFromLevelCompleteMax"] = 10; }, "",
                      "field 'CurrencyFromLevelCompleteMax' must not be less than"},
        MalformedCase{"NumberForNullableString", "config/GameConfig.json", [](auto& j) { j["ABTest"] = 5; },
                      "", "field 'ABTest' must be a string or null"},
        MalformedCase{"BrokenJson", "config/SceneConfig.json", nullptr, "{\"StartIndex\": 1,",
                      "is not valid JSON"},
        MalformedCase{"MissingFile", "config/ViewConfig.json", nullptr, "", "cannot be read"},
        MalformedCase{"DuplicateSkinId", "config/ViewConfig.json",
                      [](auto& j) { j["MarbleSkins"][1]["Id"] = j["MarbleSkins"][0]["Id"]; }, "",
                      "field 'MarbleSkins[1].Id' must be unique"},
        MalformedCase{"BadColour", "config/ViewConfig.json",
                      [](auto& j) { j["MarbleSkins"][0]["PlayerColor"] = "blue"; }, "",
                      "field 'MarbleSkins[0].PlayerColor' must be a colour"},
        MalformedCase{"UnpairedSpinStep", "config/ViewConfig.json",
                      [](auto& j) { j["SuccessEmojiJumpRotationDurations"] = {0.1}; }, "",
                      "field 'SuccessEmojiJumpRotationDurations' must have one entry per"},
        MalformedCase{"CredentialOfWrongType", "config/ServiceConfig.json",
                      [](auto& j) { j["AdjustAppToken"] = {"s3cr3t"}; }, "",
                      "field 'AdjustAppToken' must be a string"},
        MalformedCase{"UnknownEnumMember", "config/ServiceConfig.json",
                      [](auto& j) { j["BannerPosition"] = "Middle"; }, "",
                      "field 'BannerPosition' must be one of \"Top\", \"Bottom\""},
        MalformedCase{"ThemeNameLeavingItsFolder", "config/Themes.json",
                      [](auto& j) { j["Themes"][1] = "../config/AppConfig"; }, "",
                      "field 'Themes[1]' must be an asset name"},
        MalformedCase{"DuplicateThemeId", "config/Themes.json",
                      [](auto& j) {
                          // The library makes this an array of two strings; a brace list becomes
                          // an object only if every element is itself a pair starting with a
                          // string. The list also lacks "Default", so the case relies on
                          // duplicates being reported before a missing default.
                          j["Themes"] = {"Dark", "Dark"};
                      },
                      "", "field 'Themes' lists two themes with the id \"Dark\""},
        MalformedCase{"NoDefaultTheme", "config/Themes.json", [](auto& j) { j["Themes"] = {"Dark"}; }, "",
                      "field 'Themes' must list a theme with the id \"Default\""},
        MalformedCase{"ThemeMissingField", "themes/Dark.json", [](auto& j) { j.erase("PopupAnimationEase"); },
                      "", "field 'PopupAnimationEase' is missing"},
        MalformedCase{"ThemeNestedWrongMember", "themes/Default.json",
                      [](auto& j) { j["AccentButton"]["LabelStyle"] = "Bold"; }, "",
                      "field 'AccentButton.LabelStyle' must be one of"},
        MalformedCase{"ThemeAlphaOutOfRange", "themes/Default.json",
                      [](auto& j) { j["InGameButton"]["AlphaOnPress"] = 1.5; }, "",
                      "field 'InGameButton.AlphaOnPress' must be from 0 to 1"},
        MalformedCase{"ThemeNotAnObject", "themes/Dark.json", nullptr, "[1, 2]", "must hold a JSON object"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// A number beyond a double's range is refused while the text is parsed, before any loader sees a
// field; the message must still name the field, like every other bad value.
struct OutOfRangeCase {
    std::string name;
    std::string file;                           // relative to the assets folder
    std::function<void(nlohmann::json&)> mark;  // puts the placeholder where the number goes
    // Written into the file as it stands, without quotes.
    std::string number;
    // The full path to the value, with dots between members and zero-based indexes, as in
    // "MarbleSkins[1].UnlockOrder".
    std::string field;
};

// GoogleTest prints a parameter with this operator when it finds one in the type's namespace;
// without it, the output would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const OutOfRangeCase& c) {
    return out << c.name;
}

class NumberOutOfRangeTest : public ::testing::TestWithParam<OutOfRangeCase> {};

// The number is put in as text after dumping. A double would hold 1e309 as infinity, and the
// library dumps that as null, so the edited JSON object alone could not produce this file.
TEST_P(NumberOutOfRangeTest, IsAnErrorNamingFileAndField) {
    const OutOfRangeCase& c = GetParam();
    AssetsCopy copy;
    const fs::path file = copy.root() / c.file;
    nlohmann::json json = ReadJson(file);
    c.mark(json);
    std::string text = json.dump(2);
    // The quotes belong to the pattern, so "StartIndex": "@number@" turns into "StartIndex":
    // 1e309, a bare number.
    const std::string placeholder = "\"@number@\"";
    // Replaces the first match only, so a case should mark one place. Without a match, find
    // returns npos and replace throws std::out_of_range, which fails the test.
    text.replace(text.find(placeholder), placeholder.size(), c.number);
    WriteText(file, text);

    try {
        ConfigAssets::Load(copy.root());
        FAIL() << "loaded without an error";
    } catch (const ConfigError& e) {
        // Compares the whole message, where the malformed cases accept a part of it.
        EXPECT_EQ(std::string(e.what()),
                  file.string() + ": field '" + c.field + "' holds a number out of range");
    }
}

// The cases go through seven files, with numbers too large in both directions. The "Themes[1]"
// case puts the number where a name belongs and still expects the range error, because parsing
// stops before the type of the field is looked at.
INSTANTIATE_TEST_SUITE_P(
    ConfigAssetsTest, NumberOutOfRangeTest,
    ::testing::Values(OutOfRangeCase{"SceneConfig", "config/SceneConfig.json",
                                     [](auto& j) { j["StartIndex"] = "@number@"; }, "1e309", "StartIndex"},
                      OutOfRangeCase{"AppConfig", "config/AppConfig.json",
                                     [](auto& j) { j["TargetFrameRate"] = "@number@"; }, "-1e999",
                                     "TargetFrameRate"},
                      OutOfRangeCase{"GameConfig", "config/GameConfig.json",
                                     [](auto& j) { j["ReferenceResolution"][1] = "@number@"; }, "1e309",
                                     "ReferenceResolution[1]"},
                      OutOfRangeCase{"ViewConfig", "config/ViewConfig.json",
                                     [](auto& j) { j["MarbleSkins"][1]["UnlockOrder"] = "@number@"; },
                                     "-1e999", "MarbleSkins[1].UnlockOrder"},
                      OutOfRangeCase{"ServiceConfig", "config/ServiceConfig.json",
                                     [](auto& j) { j["AdjustSecretId"] = "@number@"; }, "1e309",
                                     "AdjustSecretId"},
                      OutOfRangeCase{"ThemesConfig", "config/Themes.json",
                                     [](auto& j) { j["Themes"][1] = "@number@"; }, "-1e999", "Themes[1]"},
                      OutOfRangeCase{"AssetTheme", "themes/Dark.json",
                                     [](auto& j) { j["InGameButton"]["AlphaOnPress"] = "@number@"; }, "1e309",
                                     "InGameButton.AlphaOnPress"}),
    [](const ::testing::TestParamInfo<OutOfRangeCase>& info) { return info.param.name; });

}  // namespace
