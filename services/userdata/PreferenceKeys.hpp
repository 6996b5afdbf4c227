#pragma once

#include <string_view>

// Every key the game keeps in the preference store. "Corvel." keys hold kit-level settings, "Game."
// keys game data, "Cheats." keys debug overrides; the bare names are the progress of SavegameService.
// Value forms and defaults stand with the readers: SavegameService and the user-data systems.
struct PreferenceKeys {
    // Integer: the level play starts at, 0 when absent.
    static constexpr std::string_view HighestLevel = "HighestLevel";
    // Boolean read true when not 0; false when absent.
    static constexpr std::string_view TutorialComplete = "TutorialComplete";
    // Prefix; the level index follows in decimal ("LevelHint12"). Boolean read true only when 1.
    static constexpr std::string_view LevelHintPrefix = "LevelHint";
    // Prefix; the level index follows in decimal. Boolean read true when not 0; only 1 is written.
    static constexpr std::string_view MoneyClaimedLevelPrefix = "MoneyClaimedLevel";

    // Integer, 0 when absent.
    static constexpr std::string_view Currency = "Game.Currency";
    // Integer, 0 when absent; nothing constructs its system, so it stays unused.
    static constexpr std::string_view HighScore = "Game.HighScore";
    // Id lists, empty when absent.
    static constexpr std::string_view SkinSeen = "Game.Skin.Seen";
    static constexpr std::string_view SkinUnlocked = "Game.Skin.Unlocked";
    // Prefix; the skin type's name follows ("Game.Skin.Selected.Marble"). String, empty when absent.
    static constexpr std::string_view SkinSelectedPrefix = "Game.Skin.Selected.";

    // String, "Default" when absent.
    static constexpr std::string_view ThemeId = "Corvel.Theme.Id";
    // Boolean read true only when 1; false when absent.
    static constexpr std::string_view AdsDisabled = "Corvel.Ads.AreAdsDisabled";
    // Integer, 0 when absent.
    static constexpr std::string_view InterstitialsSeen = "Corvel.Ads.InterstitialsSeen";
    // Boolean read true only when 1; false when absent.
    static constexpr std::string_view AppRated = "Corvel.AppRating.IsAppRated";
    // Boolean read true only when 1; true when absent.
    static constexpr std::string_view VibrationEnabled = "Corvel.Vibration.Enabled";
    // Boolean read true only when 1; false when absent.
    static constexpr std::string_view AudioMuted = "Corvel.Audio.Muted";
    // String, the device's system language name when absent.
    static constexpr std::string_view Language = "Corvel.Localization.Language";
    // Presence only (0 is written): absent means this launch is the first session.
    static constexpr std::string_view FirstSession = "Corvel.Session.FirstSession";

    // Integer GdprStatus; when absent OptOut for players under the consent rules, else NotAffected.
    static constexpr std::string_view GdprAdvertising = "Corvel.Gdpr.Consent.Advertising";
    static constexpr std::string_view GdprAnalytics = "Corvel.Gdpr.Consent.Analytics";
    static constexpr std::string_view GdprAge = "Corvel.Gdpr.Consent.Age";
    // Integer: the single consent answer of earlier versions, migrated into the three keys above.
    static constexpr std::string_view GdprLegacyConsent = "Corvel.Gdpr.Consent";
    // Integer read true only when 1: treat the player as falling under the consent rules.
    static constexpr std::string_view ForceGdprPopup = "Cheats.Gdpr.ForceGdprPopup";
};
