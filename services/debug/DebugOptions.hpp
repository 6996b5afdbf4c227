#pragma once

#include <string_view>
#include <vector>

// What the in-game debug panel can do. It holds no state: every action reaches the shared contexts,
// the services or the preference store at the moment it runs, and nothing but the panel calls them.
class DebugOptions {
public:
    // One action as the panel lists it: shown under its name, grouped by its category.
    struct Action {
        std::string_view Name;
        std::string_view Category;
        void (*Function)();
    };

    DebugOptions() = delete;

    // Every action, in the order they are declared below.
    static const std::vector<Action>& Actions();
    // The categories in the order of their first action.
    static std::vector<std::string_view> Categories();

    static void PreviousLevel();
    static void NextLevel();
    static void UnlockAllSkins();
    static void EnableAds();
    static void DisableAds();
    static void ShowInterstitial();
    static void ShowRewardedVideo();
    static void PrintFirebaseMessagingToken();
    static void FetchRemoteConfigNow();
    // Takes effect from the next launch: the player falls under the consent rules whatever the country.
    static void ForceGdprPopup();
    static void RemoveForceGdprPopup();
    static void ShowMediationDebugger();
    // Every stored key goes; the running game keeps its state until the next launch.
    static void DeleteUserData();

private:
    static void RequestLevelBy(int offset);
};
