/*
 * Exercises a Localization built from two texts, the base first and the language second. Plain
 * lookups, named accessors and formatted accessors mostly run against the same two constants
 * below, so editing a line there moves expectations in several tests. The last test leaves the
 * texts aside and checks the static list of key names.
 */
#include "model/app/Localization.hpp"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// Eight keys, a number that a test below counts. The LevelLock line repeats ${current} to show
// that each occurrence is filled.
constexpr const char* kBase =
    "Settings.Title = Settings\n"
    "Settings.SoundButton = Sound\n"
    "AllLevelsComplete.Tile = You did it!\n"
    "Gdpr.Title = Welcome to ${productName}\n"
    "GameMenu.Level = Level ${level}\n"
    "SkinSelector.SkinButton.LevelLock = ${current} of ${total} (${current})\n"
    "Product = Base\n"
    "Uses.Product = from ${Product}\n";
// Translates two of the eight keys, which leaves the rest to fall back.
constexpr const char* kGerman =
    "Settings.Title = Einstellungen\n"
    "Gdpr.Title = Willkommen bei ${productName}\n";

TEST(LocalizationTest, LanguageTextWinsThenBaseThenTheKeyItself) {
    const Localization texts(kBase, kGerman);
    EXPECT_EQ(texts.Item("Settings.Title"), "Einstellungen");
    EXPECT_EQ(texts.SettingsTitle(), "Einstellungen");
    EXPECT_EQ(texts.SettingsSoundButton(), "Sound") << "untranslated keys fall back to the base";
    EXPECT_EQ(texts["Nowhere.To.Be.Found"], "Nowhere.To.Be.Found");
    // Neither text holds this key, so the accessor ends at the last step and returns the key's own
    // name.
    EXPECT_EQ(texts.RateAccept(), "Rate.Accept");
    EXPECT_EQ(texts.AllLevelsCompleteTile(), "You did it!");
}

TEST(LocalizationTest, MissingLanguageTextMeansBaseTexts) {
    const Localization texts(kBase, "");
    EXPECT_EQ(texts.SettingsTitle(), "Settings");
    EXPECT_EQ(texts.Keys().size(), 8u);
}

TEST(LocalizationTest, PlaceholdersResolveOnlyWithinTheirOwnResource) {
    const Localization texts(kBase, "Uses.Product = von ${Product}\n");
    // The language text has no Product line, so its placeholder stays open although the base
    // defines Product = Base. Read from the base alone, the same key finds Product beside it and
    // gives "from Base".
    EXPECT_EQ(texts.Item("Uses.Product"), "von ${Product}");
    EXPECT_EQ(Localization(kBase, "").Item("Uses.Product"), "from Base");
}

TEST(LocalizationTest, FormattedAccessorsFillTheirPlaceholders) {
    const Localization texts(kBase, kGerman);
    EXPECT_EQ(texts.GdprTitle("Rollway"), "Willkommen bei Rollway");
    EXPECT_EQ(texts.GameMenuLevel(12), "Level 12");
    EXPECT_EQ(texts.SkinSelectorSkinButtonLevelLock("3", "10"), "3 of 10 (3)");
    // Filled in order: a current that looks like a placeholder is filled by the second step.
    EXPECT_EQ(texts.SkinSelectorSkinButtonLevelLock("${total}", "10"), "10 of 10 (10)");
    // With the key in neither text, the key name comes back and offers no placeholder for "abc".
    EXPECT_EQ(texts.GdprOptOutAdvertisingId("abc"), "Gdpr.OptOut.AdvertisingId");
}

TEST(LocalizationTest, InvalidTextIsReported) {
    EXPECT_THROW(Localization(kBase, "not a line"), InvalidTextResource);
}

TEST(LocalizationTest, NamedKeysAreTheSixtySixKeysAndTheFiveFormattedOnes) {
    const auto& keys = Localization::NamedKeys();
    EXPECT_EQ(keys.size(), 71u);
    // The set drops repeats, so equal sizes prove that no key is listed twice.
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(Localization::Key::GdprStartButton, "Gdpr.StartButton");
    EXPECT_EQ(Localization::Key::AllLevelsCompleteTile, "AllLevelsComplete.Tile");
    EXPECT_EQ(Localization::Key::SkinSelectorGetMoneyThroughAdsButton,
              "SkinSelector.GetMoneyThroughAdsButton");
}

}  // namespace
