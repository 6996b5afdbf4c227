/*
 * Turns one table of text keys into named accessors over a pair of text resources. The table is
 * expanded into the Key constants, into the getters that read them, and into the list NamedKeys
 * returns, so a new row reaches all three at once. A getter passes its key to Item, which asks the
 * language resource first and the base second. Texts that need a run-time value stay outside the
 * table, because their accessors take arguments.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/app/TextResource.hpp"

// Every key the game names, with the getter that reads it: X(getter, key). The getter is the key
// without its dots, except that the key's own spelling ("Tile") is kept.
#define ROLLWAY_LOCALIZATION_KEYS(X)                                                 \
    X(GdprAdvertising, "Gdpr.Advertising")                                           \
    X(GdprAnalytics, "Gdpr.Analytics")                                               \
    X(GdprAge, "Gdpr.Age")                                                           \
    X(GdprSubtitle, "Gdpr.Subtitle")                                                 \
    X(GdprAppPrivacyPolicyTitle, "Gdpr.AppPrivacyPolicy.Title")                      \
    X(GdprAppPrivacyPolicyLoading, "Gdpr.AppPrivacyPolicy.Loading")                  \
    X(GdprAppPrivacyPolicyText, "Gdpr.AppPrivacyPolicy.Text")                        \
    X(GdprDetailsText, "Gdpr.Details.Text")                                          \
    X(GdprDetailsTextStatistics, "Gdpr.Details.Text.Statistics")                     \
    X(GdprDetailsTextAdvertising, "Gdpr.Details.Text.Advertising")                   \
    X(GdprDetailsTextBugs, "Gdpr.Details.Text.Bugs")                                 \
    X(GdprDetailsText2, "Gdpr.Details.Text2")                                        \
    X(GdprDetailsTextBackButton, "Gdpr.Details.Text.BackButton")                     \
    X(GdprAdvertisingTitle, "Gdpr.Advertising.Title")                                \
    X(GdprAdvertisingPartners, "Gdpr.Advertising.Partners")                          \
    X(GdprAnalyticsTitle, "Gdpr.Analytics.Title")                                    \
    X(GdprAnalyticsPartners, "Gdpr.Analytics.Partners")                              \
    X(GdprPrivacyPolicy, "Gdpr.PrivacyPolicy")                                       \
    X(GdprText, "Gdpr.Text")                                                         \
    X(GdprStartButton, "Gdpr.StartButton")                                           \
    X(GdprDetailsButton, "Gdpr.DetailsButton")                                       \
    X(GdprOptOutTitle, "Gdpr.OptOut.Title")                                          \
    X(GdprOptOutSubtitle, "Gdpr.OptOut.Subtitle")                                    \
    X(GdprOptOutSaveButton, "Gdpr.OptOut.SaveButton")                                \
    X(GdprOptOutConfirmationTitle, "Gdpr.OptOut.Confirmation.Title")                 \
    X(GdprOptOutConfirmationText, "Gdpr.OptOut.Confirmation.Text")                   \
    X(GdprOptOutConfirmationGoBackButton, "Gdpr.OptOut.Confirmation.GoBackButton")   \
    X(GdprOptOutConfirmationConfirmButton, "Gdpr.OptOut.Confirmation.ConfirmButton") \
    X(GdprOptOutBannerButton, "Gdpr.OptOut.BannerButton")                            \
    X(GdprRestartTitle, "Gdpr.Restart.Title")                                        \
    X(GdprRestartText, "Gdpr.Restart.Text")                                          \
    X(GdprReminderButton, "Gdpr.Reminder.Button")                                    \
    X(MainMenuStartButton, "MainMenu.StartButton")                                   \
    X(MainMenuXpromoButton, "MainMenu.Xpromo.Button")                                \
    X(NoAdsAvailableTitle, "NoAdsAvailable.Title")                                   \
    X(NoAdsAvailableDescription, "NoAdsAvailable.Description")                       \
    X(NoAdsAvailableContinueButton, "NoAdsAvailable.ContinueButton")                 \
    X(SettingsTitle, "Settings.Title")                                               \
    X(SettingsSoundButton, "Settings.SoundButton")                                   \
    X(SettingsVibrationButton, "Settings.VibrationButton")                           \
    X(SettingsDarkThemeButton, "Settings.DarkThemeButton")                           \
    X(SettingsRateButton, "Settings.RateButton")                                     \
    X(SettingsGdprOptOutButton, "Settings.GdprOptOutButton")                         \
    X(LevelCompletePerfect, "LevelComplete.Perfect")                                 \
    X(LevelCompleteTitle, "LevelComplete.Title")                                     \
    X(LevelCompleteTutorialSuccess, "LevelComplete.TutorialSuccess")                 \
    X(LevelCompleteText, "LevelComplete.Text")                                       \
    X(LevelCompleteContinue, "LevelComplete.Continue")                               \
    X(AllLevelsCompleteTile, "AllLevelsComplete.Tile")                               \
    X(AllLevelsCompleteDescription, "AllLevelsComplete.Description")                 \
    X(AllLevelsCompleteContinue, "AllLevelsComplete.Continue")                       \
    X(LevelFailTitle, "LevelFail.Title")                                             \
    X(LevelFailText, "LevelFail.Text")                                               \
    X(LevelFailContinue, "LevelFail.Continue")                                       \
    X(GameMenuBonusLevel, "GameMenu.BonusLevel")                                     \
    X(GameMenuRestart, "GameMenu.Restart")                                           \
    X(BottomUiButtonSkipLabel, "BottomUiButton.Skip.Label")                          \
    X(BottomUiButtonHintLabel, "BottomUiButton.Hint.Label")                          \
    X(BottomUiButtonUndoLabel, "BottomUiButton.Undo.Label")                          \
    X(RateText, "Rate.Text")                                                         \
    X(RateAccept, "Rate.Accept")                                                     \
    X(RateLater, "Rate.Later")                                                       \
    X(RateDecline, "Rate.Decline")                                                   \
    X(SkinSelectorTitle, "SkinSelector.Title")                                       \
    X(SkinSelectorUnlockRandomButton, "SkinSelector.UnlockRandomButton")             \
    X(SkinSelectorGetMoneyThroughAdsButton, "SkinSelector.GetMoneyThroughAdsButton")

// The texts of one language: the base resource holds every key (in English), the language resource
// overrides what it translates. A key found in neither reads as the key itself, so a missing text
// shows up on screen instead of failing.
class Localization {
public:
    // The constants sit in a struct of their own because each has the same name as its getter;
    // declared directly in Localization, the two would clash.
    struct Key {
// The row X(RateText, "Rate.Text") becomes a constant RateText with the value "Rate.Text". The
// rows carry no separator, so the semicolon has to come from this macro. Using a getter name in
// two rows fails to compile, while using a key twice merely gives two getters for one text.
#define ROLLWAY_LOCALIZATION_KEY_CONSTANT(getter, key) static constexpr std::string_view getter = key;
        ROLLWAY_LOCALIZATION_KEYS(ROLLWAY_LOCALIZATION_KEY_CONSTANT)
#undef ROLLWAY_LOCALIZATION_KEY_CONSTANT
    };

    // The keys of the formatted accessors, which fill placeholders of their own.
    struct FormattedKey {
        // These keys stay out of the table because a row there would also create a getter without
        // arguments, which would return the text with its placeholder unfilled. The price is
        // upkeep by hand: a constant added here must also be added to the list in NamedKeys, or
        // that list no longer covers it.
        static constexpr std::string_view GdprTitle = "Gdpr.Title";
        static constexpr std::string_view GdprDetailsTitle = "Gdpr.Details.Title";
        static constexpr std::string_view GdprOptOutAdvertisingId = "Gdpr.OptOut.AdvertisingId";
        // Both GameMenuLevel overloads end up reading this key, since the one for int forwards to
        // the one for text.
        static constexpr std::string_view GameMenuLevel = "GameMenu.Level";
        static constexpr std::string_view SkinSelectorSkinButtonLevelLock =
            "SkinSelector.SkinButton.LevelLock";
    };

    // Both texts are read; a missing language text is an empty one. Throws InvalidTextResource when
    // either cannot be read.
    Localization(std::string_view baseText, std::string_view languageText);
    // For resources that are already parsed; the constructor taking raw texts delegates here. The
    // arguments are taken by value and moved into the members, so a caller that passes temporaries
    // pays for no copy. A default-constructed TextResource is a valid language: it holds no keys,
    // so every lookup goes on to the base.
    Localization(TextResource base, TextResource language);

    // The language's text when it has the key, else the base text, else the key.
    std::string Item(std::string_view key) const;
    // For keys known only at run time, with the same fallback as Item. The result is a string of
    // its own, so changing it does not touch the stored text, and it may outlive this object.
    std::string operator[](std::string_view key) const {
        return Item(key);
    }
    // Lists the base resource alone, in the sorted order of its map. A key that only the language
    // resource holds is absent here although Item finds it, so this is no test of whether a key
    // can be read.
    std::vector<std::string> Keys() const {
        return _base.Keys();
    }

    // Every named key and every formatted accessor's key: what the base resource must hold.
    static const std::vector<std::string_view>& NamedKeys();

// The getter's name also picks the constant, so the two cannot drift apart: SettingsTitle()
// returns Item(Key::SettingsTitle), which looks up "Settings.Title". The Key:: qualifier is
// needed, because the bare name inside the class would mean the getter itself. Each call searches
// again and builds a new string, so code that needs a text repeatedly can keep the result.
#define ROLLWAY_LOCALIZATION_GETTER(getter, key) \
    std::string getter() const {                 \
        return Item(Key::getter);                \
    }
    // The getters exist only after this expansion, so a search for one of their names leads to its
    // row in the key table. Renaming a getter there renames its constant in Key as well.
    ROLLWAY_LOCALIZATION_KEYS(ROLLWAY_LOCALIZATION_GETTER)
#undef ROLLWAY_LOCALIZATION_GETTER

    // "${productName}" becomes the product name.
    std::string GdprTitle(std::string_view productName) const;
    // Fills the same placeholder as GdprTitle, but in the text of another key. When neither
    // resource has that key, Item returns "Gdpr.Details.Title", which contains no placeholder, so
    // the key itself is what appears.
    std::string GdprDetailsTitle(std::string_view productName) const;
    // "${advertisingId}" becomes the advertising identifier.
    std::string GdprOptOutAdvertisingId(std::string_view advertisingId) const;
    // "${level}" becomes the level as shown to the player.
    std::string GameMenuLevel(std::string_view level) const;
    // Writes the number in plain decimal digits, so 12 gives the same text as passing "12". A
    // level label that is not a number goes through the other overload.
    std::string GameMenuLevel(int level) const;
    // "${current}", then "${total}".
    std::string SkinSelectorSkinButtonLevelLock(std::string_view current, std::string_view total) const;

private:
    // The fallback for each lookup and the sole source of Keys(). Its placeholders are filled from
    // its own entries, even where the language resource translates the key they name.
    TextResource _base;
    // Asked first, so its entries win over the base. It may be empty or partial; whatever it lacks
    // is read from the base.
    TextResource _language;
};
