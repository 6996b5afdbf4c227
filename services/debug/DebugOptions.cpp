/*
 * Backs the debug panel with a fixed table that pairs names and categories with static functions,
 * so running an entry needs no object. The level, skin and ad-switch actions write entities or
 * flags into the shared contexts, the consent and user-data actions change the preference store,
 * and the others reach the ad, mediation and Firebase interfaces or print the stored token. The
 * contexts and AdService::Instance must be in place before an action that uses them runs.
 */
#include "services/debug/DebugOptions.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/log/EngineLog.hpp"
#include "engine/log/Logger.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/IAdProvider.hpp"
#include "services/analytics/InitFirebaseSystem.hpp"
#include "services/userdata/PreferenceKeys.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("DebugOptions");
}

constexpr const char* kPlacement = "cheat";

}  // namespace

const std::vector<DebugOptions::Action>& DebugOptions::Actions() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const std::vector<Action> actions{
        {"PreviousLevel", "Level", &DebugOptions::PreviousLevel},
        {"NextLevel", "Level", &DebugOptions::NextLevel},
        {"UnlockAllSkins", "Skins", &DebugOptions::UnlockAllSkins},
        {"EnableAds", "Ads", &DebugOptions::EnableAds},
        {"DisableAds", "Ads", &DebugOptions::DisableAds},
        {"ShowInterstitial", "Ads", &DebugOptions::ShowInterstitial},
        {"ShowRewardedVideo", "Ads", &DebugOptions::ShowRewardedVideo},
        {"PrintFirebaseMessagingToken", "Firebase", &DebugOptions::PrintFirebaseMessagingToken},
        {"FetchRemoteConfigNow", "Firebase", &DebugOptions::FetchRemoteConfigNow},
        {"ForceGdprPopup", "Gdpr", &DebugOptions::ForceGdprPopup},
        {"RemoveForceGdprPopup", "Gdpr", &DebugOptions::RemoveForceGdprPopup},
        {"ShowMediationDebugger", "Max", &DebugOptions::ShowMediationDebugger},
        {"DeleteUserData", "UserData", &DebugOptions::DeleteUserData},
    };
    return actions;
}

// Walks the table and keeps a category only the first time it appears: the four Ads entries give
// one heading, and the whole table gives Level, Skins, Ads, Firebase, Gdpr, Max and UserData. The
// views point at the table's literals, not at the returned vector.
std::vector<std::string_view> DebugOptions::Categories() {
    std::vector<std::string_view> categories;
    for (const Action& action : Actions()) {
        if (std::find(categories.begin(), categories.end(), action.Category) == categories.end()) {
            categories.push_back(action.Category);
        }
    }
    return categories;
}

void DebugOptions::RequestLevelBy(int offset) {
    GameContext& game = Contexts::sharedInstance().game();
    if (!game.hasCurrentLevel()) {
        Log().Warn("No level is being played; no other level is requested");
        return;
    }
    // The same request as the skip button's; the level flow brings an index past either end back
    // into the level list. A request still waiting for the flow is updated rather than joined by a
    // second one: two would break the single level request the flow reads.
    const int level = game.currentLevel().Value + offset;
    // The target counts from the level being played, not from the waiting request: on level 5, two
    // quick NextLevel presses both ask for 6, and a PreviousLevel after them turns the request
    // into 4.
    GameEntity* pending = game.startLevelEntity();
    // A destroyed entity can no longer carry the request, so it counts as none and a new one is
    // made.
    if (pending != nullptr && !pending->isDestroyed()) {
        pending->ReplaceStartLevel(level);
        return;
    }
    game.CreateEntity()->AddStartLevel(level);
}

void DebugOptions::PreviousLevel() {
    RequestLevelBy(-1);
}

void DebugOptions::NextLevel() {
    RequestLevelBy(1);
}

void DebugOptions::UnlockAllSkins() {
    std::vector<GameEntity*> skins;
    // The matching entities go into a local list first, so the loop walks that list and not the
    // group while it changes the skins.
    Contexts::sharedInstance().game().GetGroup(GameMatcher::SkinId()).GetEntities(skins);
    for (GameEntity* skin : skins) {
        skin->isSkinUnlocked(true);
    }
}

void DebugOptions::EnableAds() {
    Contexts::sharedInstance().app().areAdsDisabled(false);
}

void DebugOptions::DisableAds() {
    Contexts::sharedInstance().app().areAdsDisabled(true);
}

void DebugOptions::ShowInterstitial() {
    // The dereference relies on InstalledServices having a set installed, which leaves no accessor
    // empty.
    AdService& ads = *AdService::Instance;
    // The tester pressed for an ad; one that cannot come says why rather than nothing happening.
    if (!ads.ShouldShowInterstitial()) {
        Log().Warn("No interstitial is ready; no interstitial is shown");
    }
    ads.ShowInterstitial(kPlacement, nullptr);
}

void DebugOptions::ShowRewardedVideo() {
    AdService& ads = *AdService::Instance;
    if (!ads.adProvider().IsRewardedVideoReady()) {
        Log().Warn("No rewarded video is ready; no rewarded video is shown");
    }
    ads.ShowRewardedVideo(kPlacement, nullptr, nullptr);
}

void DebugOptions::PrintFirebaseMessagingToken() {
    AppContext& app = Contexts::sharedInstance().app();
    // An empty line would read as an empty token; before delivery there is none at all.
    if (!app.hasFirebaseMessagingToken()) {
        Log().Warn("No Firebase Messaging Token yet: the push service has not delivered one");
        return;
    }
    engine::EngineLog::Log("Firebase Messaging Token " + app.firebaseMessagingToken().Value);
}

void DebugOptions::FetchRemoteConfigNow() {
    InitFirebaseSystem::FetchConfigs(std::chrono::seconds(0), nullptr);
}

void DebugOptions::ForceGdprPopup() {
    // LocaleService compares with exactly 1, so another value would not force the consent rules.
    engine::Preferences::Current().SetInt(PreferenceKeys::ForceGdprPopup, 1);
}

void DebugOptions::RemoveForceGdprPopup() {
    // Without the key LocaleService reads its default of 0, so the country alone decides again.
    engine::Preferences::Current().DeleteKey(PreferenceKeys::ForceGdprPopup);
}

void DebugOptions::ShowMediationDebugger() {
    engine::sdk::AdNetwork::Current().ShowMediationDebugger();
}

void DebugOptions::DeleteUserData() {
    // The override written by ForceGdprPopup is a stored key too, so it goes with the others.
    engine::Preferences::Current().DeleteAll();
    Log().Info("Deleted every stored key; the game starts afresh at its next launch");
}
